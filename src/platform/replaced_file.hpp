// Emptying an output file at its open by giving its name a new file.
//
// A symbolic link is never written through: the link goes and the open creates a file of the
// process's own in its place, wherever the link led (a file in another folder, a missing file,
// a device, a named pipe), so that an output never empties or fills a file of another folder.
// Where the link cannot be removed, the open fails. Links on the way to the file's folder are
// followed as usual.
//
// A file with other names (hard links) is never emptied in place: its other names keep what
// they hold, and this name gets a new file. Where the name cannot be removed, the open fails.
//
// A plain file that the process owns, may read and write, and that has no other name is
// replaced too, for speed: truncating a large file costs the open the freeing of its pages
// and blocks, and ext4 then forces the new content to disk at the close (its guard for files
// rewritten after a truncation); a new file costs neither. Any other file (a file the process
// could not truncate, a device or named pipe under its own name) is left to the open, which
// truncates it (or fails) as before. A new file gets the old one's permission bits and, where
// allowed, its group (not a link's). A file another unit of the process holds stays the file
// both write.
#pragma once

#include <sys/types.h>

#include <string>

namespace recio {

struct ReplacedFile {
  bool removed = false;  // the old file or link was removed; the open creates the new file
  bool link = false;     // what was removed was a symbolic link: no access to take over
  mode_t permissions = 0;
  gid_t group = 0;
  int refused = 0;  // not 0: a link, or a file with other names, could not be removed (errno)
};

// Removes the name at path when it qualifies (see above) and, for a file, held(device, inode)
// says that no other unit of the process has it open under another name; nothing is changed
// otherwise, including when the removal of a plain file fails.
ReplacedFile remove_for_replacement(const std::string& path, bool (*held)(dev_t, ino_t));

// Gives the new file open on fd the permission bits and group of the removed one; a group
// the process may not give is left as created.
void take_over_access(int fd, const ReplacedFile& old);

}  // namespace recio
