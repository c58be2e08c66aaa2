#pragma once
// The built program as a child process the test controls: started at once, waited for
// within a time limit (killed when it passes it) with its peak memory, or killed at a moment
// the test chooses, as a user's kill or a crash of the machine would end a run.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

struct FinishedProcess {
  int exit_status = -1;  // -1 when a signal ended it
  bool timed_out = false;
  double seconds = 0.0;
  long peak_memory_kib = 0;  // maximum resident set size
};

class QueltaProcess {
 public:
  // Starts the program in the folder with the arguments; standard input is empty, standard
  // output and standard error go to the files .screen and .errors of the folder.
  QueltaProcess(const std::filesystem::path& folder, const std::vector<std::string>& arguments)
      : start_(std::chrono::steady_clock::now()) {
    const std::string program = QUELTA_BINARY_DIR "/quelta";
    const std::string dir = folder.string();
    const std::string screen = (folder / ".screen").string();
    const std::string errors = (folder / ".errors").string();
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls between fork and exec.
      const int in = ::open("/dev/null", O_RDONLY);
      const int out = ::open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0 || ::chdir(dir.c_str()) != 0) ::_exit(127);
      ::dup2(in, 0);
      ::dup2(out, 1);
      ::dup2(err, 2);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
  }
  ~QueltaProcess() {
    if (!finished_) kill();
  }
  QueltaProcess(const QueltaProcess&) = delete;
  QueltaProcess& operator=(const QueltaProcess&) = delete;

  bool started() const { return pid_ > 0; }

  // Waits until the program ends; past the limit it is killed and the result says so.
  FinishedProcess wait(double limit_seconds) {
    FinishedProcess result;
    if (!started() || finished_) return result;
    for (;;) {
      if (reap(WNOHANG, result)) break;
      if (elapsed() > limit_seconds) {
        ::kill(pid_, SIGKILL);
        reap(0, result);
        result.timed_out = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    result.seconds = elapsed();
    return result;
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
  bool reap(int options, FinishedProcess& result) {
    int status = 0;
    rusage usage{};
    const pid_t done = ::wait4(pid_, &status, options, &usage);
    if (done != pid_) return false;
    finished_ = true;
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.peak_memory_kib = usage.ru_maxrss;
    return true;
  }

  std::chrono::steady_clock::time_point start_;
  pid_t pid_ = -1;
  bool finished_ = false;
};
