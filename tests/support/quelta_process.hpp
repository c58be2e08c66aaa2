#pragma once
// The built program (or another build of it) as a child process the test controls: started
// at once, waited for within a bound of its work (killed when it passes it) with its peak
// memory, page faults and processor time, sent a signal, or killed at a moment the test
// chooses, as a user's kill or a crash of the machine would end a run. The bound is the
// processor time of the program and of the processes it started (a tool such as strace or a
// sanitizer's leak check), never the wall clock, so that a busy machine fails no correct run;
// a program that sleeps in a wait without working (a read of a pipe no one writes) is past it
// after about ten seconds of such sleep (work_bound.hpp).
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "work_bound.hpp"

struct FinishedProcess {
  int exit_status = -1;  // -1 when a signal ended it
  bool timed_out = false;  // killed past its bound
  double seconds = 0.0;    // wall time, for reports only
  long peak_memory_kib = 0;  // maximum resident set size
  long minor_faults = 0;     // pages the system supplied without a disk read (fresh ones)
  double processor_seconds = 0.0;  // user and system time
  double user_seconds = 0.0, system_seconds = 0.0;  // the two apart
};

// Standard input of the program: empty, or a pipe that the test holds open and writes
// nothing to, so that a read of the keyboard waits.
enum class ProcessInput { Empty, WaitingPipe };

class QueltaProcess {
 public:
  // Starts the program in the folder with the arguments; standard output and standard error
  // go to the files .screen and .errors of the folder. The stop signals (SIGTERM, SIGINT,
  // SIGHUP, SIGQUIT) have their default actions in the program, whatever the test process was
  // started with. program: the executable, the built program by default. memory_limit_bytes
  // above 0 limits the program's address space (ulimit -v). environment: "NAME=value"
  // settings added to the program's environment.
  QueltaProcess(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                ProcessInput input = ProcessInput::Empty,
                const std::string& program = QUELTA_BINARY_DIR "/quelta",
                rlim_t memory_limit_bytes = 0, std::vector<std::string> environment = {})
      : start_(std::chrono::steady_clock::now()) {
    const std::string dir = folder.string();
    for (char** setting = environ; *setting != nullptr; ++setting) environment.emplace_back(*setting);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string screen = (folder / ".screen").string();
    const std::string errors = (folder / ".errors").string();
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int keyboard[2] = {-1, -1};
    if (input == ProcessInput::WaitingPipe && ::pipe2(keyboard, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls between fork and exec.
      struct sigaction default_action {};
      default_action.sa_handler = SIG_DFL;
      for (const int s : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) ::sigaction(s, &default_action, nullptr);
      if (memory_limit_bytes > 0) {
        const rlimit limit{memory_limit_bytes, memory_limit_bytes};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(127);
      }
      sigset_t none;
      ::sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      const int in = keyboard[0] >= 0 ? keyboard[0] : ::open("/dev/null", O_RDONLY);
      const int out = ::open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0 || ::chdir(dir.c_str()) != 0) ::_exit(127);
      ::dup2(in, 0);
      ::dup2(out, 1);
      ::dup2(err, 2);
      ::execve(program.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
    if (keyboard[0] >= 0) ::close(keyboard[0]);
    keyboard_ = keyboard[1];
  }
  ~QueltaProcess() {
    if (!finished_) kill();
    if (keyboard_ >= 0) ::close(keyboard_);
  }
  QueltaProcess(const QueltaProcess&) = delete;
  QueltaProcess& operator=(const QueltaProcess&) = delete;

  bool started() const { return pid_ > 0; }

  // Writes text to the program's waiting standard input (ProcessInput::WaitingPipe), as a
  // user types an answer at the keyboard; whether all of it was written.
  bool type(const std::string& text) {
    return keyboard_ >= 0 && ::write(keyboard_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }

  // Sends the signal to the program (while it runs).
  void send(int signal_number) {
    if (started() && !finished_) ::kill(pid_, signal_number);
  }

  // Whether the program sleeps in a system call that waits (state S: a read of an empty
  // pipe, an open of a named pipe without a writer), rather than running.
  bool sleeping() const { return state() == 'S'; }

  // Whether the program is stopped (state T: by SIGSTOP, until SIGCONT).
  bool stopped() const { return state() == 'T'; }

  // Processor time the program has used so far (user and system, with that of the children
  // it has waited for), in seconds.
  double cpu_seconds() const {
    return work_bound::ticks_to_seconds(work_bound::task_use("/proc/" + std::to_string(pid_) + "/stat").ticks);
  }
  // The user part of it: the program's own work, without the system's on its behalf (copying
  // its writes into the page cache, giving it fresh pages, taking them back).
  double user_cpu_seconds() const {
    return work_bound::ticks_to_seconds(work_bound::task_use("/proc/" + std::to_string(pid_) + "/stat").user_ticks);
  }

  // Waits until the program ends; past the bound (limit_seconds of processor time, or asleep
  // without work) it is killed and the result says so.
  FinishedProcess wait(double limit_seconds) {
    FinishedProcess result;
    if (!started() || finished_) return result;
    poll(limit_seconds, [] { return false; });
    if (!reap(WNOHANG, result)) {
      kill_tree();
      reap(0, result);
      result.timed_out = true;
    }
    result.seconds = elapsed();
    return result;
  }

  // Polls until ready() holds, as the program runs; false when it does not before the
  // program ends or passes the bound (limit_seconds of processor time, or asleep without
  // work). The program is left running (or ended, not yet waited for).
  bool wait_until(const std::function<bool()>& ready, double limit_seconds) {
    if (!started() || finished_) return ready();
    return poll(limit_seconds, ready);
  }

  // Ends the program at once (SIGKILL: no handler, no flush at exit).
  FinishedProcess kill() {
    FinishedProcess result;
    if (!started() || finished_) return result;
    ::kill(pid_, SIGKILL);
    reap(0, result);
    result.seconds = elapsed();
    return result;
  }

 private:
  double elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  char state() const { return work_bound::task_use("/proc/" + std::to_string(pid_) + "/stat").state; }
  // Whether the program has ended (it is left to be waited for).
  bool ended() const {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_;
  }
  // Checks ready() and the program's work until ready() holds (true), or the program ends or
  // passes the bound (false). The checks come after 1 ms at first, then less and less often
  // up to 20 ms, so that a short run ends at once and a long one costs the test little.
  bool poll(double limit_seconds, const std::function<bool()>& ready) {
    work_bound::Bound bound(limit_seconds, kAsleepChecks);
    for (auto pause = std::chrono::microseconds(1000);; pause = std::min(2 * pause, std::chrono::microseconds(20000))) {
      if (ready()) return true;
      if (ended()) return false;
      const work_bound::TreeUse use = work_bound::tree_use(pid_);
      if (bound.passed(use.seconds, use.asleep)) return false;
      std::this_thread::sleep_for(pause);
    }
  }
  // Kills the program and the processes it started (a tool's traced program too).
  void kill_tree() {
    std::vector<pid_t> tree{pid_};
    for (size_t k = 0; k < tree.size() && k < 64; ++k)
      for (const pid_t tid : work_bound::threads_of(tree[k])) {
        std::ifstream children("/proc/" + std::to_string(tree[k]) + "/task/" + std::to_string(tid) + "/children");
        for (long child; children >> child;) tree.push_back(static_cast<pid_t>(child));
      }
    for (const pid_t p : tree) ::kill(p, SIGKILL);
  }
  // Checks in a row that may find the program asleep without work: at 20 ms apart, ten
  // seconds.
  static constexpr int kAsleepChecks = 500;

  bool reap(int options, FinishedProcess& result) {
    int status = 0;
    rusage usage{};
    const pid_t done = ::wait4(pid_, &status, options, &usage);
    if (done != pid_) return false;
    finished_ = true;
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.peak_memory_kib = usage.ru_maxrss;
    result.minor_faults = usage.ru_minflt;
    const timeval& user = usage.ru_utime;
    const timeval& system = usage.ru_stime;
    result.user_seconds = static_cast<double>(user.tv_sec) + 1e-6 * static_cast<double>(user.tv_usec);
    result.system_seconds =
        static_cast<double>(system.tv_sec) + 1e-6 * static_cast<double>(system.tv_usec);
    result.processor_seconds = result.user_seconds + result.system_seconds;
    return true;
  }

  std::chrono::steady_clock::time_point start_;
  pid_t pid_ = -1;
  int keyboard_ = -1;  // the writing end of a waiting standard input
  bool finished_ = false;
};
