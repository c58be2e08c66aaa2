#pragma once
// What the run changed on disk since its last sync that the unit table cannot see in its open
// units: the files it wrote whose units have closed, and the folders in which it created,
// removed or renamed a file. The unit table's sync (sync_written_files in units.hpp) takes
// them. Paths are as the OS sees them.
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace recio {

// A file written whose unit closed before it reached the disk: its path and identity, so that
// its sync reopens that file and no other.
struct ClosedFile {
  std::string path;
  std::string name;  // as the program named it, for messages
  dev_t device;
  ino_t inode;
};

// A file was created, removed or renamed at path: its folder's names changed.
void note_changed_name(std::string_view path);
// A regular file written since the last sync was closed.
void note_closed_file(ClosedFile file);

struct UnsyncedChanges {
  std::vector<ClosedFile> closed_files;
  std::vector<std::string> folders;  // each once, in the order first noted
};
// Hands over what was noted, and forgets it.
UnsyncedChanges take_unsynced_changes();

}  // namespace recio
