/*
 * Decides whether paths lead to one file in two stages: first by their normalized text, which
 * needs no system call, then by the device and inode that stat reports after following links. The
 * index runs the same two stages over two maps, one for each kind of key.
 */
#include "framework/sys/file_identity.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace sys {

namespace {

// Whether lexically_normal leaves the path as it is: no empty part but a leading root, no
// part "." or "..", no '/' at its end. A name of one part is always so ("." and ".." too).
bool already_normal(const std::string& path) {
  if (path.find('/') == std::string::npos) return true;
  if (path.back() == '/') return false;
  // Walks the parts between slashes: "a/b" gives "a" (from 0, end 1), then "b" (from 2, end 3),
  // and from = 4 ends the loop.
  for (size_t from = path.front() == '/' ? 1 : 0; from <= path.size();) {
    const size_t end = std::min(path.find('/', from), path.size());
    const std::string_view part(path.data() + from, end - from);
    if (part.empty() || part == "." || part == "..") return false;
    from = end + 1;
  }
  return true;
}

std::optional<std::pair<dev_t, ino_t>> identity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return std::pair<dev_t, ino_t>{st.st_dev, st.st_ino};
}

}  // namespace

std::string normal_path(const std::string& path) {
  return already_normal(path) ? path : std::filesystem::path(path).lexically_normal().string();
}

bool same_file(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (normal_path(a) == normal_path(b)) return true;
  const auto ia = identity(a);
  // Two missing files both give nullopt, which would compare equal, so ia must hold a value first.
  return ia && ia == identity(b);
}

void FileIndex::add(const std::string& path, size_t number) {
  if (path.empty()) return;
  by_name_.emplace(normal_path(path), number);
  if (const auto id = identity(path)) by_identity_.emplace(*id, number);
}

std::optional<size_t> FileIndex::find(const std::string& path) const {
  if (path.empty()) return std::nullopt;
  if (const auto it = by_name_.find(normal_path(path)); it != by_name_.end()) return it->second;
  if (const auto id = identity(path)) {
    if (const auto it = by_identity_.find(*id); it != by_identity_.end()) return it->second;
  }
  return std::nullopt;
}

}  // namespace sys
