#pragma once
// The bound of a piece of work that a test waits for (a run of the program, a reader of one
// fuzz input, a thread in a read), measured by what the work does and never by the wall
// clock, which a busy machine stretches without the work changing: its processor time, and,
// for work that waits in a system call instead of computing (a read of a pipe that no one
// writes, an open of a named pipe without a writer), a count of checks in a row that find it
// asleep without its having used the processor since the check before. A correct program
// never sleeps long (it reads files, not pipes, unless a test makes it wait), and a busy
// machine leaves a process that wants to run runnable, not asleep.
#include <dirent.h>
#include <fcntl.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace work_bound {

// What /proc says of a task (a process, or one thread of one): its state letter ('S' asleep
// in a wait, 'R' running or runnable, 'D' in a disk wait, 'T' stopped, 'Z' ended; 0 when it is
// gone) and its processor time in clock ticks, user and system, with, for a process, that of
// the children it has waited for.
struct TaskUse {
  char state = 0;
  long long ticks = 0;       // user and system, with those of the children waited for
  long long user_ticks = 0;  // user alone, likewise
};

// The text of a file under /proc, read with the system's calls: a task that ends while its
// file is read makes the read fail (ESRCH), which a file stream would throw from its buffer.
// "" when the file cannot be opened or read.
inline std::string proc_text(const std::string& path) {
  std::string text;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char block[4096];
  for (ssize_t n; (n = ::read(fd, block, sizeof block)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      text.clear();
      break;
    }
    text.append(block, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

inline TaskUse task_use(const std::string& stat_path) {
  const std::string text = proc_text(stat_path);
  TaskUse use;
  const size_t name_end = text.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= text.size()) return use;
  std::istringstream fields(text.substr(name_end + 2));
  std::string field;
  // After the name: the state (field 3 of the line) ... utime, stime, cutime, cstime (14-17).
  for (int k = 3; k <= 17 && fields >> field; ++k) {
    if (k == 3) use.state = field[0];
    if (k >= 14) use.ticks += std::stoll(field);
    if (k == 14 || k == 16) use.user_ticks += std::stoll(field);
  }
  return use;
}

inline double ticks_to_seconds(long long ticks) {
  return static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The ids of the threads of a process.
inline std::vector<pid_t> threads_of(pid_t pid) {
  std::vector<pid_t> tids;
  const std::string folder = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* e = ::readdir(dir))
      if (e->d_name[0] != '.') tids.push_back(static_cast<pid_t>(std::atol(e->d_name)));
    ::closedir(dir);
  }
  return tids;
}

// The use of a process and of the processes it started that still run, their own children
// too: processor seconds (with those of the children waited for), and whether every thread
// of them sleeps in a wait. gone: the process has ended (or was never there).
struct TreeUse {
  double seconds = 0.0;
  bool asleep = true;
  bool gone = true;
};

inline void add_tree_use(pid_t pid, TreeUse& use, int depth) {
  const TaskUse process = task_use("/proc/" + std::to_string(pid) + "/stat");
  if (process.state == 0) return;
  use.gone = false;
  use.seconds += ticks_to_seconds(process.ticks);
  for (const pid_t tid : threads_of(pid)) {
    const std::string task = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid);
    if (task_use(task + "/stat").state != 'S') use.asleep = false;
    std::ifstream children(task + "/children");
    for (long child; depth < 8 && children >> child;) add_tree_use(static_cast<pid_t>(child), use, depth + 1);
  }
}

inline TreeUse tree_use(pid_t pid) {
  TreeUse use;
  add_tree_use(pid, use, 0);
  if (use.gone) use.asleep = false;
  return use;
}

// The processor time of a thread of this process (its clock from pthread_getcpuclockid), in
// seconds: precise, so that any work between two checks shows.
inline double thread_seconds(clockid_t clock) {
  timespec t{};
  ::clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Whether a thread of this process sleeps in a wait.
inline bool thread_asleep(pid_t tid) {
  return task_use("/proc/self/task/" + std::to_string(tid) + "/stat").state == 'S';
}

// The bound: processor seconds, and the checks in a row that may find the work asleep without
// its having used the processor since the check before.
class Bound {
 public:
  Bound(double processor_seconds, int asleep_checks)
      : processor_seconds_(processor_seconds), asleep_checks_(asleep_checks) {}

  // Whether the work is past the bound, after a check that found it at `seconds` of
  // processor time, asleep or not.
  bool passed(double seconds, bool asleep) {
    if (seconds > processor_seconds_) return true;
    asleep_in_a_row_ = asleep && seconds == last_seconds_ ? asleep_in_a_row_ + 1 : 0;
    last_seconds_ = seconds;
    return asleep_in_a_row_ >= asleep_checks_;
  }
  // Why it was passed, for a message.
  std::string reason(double seconds) const {
    if (seconds > processor_seconds_)
      return "more than " + std::to_string(processor_seconds_) + " s of processor time";
    return "asleep without work at " + std::to_string(asleep_checks_) + " checks in a row";
  }

 private:
  double processor_seconds_;
  int asleep_checks_;
  int asleep_in_a_row_ = 0;
  double last_seconds_ = -1.0;
};

}  // namespace work_bound
