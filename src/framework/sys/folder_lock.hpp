#pragma once
// An exclusive advisory lock on a lock file, held for the rest of the process, so that one
// run at a time works in a folder. The kernel releases it when the process ends in any way,
// so a killed run never blocks the next.
#include <string>

namespace sys {

enum class FolderLock {
  Held,         // this process holds the lock (taken now, or earlier on the same file)
  Busy,         // another process holds it
  Unavailable,  // the lock file cannot be created or locked (read-only folder, no folder)
};

// Creates the lock file when it is missing (empty; it is never deleted, so that every run
// locks the same file) and locks it without waiting. lock_file is the name as the OS sees
// it. The file and its contents are left as they are in every case.
FolderLock lock_folder(const std::string& lock_file);

}  // namespace sys
