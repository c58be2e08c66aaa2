// Two extreme analysis runs of the program ("quelta -b") against the peer (the program at
// commit 7fd5bdf), each run a process of its own:
// - long composite pipe: the gallery's composite-pipe extreme analysis
//   (examples/composite_pipe/composite_pipe_extreme.inp: the plies of the composite riser
//   checked at two locations over two sea states) with sea states of 60,001 steps (500
//   minutes at 0.5 s) instead of 1201: the peak resident memory, page faults and processor
//   time of each run, ours and the peer alternately, --runs times each (default 3).
//   Goal, checked with a peer: ours' peak resident memory at most 1.1 of the peer's (the
//   medians), the memory the program holds.
// - many seas: the gallery's extreme analysis of the riser's hang-off
//   (examples/extreme_analysis/riser_extreme.inp: each sea's utilisation against the capacity
//   curve, its statistical extreme and its exported utilisation series) over 400 sea states
//   of 2 minutes at 0.25 s (481 steps): the instructions of a run (callgrind, where valgrind
//   is installed: the same count for the same program and input on any machine), its system
//   calls (strace -f -c, where strace is installed) and its processor time (alternate runs,
//   --runs each). Goal, checked with a peer and valgrind: ours' instructions at most 1.02 of
//   the peer's.
// Times are printed, never checked: the host decides them.
// Checks: every run ends normally (exit status 0, no ERROR in the log's execution status)
// and writes the same files as the first run of its program (dates and times aside); the
// many-seas run exports the utilisation of every sea. The report says whether ours and the
// peer wrote the same files (a difference is no failure: the outputs may change on purpose
// after the peer). A failed check prints "CHECK FAILED" and the program exits 1. Its folders
// are removed at the end.
//
// --self-check runs both on small sizes (2001 steps; 10 seas) without the peer, the count of
// instructions included where valgrind is installed (outside the sanitizers' build), then
// shows that the checks refuse a missing export and figures beyond the goals (make test runs
// it).
//
// Usage: bench_extreme_runs [--self-check] [--peer <program>] [--runs <n>]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../instruction_counts.hpp"
#include "../program_runs.hpp"
#include "file_text.hpp"
#include "quelta_process.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kPeakGoal = 1.1;
constexpr double kInstructionGoal = 1.02;
constexpr double kRunLimitSeconds = 3600.0;
const fs::path kExamples = fs::path(QUELTA_SOURCE_DIR) / "examples";
const fs::path kWork = "bench_extreme_runs";
const std::string kOurs = QUELTA_BINARY_DIR "/quelta";
const std::string kGenerator = QUELTA_BINARY_DIR "/global_response_series";


// A run's folder: the files of the example's folder, the description of its series
// (global_response_series.txt) and the series the generator writes from it. False (with a
// message) when the generator fails.
bool prepare(const fs::path& folder, const char* example, const std::string& description) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const fs::directory_entry& e : fs::directory_iterator(kExamples / example))
    if (e.is_regular_file()) fs::copy_file(e.path(), folder / e.path().filename());
  write_file(folder / "global_response_series.txt", description);
  const std::string command = "'" + kGenerator + "' '" + (folder / "global_response_series.txt").string() +
                              "' '" + folder.string() + "' >/dev/null";
  if (std::system(command.c_str()) != 0) {
    std::printf("CHECK FAILED: the series generator failed for %s\n", folder.c_str());
    return false;
  }
  return true;
}

// The composite pipe's series description with every series `steps` long.
std::string composite_description(int steps) {
  std::string kept;
  for (const std::string& line : file_lines(kExamples / "composite_pipe" / "global_response_series.txt")) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() < 5 || words[0] != "SERIES") {
      kept += line + "\n";
      continue;
    }
    words[4] = std::to_string(steps);
    for (const std::string& w : words) kept += w + " ";
    kept += "\n";
  }
  return kept;
}

// n sea states of 481 steps of 0.25 s, their tension, curvature and period varying from sea
// to sea.
std::string seas_description(int n) {
  std::string text;
  for (int k = 1; k <= n; ++k) {
    char line[160];
    std::snprintf(line, sizeof line, "sea_%d %d 481 0.25 %.1f %.1f %.4f %.1f\n", k, 1000 + 7 * k,
                  800.0 + 50.0 * (k % 7), 60.0 + 10.0 * (k % 5), 0.015 + 0.005 * (k % 8),
                  7.0 + (k % 6));
    text += line;
  }
  return text;
}

// The example's extreme data with the conditions sea_1 ... sea_n; false without the block.
bool write_seas_data(const fs::path& folder, int n) {
  std::string data = file_text(folder / "extreme.dat");
  const std::string head = "EXTREME CONDITIONS\n", tail = "END EXTREME CONDITIONS\n";
  const size_t from = data.find(head), to = data.find(tail);
  if (from == std::string::npos || to == std::string::npos || to < from) {
    std::printf("CHECK FAILED: %s has no block of extreme conditions\n", (folder / "extreme.dat").c_str());
    return false;
  }
  std::string names;
  for (int k = 1; k <= n; ++k) names += "sea_" + std::to_string(k) + "\n";
  data.replace(from + head.size(), to - from - head.size(), names);
  write_file(folder / "extreme.dat", data);
  return true;
}

struct Figures {
  std::vector<double> seconds;  // processor time (user and system)
  std::vector<long> peak_kib, faults;
};

// Runs the program on the main input in the folder (see checked_run); false when a check
// fails.
bool run(const fs::path& folder, const std::string& program, const char* input,
         const std::set<std::string>& inputs, Fingerprints& reference, Figures& figures) {
  const std::optional<FinishedProcess> done =
      checked_run(folder, program, input, inputs, reference, kRunLimitSeconds);
  if (!done) return false;
  figures.seconds.push_back(done->processor_seconds);
  figures.peak_kib.push_back(done->peak_memory_kib);
  figures.faults.push_back(done->minor_faults);
  return true;
}

// Instructions of the program's run by callgrind; -1 when it fails.
long long instructions(const fs::path& folder, const std::string& valgrind, const std::string& program,
                       const char* input) {
  return run_instructions(folder, valgrind, program, input, fs::absolute(kWork / "callgrind.out"), ended_normally,
                          kRunLimitSeconds);
}

// System calls of the program's run, its child processes included, by strace; -1 when it fails.
long system_calls(const fs::path& folder, const std::string& strace, const std::string& program,
                  const char* input) {
  const fs::path out = fs::absolute(kWork / "strace.txt");
  const std::string text = tool_report(folder, strace, {"-f", "-c", "-o", out.string(), program, "-b", input}, out,
                                       ended_normally, kRunLimitSeconds);
  // The summary's last line: "100.00 <seconds> <usecs/call> <calls> [<errors>] total".
  for (const std::string& line : text_lines(text)) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() >= 5 && words.back() == "total") return std::atol(words[3].c_str());
  }
  if (!text.empty()) std::printf("CHECK FAILED: no total in strace's report %s\n", out.c_str());
  return -1;
}

bool peak_within_goal(double ours, double peer, bool quiet) {
  if (ours <= kPeakGoal * peer) return true;
  if (!quiet)
    std::printf("CHECK FAILED: peak resident memory %.1f MB, %.3f of the peer's %.1f MB (goal: at "
                "most %.1f)\n",
                ours / 1024.0, ours / peer, peer / 1024.0, kPeakGoal);
  return false;
}

bool instructions_within_goal(long long ours, long long peer, bool quiet) {
  return instruction_ratio_within("many seas", ours, peer, kInstructionGoal, quiet);
}

// Whether the files hold the utilisation export of each of the n seas sea_1 ... sea_n.
bool every_sea_exported(const Fingerprints& files, int n, bool quiet) {
  std::vector<std::string> seas;
  for (int k = 1; k <= n; ++k) seas.push_back("sea_" + std::to_string(k));
  return every_utilisation_exported(files, seas, quiet);
}

std::string megabytes(const std::vector<long>& kib) {
  std::vector<double> mb;
  for (long k : kib) mb.push_back(static_cast<double>(k) / 1024.0);
  return spread(mb, "%.1f MB (%.1f-%.1f)");
}

// The long composite pipe: false when a check or the goal fails.
bool composite(int steps, int runs, const std::string& peer) {
  const fs::path folder = kWork / "composite_pipe";
  if (!prepare(folder, "composite_pipe", composite_description(steps))) return false;
  const std::set<std::string> inputs = file_names(folder);
  Figures ours, theirs;
  Fingerprints ours_files, peer_files;
  for (int k = 0; k < runs; ++k) {
    if (!run(folder, kOurs, "composite_pipe_extreme.inp", inputs, ours_files, ours)) return false;
    if (!peer.empty() && !run(folder, peer, "composite_pipe_extreme.inp", inputs, peer_files, theirs))
      return false;
  }
  std::printf("long composite pipe: two sea states of %d steps, medians of %d alternate runs (spread):\n",
              steps, runs);
  const auto print = [](const char* who, const Figures& f) {
    std::printf("  %s: peak resident memory %s, %s page faults, processor %s s\n", who,
                megabytes(f.peak_kib).c_str(), spread(f.faults, "%ld (%ld-%ld)").c_str(),
                spread(f.seconds, "%.2f (%.2f-%.2f)").c_str());
  };
  print("ours", ours);
  if (peer.empty()) return true;
  print("peer", theirs);
  print_same_files(ours_files, peer_files);
  const double a = static_cast<double>(median(ours.peak_kib)), b = static_cast<double>(median(theirs.peak_kib));
  std::printf("  peak resident memory, ours / peer: %.3f (goal: at most %.1f); processor time: %.3f\n",
              a / b, kPeakGoal, median(ours.seconds) / median(theirs.seconds));
  return peak_within_goal(a, b, false);
}

// The many seas: false when a check or the goal fails.
bool many_seas(int seas, int runs, const std::string& peer, bool self_check) {
  const fs::path folder = kWork / "many_seas";
  if (!prepare(folder, "extreme_analysis", seas_description(seas)) || !write_seas_data(folder, seas))
    return false;
  const std::set<std::string> inputs = file_names(folder);
  const char* input = "riser_extreme.inp";
  Figures ours, theirs;
  Fingerprints ours_files, peer_files;
  for (int k = 0; k < runs; ++k) {
    if (!run(folder, kOurs, input, inputs, ours_files, ours)) return false;
    if (k == 0 && !every_sea_exported(ours_files, seas, false)) return false;
    if (!peer.empty() && !run(folder, peer, input, inputs, peer_files, theirs)) return false;
  }
  std::printf("many seas: %d sea states of 481 steps\n", seas);
  if (!peer.empty()) print_same_files(ours_files, peer_files);
  bool ok = true;
  const std::string valgrind = instruction_counter();
  if (valgrind.empty()) {
    std::printf("  instructions not counted: %s\n", no_counter_reason());
  } else {
    const long long a = instructions(folder, valgrind, kOurs, input);
    const long long b = peer.empty() ? 0 : instructions(folder, valgrind, peer, input);
    if (a < 0 || b < 0) return false;
    std::printf("  instructions (callgrind): ours %lld", a);
    if (!peer.empty())
      std::printf(", peer %lld, ours / peer %.4f (goal: at most %.2f)", b,
                  static_cast<double>(a) / static_cast<double>(b), kInstructionGoal);
    std::printf("\n");
    ok = peer.empty() || instructions_within_goal(a, b, false);
  }
  const std::string strace = self_check ? "" : on_path("strace");
  if (!strace.empty()) {
    const long a = system_calls(folder, strace, kOurs, input);
    const long b = peer.empty() ? 0 : system_calls(folder, strace, peer, input);
    if (a < 0 || b < 0) return false;
    std::printf("  system calls (strace): ours %ld", a);
    if (!peer.empty()) std::printf(", peer %ld", b);
    std::printf("\n");
  }
  std::printf("  processor time, medians of %d alternate runs (spread): ours %s s", runs,
              spread(ours.seconds, "%.3f (%.3f-%.3f)").c_str());
  if (!peer.empty())
    std::printf(", peer %s s, ours / peer %.3f", spread(theirs.seconds, "%.3f (%.3f-%.3f)").c_str(),
                median(ours.seconds) / median(theirs.seconds));
  std::printf("\n");
  return ok;
}

int self_check() {
  bool ok = composite(2001, 1, "") && many_seas(10, 1, "", true);
  if (ok) {
    Fingerprints files = outputs(kWork / "many_seas", {});
    files.erase("util_sea_7.ts");
    if (every_sea_exported(files, 10, true)) {
      std::printf("CHECK FAILED: a missing utilisation export passed\n");
      ok = false;
    }
    if (peak_within_goal(1.101, 1.0, true) || instructions_within_goal(1021, 1000, true)) {
      std::printf("CHECK FAILED: figures beyond the goals passed\n");
      ok = false;
    }
  }
  fs::remove_all(kWork);
  std::printf(ok ? "extreme runs benchmark self-check passed\n" : "extreme runs benchmark self-check FAILED\n");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<PeerArguments> a = peer_arguments(argc, argv, "bench_extreme_runs", 3);
  if (!a) return 2;
  if (a->self_check) return self_check();
  if (a->peer.empty())
    std::printf("no peer program (bench/run.sh builds the program at 7fd5bdf, or QUELTA_PEER names "
                "one): the goals are not checked\n");
  bool ok = composite(60001, a->runs, a->peer);
  ok = many_seas(400, a->runs, a->peer, false) && ok;
  fs::remove_all(kWork);
  if (!ok) std::printf("extreme runs: CHECK FAILED\n");
  return ok ? 0 : 1;
}
