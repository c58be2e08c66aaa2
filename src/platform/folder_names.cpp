/*
 * Walks a directory stream and copies each entry's name into a string; the smart pointer owns the
 * stream, so an append that throws still closes it.
 */
#include "platform/folder_names.hpp"

#include <dirent.h>

#include <memory>
#include <string_view>

namespace recio {

std::vector<std::string> folder_names(const std::string& folder) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

}  // namespace recio
