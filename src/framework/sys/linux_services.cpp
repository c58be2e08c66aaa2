/*
 * Answers questions about the machine and the process (user, host, processor, kernel release,
 * clocks, memory, files) through POSIX calls, and turns most failures into an empty or neutral
 * value. The parsing of machine names, release texts and control group texts sits in free
 * functions that take the text as an argument, and the methods feed them what the system reports.
 * The memory size is kept after its first computation, while the other answers are asked for anew.
 * Callers reach the object through services(), which prefers an installed replacement to the one
 * shared Linux instance.
 */
#include "framework/sys/linux_services.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/units.hpp"

namespace sys {

namespace {

// The name of the uid's entry in the system's list of users, read as the C library's "files"
// source reads it ("name:password:uid:..."); none where the list cannot be read or lacks it. It
// is asked before the C library's lookup, which (glibc 2.36) dereferences a null pointer when the
// first allocation of its databases is refused: a user of that list costs no such lookup.
std::optional<std::string> listed_user_name(uid_t uid) {
  const int fd = ::open("/etc/passwd", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string list;
  char block[4096];
  // A read of 0 bytes is the end of the file. An interrupted read is repeated; any other error
  // ends the loop, and the part read so far is still searched.
  for (ssize_t n; (n = ::read(fd, block, sizeof block)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    list.append(block, static_cast<size_t>(n));
  }
  ::close(fd);
  for (std::string_view rest = list; !rest.empty();) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    // Drops the line with its newline; the min covers a last line without one, where end + 1 would
    // pass the end of the text.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const size_t name_end = line.find(':');
    const size_t password_end = name_end == std::string_view::npos ? name_end : line.find(':', name_end + 1);
    if (name_end == 0 || password_end == std::string_view::npos) continue;
    unsigned long number = 0;
    const char* first = line.data() + password_end + 1;
    const char* last = line.data() + line.size();
    const auto [stop, error] = std::from_chars(first, last, number);
    // The number must fill its whole field up to a following ':'. For uid 100, "ann:x:1000:"
    // parses as 1000 and does not match, and "ann:x:100" without a further colon is passed over.
    if (error == std::errc() && stop != first && stop < last && *stop == ':' && number == uid)
      return std::string(line.substr(0, name_end));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LinuxServices::user_name() const {
  if (std::optional<std::string> listed = listed_user_name(geteuid())) return listed;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it knows no size, hence the fallback. The strings of entry point into
  // this buffer, so the name is copied out before the buffer goes.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_name && *found->pw_name)
    return std::string(found->pw_name);
  // Last resort when neither lookup names the user; a variable that is set but empty counts as
  // unset.
  for (const char* variable : {"LOGNAME", "USER"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return std::string(value);
  }
  return std::nullopt;
}

std::optional<std::string> LinuxServices::computer_name(size_t capacity) const {
  // One byte less than the buffer is offered, so the zero at its end terminates the name even if
  // the call cuts it short without a terminator.
  char buffer[256] = {};
  if (gethostname(buffer, sizeof buffer - 1) != 0) return std::nullopt;
  std::string name(buffer);
  // The capacity includes a terminating null: a name of 15 characters needs 16. A longer name is
  // refused, not cut.
  if (name.empty() || name.size() + 1 > capacity) return std::nullopt;
  return name;
}

int processor_type_of_machine(std::string_view machine) {
  if (machine == "x86_64" || machine == "amd64") return 8664;
  if (machine == "i386") return 386;
  if (machine == "i486") return 486;
  if (machine == "i586" || machine == "i686") return 586;
  if (machine == "ia64") return 2200;
  return 0;
}

int LinuxServices::processor_type() const {
  utsname names{};
  if (uname(&names) != 0) return 0;
  return processor_type_of_machine(names.machine);
}

// Reading stops at the first character that is neither a digit nor a separating dot, and numbers
// not reached stay 0. "6.1.0-18-amd64" gives 6, 1 and 0, packed as 6 + 1 * 256 = 262; "5.15" gives
// 5 + 15 * 256 = 3845.
uint32_t version_value_of_release(std::string_view release) {
  uint32_t numbers[3] = {0, 0, 0};
  size_t pos = 0;
  for (int k = 0; k < 3; ++k) {
    if (pos >= release.size() || release[pos] < '0' || release[pos] > '9') break;
    uint32_t n = 0;
    while (pos < release.size() && release[pos] >= '0' && release[pos] <= '9') {
      // The cap keeps n * 10 + 9 within 32 bits however many digits follow, and is still far above
      // the final limits, so an oversized number ends at its field's maximum instead of wrapping
      // round.
      n = std::min<uint32_t>(n * 10 + static_cast<uint32_t>(release[pos] - '0'), 1000000u);
      ++pos;
    }
    numbers[k] = n;
    if (pos >= release.size() || release[pos] != '.') break;
    ++pos;
  }
  const uint32_t major = std::min<uint32_t>(numbers[0], 255);
  const uint32_t minor = std::min<uint32_t>(numbers[1], 255);
  // Fifteen bits for the build leave the top bit of the packed value clear.
  const uint32_t build = std::min<uint32_t>(numbers[2], 0x7FFF);
  return major | (minor << 8) | (build << 16);
}

std::optional<OsVersion> LinuxServices::os_version() const {
  utsname names{};
  if (uname(&names) != 0) return std::nullopt;
  return OsVersion{names.sysname, version_value_of_release(names.release)};
}

namespace {
timespec realtime_now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}
}  // namespace

std::string LinuxServices::clock_date() const {
  const timespec now = realtime_now();
  tm local{};
  localtime_r(&now.tv_sec, &local);
  char text[48];
  // tm counts years from 1900 and months from 0, hence the additions; the remainder holds the year
  // to four digits.
  std::snprintf(text, sizeof text, "%04d%02d%02d", (local.tm_year + 1900) % 10000,
                local.tm_mon + 1, local.tm_mday);
  return text;
}

std::string LinuxServices::clock_time() const {
  const timespec now = realtime_now();
  tm local{};
  localtime_r(&now.tv_sec, &local);
  char text[48];
  // The integer division cuts and does not round: 999999999 ns gives 999, so the fraction cannot
  // reach a fourth digit.
  std::snprintf(text, sizeof text, "%02d%02d%02d.%03d", local.tm_hour, local.tm_min,
                local.tm_sec, static_cast<int>(now.tv_nsec / 1000000));
  return text;
}

double LinuxServices::cpu_seconds() const {
  timespec used{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0) return 0.0;
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

std::optional<uint64_t> memory_limit_of_text(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  uint64_t bytes = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bytes);
  // The number must take up the whole remaining text: "4096" passes, while "max", "12k" and a
  // value beyond 64 bits give nothing.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return bytes;
}

namespace {

// A file that cannot be opened gives an empty string, which memory_limit_of_text reads as no
// limit.
std::string file_contents(const std::string& name) {
  std::ifstream file(name);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The smallest limit in the file `name` of the group `path` (starting with '/') and the
// groups above it, under the folder `mount` of the control group file system.
std::optional<uint64_t> smallest_limit_up_from(std::string path, const std::string& mount,
                                               const char* name) {
  std::optional<uint64_t> smallest;
  for (;;) {
    const std::string folder = path.size() <= 1 ? mount : mount + path;
    const std::optional<uint64_t> limit = memory_limit_of_text(file_contents(folder + "/" + name));
    // A group is also bound by the limits of its ancestors, so the walk goes on after a limit is
    // found and keeps the lowest.
    if (limit && (!smallest || *limit < *smallest)) smallest = limit;
    if (path.size() <= 1) return smallest;
    // Cuts the last part: "/a/b" becomes "/a", then "/". The max keeps the leading slash, and at
    // that length the loop reads the mount folder's own file and returns.
    path.resize(std::max<size_t>(path.rfind('/'), 1));
  }
}

}  // namespace

std::optional<uint64_t> control_group_memory_limit(std::string_view groups,
                                                   const std::string& root) {
  std::optional<uint64_t> smallest;
  const auto take = [&smallest](std::optional<uint64_t> limit) {
    if (limit && (!smallest || *limit < *smallest)) smallest = limit;
  };
  // Lines "<hierarchy>:<controllers>:<group>": version 2's hierarchy is 0 with no controllers,
  // version 1's memory controller is one of a hierarchy's comma-separated controllers.
  while (!groups.empty()) {
    const size_t end = std::min(groups.find('\n'), groups.size());
    const std::string_view line = groups.substr(0, end);
    groups.remove_prefix(std::min(end + 1, groups.size()));
    const size_t first = line.find(':');
    const size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
    // The group must begin with '/', because smallest_limit_up_from appends it directly to the
    // mount folder and shortens it slash by slash.
    if (second == std::string_view::npos || line.size() <= second + 1 || line[second + 1] != '/')
      continue;
    const std::string_view hierarchy = line.substr(0, first);
    // For "4:cpu,memory:/jobs" first is 1 and second is 12, which gives hierarchy "4", controllers
    // "cpu,memory" and group "/jobs".
    const std::string_view controllers = line.substr(first + 1, second - first - 1);
    const std::string group(line.substr(second + 1));
    if (hierarchy == "0" && controllers.empty()) {
      take(smallest_limit_up_from(group, root + "/sys/fs/cgroup", "memory.max"));
      continue;
    }
    for (std::string_view rest = controllers; !rest.empty();) {
      const size_t comma = std::min(rest.find(','), rest.size());
      // Compares whole names between commas, so a controller whose name merely contains "memory"
      // is not taken.
      if (rest.substr(0, comma) == "memory") {
        take(smallest_limit_up_from(group, root + "/sys/fs/cgroup/memory", "memory.limit_in_bytes"));
        break;
      }
      rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
  }
  return smallest;
}

uint64_t LinuxServices::memory_bytes() const {
  // 0 stands for not yet computed. Threads that meet here at the first call may each do the work
  // and store their result; relaxed order is enough because no other data is published through
  // this value.
  if (const uint64_t known = memory_bytes_.load(std::memory_order_relaxed)) return known;
  const long pages = sysconf(_SC_PHYS_PAGES), page_size = sysconf(_SC_PAGESIZE);
  // An unknown amount of physical memory starts at the largest value, so that any limit found
  // below replaces it.
  uint64_t bytes = pages > 0 && page_size > 0
                       ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(page_size)
                       : UINT64_MAX;
  // The soft limit (rlim_cur) is the one the kernel enforces, and an unlimited resource leaves the
  // amount as it is.
  for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    rlimit limit{};
    if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
      bytes = std::min<uint64_t>(bytes, limit.rlim_cur);
  }
  if (const std::optional<uint64_t> limit =
          control_group_memory_limit(file_contents("/proc/self/cgroup"), ""))
    bytes = std::min(bytes, *limit);
  memory_bytes_.store(bytes, std::memory_order_relaxed);
  return bytes;
}

// No window system: the message goes to stderr as one line, and the call does not wait.
void LinuxServices::message_box(std::string_view caption, std::string_view text, BoxIcon) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  // Put together first so that caption and text go out in a single write; without a caption the ":
  // " is left out too.
  std::string line;
  if (!caption.empty()) {
    line.append(caption);
    line.append(": ");
  }
  line.append(text);
  recio::write(0, "(A)", line);
  recio::flush_unit(0);
}

// No sound device is assumed: the tone is silent.
void LinuxServices::tone(int, int) {}

ExistenceAnswer LinuxServices::file_exists(const std::string& name) const {
  if (access(name.c_str(), F_OK) == 0) return ExistenceAnswer::Exists;
  // Only ENOENT proves absence. A folder that may not be searched, for example, fails with EACCES
  // and gives Unknown, so callers must not take that as missing.
  return errno == ENOENT ? ExistenceAnswer::Missing : ExistenceAnswer::Unknown;
}

// POSIX rename replaces an existing target in one step, so an older backup stays until the
// new one has taken its place.
bool LinuxServices::rename_file(const std::string& from, const std::string& to) {
  // False also when the two names lie on different file systems, since rename does not copy.
  return std::rename(from.c_str(), to.c_str()) == 0;
}

namespace {
// Built at its first use, so services() also works while other static objects are still being
// initialized.
LinuxServices& linux_services() {
  static LinuxServices instance;
  return instance;
}
SystemServices* installed = nullptr;
}  // namespace

SystemServices& services() { return installed ? *installed : linux_services(); }

// The pointer is kept without ownership: the replacement must live as long as it is installed, and
// null brings the Linux services back.
void use_services(SystemServices* replacement) { installed = replacement; }

}  // namespace sys
