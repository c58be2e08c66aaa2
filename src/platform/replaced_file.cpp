#include "platform/replaced_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace recio {

namespace {

ReplacedFile removed(const std::string& path, const struct stat& st) {
  if (::unlink(path.c_str()) != 0) return {};
  return {true, static_cast<mode_t>(st.st_mode & 0777), st.st_gid};
}

// The name a symbolic link finally leads to ("" when it cannot be told).
std::string link_target(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return {};
  std::string target(real);
  std::free(real);
  return target;
}

}  // namespace

ReplacedFile remove_for_replacement(const std::string& path, bool (*held)(dev_t, ino_t)) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  std::string name = path;
  if (S_ISLNK(st.st_mode)) {
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink == 1) return {};
    name = link_target(path);
    if (name.empty()) return {};
  }
  if (!S_ISREG(st.st_mode) || held(st.st_dev, st.st_ino)) return {};
  if (st.st_nlink > 1) {
    ReplacedFile replaced = removed(name, st);
    if (!replaced.removed) replaced.refused = errno != 0 ? errno : EPERM;
    return replaced;
  }
  constexpr mode_t kReadWrite = S_IRUSR | S_IWUSR;
  const bool own = st.st_uid == ::geteuid() && (st.st_mode & kReadWrite) == kReadWrite;
  return own ? removed(name, st) : ReplacedFile{};
}

void take_over_access(int fd, const ReplacedFile& old) {
  struct stat st {};
  if (!old.removed || ::fstat(fd, &st) != 0) return;
  if ((st.st_mode & 0777) != old.permissions) (void)::fchmod(fd, old.permissions);
  if (st.st_gid != old.group) (void)::fchown(fd, static_cast<uid_t>(-1), old.group);
}

}  // namespace recio
