#pragma once
// What the tests of refused allocations share (tests/e2e/memory): a gallery run finished once in
// a folder of its own (each case runs in a copy of it) with its allocations counted, the
// environment that preloads failing_allocations (FAILING_ALLOCATIONS, the library's path), and
// the verdict on how a run whose allocation was refused ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ended_before_analyses.hpp"
#include "file_text.hpp"
#include "finished_gallery_run.hpp"
#include "folder_snapshot.hpp"
#include "gallery_files.hpp"
#include "preloaded_library.hpp"
#include "quelta_process.hpp"
#include "scratch_folder.hpp"

namespace memory_test {

namespace fs = std::filesystem;

// The address sanitizer replaces the C library's allocator, which failing_allocations wraps, and
// cannot run in a limited address space: those runs are made in the plain builds.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizerBuild = true;
#else
inline constexpr bool kSanitizerBuild = false;
#endif

// The processor-time bound of one run: far above what a gallery run takes.
inline constexpr double kRunSeconds = 120.0;

// The line on standard error of a run that ended before it had anything to record.
inline const std::string kFolderAsItWas = "; this run left the folder as it was\n";

// A call on a file as failing_allocations traces it, with the allocations made before it.
struct FileCall {
  long allocations = 0;
  std::string call, path;
};

inline std::vector<FileCall> file_calls(const fs::path& trace) {
  std::vector<FileCall> calls;
  std::istringstream lines(file_text(trace));
  for (FileCall c; lines >> c.allocations >> c.call >> c.path;) calls.push_back(c);
  return calls;
}

// A gallery run finished once in a folder of its own: its files, inputs among them, the status
// lines of its log, and its allocations, counted in a run in a copy of the folder, with the
// calls on files of that run.
struct FinishedRun {
  GalleryRun run;
  std::string name;  // the main input's name without ".inp"
  FolderSnapshot files;
  std::set<std::string> inputs;
  std::vector<std::string> status;
  long allocations = 0;
  std::vector<FileCall> calls;
};

// The environment that preloads failing_allocations with its settings ("NAME=value").
inline std::vector<std::string> with_failing_allocations(const std::vector<std::string>& settings) {
  std::vector<std::string> environment = preloaded_library(FAILING_ALLOCATIONS);
  environment.insert(environment.end(), settings.begin(), settings.end());
  return environment;
}

// Writes the snapshot's files into the folder, made empty first.
inline void write_folder(const fs::path& folder, const FolderSnapshot& files) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, bytes] : files) write_file(folder / name, bytes);
}

// Makes the folder hold the finished run's files again after a run of the program there that
// left its inputs as they were (a run never writes a file it reads): its other files are
// written, what it added removed. inputs_there: whether the folder holds this run's inputs
// (else every file is written).
inline void reset_folder(const fs::path& folder, const FinishedRun& f, bool inputs_there) {
  if (!inputs_there) {
    write_folder(folder, f.files);
    return;
  }
  for (const auto& entry : fs::directory_iterator(folder))
    if (!f.inputs.contains(entry.path().filename().string())) fs::remove_all(entry.path());
  for (const auto& [name, bytes] : f.files)
    if (!f.inputs.contains(name)) write_file(folder / name, bytes);
}

inline FinishedRun finish(const GalleryRun& run, const fs::path& scratch) {
  FinishedRun f;
  f.run = run;
  f.name = run.main_input.substr(0, run.main_input.size() - 4);
  const fs::path folder = scratch / ("finished_" + f.name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const fuzz::File& file : gallery_entry_files(run.entry)) {
    write_file(folder / file.name, file.bytes);
    f.inputs.insert(file.name);
  }
  QueltaProcess first(folder, {"-b", run.main_input});
  EXPECT_EQ(first.wait(kRunSeconds).exit_status, 0) << run.main_input;
  f.files = run_folder_files(folder);
  f.status = log_status_lines(f.files["quelta.log"]);
  const fs::path counted = scratch / ("counted_" + f.name);
  write_folder(counted, f.files);
  QueltaProcess count(counted, {"-b", run.main_input}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", 0,
                      with_failing_allocations({"ALLOCATION_COUNT=" + (counted / ".count").string(),
                                                "ALLOCATION_CALLS=" + (counted / ".calls").string()}));
  EXPECT_EQ(count.wait(kRunSeconds).exit_status, 0) << run.main_input;
  f.allocations = std::atol(file_text(counted / ".count").c_str());
  f.calls = file_calls(counted / ".calls");
  fs::remove_all(counted);
  return f;
}

// The status block that ends the result interface file, of these status lines.
inline std::string status_block(const std::vector<std::string>& status) {
  std::string block = " QUELTA EXECUTION STATUS\n";
  const std::string count = std::to_string(status.size());
  block += std::string(12 - std::min<size_t>(count.size(), 12), ' ') + count + "\n";
  for (const std::string& line : status) block += line + "\n";
  return block;
}

// The files of a folder for a comparison across runs: without the message logs, each without
// its lines of dates, times and the build.
inline FolderSnapshot comparable(FolderSnapshot files) {
  std::erase_if(files, [](const auto& f) { return f.first.starts_with("QUELTA.MLG"); });
  for (auto& [name, bytes] : files) bytes = without_dates(bytes);
  return files;
}

// What is wrong with the end of a run made in a copy of the finished run's folder ("" when
// nothing): a run whose allocation was refused ends with exit status 0 or 1, never by a signal
// or past its bound, and leaves no draft or backup. With 0, it took the refusal its own smaller
// way: every file as the finished run left it, but for dates. With 1, either it ended before it
// had a record (a line on standard error that says so) and left the folder as it was, or its
// record is whole: the log ends with its status summary, whose last line is an error, and the
// result interface file with the same lines, one line on standard error, and the log names the
// memory; a run that says it ended before its analyses left every earlier result as it was.
inline std::string refusal_verdict(const FinishedRun& f, const FinishedProcess& done, const fs::path& folder) {
  if (done.timed_out) return "no end within its bound";
  if (done.exit_status != 0 && done.exit_status != 1)
    return done.exit_status == -1 ? "ended by a signal" : "exit status " + std::to_string(done.exit_status);
  if (const std::vector<std::string> hidden = hidden_names(folder); !hidden.empty())
    return "left " + hidden.front() + (hidden.size() > 1 ? " and more hidden names" : "");
  const std::string errors = file_text(folder / ".errors");
  const FolderSnapshot now = run_folder_files(folder);
  if (done.exit_status == 0) {
    if (comparable(now) != comparable(f.files)) {
      for (const std::string& name : changed_files(comparable(f.files), comparable(now)))
        return "ended with 0 but " + name + " is not the finished run's";
    }
    return "";
  }
  if (std::count(errors.begin(), errors.end(), '\n') != 1 || !errors.ends_with("\n"))
    return "not one line on standard error: " + errors;
  if (errors.ends_with(kFolderAsItWas)) {
    if (const std::set<std::string> changed = changed_files(f.files, now); !changed.empty())
      return "said it left the folder as it was, but changed " + *changed.begin() + ": " + errors;
    return "";
  }
  const std::string log = file_text(folder / "quelta.log");
  const std::vector<std::string> status = log_status_lines(log);
  if (status.empty() || !status.back().starts_with("ERROR   :"))
    return "the log does not end with an error status line: " + errors;
  const std::string interface = file_text(folder / "Quelta_result_interface.txt");
  if (!interface.ends_with(status_block(status)))
    return "the result interface does not end with the log's status lines";
  std::string lower = log;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.find("memory") == std::string::npos && lower.find("allocation") == std::string::npos)
    return "the log does not name the memory: " + status.back();
  if (log.find(kEndedBeforeAnalysesLog) != std::string::npos) {
    FolderSnapshot earlier = f.files, left = now;
    for (FolderSnapshot* files : {&earlier, &left})
      std::erase_if(*files, [&](const auto& file) {
        return f.inputs.contains(file.first) || kRunRecordFiles.contains(file.first) ||
               file.first == "Quelta_Manager_result_interface.txt";
      });
    if (const std::set<std::string> changed = changed_files(earlier, left); !changed.empty())
      return "ended before its analyses but changed " + *changed.begin();
  }
  return "";
}

}  // namespace memory_test
