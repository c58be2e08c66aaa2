#include "framework/sys/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace sys {

namespace {

// The descriptors of the lock files this process holds: they stay open until it ends.
std::vector<int>& held_locks() {
  static std::vector<int> held;
  return held;
}

bool held_already(int fd) {
  struct stat mine {};
  if (::fstat(fd, &mine) != 0) return false;
  for (const int held : held_locks()) {
    struct stat other {};
    if (::fstat(held, &other) == 0 && other.st_dev == mine.st_dev && other.st_ino == mine.st_ino)
      return true;
  }
  return false;
}

// Opens the lock file for the lock: for writing (created when missing), else, when the user
// may not write it, an existing one for reading. -1 with errno and what failed otherwise.
int open_lock_file(const std::string& lock_file, const char*& failed) {
  int fd;
  do fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd >= 0) return fd;
  const int create_error = errno;
  do fd = ::open(lock_file.c_str(), O_RDONLY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd >= 0) return fd;
  // A missing file could not be created; an existing one could not be opened at all.
  if (errno == ENOENT) {
    failed = "cannot create ";
    errno = create_error;
  } else {
    failed = "cannot open ";
  }
  return -1;
}

std::string lock_failure_text(const char* what, const std::string& lock_file, int error) {
  return what + lock_file + " (" + std::strerror(error) + ")";
}

}  // namespace

FolderLock lock_folder(const std::string& lock_file, std::string* reason) {
  const char* failed = "";
  const int fd = open_lock_file(lock_file, failed);
  if (fd < 0) {
    if (reason) *reason = lock_failure_text(failed, lock_file, errno);
    return FolderLock::Unavailable;
  }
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
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return FolderLock::Busy;
  if (reason) *reason = lock_failure_text("cannot lock ", lock_file, error);
  return FolderLock::Unavailable;
}

}  // namespace sys
