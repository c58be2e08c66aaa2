#pragma once
// An exclusive lock on a folder's lock file "quelta.lock", held by the test process as another
// run would hold it (flock), until release() or the object goes.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

class HeldLock {
 public:
  explicit HeldLock(const std::filesystem::path& folder)
      : fd_(::open((folder / "quelta.lock").c_str(), O_RDWR | O_CREAT, 0644)) {
    locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~HeldLock() { release(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  bool locked() const { return locked_; }
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  bool locked_ = false;
};
