// Emptying an output file at its open by giving its name a new file.
//
// A file with other names (hard links) is never emptied in place: its other names keep what
// they hold, and this name gets a new file; a symbolic link to such a file stays a link, and
// the name it leads to gets the new file. Where that name cannot be removed, the open fails.
//
// A plain file that the process owns, may read and write, and that has no other name is
// replaced too, for speed: truncating a large file costs the open the freeing of its pages
// and blocks, and ext4 then forces the new content to disk at the close (its guard for files
// rewritten after a truncation); a new file costs neither. Any other file (a link to a file
// with one name, a file the process could not truncate) is left to the open, which truncates
// it (or fails) as before. A new file gets the old one's permission bits and, where allowed,
// its group. A file another unit of the process holds stays the file both write.
#pragma once

#include <sys/types.h>

#include <string>

namespace recio {

struct ReplacedFile {
  bool removed = false;  // the old file was removed; the open creates the new one
  mode_t permissions = 0;
  gid_t group = 0;
  int refused = 0;  // not 0: the file has other names and this one could not be removed (errno)
};

// Removes the file at path when it qualifies (see above) and held(device, inode) says that
// no other unit of the process has it open under another name; nothing is changed
// otherwise, including when the removal of a plain file fails.
ReplacedFile remove_for_replacement(const std::string& path, bool (*held)(dev_t, ino_t));

// Gives the new file open on fd the permission bits and group of the removed one; a group
// the process may not give is left as created.
void take_over_access(int fd, const ReplacedFile& old);

}  // namespace recio
