#pragma once
// What the tests of refused allocations share (tests/e2e/memory): a gallery run finished once in
// a folder of its own (each case runs in a copy of it) with its allocations counted, the
// environment that preloads failing_allocations (FAILING_ALLOCATIONS, the library's path), and
// the verdict on how a run whose allocation was refused ended.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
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
#include "sanitizer_build.hpp"
#include "scratch_folder.hpp"

namespace memory_test {

namespace fs = std::filesystem;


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

// How an allocation is refused: once, counted from the program's main (a refusal that passes);
// once or lasting, counted from the program's start (its static initialisers); lasting,
// counted from main (every allocation from the chosen one on refused until a block of 512 KiB
// or more is freed, as memory that is used up stays used up until something large goes back).
enum class RefusalKind { Once, FromTheStart, LastingFromTheStart, Lasting };

inline const char* kind_name(RefusalKind kind) {
  switch (kind) {
    case RefusalKind::Once: return "refused once";
    case RefusalKind::FromTheStart: return "refused once, counted from the start";
    case RefusalKind::LastingFromTheStart: return "refused for as long as nothing large is freed, counted from the start";
    case RefusalKind::Lasting: return "refused for as long as nothing large is freed";
  }
  return "";
}

// The settings of failing_allocations that refuse allocation n in that kind, its trace to the
// file `trace`.
inline std::vector<std::string> refusal_settings(RefusalKind kind, long n, const fs::path& trace) {
  std::vector<std::string> settings = {"FAILING_ALLOCATION=" + std::to_string(n),
                                       "FAILING_ALLOCATION_TRACE=" + trace.string()};
  if (kind == RefusalKind::FromTheStart || kind == RefusalKind::LastingFromTheStart)
    settings.push_back("FAILING_ALLOCATION_FROM=start");
  if (kind == RefusalKind::Lasting || kind == RefusalKind::LastingFromTheStart)
    settings.push_back("FAILING_ALLOCATION_LASTING=1");
  return settings;
}

// The files of a folder for a comparison across runs: without the message logs, each without
// its lines of dates, times and the build.
inline FolderSnapshot comparable(FolderSnapshot files) {
  std::erase_if(files, [](const auto& f) { return f.first.starts_with("QUELTA.MLG"); });
  for (auto& [name, bytes] : files) bytes = without_dates(bytes);
  return files;
}

// A file's identity: its device and inode (none for a name that holds no file).
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity file_identity(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  return {st.st_dev, st.st_ino};
}

// A gallery run finished once in a folder of its own: its files, inputs among them, its line
// on standard error (none, or the warning's), the status lines of its log, and its
// allocations, counted in a run in a copy of the folder, from main and before it, with the
// calls on files of that run.
struct FinishedRun {
  GalleryRun run;
  std::string name;  // the main input's name without ".inp"
  FolderSnapshot files;
  std::set<std::string> inputs;
  std::string errors;
  std::vector<std::string> status;
  long allocations = 0;  // from main
  long before_main = 0;  // from the start to main
  std::vector<FileCall> calls;
  // The folder that holds the finished run's files, which the folders of its cases link to, and
  // the identity of each of its files.
  fs::path pristine;
  std::map<std::string, FileIdentity> identities;
  FolderSnapshot comparable;  // its files as comparable() gives them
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

// Makes the folder hold the finished run's files, each a second name (a hard link) of the
// finished folder's: no byte is written, and a run leaves them as they are (it never writes a
// file it reads, and gives a new file to the name of an output that has other names), so that
// a file that still is the finished folder's is known to be unchanged without a read.
inline void link_folder(const fs::path& folder, const FinishedRun& f) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, bytes] : f.files) fs::create_hard_link(f.pristine / name, folder / name);
}

// The allocations of the program's run in the folder (a copy of the finished one, left as it
// was), counted from main or from the start, with the calls on files when `calls` is given.
inline long counted_allocations(const FinishedRun& f, const fs::path& folder, bool from_start,
                                std::vector<FileCall>* calls = nullptr) {
  link_folder(folder, f);
  std::vector<std::string> settings = {"ALLOCATION_COUNT=" + (folder / ".count").string()};
  if (calls != nullptr) settings.push_back("ALLOCATION_CALLS=" + (folder / ".calls").string());
  if (from_start) settings.push_back("FAILING_ALLOCATION_FROM=start");
  QueltaProcess count(folder, {"-b", f.run.main_input}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", 0,
                      with_failing_allocations(settings));
  EXPECT_EQ(count.wait(kRunSeconds).exit_status, 0) << f.run.main_input;
  if (calls != nullptr) *calls = file_calls(folder / ".calls");
  return std::atol(file_text(folder / ".count").c_str());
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
  f.errors = file_text(folder / ".errors");
  f.status = log_status_lines(f.files["quelta.log"]);
  f.pristine = folder;
  for (const auto& [name, bytes] : f.files) f.identities[name] = file_identity(folder / name);
  f.comparable = comparable(f.files);
  const fs::path counted = scratch / ("counted_" + f.name);
  f.allocations = counted_allocations(f, counted, false, &f.calls);
  f.before_main = counted_allocations(f, counted, true) - f.allocations;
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

inline std::string lower_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

inline bool names_the_memory(const std::string& text) {
  const std::string lower = lower_case(text);
  return lower.find("memory") != std::string::npos || lower.find("allocation") != std::string::npos;
}

inline size_t occurrences_of(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The record's files, which a run that ends in an error writes its own way, and the plot file
// and manager interface file, whose blocks of the steps that ran stand whole in them.
inline bool written_its_own_way(const std::string& name) {
  return kRunRecordFiles.contains(name) || name == "quelta.plo" || name == "Quelta_Manager_result_interface.txt";
}

// What is wrong with the status lines of a run that ended in an error, against the finished
// run's: its lines but the last (an error) are those of the steps that ran. A run whose analyses
// had begun has the finished run's lines from its first on; one that ended before them has, of
// the finished run's lines, those of the reads that passed (the main input's and the model's,
// then those of a read phase that failed, in the order of its reads, with the reads that no
// step of their own makes), each once. A run that got past its start and the read of its main
// input keeps the line of that read.
inline std::string status_fault(const std::vector<std::string>& status, const std::vector<std::string>& finished,
                                bool ended_before_analyses) {
  if (status.empty() || !status.back().starts_with("ERROR   :")) return "the log does not end with an error status line";
  const std::vector<std::string> ran(status.begin(), status.end() - 1);
  for (size_t k = 0; k < ran.size(); ++k) {
    const std::string& line = ran[k];
    const bool finished_line = std::find(finished.begin(), finished.end(), line) != finished.end();
    if (!ended_before_analyses && (k >= finished.size() || line != finished[k]))
      return "the status line \"" + line + "\" is not the finished run's line of that step";
    if (ended_before_analyses && (line.starts_with("ERROR") || (!finished_line && line.find(":   Read ") == std::string::npos) ||
                                  std::find(ran.begin(), ran.begin() + static_cast<std::ptrdiff_t>(k), line) !=
                                      ran.begin() + static_cast<std::ptrdiff_t>(k)))
      return "the status line \"" + line + "\" is not that of a read that passed";
  }
  const std::string& last = status.back();
  const bool at_the_start = last.find("Read main input file") != std::string::npos ||
                            last.find("the start of the run") != std::string::npos ||
                            last.find("the read of the main input file") != std::string::npos;
  if (!at_the_start && !finished.empty() && (ran.empty() || ran.front() != finished.front()))
    return "the status lines of the steps that ran are lost before " + last;
  return "";
}

// The files of a folder after a case run in it (as run_folder_files takes them): their names,
// and the bytes of those that are no longer the finished folder's files.
struct FolderAfter {
  std::set<std::string> names;
  FolderSnapshot changed;
};

inline FolderAfter folder_after(const fs::path& folder, const FinishedRun& f) {
  FolderAfter after;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".") || name == "quelta.lock" || !entry.is_regular_file()) continue;
    after.names.insert(name);
    const auto kept = f.identities.find(name);
    if (kept == f.identities.end() || kept->second != file_identity(entry.path()))
      after.changed[name] = file_text(entry.path());
  }
  return after;
}

// The first of the names that `keep` keeps whose file differs between the finished run and the
// folder after the case (given by `differs`, for a file the case changed), or that stands on one
// side only; "" when none.
template <class Keep, class Differs>
std::string first_difference(const FinishedRun& f, const FolderAfter& after, Keep keep, Differs differs) {
  for (const auto& [name, bytes] : f.files)
    if (keep(name) && !after.names.contains(name)) return name;
  for (const std::string& name : after.names) {
    if (!keep(name)) continue;
    if (!f.files.contains(name)) return name;
    if (const auto changed = after.changed.find(name); changed != after.changed.end() && differs(name, changed->second))
      return name;
  }
  return "";
}

// What is wrong with the end of a run made in a copy of the finished run's folder ("" when
// nothing): a run whose allocation was refused ends with exit status 0 or 1, never by a signal
// or past its bound, and leaves no draft or backup.
// With 0, it took the refusal its own smaller way: every file as the finished run left it, but
// for dates, and standard error as the finished run's (or, the refusal of that line itself, the
// line that the end of the run had no memory).
// With 1, one line on standard error that names the memory, and either the run ended before it
// had a record (the line says it left the folder as it was, and every file is as it was), or
// its record is whole: one status summary in the log and in the result interface file, whose
// status lines are those of the steps that ran and an error, the log naming the memory. A run
// that says it ended before its analyses left every earlier result as it was; one whose
// analyses had begun left every other file as the finished run's, or without the outputs of the
// steps it did not finish, or, a file that ends with the error of the analysis that failed,
// naming the memory: never a file cut short without a word, nor one the finished run has not.
inline std::string refusal_verdict(const FinishedRun& f, const FinishedProcess& done, const fs::path& folder) {
  if (done.timed_out) return "no end within its bound";
  if (done.exit_status != 0 && done.exit_status != 1)
    return done.exit_status == -1 ? "ended by a signal" : "exit status " + std::to_string(done.exit_status);
  if (const std::vector<std::string> hidden = hidden_names(folder); !hidden.empty())
    return "left " + hidden.front() + (hidden.size() > 1 ? " and more hidden names" : "");
  const std::string errors = file_text(folder / ".errors");
  const FolderAfter after = folder_after(folder, f);
  // The bytes first: most files (all but those with dates) are the finished run's byte for byte.
  const auto not_the_finished_runs = [&](const std::string& name, const std::string& bytes) {
    return bytes != f.files.at(name) && without_dates(bytes) != f.comparable.at(name);
  };
  if (done.exit_status == 0) {
    const std::string differs = first_difference(
        f, after, [](const std::string& name) { return !name.starts_with("QUELTA.MLG"); }, not_the_finished_runs);
    if (!differs.empty()) return "ended with 0 but " + differs + " is not the finished run's";
    if (errors != f.errors && errors != "quelta: not enough memory for the end of the run, see quelta.log\n")
      return "ended with 0 but standard error is not the finished run's: " + errors;
    return "";
  }
  if (std::count(errors.begin(), errors.end(), '\n') != 1 || !errors.ends_with("\n"))
    return "not one line on standard error: " + errors;
  if (!names_the_memory(errors)) return "standard error does not name the memory: " + errors;
  const auto as_it_was = [&](const std::string& name, const std::string& bytes) { return bytes != f.files.at(name); };
  if (errors.ends_with(kFolderAsItWas)) {
    const std::string differs = first_difference(f, after, [](const std::string&) { return true; }, as_it_was);
    if (!differs.empty()) return "said it left the folder as it was, but changed " + differs + ": " + errors;
    return "";
  }
  const std::string log = file_text(folder / "quelta.log");
  const std::string interface = file_text(folder / "Quelta_result_interface.txt");
  if (occurrences_of(log, "Quelta execution status :") != 1 || occurrences_of(interface, "QUELTA EXECUTION STATUS") != 1)
    return "not one status summary in the log and the result interface: " + errors;
  const std::vector<std::string> status = log_status_lines(log);
  const bool ended_before_analyses = log.find(kEndedBeforeAnalysesLog) != std::string::npos;
  if (const std::string fault = status_fault(status, f.status, ended_before_analyses); !fault.empty())
    return fault + ": " + errors;
  if (!interface.ends_with(status_block(status))) return "the result interface does not end with the log's status lines";
  if (!names_the_memory(log)) return "the log does not name the memory: " + status.back();
  if (ended_before_analyses) {
    const std::string differs = first_difference(
        f, after,
        [&](const std::string& name) {
          return !f.inputs.contains(name) && !kRunRecordFiles.contains(name) &&
                 name != "Quelta_Manager_result_interface.txt";
        },
        as_it_was);
    if (!differs.empty()) return "ended before its analyses but changed " + differs;
    return "";
  }
  for (const std::string& name : after.names) {
    if (f.inputs.contains(name) || written_its_own_way(name)) continue;
    if (!f.files.contains(name)) return "left " + name + ", which the finished run has not";
    const auto changed = after.changed.find(name);
    if (changed == after.changed.end() || changed->second == f.files.at(name)) continue;
    const std::string bytes = without_dates(changed->second);
    const std::string& finished = f.comparable.at(name);
    if (bytes == finished) continue;
    if (finished.starts_with(bytes)) return name + " is cut short without a word";
    if (!names_the_memory(bytes)) return name + " is not the finished run's, and does not name the memory";
  }
  return "";
}

}  // namespace memory_test
