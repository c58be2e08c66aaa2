#pragma once
// An exclusive advisory lock on a lock file, held for the rest of the process, so that one
// run at a time works in a folder. The kernel releases it when the process ends in any way,
// so a killed run never blocks the next.
#include <string>

namespace sys {

enum class FolderLock {
  Held,         // this process holds the lock (taken now, or earlier on the same file)
  Busy,         // another process holds it
  Unavailable,  // the lock file can be neither created nor opened, or not locked
};

// Creates the lock file when it is missing (empty; it is never deleted, so that every run
// locks the same file) and locks it without waiting. A lock file that the user may read but
// not write (a folder copied from a read-only medium) is locked through a read-only
// descriptor. lock_file is the name as the OS sees it. reason (when given) receives, for
// Unavailable, what failed with the system's reason, e.g. "cannot create run.lock
// (Permission denied)" (the lock file named as it is given). The file and its contents are
// left as they are in every case.
FolderLock lock_folder(const std::string& lock_file, std::string* reason = nullptr);

}  // namespace sys
