#pragma once
// The run of one fuzz target. Inputs (one or more files) are made from the target's seeds by
// its mutation, written into a working folder that is the process's working folder for the
// run, and handed to the target's check, which runs a reader (or the whole program) on them
// and says what went wrong, if anything. Times are processor time, never the wall clock (a
// busy machine slows a campaign down but changes neither its inputs nor its verdicts): that
// of the test's process and the programs it ran, and that of one input's work
// (work_bound.hpp). The run lasts as the environment says:
//   QUELTA_FUZZ_SECONDS        processor seconds of the run (default 3: the bounded run of
//                              the tests)
//   QUELTA_FUZZ_SEED           seed of the mutations (default: fixed per target)
//   QUELTA_FUZZ_INPUT_SECONDS  processor-time bound of one input (default 10); past it, or
//                              asleep without work for about ten seconds, the input is a hang
//   QUELTA_FUZZ_REPLAY         a folder of input files: the check runs on them once, unmutated
// A failed check copies its input to fuzz-findings/<target>-<seed>-<input>/ in the build
// folder and fails the test. A crash, a sanitizer finding or a hang ends the process: the
// input is then left in the working folder <target>-running-<pid>/ (in /dev/shm, or else in
// fuzz-findings/), which the test names when it starts; a sanitizer's report is kept there too
// (sanitizer-report.<pid>), and the process ends with the sanitizers' own exit status
// (framework/sys/sanitizer_reports.hpp), as a program run by a target does. Either folder lists the input's files in fuzz-input.txt, and
// QUELTA_FUZZ_REPLAY takes it as it is. The count of inputs goes to
// fuzz-findings/<target>.summary.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/reset_run_state.hpp"
#include "framework/sys/sanitizer_reports.hpp"
#include "file_text.hpp"
#include "fuzz_mutator.hpp"
#include "platform/units.hpp"
#include "work_bound.hpp"

namespace fuzz {

// Sanitizer findings end a process at the first one (also where UBSan is built to recover),
// and an allocation beyond 2 GB is a finding rather than a machine out of memory. A fuzz
// program returns these from the sanitizers' option hooks.
inline constexpr const char* kUbsanOptions = "halt_on_error=1:print_stacktrace=1";
inline constexpr const char* kAsanOptions = "max_allocation_size_mb=2048";

// A file of the working folder to capture a reader's listing in (UnitCapture).
inline constexpr const char* kListingFile = "fuzz-listing.txt";

struct File {
  std::string name;
  std::string bytes;
};
using Input = std::vector<File>;

struct Target {
  std::string name;
  std::vector<Input> seeds;
  // Options of the default mutation, which changes the text of the input's first file; the
  // first files of all seeds are added to the donor lines.
  TextOptions text;
  // Makes an input from a copy of a seed; empty: the default mutation.
  std::function<void(Input&, Mutator&)> mutate;
  // Runs on the input, whose files are in the working folder; returns "" when the program
  // behaved, or what it did wrong.
  std::function<std::string(const Input&)> check;
};

inline double environment_number(const char* name, double fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtod(text, nullptr) : fallback;
}

// The processor-time bound of one input, in seconds: a program run is killed past it; an
// input run in the test's own process ends the process when its work takes twice as long and
// 5 s more.
inline double input_time_bound() { return environment_number("QUELTA_FUZZ_INPUT_SECONDS", 10.0); }

// Whether the listing holds an error heading.
inline bool has_error(const std::string& listing) {
  return listing.find("** Error") != std::string::npos ||
         listing.find("** ERROR") != std::string::npos;
}

// What is wrong with the outcome of a reader's entry routine: a status outside -1, 0 and 1,
// success (0, or 1 for a read with warnings) with an error heading in its listing, a warning
// without a warning heading, or failure without an error heading.
inline std::string reader_verdict(int status, const std::string& listing) {
  if (status < -1 || status > 1) return "status " + std::to_string(status) + " (-1, 0 or 1 expected)";
  if (status >= 0 && has_error(listing))
    return "status " + std::to_string(status) + " with an error in the listing";
  if (status == 1 && listing.find("** Warning") == std::string::npos)
    return "status 1 without a warning in the listing";
  if (status == -1 && !has_error(listing)) return "status -1 without an error in the listing";
  return "";
}

namespace detail {

inline std::filesystem::path findings_folder() {
  return std::filesystem::path(QUELTA_BINARY_DIR) / "fuzz-findings";
}

// Where the working folder goes: in memory (/dev/shm) where the machine has it, since an
// input is mostly file operations, else beside the findings.
inline std::filesystem::path work_base(const std::filesystem::path& findings) {
  const std::filesystem::path memory = "/dev/shm";
  std::error_code error;
  return ::access(memory.c_str(), W_OK) == 0 && std::filesystem::is_directory(memory, error) ? memory : findings;
}

// Ends the process when one input run in the thread that made the watchdog passes its bound:
// the thread's processor time, or checks that find it asleep without work for ten seconds.
class Watchdog {
 public:
  Watchdog(double limit_seconds, std::string target, std::string folder)
      : limit_(limit_seconds), target_(std::move(target)), folder_(std::move(folder)), tid_(::gettid()),
        thread_([this] { watch(); }) {
    ::pthread_getcpuclockid(::pthread_self(), &clock_);
  }
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void start(long input) {
    input_ = input;
    ++started_;
  }
  void finish() { ++started_; }

 private:
  // Checks every 100 ms; an input counts from the first check that finds it started.
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    long watched = 0;
    double from = 0.0;
    work_bound::Bound bound(limit_, 100);
    while (!stop_) {
      wake_.wait_for(lock, std::chrono::milliseconds(100));
      const long started = started_;
      const double seconds = work_bound::thread_seconds(clock_);
      if (started % 2 == 0) continue;
      if (started != watched) {
        watched = started;
        from = seconds;
        bound = work_bound::Bound(limit_, 100);
      }
      if (bound.passed(seconds - from, work_bound::thread_asleep(tid_))) {
        std::fprintf(stderr, "\nFUZZ FINDING in %s: input %ld passed its bound, %s (a hang); its files are in %s\n",
                     target_.c_str(), input_.load(), bound.reason(seconds - from).c_str(), folder_.c_str());
        std::fflush(stderr);
        std::_Exit(3);
      }
    }
  }

  double limit_;
  std::string target_;
  std::string folder_;
  pid_t tid_;
  clockid_t clock_{};
  std::atomic<long> started_{0};  // odd while an input runs
  std::atomic<long> input_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

// Processor seconds of this process and of the programs it ran and waited for.
inline double campaign_seconds() {
  const auto seconds = [](int who) {
    rusage usage{};
    ::getrusage(who, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  };
  return seconds(RUSAGE_SELF) + seconds(RUSAGE_CHILDREN);
}

// Makes the folder hold the input's files and nothing else. Files that the last input left
// as they are (on_disk: what was written then) are not written again: file operations are
// the slow part of an input on a busy machine.
inline void write_input(const std::filesystem::path& folder, const Input& input, Input& on_disk) {
  const auto find = [](const Input& files, const std::string& name) {
    for (const File& f : files)
      if (f.name == name) return &f;
    return static_cast<const File*>(nullptr);
  };
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(folder)) {
    const File* kept = find(input, e.path().filename().string());
    const File* written = find(on_disk, e.path().filename().string());
    if (kept == nullptr || written == nullptr || kept->bytes != written->bytes)
      std::filesystem::remove_all(e.path());
  }
  for (const File& f : input) {
    const File* written = find(on_disk, f.name);
    if (written == nullptr || written->bytes != f.bytes || !std::filesystem::exists(folder / f.name))
      write_file(folder / f.name, f.bytes);
  }
  on_disk = input;
}

// The list of an input's files, in their order, written beside them.
inline constexpr const char* kInputList = "fuzz-input.txt";

inline Input with_list(const Input& input) {
  Input files = input;
  std::string names;
  for (const File& f : input) names += f.name + "\n";
  files.push_back({kInputList, names});
  return files;
}

// The input whose files the folder holds, in the order of their list.
inline Input read_input(const std::filesystem::path& folder) {
  Input input;
  for (const std::string& name : file_lines(folder / kInputList))
    input.push_back({name, file_text(folder / name)});
  return input;
}

// A printable excerpt of a text: control bytes shown as \xNN, cut after max characters.
inline std::string excerpt(const std::string& text, size_t max = 2000) {
  std::string out;
  for (char c : text.substr(0, max)) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n' || (u >= 32 && u < 127)) {
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      out += hex;
    }
  }
  if (text.size() > max) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

// The default seed of a target: its name hashed (FNV-1a).
inline uint64_t name_seed(const std::string& name) {
  uint64_t h = 1469598103934665603ull;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h % 1000000007ull;
}

}  // namespace detail

// Runs the target for the time the environment gives; fails the test at the first finding.
inline void run_campaign(Target target) {
  namespace fs = std::filesystem;
  const double seconds = environment_number("QUELTA_FUZZ_SECONDS", 3.0);
  const auto seed = static_cast<uint64_t>(
      environment_number("QUELTA_FUZZ_SEED", static_cast<double>(detail::name_seed(target.name))));
#ifndef __SANITIZE_ADDRESS__
  // Without AddressSanitizer a runaway allocation would take the machine's memory first.
  const rlimit memory{4ull << 30, 4ull << 30};
  ::setrlimit(RLIMIT_AS, &memory);
#endif
  // The program's processes stop at their first sanitizer finding, as the fuzz programs do.
  ::setenv("UBSAN_OPTIONS", kUbsanOptions, 0);
  ::setenv("ASAN_OPTIONS", kAsanOptions, 0);

  const fs::path findings = detail::findings_folder();
  const fs::path work = detail::work_base(findings) / (target.name + "-running-" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  sys::keep_sanitizer_reports(("FUZZ FINDING in " + target.name).c_str(), work.c_str());
  const fs::path previous = fs::current_path();
  fs::current_path(work);
  std::printf("Fuzz target %s, seed %llu: inputs are written to %s\n", target.name.c_str(),
              static_cast<unsigned long long>(seed), work.c_str());
  std::fflush(stdout);

  if (!target.mutate) {
    for (const Input& s : target.seeds) {
      const Lines lines = Mutator::split_lines(s.front().bytes);
      target.text.donor_lines.insert(target.text.donor_lines.end(), lines.begin(), lines.end());
    }
    target.mutate = [&target](Input& input, Mutator& m) {
      input.front().bytes = m.text(input.front().bytes, target.text);
    };
  }

  Mutator mutator(seed);
  long inputs = 0;
  std::string finding;
  Input input;
  Input on_disk;
  const double stop = detail::campaign_seconds() + seconds;
  {
    detail::Watchdog watchdog(2.0 * input_time_bound() + 5.0, target.name, work.string());
    const auto run_one = [&](const Input& in) {
      detail::write_input(work, detail::with_list(in), on_disk);
      watchdog.start(inputs);
      finding = target.check(in);
      watchdog.finish();
      recio::reset_units();
      ++inputs;
    };
    if (const char* replay = std::getenv("QUELTA_FUZZ_REPLAY"); replay != nullptr && *replay != '\0') {
      const fs::path folder(replay);
      input = detail::read_input(folder.is_absolute() ? folder : previous / folder);
      run_one(input);
    } else {
      // The seeds themselves first: each must pass before its mutations mean anything. A short
      // run stops among them at its bound (the gallery's own test runs every seed).
      for (const Input& s : target.seeds) {
        input = s;
        run_one(input);
        if (!finding.empty() || detail::campaign_seconds() >= stop) break;
      }
      while (finding.empty() && detail::campaign_seconds() < stop) {
        input = target.seeds[mutator.below(target.seeds.size())];
        target.mutate(input, mutator);
        run_one(input);
      }
    }
  }
  reset_run_state();
  fs::current_path(previous);

  if (!finding.empty()) {
    const fs::path kept = findings / (target.name + "-" + std::to_string(seed) + "-" + std::to_string(inputs));
    fs::remove_all(kept);
    fs::create_directories(kept);
    for (const File& f : detail::with_list(input)) write_file(kept / f.name, f.bytes);
    fs::remove_all(work);
    std::string files;
    for (const File& f : input) files += "--- " + f.name + "\n" + detail::excerpt(f.bytes) + "\n";
    ADD_FAILURE() << "FUZZ FINDING in " << target.name << " (input " << inputs << ", seed " << seed
                  << "): " << finding << "\nThe input is kept in " << kept.string()
                  << " (QUELTA_FUZZ_REPLAY=" << kept.string() << " runs it again)\n"
                  << files;
    return;
  }
  fs::remove_all(work);
  char summary[256];
  std::snprintf(summary, sizeof summary, "%s: %ld inputs in %.0f s of processor time, seed %llu, no finding\n",
                target.name.c_str(), inputs, seconds, static_cast<unsigned long long>(seed));
  write_file(findings / (target.name + ".summary"), summary);
  std::printf("%s", summary);
  ::testing::Test::RecordProperty("inputs", static_cast<int>(inputs));
}

}  // namespace fuzz
