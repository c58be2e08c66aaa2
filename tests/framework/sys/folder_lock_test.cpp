// The folder lock against another process that holds it, and the comparison of file names
// as the OS sees them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "framework/sys/file_identity.hpp"
#include "framework/sys/folder_lock.hpp"

namespace {

namespace fs = std::filesystem;

// A child process that locks the file and waits until it is killed.
class LockingChild {
 public:
  explicit LockingChild(const std::string& lock_file) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT, 0644);
      const char locked = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? 'y' : 'n';
      if (::write(ready[1], &locked, 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    char answer = 'n';
    locked_ = pid_ > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
    ::close(ready[1]);
  }
  ~LockingChild() { kill(); }
  bool locked() const { return locked_; }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool locked_ = false;
};

TEST(FolderLock, AnotherProcessHoldsItUntilItIsKilledAndThisProcessThenKeepsIt) {
  ScratchFolder folder("lock");
  const std::string lock_file = folder.file("run.lock");
  ::write_file(lock_file, "kept\n");
  LockingChild other(lock_file);
  ASSERT_TRUE(other.locked());
  EXPECT_EQ(sys::lock_folder(lock_file), sys::FolderLock::Busy);

  other.kill();
  EXPECT_EQ(sys::lock_folder(lock_file), sys::FolderLock::Held);
  // Asked again, by another spelling of the name, this process still holds it.
  EXPECT_EQ(sys::lock_folder(folder.path().string() + "/./run.lock"), sys::FolderLock::Held);
  EXPECT_EQ(file_text(lock_file), "kept\n");
}

TEST(FolderLock, AFolderWhereNoLockFileCanBeMadeIsUnavailableWithTheReason) {
  ScratchFolder folder("lock");
  std::string reason;
  EXPECT_EQ(sys::lock_folder(folder.file("missing/run.lock"), &reason), sys::FolderLock::Unavailable);
  EXPECT_EQ(reason, "cannot create " + folder.file("missing/run.lock") + " (No such file or directory)");
}

// What lock_folder answers to a process of user 65534 (a child that takes that user).
struct OtherUserAnswer {
  sys::FolderLock lock = sys::FolderLock::Unavailable;
  std::string reason;
};

OtherUserAnswer lock_as_other_user(const std::string& lock_file) {
  int answer[2];
  if (::pipe(answer) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
    std::string reason;
    const std::string text =
        std::to_string(static_cast<int>(sys::lock_folder(lock_file, &reason))) + reason;
    const bool sent = ::write(answer[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(answer[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(answer[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  ::close(answer[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (text.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {sys::FolderLock::Unavailable, "(no answer)"};
  return {static_cast<sys::FolderLock>(text[0] - '0'), text.substr(1)};
}

// A lock file that the user may only read is locked through a read-only descriptor, against
// another process and for this one; one the user may not even read, or none in a folder the
// user may not write, is unavailable with the system's reason. Root passes every permission
// check, so these run as user 65534.
TEST(FolderLock, AReadOnlyLockFileIsLockedAndAnUnusableOneGivesTheReason) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can take another user";
  ScratchFolder folder("lock");
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  const std::string lock_file = folder.file("run.lock");
  ::write_file(lock_file, "kept\n");
  ASSERT_EQ(::chmod(lock_file.c_str(), 0444), 0);
  {
    LockingChild other(lock_file);
    ASSERT_TRUE(other.locked());
    EXPECT_EQ(lock_as_other_user(lock_file).lock, sys::FolderLock::Busy);
  }
  const OtherUserAnswer free = lock_as_other_user(lock_file);
  EXPECT_EQ(free.lock, sys::FolderLock::Held) << free.reason;
  EXPECT_EQ(file_text(lock_file), "kept\n");

  ASSERT_EQ(::chmod(lock_file.c_str(), 0000), 0);
  const OtherUserAnswer unreadable = lock_as_other_user(lock_file);
  EXPECT_EQ(unreadable.lock, sys::FolderLock::Unavailable);
  EXPECT_EQ(unreadable.reason, "cannot open " + lock_file + " (Permission denied)");

  const OtherUserAnswer read_only_folder = lock_as_other_user(folder.file("new.lock"));
  EXPECT_EQ(read_only_folder.lock, sys::FolderLock::Unavailable);
  EXPECT_EQ(read_only_folder.reason, "cannot create " + folder.file("new.lock") + " (Permission denied)");
  EXPECT_FALSE(fs::exists(folder.file("new.lock")));
}

TEST(SameFile, NamesAreComparedAsTheOsSeesThem) {
  ScratchFolder folder("same");
  const fs::path dir = folder.path();
  ::write_file(dir / "a.dat", "a\n");
  ::write_file(dir / "b.dat", "b\n");
  fs::create_symlink("a.dat", dir / "link.dat");
  fs::create_hard_link(dir / "a.dat", dir / "hard.dat");
  const std::string a = (dir / "a.dat").string();
  struct Case {
    std::string other;
    bool same;
  };
  const Case cases[] = {
      {a, true},
      {(dir / "." / "a.dat").string(), true},
      {dir.string() + "//a.dat", true},
      {(dir / "link.dat").string(), true},
      {(dir / "hard.dat").string(), true},
      {(dir / "b.dat").string(), false},
      {(dir / "A.dat").string(), false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(sys::same_file(a, c.other), c.same) << c.other;
  // Names of files that do not exist are the same only when they are one path.
  EXPECT_TRUE(sys::same_file("out.dat", "./out.dat"));
  EXPECT_FALSE(sys::same_file("out.dat", "sub/out.dat"));
}

// The normal form is the standard library's lexically normal path, whether the name takes the
// short way (already normal) or not.
TEST(NormalPath, IsTheLexicallyNormalPath) {
  for (const char* path :
       {"", ".", "..", "out.dat", "sub/out.dat", "/abs/out.dat", "/", "//", "a//b", "a/./b", "./a",
        "a/..", "a/../b", "../a", "a/b/", "a/.", "/..", "a/b/..", "...", "a/.../b", ".hidden",
        "a/.hidden/b", "sea_400.key"})
    EXPECT_EQ(sys::normal_path(path), fs::path(path).lexically_normal().string()) << path;
}

}  // namespace
