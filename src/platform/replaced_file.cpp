#include "platform/replaced_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

namespace recio {

ReplacedFile remove_for_replacement(const std::string& path, bool (*held)(dev_t, ino_t)) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  constexpr mode_t kReadWrite = S_IRUSR | S_IWUSR;
  const bool plain = S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid() &&
                     (st.st_mode & kReadWrite) == kReadWrite;
  if (!plain || held(st.st_dev, st.st_ino) || ::unlink(path.c_str()) != 0) return {};
  return {true, static_cast<mode_t>(st.st_mode & 0777), st.st_gid};
}

void take_over_access(int fd, const ReplacedFile& old) {
  struct stat st {};
  if (!old.removed || ::fstat(fd, &st) != 0) return;
  if ((st.st_mode & 0777) != old.permissions) (void)::fchmod(fd, old.permissions);
  if (st.st_gid != old.group) (void)::fchown(fd, static_cast<uid_t>(-1), old.group);
}

}  // namespace recio
