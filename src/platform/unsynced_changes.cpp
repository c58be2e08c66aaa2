#include "platform/unsynced_changes.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/os_path.hpp"

namespace recio {
namespace {

// Never destroyed: the unit table closes its files at exit, after the statics made since it
// registered that close are gone, and notes them here.
UnsyncedChanges& noted_changes() {
  static UnsyncedChanges& changes = *new UnsyncedChanges;
  return changes;
}

}  // namespace

void note_changed_name(std::string_view path) {
  std::string folder = os_folder(path);
  std::vector<std::string>& folders = noted_changes().folders;
  // A run changes names in one folder or few: the last one noted is the likely match.
  if (std::find(folders.rbegin(), folders.rend(), folder) == folders.rend()) folders.push_back(std::move(folder));
}

void note_closed_file(ClosedFile file) { noted_changes().closed_files.push_back(std::move(file)); }

UnsyncedChanges take_unsynced_changes() { return std::exchange(noted_changes(), {}); }

}  // namespace recio
