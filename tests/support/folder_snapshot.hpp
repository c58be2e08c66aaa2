#pragma once
// Every file under a folder with its bytes, for tests that a routine changes no file: compare
// the snapshots taken before and after.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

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

// The plain files of a run's folder itself with their bytes: the test's own (names beginning
// with '.') and the lock file aside.
inline FolderSnapshot run_folder_files(const std::filesystem::path& folder) {
  FolderSnapshot files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(".") && name != "quelta.lock" && entry.is_regular_file())
      files[name] = file_text(entry.path());
  }
  return files;
}

// The names of the files that differ between two snapshots: changed, made or gone.
inline std::set<std::string> changed_files(const FolderSnapshot& before, const FolderSnapshot& after) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : before)
    if (!after.contains(name) || after.at(name) != bytes) names.insert(name);
  for (const auto& [name, bytes] : after)
    if (!before.contains(name)) names.insert(name);
  return names;
}

// The draft and backup names that a release leaves in a folder (".<name>.new", ".<name>.old"),
// sorted.
inline std::vector<std::string> hidden_names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".") && (name.ends_with(".new") || name.ends_with(".old"))) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}
