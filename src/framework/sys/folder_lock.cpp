#include "framework/sys/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace sys {

namespace {

// A lock file this process holds: its descriptor stays open until the process ends.
struct HeldLock {
  int fd;
  std::string lock_file;
  dev_t device;  // the file system of the lock file, and of its folder
};

std::vector<HeldLock>& held_locks() {
  static std::vector<HeldLock> held;
  return held;
}

bool held_already(int fd) {
  struct stat mine {};
  if (::fstat(fd, &mine) != 0) return false;
  for (const HeldLock& h : held_locks()) {
    struct stat other {};
    if (::fstat(h.fd, &other) == 0 && other.st_dev == mine.st_dev && other.st_ino == mine.st_ino)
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
    struct stat st {};
    ::fstat(fd, &st);
    held_locks().push_back({fd, lock_file, st.st_dev});
    return FolderLock::Held;
  }
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return FolderLock::Busy;
  if (reason) *reason = lock_failure_text("cannot lock ", lock_file, error);
  return FolderLock::Unavailable;
}

int sync_locked_folders(std::string* failed) {
  std::vector<dev_t> synced;
  for (const HeldLock& h : held_locks()) {
    if (std::find(synced.begin(), synced.end(), h.device) != synced.end()) continue;
    if (::syncfs(h.fd) != 0) {
      if (failed) *failed = h.lock_file;
      return errno;
    }
    synced.push_back(h.device);
  }
  return 0;
}

}  // namespace sys
