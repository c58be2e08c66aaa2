// Makes the writes and the close of one named file fail, as a full disk or a broken device
// would, under the C library's write, pwrite and close. Linked into a test program, or
// preloaded (LD_PRELOAD) into the built program, it reads its plan from the environment:
//   FAILING_FILE        the file's name without its folder (several names: separated by ',',
//                       the bytes counted for all together); unset: every call passes through
//   FAILING_FILE_BYTES  the bytes the file takes before its writes fail with ENOSPC (0)
//   FAILING_FILE_CLOSE  "1": its close fails with EIO (after the file is closed)
//   FILE_SYNC_LOG       a file that gets one line per sync of a file or folder, from any
//                       thread: "fdatasync <path>", "fsync <path>" or "syncfs <path>", the path
//                       that of the descriptor
//   FAILING_SYNC        a name without its folder: the fdatasync and fsync of that file or
//                       folder fail with EIO (after they are logged)
//   FILE_SYNC_THREADS   a file that gets one line per sync: the thread that made it (its
//                       system thread id)
//   FAILING_RENAME      a name without its folder: a rename of the file of that name (from
//                       it) fails with EIO
//   FAILING_UNLINK      a name without its folder: the removal of that file fails with EIO
//   FAILING_FOLDER_OPEN "<name>,<error number>": an open of the folder of that name (an open
//                       with O_DIRECTORY) fails with that error number
// Only test programs build it.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <class F>
F next_function(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// The path of an open descriptor ("" when it has none).
std::string descriptor_path(int fd) {
  char target[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
  return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

// Whether fd is open on a file named in the variable (names separated by ',').
bool named_in(int fd, const char* variable) {
  const char* name = std::getenv(variable);
  if (name == nullptr || *name == '\0') return false;
  const std::string target = descriptor_path(fd);
  if (target.empty()) return false;
  const std::string base = target.substr(target.rfind('/') + 1);
  const std::string names = std::string(",") + name + ",";
  return names.find("," + base + ",") != std::string::npos;
}

// The name of a path without its folder.
std::string base_name(const char* path) {
  const std::string text = path != nullptr ? path : "";
  const size_t slash = text.rfind('/');
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

// Whether the variable names the file at path (its name without its folder).
bool path_named_in(const char* path, const char* variable) {
  const char* name = std::getenv(variable);
  return name != nullptr && *name != '\0' && base_name(path) == name;
}

// The error number with which an open of the folder at path must fail (0: none).
int failing_folder_open(const char* path, int flags) {
  const char* plan = std::getenv("FAILING_FOLDER_OPEN");
  if (plan == nullptr || *plan == '\0' || (flags & O_DIRECTORY) == 0) return 0;
  const char* comma = std::strchr(plan, ',');
  if (comma == nullptr || base_name(path) != std::string(plan, comma)) return 0;
  return std::atoi(comma + 1);
}

// Whether fd is open on the planned file.
bool planned(int fd) { return named_in(fd, "FAILING_FILE"); }

// Logs a sync of fd when asked; returns the error number it must fail with (0: none).
int logged_sync(const char* call, int fd) {
  const auto append = [](const char* log, const std::string& line) {
    const long out = ::syscall(SYS_openat, AT_FDCWD, log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (out >= 0) {
      (void)::syscall(SYS_write, out, line.data(), line.size());
      ::syscall(SYS_close, out);
    }
  };
  if (const char* log = std::getenv("FILE_SYNC_LOG"); log != nullptr && *log != '\0')
    append(log, std::string(call) + " " + descriptor_path(fd) + "\n");
  if (const char* log = std::getenv("FILE_SYNC_THREADS"); log != nullptr && *log != '\0')
    append(log, std::to_string(::syscall(SYS_gettid)) + "\n");
  return std::strcmp(call, "syncfs") != 0 && named_in(fd, "FAILING_SYNC") ? EIO : 0;
}

// The bytes of a write of size that the planned file still takes (the rest fails). The count
// starts afresh for a newly planned file name.
size_t room_for(size_t size) {
  static std::string counted_name;
  static size_t written = 0;
  if (counted_name != std::getenv("FAILING_FILE")) {
    counted_name = std::getenv("FAILING_FILE");
    written = 0;
  }
  const char* limit_text = std::getenv("FAILING_FILE_BYTES");
  const size_t limit = limit_text != nullptr ? std::strtoull(limit_text, nullptr, 10) : 0;
  const size_t room = written < limit ? limit - written : 0;
  const size_t taken = size < room ? size : room;
  written += taken;
  return taken;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  static const auto real = next_function<ssize_t (*)(int, const void*, size_t)>("write");
  if (size > 0 && planned(fd)) {
    size = room_for(size);
    if (size == 0) {
      errno = ENOSPC;
      return -1;
    }
  }
  return real(fd, data, size);
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  static const auto real = next_function<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  if (size > 0 && planned(fd)) {
    size = room_for(size);
    if (size == 0) {
      errno = ENOSPC;
      return -1;
    }
  }
  return real(fd, data, size, offset);
}

extern "C" ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
  return pwrite(fd, data, size, offset);
}

extern "C" int close(int fd) {
  static const auto real = next_function<int (*)(int)>("close");
  const char* fail = std::getenv("FAILING_FILE_CLOSE");
  const bool fails = fail != nullptr && std::strcmp(fail, "1") == 0 && planned(fd);
  const int status = real(fd);
  if (!fails || status != 0) return status;
  errno = EIO;
  return -1;
}

extern "C" int fdatasync(int fd) {
  static const auto real = next_function<int (*)(int)>("fdatasync");
  if (const int error_number = logged_sync("fdatasync", fd)) {
    errno = error_number;
    return -1;
  }
  return real(fd);
}

extern "C" int fsync(int fd) {
  static const auto real = next_function<int (*)(int)>("fsync");
  if (const int error_number = logged_sync("fsync", fd)) {
    errno = error_number;
    return -1;
  }
  return real(fd);
}

extern "C" int syncfs(int fd) {
  static const auto real = next_function<int (*)(int)>("syncfs");
  (void)logged_sync("syncfs", fd);
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
  static const auto real = next_function<int (*)(const char*, const char*)>("rename");
  if (path_named_in(from, "FAILING_RENAME")) {
    errno = EIO;
    return -1;
  }
  return real(from, to);
}

extern "C" int unlink(const char* path) {
  static const auto real = next_function<int (*)(const char*)>("unlink");
  if (path_named_in(path, "FAILING_UNLINK")) {
    errno = EIO;
    return -1;
  }
  return real(path);
}

extern "C" int open(const char* path, int flags, ...) {
  static const auto real = next_function<int (*)(const char*, int, ...)>("open");
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, unsigned)) : 0;
  va_end(args);
  if (const int error_number = failing_folder_open(path, flags)) {
    errno = error_number;
    return -1;
  }
  return real(path, flags, mode);
}
