#include "framework/sys/file_identity.hpp"

#include <sys/stat.h>

#include <filesystem>

namespace sys {

namespace {

std::string normal_form(const std::string& path) {
  return std::filesystem::path(path).lexically_normal().string();
}

std::optional<std::pair<dev_t, ino_t>> identity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return std::pair<dev_t, ino_t>{st.st_dev, st.st_ino};
}

}  // namespace

bool same_file(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (normal_form(a) == normal_form(b)) return true;
  const auto ia = identity(a);
  return ia && ia == identity(b);
}

void FileIndex::add(const std::string& path, size_t number) {
  if (path.empty()) return;
  by_name_.emplace(normal_form(path), number);
  if (const auto id = identity(path)) by_identity_.emplace(*id, number);
}

std::optional<size_t> FileIndex::find(const std::string& path) const {
  if (path.empty()) return std::nullopt;
  if (const auto it = by_name_.find(normal_form(path)); it != by_name_.end()) return it->second;
  if (const auto id = identity(path)) {
    if (const auto it = by_identity_.find(*id); it != by_identity_.end()) return it->second;
  }
  return std::nullopt;
}

}  // namespace sys
