// Refuses chosen allocations of the program, as a machine whose memory is used up or a limit set
// on the process would: preloaded (LD_PRELOAD) into the built program, it counts the
// allocations made from the start of the program's main (or from its start), in every thread
// (malloc, calloc, realloc, aligned_alloc, posix_memalign, memalign, valloc, and the anonymous
// maps that the program asks of mmap, its large blocks; the C++ operator new takes its memory
// from malloc), and reads its plan from the environment:
//   FAILING_ALLOCATION   n, or a list "n,m,...": the n-th allocation is refused (a null
//                        pointer, or MAP_FAILED, with errno ENOMEM); the others are made
//   FAILING_ALLOCATION_FROM  "start": the allocations are counted from the program's start,
//                        before its static initialisers (the library's own start, once the
//                        C and C++ libraries have started), instead of from its main
//   FAILING_ALLOCATION_LASTING  "1": a refusal lasts, as memory that is used up stays used up
//                        until something large goes back: every allocation from the n-th on is
//                        refused until a block of 512 KiB or more is freed (free, or the unmap
//                        of an anonymous map)
//   FAILING_ALLOCATION_TRACE  a file that gets, for each refused allocation (refused here, or by
//                        the system: a limit of the process), its number and its size, then the
//                        program's call stack at it (addresses with their objects and symbols),
//                        so that a test that fails shows where
//   ALLOCATION_COUNT     a file that gets the number of allocations made, at the end of main
//                        or at exit, whichever comes first (a process that a signal ends
//                        writes none)
//   ALLOCATION_CALLS     a file that gets a line per call that opens, removes, renames or links
//                        a file (open, unlink, rename, link and their *at forms), before it is
//                        made: "<allocations counted so far> <call> <path>" (the call "create"
//                        for an open with O_CREAT or O_TRUNC), so that a test sees which
//                        allocations fall between two of them
// What the C library allocates for itself before main (the loader, the C++ runtime's start)
// is not counted, nor, unless FAILING_ALLOCATION_FROM says "start", what the static
// initialisers allocate. Only test programs build it.
#include <dlfcn.h>
#include <errno.h>
#include <execinfo.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
void __libc_free(void* block);
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void* __libc_valloc(size_t size);
}

namespace {

// Counting begins with main, or with the library's start.
std::atomic<bool> counting{false};
// The allocations counted so far.
std::atomic<long> count{0};
// A lasting refusal under way: every allocation is refused until a large block is freed.
std::atomic<bool> lasting{false};
// The least block whose freeing ends a lasting refusal.
constexpr size_t kFreedToEndRefusal = size_t{512} << 10;
// Set while the library itself works (its trace), so that its own allocations go uncounted.
thread_local bool inside = false;

// Whether the list of numbers ("n" or "n,m,...") holds n.
bool listed(const char* numbers, long n) {
  for (const char* at = numbers; at != nullptr && *at != '\0';) {
    char* end = nullptr;
    if (std::strtol(at, &end, 10) == n) return true;
    at = end != nullptr && *end == ',' ? end + 1 : nullptr;
  }
  return false;
}

// Writes the text to the file at path, appended (the system's calls alone: no allocation).
void append(const char* path, const char* text, size_t size) {
  const long fd = ::syscall(SYS_openat, AT_FDCWD, path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  (void)::syscall(SYS_write, fd, text, size);
  ::syscall(SYS_close, fd);
}

// Traces the refused allocation n of `size` bytes with the call stack at it.
void trace_refusal(long n, size_t size, const char* by = "") {
  const char* path = std::getenv("FAILING_ALLOCATION_TRACE");
  if (path == nullptr || *path == '\0') return;
  char head[256];
  const int length = std::snprintf(head, sizeof head, "allocation %ld of %zu bytes refused%s at\n", n, size, by);
  append(path, head, static_cast<size_t>(length));
  void* frames[64];
  const int depth = ::backtrace(frames, 64);
  const long fd = ::syscall(SYS_openat, AT_FDCWD, path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  ::backtrace_symbols_fd(frames, depth, static_cast<int>(fd));
  ::syscall(SYS_close, fd);
}

bool environment_says(const char* name, const char* value) {
  const char* text = std::getenv(name);
  return text != nullptr && std::strcmp(text, value) == 0;
}

// Counts an allocation of `size` bytes; true when it is to be refused (the first refusal of a
// lasting one traced, not those after it).
bool refused(size_t size) {
  if (!counting.load(std::memory_order_relaxed) || inside) return false;
  const long n = ++count;
  if (lasting.load(std::memory_order_relaxed)) return true;
  static const char* const failing = std::getenv("FAILING_ALLOCATION");
  if (failing == nullptr || !listed(failing, n)) return false;
  static const bool lasts = environment_says("FAILING_ALLOCATION_LASTING", "1");
  if (lasts) lasting = true;
  inside = true;
  trace_refusal(n, size, lasts ? ", and every allocation after it until a large block is freed," : "");
  inside = false;
  return true;
}

// A block of `size` bytes goes back: a large one ends a lasting refusal.
void freed(size_t size) {
  if (size >= kFreedToEndRefusal) lasting = false;
}

// Counting from the program's start: this library starts after the C and C++ libraries it
// depends on and before the program's own static initialisers.
__attribute__((constructor)) void count_from_the_start() {
  if (environment_says("FAILING_ALLOCATION_FROM", "start")) counting = true;
}

void write_count() {
  static std::atomic<bool> written{false};
  if (written.exchange(true)) return;
  counting = false;
  const char* path = std::getenv("ALLOCATION_COUNT");
  if (path == nullptr || *path == '\0') return;
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%ld\n", count.load());
  const long fd = ::syscall(SYS_openat, AT_FDCWD, path, O_WRONLY | O_TRUNC | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  (void)::syscall(SYS_write, fd, text, static_cast<size_t>(length));
  ::syscall(SYS_close, fd);
}

using Main = int (*)(int, char**, char**);
Main program_main = nullptr;

int counted_main(int argc, char** argv, char** envp) {
  // The unwinder that the trace's call stack needs is loaded now, not at a refusal.
  void* frame[1];
  (void)::backtrace(frame, 1);
  std::atexit(write_count);
  if (!counting) count = 0;
  counting = true;
  const int status = program_main(argc, argv, envp);
  write_count();
  return status;
}

void* no_memory() {
  errno = ENOMEM;
  return nullptr;
}

// The block the system gave for an allocation of `size` bytes, a refusal traced.
void* given(void* block, size_t size) {
  if (block == nullptr && size > 0 && counting.load(std::memory_order_relaxed) && !inside) {
    inside = true;
    trace_refusal(count.load(), size, " by the system");
    inside = false;
  }
  return block;
}

// Traces a call on a file, with the allocations counted so far.
void trace_call(const char* call, const char* path) {
  static const char* const calls = std::getenv("ALLOCATION_CALLS");
  if (calls == nullptr || *calls == '\0' || path == nullptr || inside || !counting) return;
  inside = true;
  char line[4200];
  const int length = std::snprintf(line, sizeof line, "%ld %s %s\n", count.load(), call, path);
  if (length > 0) append(calls, line, std::min(static_cast<size_t>(length), sizeof line - 1));
  inside = false;
}

template <class F>
F next_function(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

const char* open_call(int flags) { return (flags & (O_CREAT | O_TRUNC)) != 0 ? "create" : "open"; }

}  // namespace

extern "C" int __libc_start_main(Main main, int argc, char** argv, void (*init)(), void (*fini)(),
                                 void (*rtld_fini)(), void* stack_end) {
  using Start = int (*)(Main, int, char**, void (*)(), void (*)(), void (*)(), void*);
  static const auto real = reinterpret_cast<Start>(::dlsym(RTLD_NEXT, "__libc_start_main"));
  program_main = main;
  return real(counted_main, argc, argv, init, fini, rtld_fini, stack_end);
}

extern "C" void* malloc(size_t size) { return refused(size) ? no_memory() : given(__libc_malloc(size), size); }

extern "C" void free(void* block) {
  if (block != nullptr && lasting.load(std::memory_order_relaxed)) freed(::malloc_usable_size(block));
  __libc_free(block);
}

extern "C" void* calloc(size_t count_of, size_t size) {
  return refused(count_of * size) ? no_memory() : given(__libc_calloc(count_of, size), count_of * size);
}

extern "C" void* realloc(void* block, size_t size) {
  if (block == nullptr || size > 0) {
    if (refused(size)) return no_memory();
  }
  return given(__libc_realloc(block, size), size);
}

extern "C" void* memalign(size_t alignment, size_t size) {
  return refused(size) ? no_memory() : given(__libc_memalign(alignment, size), size);
}

extern "C" void* aligned_alloc(size_t alignment, size_t size) {
  return refused(size) ? no_memory() : given(__libc_memalign(alignment, size), size);
}

extern "C" void* valloc(size_t size) { return refused(size) ? no_memory() : given(__libc_valloc(size), size); }

extern "C" int posix_memalign(void** block, size_t alignment, size_t size) {
  if (refused(size)) return ENOMEM;
  void* p = given(__libc_memalign(alignment, size), size);
  if (p == nullptr) return ENOMEM;
  *block = p;
  return 0;
}

extern "C" int open(const char* path, int flags, ...) {
  static const auto real = next_function<int (*)(const char*, int, ...)>("open");
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, unsigned)) : 0;
  va_end(args);
  trace_call(open_call(flags), path);
  return real(path, flags, mode);
}

extern "C" int openat(int dirfd, const char* path, int flags, ...) {
  static const auto real = next_function<int (*)(int, const char*, int, ...)>("openat");
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, unsigned)) : 0;
  va_end(args);
  trace_call(open_call(flags), path);
  return real(dirfd, path, flags, mode);
}

extern "C" int unlink(const char* path) {
  static const auto real = next_function<int (*)(const char*)>("unlink");
  trace_call("unlink", path);
  return real(path);
}

extern "C" int unlinkat(int dirfd, const char* path, int flags) {
  static const auto real = next_function<int (*)(int, const char*, int)>("unlinkat");
  trace_call("unlink", path);
  return real(dirfd, path, flags);
}

extern "C" int rename(const char* from, const char* to) {
  static const auto real = next_function<int (*)(const char*, const char*)>("rename");
  trace_call("rename", from);
  return real(from, to);
}

extern "C" int renameat(int from_dirfd, const char* from, int to_dirfd, const char* to) {
  static const auto real = next_function<int (*)(int, const char*, int, const char*)>("renameat");
  trace_call("rename", from);
  return real(from_dirfd, from, to_dirfd, to);
}

extern "C" int link(const char* from, const char* to) {
  static const auto real = next_function<int (*)(const char*, const char*)>("link");
  trace_call("link", from);
  return real(from, to);
}

extern "C" int linkat(int from_dirfd, const char* from, int to_dirfd, const char* to, int flags) {
  static const auto real = next_function<int (*)(int, const char*, int, const char*, int)>("linkat");
  trace_call("link", from);
  return real(from_dirfd, from, to_dirfd, to, flags);
}

extern "C" int munmap(void* address, size_t length) {
  if (lasting.load(std::memory_order_relaxed)) freed(length);
  return static_cast<int>(::syscall(SYS_munmap, address, length));
}

extern "C" void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset) {
  if ((flags & MAP_ANONYMOUS) != 0 && refused(length)) {
    errno = ENOMEM;
    return MAP_FAILED;
  }
  void* block = reinterpret_cast<void*>(::syscall(SYS_mmap, address, length, protection, flags, fd, offset));
  if ((flags & MAP_ANONYMOUS) != 0) given(block == MAP_FAILED ? nullptr : block, length);
  return block;
}
