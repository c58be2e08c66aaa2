/*
 * Frees an output file's name before the open, then gives the new file the old one's access. The
 * ReplacedFile carries the permission bits and group between the two steps, since the old name is
 * gone by then.
 */
#include "platform/replaced_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace recio {

namespace {

ReplacedFile removed(const std::string& path, const struct stat& st) {
  if (::unlink(path.c_str()) != 0) return {};
  return {.removed = true, .permissions = static_cast<mode_t>(st.st_mode & 0777), .group = st.st_gid};
}

// The errno of a removal that had to succeed.
int refusal() { return errno != 0 ? errno : EPERM; }

}  // namespace

ReplacedFile remove_for_replacement(const std::string& path, bool (*held)(dev_t, ino_t)) {
  struct stat st {};
  // lstat describes the link itself; stat would follow it and the link test below could never
  // hold.
  if (::lstat(path.c_str(), &st) != 0) return {};
  if (S_ISLNK(st.st_mode)) {
    // A link that vanished since the lstat (ENOENT) counts as removed, as the name is free.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return {.refused = refusal()};
    return {.removed = true, .link = true};
  }
  if (!S_ISREG(st.st_mode) || held(st.st_dev, st.st_ino)) return {};
  if (st.st_nlink > 1) {
    ReplacedFile replaced = removed(path, st);
    if (!replaced.removed) replaced.refused = refusal();
    return replaced;
  }
  constexpr mode_t kReadWrite = S_IRUSR | S_IWUSR;
  const bool own = st.st_uid == ::geteuid() && (st.st_mode & kReadWrite) == kReadWrite;
  return own ? removed(path, st) : ReplacedFile{};
}

void take_over_access(int fd, const ReplacedFile& old) {
  struct stat st {};
  if (!old.removed || old.link || ::fstat(fd, &st) != 0) return;
  if ((st.st_mode & 0777) != old.permissions) (void)::fchmod(fd, old.permissions);
  // An owner of -1 leaves the owner as it is.
  if (st.st_gid != old.group) (void)::fchown(fd, static_cast<uid_t>(-1), old.group);
}

}  // namespace recio
