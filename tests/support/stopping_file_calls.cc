// Stops the program at a chosen call on its files, as a kill or a signal at that moment would,
// or makes that call fail, as a file system without room would: preloaded (LD_PRELOAD) into
// the built program, it counts the C library calls that open, remove, rename or link a file
// (open, unlink, rename, link and their *at forms) or make files reach the disk (syncfs, traced as "sync",
// fsync and fdatasync, each with the file or folder of its descriptor), from any thread, and
// reads its plan from the environment:
//   STOP_AT_FILE_CALL  n: before the n-th call is made, the process sends itself the signal;
//                      a list "n,m,..." with STOP_ERROR makes each of those calls fail
//   STOP_AT_FILE_CREATE  a text: likewise before the first call that creates a file (an open
//                      with O_CREAT or O_TRUNC) whose path ends with it, in place of a number
//   STOP_SIGNAL        the signal's number (9, SIGKILL, when unset; 19, SIGSTOP, holds the
//                      process until a test sends it SIGCONT)
//   STOP_ERROR         an error number (28, ENOSPC): instead of the signal, the n-th call is
//                      not made and fails with it
//   FILE_CALL_TRACE    a file that gets one line per call, "<n> <call> <path>" (the call
//                      "create" for an open with O_CREAT or O_TRUNC), written before the call
//                      (and before the signal), so that a test can map the calls of a run to
//                      their numbers
//   FILE_CALL_TRACE_ACCESS  set (not empty): an open of an existing file for writing (its
//                      access not read-only, without O_CREAT or O_TRUNC) is traced as the call
//                      "open-write" rather than "open", so that a test sees which files a run
//                      opens for reading only
//   FILE_CALL_TRACE_WRITES  a file name, or several separated by ',': every write to a file
//                      whose path ends with one of them is traced too, as "<n> write <path>" with the number of the last counted
//                      call (writes are not counted), so that a test sees where the status
//                      file's lines fall among the calls
// Paths under /proc and /dev are not counted. Only test programs build it.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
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

// The calls counted so far.
std::atomic<long> count{0};

// Whether the list of call numbers ("n" or "n,m,...") holds n.
bool listed(const char* numbers, long n) {
  for (const char* at = numbers; at != nullptr && *at != '\0';) {
    char* end = nullptr;
    if (std::strtol(at, &end, 10) == n) return true;
    at = end != nullptr && *end == ',' ? end + 1 : nullptr;
  }
  return false;
}

// Appends "<n> <call> <path>" to the trace file, when there is one.
void trace(long n, const char* call, const char* path) {
  if (const char* trace = std::getenv("FILE_CALL_TRACE"); trace != nullptr && *trace != '\0') {
    const std::string line = std::to_string(n) + " " + call + " " + path + "\n";
    const long fd = ::syscall(SYS_openat, AT_FDCWD, trace, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
      (void)::syscall(SYS_write, fd, line.data(), line.size());
      ::syscall(SYS_close, fd);
    }
  }
}

// Counts the call on path and, as planned, traces it and sends the signal; returns the error
// number the call must fail with (0: the call is made).
int note_call(const char* call, const char* path) {
  if (path == nullptr || std::strncmp(path, "/proc/", 6) == 0 || std::strncmp(path, "/dev/", 5) == 0)
    return 0;
  const long n = ++count;
  trace(n, call, path);
  const char* at = std::getenv("STOP_AT_FILE_CALL");
  const char* created = std::getenv("STOP_AT_FILE_CREATE");
  if (created != nullptr && *created != '\0') {
    static bool reached = false;
    const size_t length = std::strlen(path), ending = std::strlen(created);
    if (reached || std::strcmp(call, "create") != 0 || length < ending ||
        std::strcmp(path + length - ending, created) != 0)
      return 0;
    reached = true;
  } else if (!listed(at, n)) {
    return 0;
  }
  if (const char* error_text = std::getenv("STOP_ERROR"); error_text != nullptr && *error_text != '\0')
    return std::atoi(error_text);
  const char* signal_text = std::getenv("STOP_SIGNAL");
  const int signal_number = signal_text != nullptr ? std::atoi(signal_text) : SIGKILL;
  ::kill(::getpid(), signal_number);
  return 0;
}

// The result of a call that fails with error_number.
int failed(int error_number) {
  errno = error_number;
  return -1;
}

const char* open_call(int flags) {
  if ((flags & (O_CREAT | O_TRUNC)) != 0) return "create";
  const char* access = std::getenv("FILE_CALL_TRACE_ACCESS");
  return access != nullptr && *access != '\0' && (flags & O_ACCMODE) != O_RDONLY ? "open-write" : "open";
}

// The path of an open descriptor ("" when it has none).
std::string descriptor_path(int fd) {
  char path[4096];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  static const auto real = next_function<int (*)(const char*, int, ...)>("open");
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, unsigned)) : 0;
  va_end(args);
  if (const int error_number = note_call(open_call(flags), path)) return failed(error_number);
  return real(path, flags, mode);
}

extern "C" int openat(int dirfd, const char* path, int flags, ...) {
  static const auto real = next_function<int (*)(int, const char*, int, ...)>("openat");
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, unsigned)) : 0;
  va_end(args);
  if (const int error_number = note_call(open_call(flags), path)) return failed(error_number);
  return real(dirfd, path, flags, mode);
}

extern "C" int unlink(const char* path) {
  static const auto real = next_function<int (*)(const char*)>("unlink");
  if (const int error_number = note_call("unlink", path)) return failed(error_number);
  return real(path);
}

extern "C" int unlinkat(int dirfd, const char* path, int flags) {
  static const auto real = next_function<int (*)(int, const char*, int)>("unlinkat");
  if (const int error_number = note_call("unlink", path)) return failed(error_number);
  return real(dirfd, path, flags);
}

extern "C" int rename(const char* from, const char* to) {
  static const auto real = next_function<int (*)(const char*, const char*)>("rename");
  if (const int error_number = note_call("rename", from)) return failed(error_number);
  return real(from, to);
}

extern "C" int renameat(int from_dirfd, const char* from, int to_dirfd, const char* to) {
  static const auto real = next_function<int (*)(int, const char*, int, const char*)>("renameat");
  if (const int error_number = note_call("rename", from)) return failed(error_number);
  return real(from_dirfd, from, to_dirfd, to);
}

extern "C" int link(const char* from, const char* to) {
  static const auto real = next_function<int (*)(const char*, const char*)>("link");
  if (const int error_number = note_call("link", from)) return failed(error_number);
  return real(from, to);
}

extern "C" int linkat(int from_dirfd, const char* from, int to_dirfd, const char* to, int flags) {
  static const auto real = next_function<int (*)(int, const char*, int, const char*, int)>("linkat");
  if (const int error_number = note_call("link", from)) return failed(error_number);
  return real(from_dirfd, from, to_dirfd, to, flags);
}

extern "C" int syncfs(int fd) {
  static const auto real = next_function<int (*)(int)>("syncfs");
  if (const int error_number = note_call("sync", descriptor_path(fd).c_str())) return failed(error_number);
  return real(fd);
}

extern "C" int fsync(int fd) {
  static const auto real = next_function<int (*)(int)>("fsync");
  if (const int error_number = note_call("fsync", descriptor_path(fd).c_str())) return failed(error_number);
  return real(fd);
}

extern "C" int fdatasync(int fd) {
  static const auto real = next_function<int (*)(int)>("fdatasync");
  if (const int error_number = note_call("fdatasync", descriptor_path(fd).c_str())) return failed(error_number);
  return real(fd);
}

extern "C" ssize_t write(int fd, const void* bytes, size_t size) {
  static const auto real = next_function<ssize_t (*)(int, const void*, size_t)>("write");
  static const char* const watched = std::getenv("FILE_CALL_TRACE_WRITES");
  if (watched != nullptr && *watched != '\0' && fd > 2) {
    const std::string path = descriptor_path(fd);
    for (const char* name = watched; name != nullptr;) {
      const char* comma = std::strchr(name, ',');
      const std::string ending = comma != nullptr ? std::string(name, comma) : std::string(name);
      if (!ending.empty() && path.ends_with(ending)) {
        trace(count, "write", path.c_str());
        break;
      }
      name = comma != nullptr ? comma + 1 : nullptr;
    }
  }
  return real(fd, bytes, size);
}
