#pragma once
// The gallery's riser fatigue (riser_fatigue.inp) over one sea state, split as a user splits
// a long-term analysis: a task that analyses the state in a folder of its own and leaves its
// damage, distribution and trace files, and a combining run in another folder that reads them
// back ("READ SHORT TERM FATIGUE DAMAGE" before the state in its conditions file). Each run is
// made from a set of data files (name and text) that a test may change; the task's folder
// holds the state's series too, the combining run's the task's three files instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "file_text.hpp"
#include "gallery_files.hpp"
#include "quelta_program.hpp"
#include "scratch_folder.hpp"

namespace split_fatigue {

namespace fs = std::filesystem;

using DataFiles = std::map<std::string, std::string>;  // name: text

inline constexpr const char* kState = "hs5_tp12";
inline constexpr const char* kMainInput = "riser_fatigue.inp";
inline constexpr const char* kConditionsFile = "riser_conditions.inp";
// The state analysed, with its probability; the combining run reads it back.
inline const std::string kConditions =
    "SHORT TERM CONDITIONS\n1.0\nhs5_tp12\nEND SHORT TERM CONDITIONS\nEND\n";
inline constexpr const char* kRead = "READ SHORT TERM FATIGUE DAMAGE\n";

// The condition's files that a task leaves and the combining run reads.
inline std::vector<std::string> condition_files() {
  return {std::string(kState) + ".sfd", std::string(kState) + "_cycles.dis", std::string(kState) + "_trace.txt"};
}

// A generated series file of the riser's entry (the generator runs once in a process).
inline std::string series_file(const std::string& name) {
  for (const fuzz::File& f : gallery_entry_files(gallery_folder() / "flexible_pipe"))
    if (f.name == name) return f.bytes;
  throw std::runtime_error("no file " + name + " in the riser's entry");
}

// The data of a task: the main input, the cross section, the fatigue data, the SN library, and
// the conditions file of the state alone.
inline DataFiles riser_data() {
  DataFiles files;
  for (const char* name : {kMainInput, "flexible_pipe.csd", "riser_fatigue.fat", "riser_sn_curves.lib"})
    files[name] = file_text(gallery_folder() / "flexible_pipe" / name);
  files[kConditionsFile] = kConditions;
  return files;
}

// The data with one text of a file replaced (a test failure where it lacks it).
inline DataFiles with(DataFiles data, const std::string& file, const std::string& from, const std::string& to) {
  std::string& text = data.at(file);
  const size_t at = text.find(from);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no \"" << from << "\" in " << file;
    return data;
  }
  text.replace(at, from.size(), to);
  return data;
}

inline void write_files(const fs::path& folder, const DataFiles& files) {
  fs::create_directories(folder);
  for (const auto& [name, text] : files) write_file(folder / name, text);
}

// A task in the folder: the data and the state's series; its run.
inline QueltaRun run_task(const fs::path& folder, const DataFiles& data) {
  write_files(folder, data);
  for (const char* ending : {".key", ".ts"})
    write_file(folder / (std::string(kState) + ending), series_file(std::string(kState) + ending));
  return run_quelta(folder, {"-b", kMainInput});
}

// Whether the task in the folder left the condition's damage.
inline bool left_damage(const fs::path& task) { return fs::exists(task / (std::string(kState) + ".sfd")); }

// A combining run in the folder: the data, its conditions file reading the state back, and the
// three files of the state that the task in the task folder left (those it left); its run.
inline QueltaRun run_combining(const fs::path& folder, DataFiles data, const fs::path& task) {
  data[kConditionsFile] = kRead + data[kConditionsFile];
  write_files(folder, data);
  for (const std::string& name : condition_files())
    if (fs::exists(task / name)) fs::copy_file(task / name, folder / name, fs::copy_options::overwrite_existing);
  return run_quelta(folder, {"-b", kMainInput});
}

// A folder `name` holding the finished combining run of the riser's unchanged data over their
// unchanged task: task/ and finished/. For a suite that copies it for each case; the caller
// owns it.
inline ScratchFolder* finished_combination(const std::string& name) {
  auto* folder = new ScratchFolder(name);
  const fs::path task = folder->path() / "task";
  EXPECT_EQ(run_task(task, riser_data()).exit_status, 0);
  const QueltaRun combined = run_combining(folder->path() / "finished", riser_data(), task);
  EXPECT_EQ(combined.exit_status, 0) << combined.errors;
  return folder;
}

// The long-term results of a run in the folder, each as its text (dates aside for the listing
// and the result interface); a file the run did not write is empty.
inline std::map<std::string, std::string> long_term_results(const fs::path& folder) {
  std::map<std::string, std::string> results;
  for (const char* name : {"fatigue_analysis_results.lis", "Quelta_result_interface.txt"})
    results[name] = without_dates(file_text(folder / name));
  for (const char* name : {"accumulated_fatigue_damage.sfd", "accumulated_distributions.dis", "fatigue_histograms.plo"})
    results[name] = file_text(folder / name);
  return results;
}

// Each result of a run against the other's, naming a file that differs and where.
inline void expect_same_results(const std::map<std::string, std::string>& results,
                                const std::map<std::string, std::string>& others) {
  for (const auto& [name, text] : results) {
    const std::string& other = others.at(name);
    if (text == other) continue;
    size_t at = 0;
    while (at < text.size() && at < other.size() && text[at] == other[at]) ++at;
    const size_t line_start = text.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = line_start == std::string::npos ? 0 : line_start + 1;
    ADD_FAILURE() << name << " differs from byte " << at << " of " << text.size() << " (" << other.size()
                  << "):\n  " << text.substr(from, 160) << "\n  " << other.substr(from, 160);
  }
}

// Whether the log refuses the state before the analyses, naming it and a quantity of its
// trace (a value that differs, a line missing, a file not the trace's), or the analysis time
// window that the state's analysis took (the combining run's named at its line of the data).
inline bool refused_naming_state_and_quantity(const std::string& log) {
  static const std::regex quantity(
      R"((Line \d+ of the trace|The trace has no line of): (main input|fatigue data|SN curve|conditions|cross section|damage file|cycle distribution file)[^\n]*)"
      R"(|Line \d+ of the trace: the condition's analysis (took|was given)[^\n]*)");
  return log.find("** Error in routine FATIGUE_ANALYSIS **") != std::string::npos &&
         log.find("Condition.....: " + std::string(kState)) != std::string::npos &&
         std::regex_search(log, quantity) &&
         log.find("ERROR   :   Read short-term fatigue damage files") != std::string::npos;
}

}  // namespace split_fatigue
