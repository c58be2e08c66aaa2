#include "framework/sys/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace sys {

namespace {

// The descriptors of the lock files this process holds; they stay open until it ends.
std::vector<int>& held_locks() {
  static std::vector<int> held;
  return held;
}

bool held_already(int fd) {
  struct stat mine {};
  if (::fstat(fd, &mine) != 0) return false;
  for (const int h : held_locks()) {
    struct stat other {};
    if (::fstat(h, &other) == 0 && other.st_dev == mine.st_dev && other.st_ino == mine.st_ino)
      return true;
  }
  return false;
}

}  // namespace

FolderLock lock_folder(const std::string& lock_file) {
  int fd;
  do fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return FolderLock::Unavailable;
  // flock locks belong to the open file, so a second open of the same file in this process
  // would conflict with the first: it is recognised instead.
  if (held_already(fd)) {
    ::close(fd);
    return FolderLock::Held;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    held_locks().push_back(fd);
    return FolderLock::Held;
  }
  const bool busy = errno == EWOULDBLOCK;
  ::close(fd);
  return busy ? FolderLock::Busy : FolderLock::Unavailable;
}

}  // namespace sys
