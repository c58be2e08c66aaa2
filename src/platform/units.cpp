// The process-wide unit table: numbered units connected to files or standard streams.
#include "platform/units.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/file_syncs.hpp"
#include "platform/fixed_text.hpp"
#include "platform/held_outputs.hpp"
#include "platform/io_status.hpp"
#include "platform/large_block.hpp"
#include "platform/layout.hpp"
#include "platform/list_input.hpp"
#include "platform/os_path.hpp"
#include "platform/output_failure.hpp"
#include "platform/record_storage.hpp"
#include "platform/replaced_file.hpp"
#include "platform/sequential_file.hpp"
#include "platform/thread_kept.hpp"
#include "platform/stop_request.hpp"
#include "platform/unit_reconnect_observer.hpp"
#include "platform/unsynced_changes.hpp"
#include "platform/utf8_text.hpp"

static_assert(std::endian::native == std::endian::little,
              "direct-access records are stored as little-endian words");

namespace recio {
namespace {

// The records of a buffered direct-access unit held in memory: the run of whole records from
// the file offset `offset`, `size` bytes; dirty when some are not yet in the file.
struct RecordBuffer {
  RecordStorage bytes;
  off_t offset = 0;
  size_t size = 0;
  bool dirty = false;
  bool holds(off_t from, off_t end) const {
    return size > 0 && from >= offset && end <= offset + static_cast<off_t>(size);
  }
};

struct Unit {
  std::string name;  // as the program gave it
  std::string path;  // as the OS sees it ("" for standard streams and scratch files)
  bool standard = false;
  FileAccess access = FileAccess::Sequential;
  size_t record_bytes = 0;  // direct access
  int fd = -1;
  bool held = false;  // writes into memory until the release (held_outputs.hpp)
  // A regular file (its identity), and whether it was written since it last reached the disk.
  bool regular = false;
  dev_t device = 0;
  ino_t inode = 0;
  bool unsynced = false;
  bool listing = false;  // OpenOptions::listing; the standard streams are listings
  bool messages = false;  // OpenOptions::messages; so are the standard streams
  SequentialFile seq;
  size_t buffer_records = 0;  // buffered direct access: records a read fills the buffer with
  size_t run_records = 0;     // and records a run written one after the other may reach
  RecordBuffer buffer;
};

int pwrite_all(int fd, const void* data, size_t size, off_t offset);

// Writes the buffer's records to the file when it holds records written behind. They stay
// marked unwritten until the write succeeds, so a later flush or the close reports them too.
int flush_records(Unit& u) {
  if (!u.buffer.dirty) return kOk;
  const int status = pwrite_all(u.fd, u.buffer.bytes.data(), u.buffer.size, u.buffer.offset);
  if (status == kOk) u.buffer.dirty = false;
  return status;
}

// A write, cut or close of a file that failed is noted as the run's output failure (the
// standard streams are the terminal's, not files of the run). Called right after the failure,
// while errno still holds its cause.
[[gnu::cold, gnu::noinline]] void note_failure(const Unit& u, int status) {
  if ((status == kWriteError || status == kDiskFull) && !u.standard) {
    const int error_number = status == kDiskFull ? ENOSPC : (errno != 0 ? errno : EIO);
    note_output_failure(u.name.empty() ? std::string_view("(scratch file)") : std::string_view(u.name),
                        error_number);
  }
}
inline int noted(const Unit& u, int status) {
  if (status != kOk) note_failure(u, status);
  return status;
}

// The status of a read, noted; a read that gave up because a signal asks the run to stop
// then answers the request (the unit is not used after it).
int read_status(const Unit& u, int status) {
  noted(u, status);
  if (status == kReadError) check_stop_request();
  return status;
}

// The unit, the system's error number and the path of the last open that failed.
struct FailedOpen {
  int unit = -1;
  int error_number = 0;
  std::string path;
};
FailedOpen last_failed_open;

class UnitTable {
 public:
  UnitTable() {
    connect_standard();
    std::atexit([] { close_units_at_exit(); });
    // A process that ends on what it did not handle leaves what it holds unwritten (held_outputs.hpp):
    // the folder keeps the earlier record, not one of this run without its end, which a later
    // run would take for a whole one. The files it has written are flushed and closed.
    previous_terminate_ = std::set_terminate([] {
      close_units_at_exit();
      if (previous_terminate_ != nullptr) previous_terminate_();
      std::abort();
    });
  }

  // The two units used last are kept at hand: a loop that writes two files in turn (a
  // record file and its key lines) finds both without a lookup.
  // A unit looked up takes the place of the one found longer ago.
  Unit* find(int number) {
    if (number == last_[0].number && last_[0].unit != nullptr) return last_[0].unit;
    if (number == last_[1].number && last_[1].unit != nullptr) return last_[1].unit;
    const auto it = units_.find(number);
    if (it == units_.end()) return nullptr;
    last_[older_] = {number, it->second.get()};
    older_ ^= 1;
    return it->second.get();
  }

  // The unit is made before its entry, so that a refused allocation leaves the table as it was.
  Unit& add(int number) { return add(number, std::make_unique<Unit>()); }
  Unit& add(int number, std::unique_ptr<Unit> unit) {
    forget_cache();
    auto& slot = units_[number];
    slot = std::move(unit);
    return *slot;
  }

  void remove(int number) {
    forget_cache();
    units_.erase(number);
  }

  template <class F>
  void for_each(F f) {
    for (auto& [number, unit] : units_) f(number, *unit);
  }

  void connect_standard() {
    add_standard(0, STDERR_FILENO, true);
    add_standard(5, STDIN_FILENO, false);
    add_standard(6, STDOUT_FILENO, true);
  }

 private:
  void add_standard(int number, int fd, bool flush_each_record) {
    Unit& u = add(number);
    u.standard = true;
    u.listing = true;
    u.messages = true;
    u.fd = fd;
    u.seq.attach(fd, true, flush_each_record);
  }
  void forget_cache() { last_[0] = last_[1] = {}; }

  struct Found {
    int number = -1;
    Unit* unit = nullptr;
  };
  std::unordered_map<int, std::unique_ptr<Unit>> units_;
  Found last_[2];
  int older_ = 0;  // the entry of last_ to be replaced next
  static inline std::terminate_handler previous_terminate_ = nullptr;
};

// Never destroyed, so that the exit handlers can still reach it.
UnitTable& table() {
  static UnitTable* t = new UnitTable;
  return *t;
}

// Built before main, so its exit handler is registered early and runs after those that
// other parts of the program register later (they may still write their last records).
const bool kTableBuilt = (table(), true);

int close_connected(Unit& u, bool delete_file) {
  if (u.held) {
    const int status = u.seq.detach();
    held_unit_closed(u.fd, delete_file);
    return status;
  }
  int status = kOk;
  // A written file closed before it reached the disk is noted for the next sync, before it is
  // closed: without memory for the note, it is synced now instead, so that a close never fails
  // for want of memory.
  if (!(delete_file && !u.standard && !u.path.empty()) && u.unsynced && u.regular && !u.path.empty()) {
    try {
      note_closed_file({u.path, u.name, u.device, u.inode});
    } catch (const std::bad_alloc&) {
      status = u.access == FileAccess::Sequential ? u.seq.flush() : flush_records(u);
      if (::fdatasync(u.fd) != 0 && status == kOk) status = kWriteError;
    }
  }
  if (u.access == FileAccess::Sequential) {
    const int closed = u.seq.close();
    if (status == kOk) status = closed;
  } else {
    if (!delete_file && status == kOk) status = flush_records(u);
    if (::close(u.fd) != 0 && status == kOk) status = kWriteError;
  }
  noted(u, status);
  keep_storage(u.buffer.bytes);
  if (delete_file && !u.standard && !u.path.empty() && ::unlink(u.path.c_str()) == 0) {
    // A removal that cannot be noted for the folder's sync leaves a working file that a power
    // cut may bring back, which no run reads.
    try {
      note_changed_name(u.path);
    } catch (const std::bad_alloc&) {
    }
  }
  return status;
}

int open_error(int err) {
  switch (err) {
    case ENOENT: return kFileNotFound;
    case EEXIST: return kFileExists;
    case EACCES:
    case EPERM:
    case EROFS: return kAccessNotAllowed;
    default: return kOpenFailure;
  }
}

// Whether a unit holds the file (device, inode), under whatever name it was opened.
bool held_by_a_unit(dev_t device, ino_t inode) {
  bool held = false;
  table().for_each([&](int, Unit& u) {
    struct stat st {};
    if (!held && !u.standard && u.fd >= 0 && ::fstat(u.fd, &st) == 0)
      held = st.st_dev == device && st.st_ino == inode;
  });
  return held;
}

// shared: another unit holds the file, which must then stay the file at path. st receives what
// the file is. A name that may have been created or replaced is noted as a changed name.
int open_fd(const std::string& path, const OpenOptions& o, bool shared, struct stat& st) {
  int flags = O_CLOEXEC;
  switch (o.status) {
    case FileStatus::Old: break;
    case FileStatus::New: flags |= O_CREAT | O_EXCL; break;
    // A file opened for writing is emptied now, so that a run that ends early leaves only
    // what it wrote.
    case FileStatus::Unknown: flags |= o.action == FileAction::Read ? O_CREAT : O_CREAT | O_TRUNC; break;
    case FileStatus::Replace: flags |= O_CREAT | O_TRUNC; break;
    case FileStatus::Scratch:
    case FileStatus::Memory: break;
  }
  const int modes[] = {O_RDWR, O_RDONLY, O_WRONLY};
  const int mode = modes[static_cast<int>(o.action)];
  const ReplacedFile old = (flags & O_TRUNC) != 0 && !shared
                              ? remove_for_replacement(path, held_by_a_unit)
                              : ReplacedFile{};
  if (old.refused != 0) {
    errno = old.refused;
    return -1;
  }
  // An open that waits (a named pipe without a writer) gives up when the run is asked to stop.
  int fd;
  do {
    fd = ::open(path.c_str(), flags | mode, 0666);
  } while (fd < 0 && errno == EINTR && !stop_pending());
  if (fd >= 0) take_over_access(fd, old);
  // A read-write request on a file that only allows reading (or writing) still connects it.
  if (fd < 0 && errno == EACCES && o.action == FileAction::ReadWrite) {
    const int truncate = flags & O_TRUNC;
    fd = ::open(path.c_str(), (flags & ~O_TRUNC) | O_RDONLY, 0666);
    if (fd < 0 || truncate) {
      if (fd >= 0) ::close(fd);
      fd = ::open(path.c_str(), flags | O_WRONLY, 0666);
    }
    if (fd < 0) errno = EACCES;
  }
  // A folder opens for reading on Linux, but it is no file: refuse it (as gfortran does when
  // it opens for writing).
  st = {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    fd = -1;
    errno = EISDIR;
  }
  if (fd >= 0 && (flags & O_CREAT) != 0) {
    try {
      note_changed_name(path);
    } catch (const std::bad_alloc&) {
      ::close(fd);
      throw;
    }
  }
  return fd;
}

int open_scratch() {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = (dir != nullptr && *dir != '\0') ? dir : "/tmp";
  pattern += "/quelta_scratch_XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd >= 0) ::unlink(pattern.c_str());  // gone with its last descriptor
  return fd;
}

// Another unit that holds the file at path: its buffered records are written and it goes
// on unbuffered, so that both units see the file itself. Returns 0 or the error of that
// write (the records then stay in the other unit's buffer, which still reports them).
int share_file(const std::string& path, bool& others) {
  others = false;
  int status = kOk;
  table().for_each([&](int, Unit& u) {
    if (u.standard || u.held || u.path.empty() || u.path != path) return;
    others = true;
    if (u.buffer_records == 0 || status != kOk) return;
    status = flush_records(u);
    if (status != kOk) return;
    u.buffer_records = 0;
    u.run_records = 0;
    keep_storage(u.buffer.bytes);
    u.buffer = RecordBuffer{};
  });
  return status;
}

// The release of held outputs opens their files as open_unit does and moves their units there.
const bool kHeldHooksSet = (set_held_unit_hooks(HeldUnitHooks{
                                [](const std::string& path, const OpenOptions& o) {
                                  bool shared = false;
                                  if (share_file(path, shared) != kOk) return -1;
                                  struct stat st {};
                                  return open_fd(path, o, shared, st);
                                },
                                [](int unit) {
                                  if (Unit* u = table().find(unit)) u->seq.detach();
                                },
                                [](int unit, int fd) {
                                  Unit* u = table().find(unit);
                                  if (u == nullptr) {
                                    ::close(fd);
                                    return;
                                  }
                                  ::lseek(fd, 0, SEEK_END);
                                  u->fd = fd;
                                  u->held = false;
                                  // What it wrote so far reached the disk with the release.
                                  struct stat st {};
                                  u->regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
                                  u->device = st.st_dev;
                                  u->inode = st.st_ino;
                                  u->unsynced = false;
                                  u->seq.attach(fd, false, false);
                                },
                                [](int unit) { table().remove(unit); },
                                [](int unit) {
                                  if (Unit* u = table().find(unit)) u->seq.attach(u->fd, false, false);
                                }}),
                            true);

// The unit for an operation on it; a request to stop is answered first. Inlined: it is on
// the way of every record.
[[gnu::always_inline]] inline Unit* connected(int unit, int& status) {
  check_stop_request();
  Unit* u = table().find(unit);
  status = u == nullptr ? kNoSuchUnit : kOk;
  return u;
}

// Before a read from the keyboard, the screen shows everything written so far (the prompt).
void flush_screen_units() {
  table().for_each([](int, Unit& u) {
    if (u.standard && u.fd != STDIN_FILENO) u.seq.flush();
  });
}

// Where a unit's formatted records go, for the fields that do not hold their values.
RecordDestination destination(int unit, const Unit& u) {
  if (!u.standard) return RecordDestination{u.name, u.listing};
  return RecordDestination{unit == 0 ? "(standard error)" : "(standard output)", true};
}

// Whether the files of messages show a byte that is no UTF-8 as U+FFFD (show_non_utf8_in_messages).
bool non_utf8_shown = false;

// A file of messages shows a NUL character (byte 0, which a message may quote from an input
// line) as a blank, and once a message names a byte that is no UTF-8, every such byte as U+FFFD,
// so that it stays UTF-8 text: in place, a record without one untouched. Out of the way of the
// writes of other files, which it must cost nothing.
[[gnu::cold, gnu::noinline]] void show_as_text(std::span<std::string> records) {
  const bool non_utf8 = non_utf8_shown;
  for (std::string& record : records) {
    if (std::memchr(record.data(), '\0', record.size()) != nullptr)
      std::replace(record.begin(), record.end(), '\0', ' ');
    if (non_utf8) [[unlikely]]
      replace_non_utf8_bytes(record);
  }
}

// The text as one record of a file of messages, shown as text (show_as_text).
[[gnu::cold, gnu::noinline]] int write_message_text(SequentialFile& seq, std::string_view text) {
  if (std::memchr(text.data(), '\0', text.size()) == nullptr && !non_utf8_shown) return seq.write_text(text, true);
  std::string record(text);
  show_as_text(std::span<std::string>(&record, 1));
  return seq.write_text(record, true);
}

int write_records(int unit, std::string_view edit_list, std::span<const Item> items,
                  bool advance) {
  int status;
  Unit* u = connected(unit, status);
  if (u == nullptr) return status;
  if (u->access != FileAccess::Sequential) return kMixedFileAccess;
  u->unsynced = true;
  // Kept between calls: the formatter reuses the strings' storage.
  std::vector<std::string>& records = thread_kept<std::vector<std::string>, struct WrittenRecords>();
  status = format_records(edit_list, items, records, destination(unit, *u));
  if (u->messages) [[unlikely]] show_as_text(records);
  for (size_t i = 0; i < records.size(); ++i) {
    const bool last = i + 1 == records.size();
    const int s = u->seq.write_text(records[i], advance || !last);
    if (s != kOk) return noted(*u, s);
  }
  if (!advance && u->standard) u->seq.flush();
  return status;
}

// Byte range [offset, end) of record rec; false when it lies beyond the largest file offset.
bool record_span(int rec, size_t record_bytes, off_t& offset, off_t& end) {
  const auto length = static_cast<off_t>(record_bytes);
  return !__builtin_mul_overflow(static_cast<off_t>(rec - 1), length, &offset) &&
         !__builtin_add_overflow(offset, length, &end);
}

// Reads record span [offset, end) of a buffered unit into its buffer, with the records after
// it up to the buffer's size that the file holds; false when the file does not hold the whole
// record (status kOk) or the read fails (status set).
bool fill_records(Unit& u, off_t offset, off_t end, int& status) {
  status = flush_records(u);
  if (status != kOk) return false;
  RecordBuffer& b = u.buffer;
  b.size = 0;
  make_room(b.bytes, 0, u.buffer_records * u.record_bytes);
  size_t got = 0;
  while (got < b.bytes.size()) {
    const ssize_t n = ::pread(u.fd, b.bytes.data() + got, b.bytes.size() - got,
                              offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      status = kReadError;
      return false;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  b.offset = offset;
  b.size = got - got % u.record_bytes;
  return b.holds(offset, end);
}

// Puts a record span written by the program into the buffer: within the buffer's run, or
// right after it while there is room; otherwise the buffer is written out and starts afresh
// at the record. The bytes beyond nbytes up to the record's end are zero.
int buffer_record(Unit& u, off_t offset, off_t end, const void* bytes, size_t nbytes) {
  RecordBuffer& b = u.buffer;
  const size_t longest_run = u.run_records * u.record_bytes;
  const bool appends = b.size > 0 && offset == b.offset + static_cast<off_t>(b.size) &&
                       b.size + u.record_bytes <= longest_run;
  if (!b.holds(offset, end) && !appends) {
    if (const int s = flush_records(u); s != kOk) return s;
    b.offset = offset;
    b.size = 0;
  }
  if (!b.holds(offset, end)) {
    // The buffer doubles as a run grows, so that a short run keeps a small buffer. Its size
    // takes the record only once the storage holds it: a growth refused leaves the buffer's
    // records as they were, and its flush writes no byte beyond them.
    const size_t size = b.size + u.record_bytes;
    if (b.bytes.size() < size) {
      const size_t first = u.buffer_records * u.record_bytes;
      make_room(b.bytes, b.size, std::min(longest_run, std::max(2 * b.bytes.size(), first)));
    }
    b.size = size;
  }
  char* at = b.bytes.data() + (offset - b.offset);
  std::memcpy(at, bytes, nbytes);
  std::memset(at + nbytes, 0, u.record_bytes - nbytes);
  b.dirty = true;
  return kOk;
}

int pwrite_all(int fd, const void* data, size_t size, off_t offset) {
  const char* from = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, from + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno == ENOSPC ? kDiskFull : kWriteError;
    }
    done += static_cast<size_t>(n);
  }
  return kOk;
}

ReconnectObserver reconnect_observer;

// Descriptors that KeptInput objects hold.
rlim_t kept_descriptors = 0;

// A new unit on the open file fd; a direct-access unit gets its records from set_records.
// The unit is made whole before it takes its number: a refused allocation leaves no unit.
Unit& connect_unit(int unit, std::string_view name, const std::string& path, int fd, const OpenOptions& options) {
  std::unique_ptr<Unit> made = std::make_unique<Unit>();
  Unit& u = *made;
  u.name = std::string(name);
  u.path = path;
  u.access = options.access;
  u.fd = fd;
  u.listing = options.listing;
  u.messages = options.messages;
  if (options.access == FileAccess::Sequential) {
    u.seq.attach(fd, false, false);
    if (options.position != FilePosition::Append) u.seq.mark_file_start();
  }
  return table().add(unit, std::move(made));
}

// The records of a direct-access unit: their length, and whether they pass through its buffer.
void set_records(Unit& u, int recl_words, bool buffered) {
  u.record_bytes = 4 * static_cast<size_t>(recl_words);
  u.buffer_records = 0;
  u.run_records = 0;
  // Records of up to 16 KiB pass through the buffer; longer ones go straight to the file.
  // A read fills the buffer with 64 KiB of records; a run of records written one after the
  // other is written when it reaches 1 MiB (the system's cost per byte written falls with
  // the size of the write).
  constexpr size_t kReadAheadBytes = size_t{1} << 16;
  constexpr size_t kLongestRunBytes = size_t{1} << 20;
  if (buffered && u.record_bytes <= kReadAheadBytes / 4) {
    u.buffer_records = kReadAheadBytes / u.record_bytes;
    u.run_records = kLongestRunBytes / u.record_bytes;
  }
}

}  // namespace

void set_reconnect_observer(ReconnectObserver observer) { reconnect_observer = std::move(observer); }

int open_unit(int unit, std::string_view name, const OpenOptions& options) {
  check_stop_request();
  if (unit < 0) return kInvalidUnit;
  if (last_failed_open.unit == unit) last_failed_open = {};
  const bool direct = options.access == FileAccess::Direct;
  if (direct != (options.form == FileForm::Unformatted)) return kOpenFailure;
  if (direct && options.recl_words <= 0) return kOpenFailure;
  if (reconnect_observer && unit_is_open(unit)) reconnect_observer(unit, unit_file_name(unit), name);
  close_unit(unit);

  const bool memory = options.status == FileStatus::Memory;
  const bool scratch = memory || options.status == FileStatus::Scratch;
  const std::string path = scratch ? std::string() : os_path(name);
  bool shared = false;
  if (!scratch)
    if (const int s = share_file(path, shared); s != kOk) return s;
  const int held_fd = scratch ? -2 : hold_open(unit, name, path, options);
  struct stat st {};
  const int fd = held_fd != -2 ? held_fd
                 : memory     ? ::memfd_create("unit", MFD_CLOEXEC)
                 : scratch    ? open_scratch()
                              : open_fd(path, options, shared, st);
  if (fd < 0) {
    const int error_number = errno;
    if (error_number == EINTR) check_stop_request();
    last_failed_open = {unit, error_number, path};
    return open_error(error_number);
  }
  if (last_failed_open.unit == unit) last_failed_open = {};
  if (options.position == FilePosition::Append) ::lseek(fd, 0, SEEK_END);
  Unit* connected_unit = nullptr;
  try {
    connected_unit = &connect_unit(unit, scratch ? std::string_view() : name, path, fd, options);
  } catch (const std::bad_alloc&) {
    // The open did not go through: its descriptor goes, and a held open with it.
    if (held_fd >= 0) {
      forget_held_open(fd);
    } else {
      ::close(fd);
    }
    throw;
  }
  Unit& u = *connected_unit;
  u.held = held_fd >= 0;
  if (held_fd == -2 && !scratch) {
    u.regular = S_ISREG(st.st_mode);
    u.device = st.st_dev;
    u.inode = st.st_ino;
    // An open that may have created or emptied the file for writing changed it.
    u.unsynced = options.action != FileAction::Read &&
                 (options.status == FileStatus::New || options.status == FileStatus::Replace ||
                  options.status == FileStatus::Unknown);
  }
  if (direct) set_records(u, options.recl_words, options.buffered && !shared);
  return kOk;
}

int open_unit(int unit, const KeptInput& kept, const OpenOptions& options) {
  check_stop_request();
  if (unit < 0) return kInvalidUnit;
  if (!kept.holds_file()) return kOpenFailure;
  const bool direct = options.access == FileAccess::Direct;
  if (direct != (options.form == FileForm::Unformatted)) return kOpenFailure;
  if (direct && options.recl_words <= 0) return kOpenFailure;
  if (reconnect_observer && unit_is_open(unit)) reconnect_observer(unit, unit_file_name(unit), kept.name_);
  close_unit(unit);
  bool shared = false;
  if (const int s = share_file(kept.path_, shared); s != kOk) return s;
  const int fd = ::fcntl(kept.fd_, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) {
    last_failed_open = {unit, errno, kept.path_};
    return open_error(errno);
  }
  if (last_failed_open.unit == unit) last_failed_open = {};
  ::lseek(fd, 0, options.position == FilePosition::Append ? SEEK_END : SEEK_SET);
  Unit* connected_unit = nullptr;
  try {
    connected_unit = &connect_unit(unit, kept.name_, kept.path_, fd, options);
  } catch (const std::bad_alloc&) {
    ::close(fd);
    throw;
  }
  if (direct) set_records(*connected_unit, options.recl_words, options.buffered && !shared);
  return kOk;
}

bool keep_unit_file(int unit, KeptInput& kept) {
  kept.close();
  Unit* u = table().find(unit);
  if (u == nullptr || u->standard || u->held || u->path.empty()) {
    close_unit(unit);
    return false;
  }
  rlimit limit{};
  const bool room = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 &&
                    (limit.rlim_cur == RLIM_INFINITY || kept_descriptors < limit.rlim_cur / 4);
  if (!room || (u->access == FileAccess::Direct && flush_records(*u) != kOk)) {
    close_unit(unit);
    return false;
  }
  kept.fd_ = u->fd;
  kept.name_ = u->name;
  kept.path_ = u->path;
  ++kept_descriptors;
  if (u->access == FileAccess::Sequential) u->seq.detach();
  keep_storage(u->buffer.bytes);
  table().remove(unit);
  return true;
}

int64_t unit_file_bytes(int unit) {
  const Unit* u = table().find(unit);
  struct stat st {};
  if (u == nullptr || u->standard || u->held || u->fd < 0 || ::fstat(u->fd, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

int set_record_length(int unit, int recl_words, bool buffered) {
  int status;
  Unit* u = connected(unit, status);
  if (u == nullptr) return status;
  if (u->access != FileAccess::Direct || recl_words <= 0) return kMixedFileAccess;
  if (const int s = flush_records(*u); s != kOk) return noted(*u, s);
  keep_storage(u->buffer.bytes);
  u->buffer = RecordBuffer{};
  // As at an open, a file that another unit holds goes unbuffered.
  bool shared = false;
  table().for_each([&](int other, const Unit& v) {
    shared = shared || (other != unit && !v.path.empty() && v.path == u->path);
  });
  set_records(*u, recl_words, buffered && !shared);
  return kOk;
}

KeptInput& KeptInput::operator=(KeptInput&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    name_ = std::move(other.name_);
    path_ = std::move(other.path_);
  }
  return *this;
}

void KeptInput::close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  --kept_descriptors;
}

int close_unit(int unit, bool delete_file) {
  check_stop_request();
  Unit* u = table().find(unit);
  if (u == nullptr) return kOk;
  const int status = close_connected(*u, delete_file);
  table().remove(unit);
  return status;
}

int rewind_unit(int unit) {
  int status;
  Unit* u = connected(unit, status);
  if (u == nullptr) return status;
  if (u->access != FileAccess::Sequential) return kMixedFileAccess;
  return noted(*u, u->seq.rewind());
}

bool unit_is_open(int unit) { return table().find(unit) != nullptr; }

std::string unit_file_name(int unit) {
  const Unit* u = table().find(unit);
  return u == nullptr ? std::string() : u->name;
}

int file_unit(std::string_view name) {
  const std::string path = os_path(name);
  int found = -1;
  table().for_each([&](int number, Unit& u) {
    if (found < 0 && !u.standard && !u.path.empty() && u.path == path) found = number;
  });
  return found;
}

bool file_is_open(std::string_view name) { return file_unit(name) >= 0; }

namespace {

// Closes the units that `closed` picks, one at a time, the first found each time: the table's
// numbers are not copied, so that the closes allocate nothing.
template <class Picks>
void close_picked_units(Picks closed) {
  for (;;) {
    int number = 0;
    bool found = false;
    table().for_each([&](int n, Unit& u) {
      if (!found && closed(u)) {
        number = n;
        found = true;
      }
    });
    if (!found) return;
    close_unit(number);
  }
}

}  // namespace

void close_file_units() {
  end_stop_requests();
  release_held_outputs();
  table().for_each([](int, Unit& u) {
    if (u.standard) u.seq.flush();
  });
  close_picked_units([](const Unit& u) { return !u.standard; });
}

void close_all_units() {
  close_file_units();
  close_picked_units([](const Unit&) { return true; });
}

void close_units_at_exit() noexcept {
  end_stop_requests();
  discard_held_outputs();
  close_picked_units([](const Unit&) { return true; });
}

int clear_earlier_output(std::string_view name) {
  const std::string path = os_path(name);
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? kOk : open_error(errno);
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return kOk;
  if (::unlink(path.c_str()) == 0) {
    note_changed_name(path);
    return kOk;
  }
  return errno == ENOENT ? kOk : open_error(errno);
}

void show_non_utf8_in_messages() { non_utf8_shown = true; }

void reset_units() {
  non_utf8_shown = false;
  discard_held_outputs();
  close_all_units();
  (void)take_unsynced_changes();
  table().connect_standard();
  reset_output_failure();
  reset_stop_request();
  last_failed_open = {};
}

std::string open_failure_reason(int unit) {
  if (last_failed_open.unit != unit || last_failed_open.error_number == 0) return {};
  return system_reason(last_failed_open.error_number);
}

std::string open_failure_path(int unit) {
  if (last_failed_open.unit != unit || last_failed_open.error_number == 0) return {};
  return last_failed_open.path;
}

int flush_all_units() {
  int status = kOk;
  table().for_each([&](int, Unit& u) {
    const int s = noted(u, u.access == FileAccess::Sequential ? u.seq.flush() : flush_records(u));
    if (status == kOk && !u.standard) status = s;
  });
  return status;
}

int flush_unit(int unit) {
  Unit* u = table().find(unit);
  if (u == nullptr) return kOk;
  return noted(*u, u->access == FileAccess::Sequential ? u->seq.flush() : flush_records(*u));
}

namespace {

// The folder of a file as the program named it, for messages ("." for the working folder).
std::string folder_of_name(std::string_view name) {
  const std::string folder = std::filesystem::path(trim_right(name)).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Opens a closed file again for its sync: its descriptor; -1 when the file under its path is
// gone or is another (the sync of its folder covers a removal or a rename); -2 with errno when
// it cannot be opened.
int reopen_closed(const ClosedFile& f) {
  int fd;
  do fd = ::open(f.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0 && errno == EACCES) fd = ::open(f.path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ELOOP || errno == ENOTDIR ? -1 : -2;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != f.device || st.st_ino != f.inode) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A file to sync: the descriptor of an open unit, or a closed file to open again.
struct SyncTarget {
  int fd;
  const ClosedFile* closed;
  std::string_view name;  // as the program named it
};

// Syncs the files in batches of at most kBatch descriptors, a closed file opened again only
// for its batch. A closed file that cannot be opened again reaches the disk with the whole
// file system of its folder. 0, or the error number of the first that failed, with its folder
// in failed.
int sync_targets(const std::vector<SyncTarget>& targets, std::string* failed) {
  constexpr size_t kBatch = 256;
  int first_error = 0;
  const auto fail = [&](int error_number, std::string_view name) {
    if (first_error != 0) return;
    first_error = error_number;
    if (failed) *failed = folder_of_name(name);
  };
  for (size_t from = 0; from < targets.size(); from += kBatch) {
    const size_t to = std::min(targets.size(), from + kBatch);
    std::vector<int> fds, owned;
    std::vector<std::string_view> names;
    for (size_t k = from; k < to; ++k) {
      int fd = targets[k].fd;
      if (const ClosedFile* closed = targets[k].closed) {
        fd = reopen_closed(*closed);
        if (fd == -2) {
          const int error_number = errno;
          const std::string folder = std::filesystem::path(closed->path).parent_path().string();
          const int folder_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
          if (folder_fd < 0 || ::syncfs(folder_fd) != 0) fail(folder_fd < 0 ? error_number : errno, closed->name);
          if (folder_fd >= 0) ::close(folder_fd);
        }
        if (fd < 0) continue;
        owned.push_back(fd);
      }
      fds.push_back(fd);
      names.push_back(targets[k].name);
    }
    int error_number = 0;
    if (const int at = sync_file_batch(fds, error_number); at >= 0) fail(error_number, names[static_cast<size_t>(at)]);
    for (const int fd : owned) ::close(fd);
  }
  return first_error;
}

}  // namespace

int sync_written_files(std::string* failed, bool* folder_not_opened) {
  const UnsyncedChanges changes = take_unsynced_changes();
  std::vector<SyncTarget> targets;
  std::set<std::pair<dev_t, ino_t>> seen;
  const auto first_time = [&](dev_t device, ino_t inode) { return seen.emplace(device, inode).second; };
  table().for_each([&](int, Unit& u) {
    if (u.standard || u.held || !u.regular || !u.unsynced || u.fd < 0) return;
    u.unsynced = false;
    if (first_time(u.device, u.inode)) targets.push_back({u.fd, nullptr, u.name});
  });
  for (const ClosedFile& f : changes.closed_files)
    if (first_time(f.device, f.inode)) targets.push_back({-1, &f, f.name});
  int error_number = sync_targets(targets, failed);
  if (folder_not_opened) *folder_not_opened = false;
  for (const std::string& folder : changes.folders) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int e = fd >= 0 ? sync_folder(fd) : errno;
    if (fd >= 0) ::close(fd);
    // A folder gone with its names has none to keep; any other failure to open it leaves its
    // names where no sync reaches them.
    if (e == 0 || error_number != 0 || (fd < 0 && (e == ENOENT || e == ENOTDIR))) continue;
    error_number = e;
    if (failed) *failed = folder;
    if (folder_not_opened) *folder_not_opened = fd < 0;
  }
  return error_number;
}

int write_items(int unit, std::string_view edit_list, std::span<const Item> items) {
  return write_records(unit, edit_list, items, true);
}

int write_no_advance_items(int unit, std::string_view edit_list, std::span<const Item> items) {
  return write_records(unit, edit_list, items, false);
}

int write_free_items(int unit, std::span<const Item> items) {
  int status;
  Unit* u = connected(unit, status);
  if (u == nullptr) return status;
  if (u->access != FileAccess::Sequential) return kMixedFileAccess;
  u->unsynced = true;
  std::string record = free_format_record(items, destination(unit, *u));
  if (u->messages) [[unlikely]] show_as_text(std::span<std::string>(&record, 1));
  return noted(*u, u->seq.write_text(record, true));
}

int write_line(int unit, std::string_view text) {
  int status;
  Unit* u = connected(unit, status);
  if (u == nullptr) return status;
  if (u->access != FileAccess::Sequential) return kMixedFileAccess;
  u->unsynced = true;
  if (u->messages) [[unlikely]] return noted(*u, write_message_text(u->seq, text));
  return noted(*u, u->seq.write_text(text, true));
}

int read_record(int unit, std::string& line) {
  int status;
  Unit* u = connected(unit, status);
  if (u == nullptr) {
    line.clear();
    return status;
  }
  if (u->access != FileAccess::Sequential) return kMixedFileAccess;
  if (u->fd == STDIN_FILENO && u->standard) flush_screen_units();
  const int s = u->seq.read_record(line, kMaxRecordLength);
  if (s == kOk) [[likely]]
    return kOk;
  return read_status(*u, s);
}

namespace {

template <class Text>
int read_rest_of_unit(int unit, Text& text) {
  int status;
  Unit* u = connected(unit, status);
  if (u == nullptr) return status;
  if (u->access != FileAccess::Sequential) return kMixedFileAccess;
  if (u->fd == STDIN_FILENO && u->standard) flush_screen_units();
  return read_status(*u, u->seq.read_rest(text));
}

}  // namespace

int read_rest(int unit, std::string& text) { return read_rest_of_unit(unit, text); }
int read_rest(int unit, LargeVector<char>& text) { return read_rest_of_unit(unit, text); }

int read_whole(int unit, std::string& text) {
  int status;
  Unit* u = connected(unit, status);
  if (u == nullptr) return status;
  if (u->access != FileAccess::Sequential || u->standard) return kMixedFileAccess;
  if (const int s = u->seq.flush(); s != kOk) return noted(*u, s);
  struct stat st {};
  const size_t bytes = ::fstat(u->fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
  text.clear();
  text.reserve(bytes + 1);
  if (const int s = u->seq.rewind(); s != kOk) return noted(*u, s);
  return read_status(*u, u->seq.read_rest(text));
}

int read_part(int unit, std::string& text, size_t max_bytes) {
  int status;
  Unit* u = connected(unit, status);
  if (u == nullptr) return status;
  if (u->access != FileAccess::Sequential) return kMixedFileAccess;
  if (u->fd == STDIN_FILENO && u->standard) flush_screen_units();
  return read_status(*u, u->seq.read_part(text, max_bytes));
}

int read_free_items(int unit, std::span<const ListTarget> targets) {
  std::string& line = thread_kept<std::string, struct FreeReadLine>();
  ListScanState state;
  for (;;) {
    const int status = read_record(unit, line);
    if (status != kOk) return status;
    const ListReadResult r = scan_list(line, targets, state);
    if (r.outcome != ListOutcome::RanOut) return r.iostat;
  }
}

int read_direct_bytes(int unit, int rec, void* bytes, size_t nbytes) {
  int status;
  Unit* u = connected(unit, status);
  if (u == nullptr) return status;
  if (u->access != FileAccess::Direct) return kMixedFileAccess;
  if (rec <= 0) return kRecordNumberOutOfRange;
  if (nbytes > u->record_bytes) return kReadRecordOverflow;
  // The whole record must be present, not only the bytes asked for.
  off_t offset = 0;
  off_t end = 0;
  if (!record_span(rec, u->record_bytes, offset, end)) return kNonExistentRecord;
  if (u->buffer_records > 0) {
    if (!u->buffer.holds(offset, end) && !fill_records(*u, offset, end, status))
      return status != kOk ? noted(*u, status) : kNonExistentRecord;
    std::memcpy(bytes, u->buffer.bytes.data() + (offset - u->buffer.offset), nbytes);
    return kOk;
  }
  struct stat st {};
  if (::fstat(u->fd, &st) != 0) return kReadError;
  if (st.st_size < end) return kNonExistentRecord;
  char* to = static_cast<char*>(bytes);
  size_t got = 0;
  while (got < nbytes) {
    const ssize_t n = ::pread(u->fd, to + got, nbytes - got, offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return kReadError;
    }
    if (n == 0) return kNonExistentRecord;
    got += static_cast<size_t>(n);
  }
  return kOk;
}

int read_direct_records(int unit, int rec, size_t count, std::span<std::byte> bytes, size_t& records_read) {
  records_read = 0;
  int status;
  Unit* u = connected(unit, status);
  if (u == nullptr) return status;
  if (u->access != FileAccess::Direct) return kMixedFileAccess;
  if (rec <= 0) return kRecordNumberOutOfRange;
  size_t nbytes = 0;
  if (__builtin_mul_overflow(count, u->record_bytes, &nbytes) || nbytes > bytes.size()) return kReadRecordOverflow;
  off_t offset = 0;
  off_t end = 0;
  if (!record_span(rec, u->record_bytes, offset, end) ||
      __builtin_add_overflow(offset, static_cast<off_t>(nbytes), &end))
    return kRecordNumberOutOfRange;
  if (const int s = flush_records(*u); s != kOk) return noted(*u, s);
  size_t got = 0;
  while (got < nbytes) {
    const ssize_t n = ::pread(u->fd, bytes.data() + got, nbytes - got, offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return read_status(*u, kReadError);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  records_read = got / u->record_bytes;
  return kOk;
}

int write_direct_bytes(int unit, int rec, const void* bytes, size_t nbytes) {
  int status;
  Unit* u = connected(unit, status);
  if (u == nullptr) return status;
  if (u->access != FileAccess::Direct) return kMixedFileAccess;
  if (rec <= 0) return kRecordNumberOutOfRange;
  if (nbytes > u->record_bytes) return kWriteRecordOverflow;
  off_t offset = 0;
  off_t end = 0;
  if (!record_span(rec, u->record_bytes, offset, end)) return kRecordNumberOutOfRange;
  u->unsynced = true;
  if (u->buffer_records > 0) return noted(*u, buffer_record(*u, offset, end, bytes, nbytes));
  // The values, then zeros up to the end of the record; records skipped before it read as
  // zeros (the file system leaves them as holes).
  if (const int s = pwrite_all(u->fd, bytes, nbytes, offset); s != kOk) return noted(*u, s);
  static const char kZeros[1 << 16] = {};
  for (off_t at = offset + static_cast<off_t>(nbytes); at < end;) {
    const size_t chunk = static_cast<size_t>(std::min<off_t>(end - at, static_cast<off_t>(sizeof kZeros)));
    if (const int s = pwrite_all(u->fd, kZeros, chunk, at); s != kOk) return noted(*u, s);
    at += static_cast<off_t>(chunk);
  }
  return kOk;
}

}  // namespace recio
