// Emptying an output file at its open by giving its name a new file.
//
// Truncating a large file costs the open the freeing of its pages and blocks, and ext4 then
// forces the new content to disk at the close (its guard for files rewritten after a
// truncation); a new file costs neither. Only a plain file that the process owns, may read
// and write, and that has no other name is removed: a link, a file with other names, or a
// file the process could not truncate is left to the open, which truncates it (or fails) as
// before. The new file gets the old one's permission bits and, where allowed, its group.
#pragma once

#include <sys/types.h>

#include <string>

namespace recio {

struct ReplacedFile {
  bool removed = false;  // the old file was removed; the open creates the new one
  mode_t permissions = 0;
  gid_t group = 0;
};

// Removes the file at path when it qualifies (see above) and held(device, inode) says that
// no other unit of the process has it open under another name; nothing is changed
// otherwise, including when the removal fails.
ReplacedFile remove_for_replacement(const std::string& path, bool (*held)(dev_t, ino_t));

// Gives the new file open on fd the permission bits and group of the removed one; a group
// the process may not give is left as created.
void take_over_access(int fd, const ReplacedFile& old);

}  // namespace recio
