#pragma once
// For the benchmarks that run the built program ("quelta -b") in a folder, against the
// program at an earlier commit (the peer): whether a run ended normally, the files it wrote
// as fingerprints, a run checked by both, and medians with their spread.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "file_text.hpp"
#include "quelta_process.hpp"

// Whether the log's execution status holds no ERROR line.
inline bool ended_normally(const std::filesystem::path& folder) {
  const std::vector<std::string> lines = file_lines(folder / "quelta.log");
  const auto status = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("Quelta execution status") != std::string::npos;
  });
  return status != lines.end() && std::none_of(status, lines.end(), [](const std::string& line) {
           return line.find_first_not_of(' ') != std::string::npos &&
                  line.compare(line.find_first_not_of(' '), 6, "ERROR ") == 0;
         });
}

// The files a run wrote, each as a fingerprint of its bytes (listings, logs and text files
// such as the result interface and the traces without their lines of dates, times and the
// program's build, which differ between ours and the peer). Left out: the inputs, the message
// log (the session's access time) and the screen output of the process.
using Fingerprints = std::map<std::string, size_t>;

inline size_t fingerprint(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  const bool listing = name.ends_with(".log") || name.ends_with(".lis") || name.ends_with(".txt");
  const std::string text = file_text(file);
  return std::hash<std::string>{}(listing ? without_dates(text) : text);
}

inline Fingerprints outputs(const std::filesystem::path& folder, const std::set<std::string>& inputs) {
  Fingerprints files;
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || inputs.contains(name) || name.starts_with(".") ||
        name.starts_with("QUELTA.MLG"))
      continue;
    files[name] = fingerprint(e.path());
  }
  return files;
}

// The names of the files in a folder (its inputs, before a run).
inline std::set<std::string> file_names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(folder))
    names.insert(e.path().filename().string());
  return names;
}

// Runs the program on the main input in the folder, killed past the limit; the finished run,
// or nothing (with a message) when it does not end normally or writes other files than the
// reference (set by the first run when empty).
inline std::optional<FinishedProcess> checked_run(const std::filesystem::path& folder,
                                                  const std::string& program, const std::string& input,
                                                  const std::set<std::string>& inputs,
                                                  Fingerprints& reference, double limit_seconds) {
  QueltaProcess process(folder, {"-b", input}, ProcessInput::Empty, program);
  const FinishedProcess done = process.wait(limit_seconds);
  if (done.exit_status != 0 || !ended_normally(folder)) {
    std::printf("CHECK FAILED: %s in %s: exit status %d%s\n", program.c_str(), folder.c_str(),
                done.exit_status, done.exit_status == 0 ? ", an error in quelta.log" : "");
    return std::nullopt;
  }
  const Fingerprints files = outputs(folder, inputs);
  if (reference.empty()) {
    reference = files;
  } else if (files != reference) {
    std::printf("CHECK FAILED: %s in %s wrote other files than its first run\n", program.c_str(),
                folder.c_str());
    return std::nullopt;
  }
  return done;
}

// Says whether ours and the peer wrote the same files (dates, times and builds aside); a
// difference is no failure, the outputs may have changed on purpose since the peer.
inline void print_same_files(const Fingerprints& ours, const Fingerprints& peer) {
  if (ours == peer) {
    std::printf("  ours and the peer wrote the same files (dates, times and builds aside)\n");
    return;
  }
  size_t differing = 0;
  std::string first;
  for (const auto& [name, print] : peer)
    if (!ours.contains(name) || ours.at(name) != print) {
      if (differing++ == 0) first = name;
    }
  std::printf("  ours and the peer wrote %zu files otherwise (changes of the outputs since the peer?)%s%s\n",
              differing, first.empty() ? "" : ", the first ", first.c_str());
}

// Whether the files hold the utilisation export (util_<condition>.key and .ts) of each of
// the extreme analysis's conditions; false (with a message unless quiet) at the first
// missing.
inline bool every_utilisation_exported(const Fingerprints& files, const std::vector<std::string>& conditions,
                                       bool quiet) {
  for (const std::string& condition : conditions)
    for (const char* ending : {".key", ".ts"})
      if (!files.contains("util_" + condition + ending)) {
        if (!quiet) std::printf("CHECK FAILED: no utilisation export util_%s%s\n", condition.c_str(), ending);
        return false;
      }
  return true;
}

// The arguments of such a benchmark: [--self-check] [--peer <program>] [--runs <n>].
struct PeerArguments {
  bool self_check = false;
  std::string peer;  // empty: no peer
  int runs = 0;
};

// The arguments, runs `default_runs` unless given; nothing (after the usage line of the
// program `name`) when they are others.
inline std::optional<PeerArguments> peer_arguments(int argc, char** argv, const char* name,
                                                   int default_runs) {
  PeerArguments a;
  a.runs = default_runs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--self-check") {
      a.self_check = true;
    } else if (arg == "--peer" && i + 1 < argc) {
      a.peer = argv[++i];
    } else if (arg == "--runs" && i + 1 < argc) {
      a.runs = std::max(1, std::atoi(argv[++i]));
    } else {
      std::printf("usage: %s [--self-check] [--peer <program>] [--runs <n>]\n", name);
      return std::nullopt;
    }
  }
  return a;
}

// "median (fastest-slowest)"-style figures.
template <class T>
T median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[(v.size() - 1) / 2];
}
template <class T>
std::string spread(const std::vector<T>& v, const char* format) {
  char text[120];
  const auto [low, high] = std::minmax_element(v.begin(), v.end());
  std::snprintf(text, sizeof text, format, median(v), *low, *high);
  return text;
}
