#pragma once
// Every file under a folder with its bytes, for tests that a routine changes no file: compare
// the snapshots taken before and after.
#include <filesystem>
#include <map>
#include <string>

#include "file_text.hpp"

using FolderSnapshot = std::map<std::string, std::string>;  // relative path -> bytes

inline FolderSnapshot folder_snapshot(const std::filesystem::path& folder = ".") {
  FolderSnapshot files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[std::filesystem::relative(entry.path(), folder).generic_string()] =
          file_text(entry.path());
  return files;
}
