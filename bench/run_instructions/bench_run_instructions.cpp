// Runs of the program ("quelta -b") counted in instructions by callgrind (the same count for
// the same program and input on any machine), ours against two peers that bench/run.sh builds:
// the program at commit 474bc87 (its key files indexed whole, its E edits through the general
// steps, the helix fatigue's axi-symmetric records through a working file) and the program at
// commit 00d0917 (the last before the traces' check sums of the damage and distribution files,
// whose combining run read each distribution file a word at a call). Each run is a process of
// its own in a folder of its own:
// - time-series bending: the gallery's helix element bending time series
//   (examples/flexible_pipe/flexible_pipe_ts_bending.inp) over 120,000 steps of the series
//   generator (helix_bending_series 120000 7). Goal: ours at most 0.87 of 474bc87's.
// - many identifiers: the gallery's extreme analysis of the riser's hang-off
//   (examples/extreme_analysis/riser_extreme.inp) over 100 sea states of 481 steps of 0.25 s
//   whose key files hold 10,000 identifiers each: the time, ky, kz and te spread among the
//   series of other responses, which the analysis does not read (holes of a sparse file).
//   Six key layouts: identifiers of 6, 8, 10, 14, 22 and 40 characters ("r00001",
//   "response_00001", ...; lines one byte longer), since the key read costs by its lines and
//   its bytes. Goal: each at most 0.4 of 474bc87's.
// - filtered fatigue: the gallery's riser fatigue (examples/flexible_pipe/riser_fatigue.inp)
//   over one sea state of 10^6 steps of 0.5 s, one load case at one helix position, its stress
//   series low-pass filtered at 4 s before they are counted. Goal: at most 0.94 of 474bc87's.
// - the combining run: the gallery's riser fatigue (2 cases x 16 helix positions x 4
//   hot-spots, 50 classes) over 1,000 conditions of 201 steps, split as a user splits it: a
//   task that analyses them all (each program's own, not counted), then the run counted, in a
//   folder of its own, that takes every condition's damage, distributions and trace from the
//   task's files ("READ SHORT TERM FATIGUE DAMAGE"). Goal: at most 0.6 of 00d0917's.
// - the gallery: every run of examples/gallery.txt. Goal: each at most 1.01 of 474bc87's, and
//   riser_fatigue and riser_histogram_fatigue at most 1.005 of 00d0917's.
// Checks: every run ends normally (a run of DATA CHECK: no error in its log), and ours writes
// what its analysis must: a row of ts_bending_stress.dat per step; the utilisation export of
// every sea; a positive, finite damage of every result in the condition's damage file; in the
// combining run, every condition checked against its trace (no WARNING in the execution
// status) and the accumulated damage file of the task's run over the same conditions, byte for
// byte. The report says whether ours and a peer wrote the same files (dates and times aside; a
// difference is no failure, the outputs may change on purpose after the peer). Without
// valgrind (or in the sanitizers' build) the benchmark says so, checks the results alone and
// passes; without a peer it prints ours' counts alone.
//
// --self-check runs each on a small size without the peers (2,000 steps; 3 seas of 1,000
// identifiers of each length; 10^4 steps; 3 conditions combined; the gallery's first run), its
// count included where valgrind is, then shows that the checks refuse a table without its last
// row, a missing export, a damage of 0, a combined damage file other than the task's and
// ratios beyond the goals (make test runs it).
//
// Usage: bench_run_instructions [--self-check] [--peer <program at 474bc87>]
//                               [--fatigue-peer <program at 00d0917>]
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../fatigue_condition_series.hpp"
#include "../instruction_counts.hpp"
#include "../program_runs.hpp"
#include "file_text.hpp"
#include "global_response_files.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kTsBendingGoal = 0.87;
constexpr double kManyIdentifiersGoal = 0.4;
// The lengths of the identifiers of the many-identifiers runs (the lines one byte more).
constexpr int kIdentifierLengths[] = {6, 8, 10, 14, 22, 40};
constexpr double kFilteredFatigueGoal = 0.94;
constexpr double kCombiningGoal = 0.6;
constexpr double kGalleryGoal = 1.01;
// The gallery's fatigue runs, whose condition files the check sums concern: against 00d0917.
constexpr double kFatigueRunGoal = 1.005;
const std::set<std::string> kFatigueRuns = {"riser_fatigue.inp", "riser_histogram_fatigue.inp"};
constexpr double kRunLimitSeconds = 7200.0;
const fs::path kExamples = fs::path(QUELTA_SOURCE_DIR) / "examples";
const fs::path kWork = "bench_run_instructions";
const std::string kOurs = QUELTA_BINARY_DIR "/quelta";
const std::string kSeriesGenerator = QUELTA_BINARY_DIR "/global_response_series";
const std::string kBendingSeriesGenerator = QUELTA_BINARY_DIR "/helix_bending_series";

// Whether the run in the folder ended well: no ERROR in the log's execution status, or, for a
// main input that only checks its data (DATA CHECK, NO CALCULATION), no error in the log.
bool ended_well(const fs::path& folder, const std::string& input) {
  for (const std::string& line : file_lines(folder / input)) {
    std::istringstream in(line);
    std::string first, second, more;
    in >> first >> second >> more;
    for (std::string* w : {&first, &second})
      std::transform(w->begin(), w->end(), w->begin(), [](unsigned char c) { return std::toupper(c); });
    if (more.empty() && ((first == "DATA" && second == "CHECK") || (first == "NO" && second == "CALCULATION")))
      return file_text(folder / "quelta.log").find("** Error") == std::string::npos;
  }
  return ended_normally(folder);
}

// A folder of the entry's files (each run gets its own copy of its inputs).
void copy_entry(const fs::path& folder, const std::string& entry, const std::vector<std::string>& names) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const fs::directory_entry& e : fs::directory_iterator(kExamples / entry)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && (names.empty() || std::find(names.begin(), names.end(), name) != names.end()))
      fs::copy_file(e.path(), folder / name);
  }
}

// Runs a command; false (with a message) when it fails.
bool command(const std::string& text, const char* what) {
  if (std::system(text.c_str()) == 0) return true;
  std::printf("CHECK FAILED: %s failed: %s\n", what, text.c_str());
  return false;
}

// The series that the gallery's generator writes from the entry's description into the folder.
bool generated_series(const fs::path& folder, const fs::path& description) {
  return command("'" + kSeriesGenerator + "' '" + description.string() + "' '" + folder.string() + "' >/dev/null",
                 "the series generator");
}

// A peer program of a scenario: its commit (the label of its figures), the program ("": none)
// and the goal of ours' instructions over its.
struct Peer {
  std::string label;
  std::string program;
  double goal = 1.0;
};

// The peers of the command line.
struct Peers {
  std::string at_474bc87, at_00d0917;
  Peer old(double goal) const { return {"474bc87", at_474bc87, goal}; }
  Peer fatigue(double goal) const { return {"00d0917", at_00d0917, goal}; }
};

// One scenario: its folders (ours, each peer's), its main input, its peers with their goals,
// and the check of ours' results.
struct Scenario {
  std::string name;
  std::string input;
  std::vector<Peer> peers;
  std::function<bool(const fs::path& folder, bool quiet)> results_right;
};

// The instructions of ours' run and of each peer's, -1 where not counted.
struct Counts {
  long long ours = -1;
  std::vector<long long> peers;
};

// The folder of peer i of the scenario.
fs::path peer_folder(const Scenario& s, size_t i) { return kWork / s.name / ("peer_" + s.peers[i].label); }

// Runs the scenario prepared in its folder "ours" (counted when there is a counter, else
// plainly), then each peer's count in a copy of the folder made before. Nothing when a run
// fails or ours' results are wrong.
std::optional<Counts> counted_runs(const Scenario& s, const std::string& valgrind) {
  const fs::path ours_folder = kWork / s.name / "ours";
  for (size_t i = 0; i < s.peers.size(); ++i) {
    fs::remove_all(peer_folder(s, i));
    if (!s.peers[i].program.empty()) fs::copy(ours_folder, peer_folder(s, i), fs::copy_options::recursive);
  }
  const auto well = [&s](const fs::path& folder) { return ended_well(folder, s.input); };
  Counts c;
  c.peers.assign(s.peers.size(), -1);
  if (valgrind.empty()) {
    QueltaProcess process(ours_folder, {"-b", s.input});
    const FinishedProcess done = process.wait(kRunLimitSeconds);
    if (done.exit_status != 0 || !well(ours_folder)) {
      std::printf("CHECK FAILED: %s in %s: exit status %d\n", kOurs.c_str(), ours_folder.c_str(), done.exit_status);
      return std::nullopt;
    }
  } else {
    c.ours = run_instructions(ours_folder, valgrind, kOurs, s.input, fs::absolute(kWork / s.name / "ours.callgrind"),
                              well, kRunLimitSeconds);
    if (c.ours < 0) return std::nullopt;
  }
  if (!s.results_right(ours_folder, false)) return std::nullopt;
  if (valgrind.empty()) return c;
  for (size_t i = 0; i < s.peers.size(); ++i) {
    if (s.peers[i].program.empty()) continue;
    c.peers[i] = run_instructions(peer_folder(s, i), valgrind, s.peers[i].program, s.input,
                                  fs::absolute(kWork / s.name / ("peer_" + s.peers[i].label + ".callgrind")), well,
                                  kRunLimitSeconds);
    if (c.peers[i] < 0) return std::nullopt;
  }
  return c;
}

// Prints a scenario's counts and checks its goal against each peer counted; false when a goal
// fails. ratios: ours / peer of each peer counted, by its label.
bool report(const Scenario& s, const Counts& c, const std::string& valgrind, const std::string& label,
            std::map<std::string, double>* ratios = nullptr) {
  if (valgrind.empty()) {
    std::printf("%s: results right; instructions not counted: %s\n", label.c_str(), no_counter_reason());
    return true;
  }
  std::printf("%s: instructions ours %lld\n", label.c_str(), c.ours);
  bool ok = true;
  for (size_t i = 0; i < s.peers.size(); ++i) {
    if (c.peers[i] < 0) continue;
    const Peer& p = s.peers[i];
    const double ratio = static_cast<double>(c.ours) / static_cast<double>(c.peers[i]);
    std::printf("  peer %s %lld, ours / peer %.4f (goal: at most %g)\n", p.label.c_str(), c.peers[i], ratio, p.goal);
    print_same_files(outputs(kWork / s.name / "ours", {}), outputs(peer_folder(s, i), {}));
    if (ratios != nullptr) (*ratios)[p.label] = ratio;
    ok = instruction_ratio_within((s.name + " against " + p.label).c_str(), c.ours, c.peers[i], p.goal, false) && ok;
  }
  return ok;
}

// --- time-series bending ---

// The rows of the series table of ts_bending_stress.dat: lines of eleven numbers.
int table_rows(const fs::path& folder) {
  int rows = 0;
  for (const std::string& line : file_lines(folder / "ts_bending_stress.dat")) {
    std::istringstream in(line);
    int numbers = 0;
    for (double v; in >> v;) ++numbers;
    if (numbers == 11 && in.eof()) ++rows;
  }
  return rows;
}

Scenario ts_bending(int steps, const Peers& peers = {}) {
  Scenario s{"ts_bending", "flexible_pipe_ts_bending.inp", {peers.old(kTsBendingGoal)}, nullptr};
  s.results_right = [steps](const fs::path& folder, bool quiet) {
    const int rows = table_rows(folder);
    if (rows == steps) return true;
    if (!quiet)
      std::printf("CHECK FAILED: ts_bending_stress.dat in %s holds %d rows of the series table, not %d\n",
                  folder.c_str(), rows, steps);
    return false;
  };
  return s;
}

bool prepare_ts_bending(int steps) {
  const fs::path folder = kWork / "ts_bending" / "ours";
  copy_entry(folder, "flexible_pipe", {"flexible_pipe.csd", "flexible_pipe_ts_bending.inp"});
  return command("'" + kBendingSeriesGenerator + "' " + std::to_string(steps) + " 7 > '" +
                     (folder / "riser_bending_series.ts").string() + "'",
                 "the bending series generator");
}

// --- many identifiers ---

std::string sea_name(int k) { return "sea_" + std::to_string(k); }

// The identifiers of the other responses in a key file, `length` characters: "response_" and
// a number of `length` - 9 digits from 14 characters on, "r" and a number of `length` - 1
// digits below.
std::string response_identifier(int i, int length) {
  const std::string prefix = length >= 14 ? "response_" : "r";
  const std::string digits = std::to_string(i);
  const int zeros = length - static_cast<int>(prefix.size() + digits.size());
  return prefix + std::string(static_cast<size_t>(std::max(0, zeros)), '0') + digits;
}

// A sea's store of n identifiers and `steps` steps of 0.25 s: the time first, ky, kz and te at
// a quarter, a half and three quarters of the list, the other responses between them (their
// identifiers `length` characters long). Only the records of those four are written; the
// others stay holes of the file.
void write_sea(const fs::path& folder, int k, int n, int length, size_t steps) {
  std::vector<std::string> ids = {"time"};
  for (int i = 1; static_cast<int>(ids.size()) < n - 3; ++i) ids.push_back(response_identifier(i, length));
  ids.insert(ids.begin() + n / 4, "ky");
  ids.insert(ids.begin() + n / 2, "kz");
  ids.insert(ids.begin() + 3 * n / 4, "te");
  const uint32_t seed = 1000 + 3 * static_cast<uint32_t>(k);
  const double dt = 0.25;
  std::ofstream key(folder / (sea_name(k) + ".key"), std::ios::binary);
  for (const std::string& id : ids) key << id << "\n";
  key << "END\n";
  std::fstream ts(folder / (sea_name(k) + ".ts"), std::ios::binary | std::ios::out | std::ios::trunc);
  std::vector<int32_t> head(steps, 0);
  head[0] = static_cast<int32_t>(steps);
  head[1] = n + 1;
  ts.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(4 * steps));
  const auto record = [&](size_t position, const std::vector<float>& v) {
    ts.seekp(static_cast<std::streamoff>(4 * steps * (position + 1)));
    ts.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(4 * steps));
  };
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == "time") record(i, time_axis(steps, static_cast<float>(dt)));
    if (ids[i] == "ky") record(i, irregular_series(seed, steps, dt, 0.0, 0.03 + 0.005 * (k % 8), 6.0, 12.0));
    if (ids[i] == "kz") record(i, irregular_series(seed + 1, steps, dt, 0.0, 0.012, 6.0, 12.0));
    if (ids[i] == "te") record(i, irregular_series(seed + 2, steps, dt, 800.0 + 7 * k, 120.0, 6.0, 12.0));
  }
  ts.close();
  fs::resize_file(folder / (sea_name(k) + ".ts"), 4 * steps * static_cast<uintmax_t>(n + 1));
}

// The scenario's name for identifiers of the length.
std::string many_identifiers_name(int length) { return "many_identifiers_" + std::to_string(length); }

bool prepare_many_identifiers(int seas, int identifiers, int length, size_t steps) {
  const fs::path folder = kWork / many_identifiers_name(length) / "ours";
  copy_entry(folder, "extreme_analysis", {"riser_extreme.inp", "extreme.dat", "riser_capacity.dat"});
  std::string data = file_text(folder / "extreme.dat");
  const std::string head = "EXTREME CONDITIONS\n", tail = "END EXTREME CONDITIONS\n";
  const size_t from = data.find(head), to = data.find(tail);
  if (from == std::string::npos || to == std::string::npos || to < from) {
    std::printf("CHECK FAILED: %s has no block of extreme conditions\n", (folder / "extreme.dat").c_str());
    return false;
  }
  std::string names;
  for (int k = 1; k <= seas; ++k) names += sea_name(k) + "\n";
  data.replace(from + head.size(), to - from - head.size(), names);
  write_file(folder / "extreme.dat", data);
  for (int k = 1; k <= seas; ++k) write_sea(folder, k, identifiers, length, steps);
  return true;
}

Scenario many_identifiers(int seas, int length, const Peers& peers = {}) {
  Scenario s{many_identifiers_name(length), "riser_extreme.inp", {peers.old(kManyIdentifiersGoal)}, nullptr};
  s.results_right = [seas](const fs::path& folder, bool quiet) {
    std::vector<std::string> names;
    for (int k = 1; k <= seas; ++k) names.push_back(sea_name(k));
    return every_utilisation_exported(outputs(folder, {}), names, quiet);
  };
  return s;
}

// --- filtered fatigue ---

// The text with the line `from` (and, when `lines` > 1, the lines after it) replaced.
std::string replaced_lines(const std::string& text, const std::string& from, int lines, const std::string& by) {
  std::vector<std::string> all = text_lines(text);
  std::string out;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == from) {
      out += by;
      i += static_cast<size_t>(lines - 1);
      continue;
    }
    out += all[i] + "\n";
  }
  return out;
}

bool prepare_filtered_fatigue(int steps) {
  const fs::path folder = kWork / "filtered_fatigue" / "ours";
  copy_entry(folder, "flexible_pipe", {"flexible_pipe.csd", "riser_sn_curves.lib", "riser_fatigue.inp"});
  std::string data = file_text(kExamples / "flexible_pipe" / "riser_fatigue.fat");
  const std::string before = data;
  data = replaced_lines(data, "HELIX ELEMENT POSITIONS", 2, "HELIX ELEMENT POSITIONS\n1\n");
  data = replaced_lines(data, "ANALYSIS TIME WINDOW", 2, "");
  data = replaced_lines(data, "CYCLE COUNTING METHOD", 1, "LOW PASS FILTERING\n4.0\nCYCLE COUNTING METHOD\n");
  data = replaced_lines(data, "ky_hangoff", 3, "");
  if (data.find("LOW PASS") == std::string::npos || data.find("ky_hangoff") != std::string::npos ||
      data.find("ANALYSIS TIME WINDOW") != std::string::npos || data == before) {
    std::printf("CHECK FAILED: riser_fatigue.fat is not the fatigue data this benchmark expects\n");
    return false;
  }
  write_file(folder / "riser_fatigue.fat", data);
  write_file(folder / "riser_conditions.inp",
             "SHORT TERM CONDITIONS\n1.0\nlong_sea\nEND SHORT TERM CONDITIONS\nEND\n");
  const std::string n = std::to_string(steps);
  write_file(folder / "long_sea.txt", "SERIES long_sea ky_bsr_root 2080 " + n + " 0.5 0.0 0.0008 6 10\n" +
                                          "SERIES long_sea kz_bsr_root 2081 " + n + " 0.5 0.0 0.00032 6 10\n" +
                                          "SERIES long_sea te_bsr_root 2082 " + n + " 0.5 1E+06 8000 6 10\n");
  const bool ok = generated_series(folder, folder / "long_sea.txt");
  fs::remove(folder / "long_sea.txt");
  return ok;
}

// The damages of the results in a condition's damage file: after the time, per result its
// identifier line, then its damage and its largest range.
std::vector<double> damages(const fs::path& file) {
  std::vector<double> d;
  const std::vector<std::string> lines = file_lines(file);
  for (size_t i = 1; i + 1 < lines.size(); i += 2) {
    std::istringstream in(lines[i + 1]);
    double v = 0.0;
    if (in >> v) d.push_back(v);
  }
  return d;
}

Scenario filtered_fatigue(const Peers& peers = {}) {
  Scenario s{"filtered_fatigue", "riser_fatigue.inp", {peers.old(kFilteredFatigueGoal)}, nullptr};
  s.results_right = [](const fs::path& folder, bool quiet) {
    const std::vector<double> d = damages(folder / "long_sea.sfd");
    // One load case at one position: the four hot-spots of the wire.
    const bool right = d.size() == 4 && std::all_of(d.begin(), d.end(), [](double v) {
                         return std::isfinite(v) && v > 0.0;
                       });
    if (!right && !quiet)
      std::printf("CHECK FAILED: long_sea.sfd in %s holds %zu damages, not four positive ones\n", folder.c_str(),
                  d.size());
    return right;
  };
  return s;
}

// --- the combining run ---

const fs::path kRiser = kExamples / "flexible_pipe";
const std::vector<std::string> kRiserData = {"riser_fatigue.inp", "flexible_pipe.csd", "riser_sn_curves.lib",
                                             "riser_fatigue.fat"};

// The files of condition j that a task leaves and the combining run reads.
std::vector<std::string> combined_files(int j) {
  const std::string c = condition_name(j);
  return {c + ".sfd", c + "_cycles.dis", c + "_trace.txt"};
}

// The conditions file of n conditions (equal probabilities), read back when `read`.
std::string conditions_text(int n, bool read) {
  std::string text = read ? "READ SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS\n" : "SHORT TERM CONDITIONS\n";
  for (int j = 1; j <= n; ++j) text += "1.0\n" + condition_name(j) + "\n";
  return text + "END SHORT TERM CONDITIONS\nEND\n";
}

// The folder of the tasks' inputs: the riser's data (its window the series' 100 s) and the
// series of n conditions of 201 steps. False when the fatigue data have no window to set.
bool prepare_combining_task(int n) {
  const fs::path folder = kWork / "combining" / "task";
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const std::string& name : kRiserData) fs::copy_file(kRiser / name, folder / name);
  std::string data = file_text(folder / "riser_fatigue.fat");
  const size_t at = data.find("\n100.0 3700.0\n");
  if (at == std::string::npos) {
    std::printf("CHECK FAILED: %s has no time window 100.0 3700.0\n", (kRiser / "riser_fatigue.fat").c_str());
    return false;
  }
  data.replace(at + 1, 12, "0.0 100.0");
  write_file(folder / "riser_fatigue.fat", data);
  write_file(folder / "riser_conditions.inp", conditions_text(n, false));
  for (int j = 1; j <= n; ++j) write_condition(folder, j, 201);
  return true;
}

// The task run by the program in a copy of the task's folder, then the folder of its combining
// run (the data, the conditions read back, each condition's files from the task): false when
// the task fails.
bool prepare_combining(const std::string& program, const fs::path& task, const fs::path& folder, int n) {
  fs::remove_all(task);
  fs::copy(kWork / "combining" / "task", task, fs::copy_options::recursive);
  QueltaProcess process(task, {"-b", "riser_fatigue.inp"}, ProcessInput::Empty, program);
  const FinishedProcess done = process.wait(kRunLimitSeconds);
  if (done.exit_status != 0 || !ended_normally(task)) {
    std::printf("CHECK FAILED: the task of the combining run, %s in %s: exit status %d\n", program.c_str(),
                task.c_str(), done.exit_status);
    return false;
  }
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const std::string& name : kRiserData) fs::copy_file(task / name, folder / name);
  write_file(folder / "riser_conditions.inp", conditions_text(n, true));
  for (int j = 1; j <= n; ++j)
    for (const std::string& name : combined_files(j)) fs::copy_file(task / name, folder / name);
  return true;
}

// Whether the combining run in the folder wrote the accumulated damage file of its task's run
// and (checked) checked every condition against its trace (no WARNING in its execution status).
bool combined_as_its_task(const fs::path& folder, const fs::path& task, bool quiet, bool checked = true) {
  const std::string log = file_text(folder / "quelta.log");
  const size_t status = log.find("Quelta execution status");
  if (status == std::string::npos || (checked && log.find("WARNING :", status) != std::string::npos)) {
    if (!quiet) std::printf("CHECK FAILED: the combining run in %s did not end NORMAL\n", folder.c_str());
    return false;
  }
  const std::string damage = "accumulated_fatigue_damage.sfd";
  if (!fs::exists(folder / damage) || file_text(folder / damage) != file_text(task / damage)) {
    if (!quiet)
      std::printf("CHECK FAILED: %s in %s is not its task's (%s)\n", damage.c_str(), folder.c_str(), task.c_str());
    return false;
  }
  return true;
}

// The combining run of n conditions, ours counted against the peer at 00d0917 (each combining
// the files of its own task); false when a run or the goal fails.
bool combining(int n, const std::string& valgrind, const Peers& peers) {
  const fs::path base = kWork / "combining";
  bool ok = prepare_combining_task(n) &&
            prepare_combining(kOurs, base / "task_ours", base / "ours", n);
  Scenario s{"combining", "riser_fatigue.inp", {peers.fatigue(kCombiningGoal)}, nullptr};
  s.results_right = [&base](const fs::path& folder, bool quiet) {
    return combined_as_its_task(folder, base / "task_ours", quiet);
  };
  // The peer's combining run takes its own task's files: its folder is made after ours ran.
  Scenario ours_alone = s;
  ours_alone.peers[0].program.clear();
  std::optional<Counts> c;
  if (ok) c = counted_runs(ours_alone, valgrind);
  if (c && !valgrind.empty() && !peers.at_00d0917.empty()) {
    ok = prepare_combining(peers.at_00d0917, base / "task_peer", peer_folder(s, 0), n);
    const auto well = [&s](const fs::path& folder) { return ended_well(folder, s.input); };
    if (ok)
      c->peers[0] = run_instructions(peer_folder(s, 0), valgrind, peers.at_00d0917, s.input,
                                     fs::absolute(base / "peer_00d0917.callgrind"), well, kRunLimitSeconds);
    ok = ok && c->peers[0] >= 0 && combined_as_its_task(peer_folder(s, 0), base / "task_peer", false, false);
  }
  char label[160];
  std::snprintf(label, sizeof label,
                "combining run, %d conditions of 2 cases x 16 helix positions x 4 hot-spots, 50 classes", n);
  ok = ok && c && report(s, *c, valgrind, label);
  fs::remove_all(base);
  return ok;
}

// --- the gallery ---

struct GalleryRun {
  std::string entry, input;
};

std::vector<GalleryRun> gallery_runs() {
  std::vector<GalleryRun> runs;
  for (const std::string& line : file_lines(kExamples / "gallery.txt")) {
    std::istringstream in(line);
    GalleryRun r;
    if (line.starts_with("**") || !(in >> r.entry >> r.input)) continue;
    runs.push_back(r);
  }
  return runs;
}

bool prepare_gallery_run(const GalleryRun& r, const std::string& name) {
  const fs::path folder = kWork / name / "ours";
  copy_entry(folder, r.entry, {});
  const fs::path description = kExamples / r.entry / "global_response_series.txt";
  return !fs::exists(description) || generated_series(folder, description);
}

// Every gallery run (or the first `limit`); false when a run or a goal fails.
bool gallery(const std::string& valgrind, const Peers& peers, size_t limit) {
  bool ok = true;
  std::vector<GalleryRun> runs = gallery_runs();
  if (runs.empty()) {
    std::printf("CHECK FAILED: no runs in %s\n", (kExamples / "gallery.txt").c_str());
    return false;
  }
  if (runs.size() > limit) runs.resize(limit);
  double highest = 0.0;
  std::string highest_run;
  for (const GalleryRun& r : runs) {
    const std::string name = "gallery_" + fs::path(r.input).stem().string();
    Scenario s{name, r.input, {peers.old(kGalleryGoal)}, [](const fs::path&, bool) { return true; }};
    if (kFatigueRuns.contains(r.input)) s.peers.push_back(peers.fatigue(kFatigueRunGoal));
    if (!prepare_gallery_run(r, name)) return false;
    const std::optional<Counts> c = counted_runs(s, valgrind);
    if (!c) return false;
    std::map<std::string, double> ratios;
    ok = report(s, *c, valgrind, "gallery run " + fs::path(r.input).stem().string(), &ratios) && ok;
    if (ratios.contains("474bc87") && ratios["474bc87"] > highest) {
      highest = ratios["474bc87"];
      highest_run = fs::path(r.input).stem().string();
    }
    fs::remove_all(kWork / name);
  }
  if (highest > 0.0)
    std::printf("gallery: the highest ratio ours / 474bc87 %.4f, %s (goal: at most %g)\n", highest,
                highest_run.c_str(), kGalleryGoal);
  return ok;
}

// One scenario prepared, run and reported; its folders removed.
bool scenario(const Scenario& s, bool prepared, const std::string& valgrind, const std::string& label) {
  if (!prepared) return false;
  const std::optional<Counts> c = counted_runs(s, valgrind);
  const bool ok = c && report(s, *c, valgrind, label);
  fs::remove_all(kWork / s.name);
  return ok;
}

bool all(int ts_steps, int seas, int identifiers, size_t sea_steps, int fatigue_steps, int conditions,
         size_t gallery_limit, const std::string& valgrind, const Peers& peers) {
  char label[160];
  std::snprintf(label, sizeof label, "time-series bending, %d steps", ts_steps);
  bool ok = scenario(ts_bending(ts_steps, peers), prepare_ts_bending(ts_steps), valgrind, label);
  for (const int length : kIdentifierLengths) {
    std::snprintf(label, sizeof label,
                  "extreme analysis, %d seas of %zu steps, key files of %d identifiers of %d characters", seas,
                  sea_steps, identifiers, length);
    ok = scenario(many_identifiers(seas, length, peers), prepare_many_identifiers(seas, identifiers, length, sea_steps),
                  valgrind, label) && ok;
  }
  std::snprintf(label, sizeof label, "short-term fatigue, %d steps low-pass filtered", fatigue_steps);
  ok = scenario(filtered_fatigue(peers), prepare_filtered_fatigue(fatigue_steps), valgrind, label) && ok;
  ok = combining(conditions, valgrind, peers) && ok;
  ok = gallery(valgrind, peers, gallery_limit) && ok;
  return ok;
}

int self_check() {
  const std::string valgrind = instruction_counter();
  bool ok = all(2000, 3, 1000, 121, 10001, 3, 1, valgrind, {});
  // The checks must refuse wrong results and figures beyond the goals.
  if (ok && prepare_ts_bending(2000)) {
    const fs::path folder = kWork / "ts_bending" / "ours";
    QueltaProcess process(folder, {"-b", "flexible_pipe_ts_bending.inp"});
    process.wait(kRunLimitSeconds);
    std::vector<std::string> lines = file_lines(folder / "ts_bending_stress.dat");
    if (!lines.empty()) lines.pop_back();
    std::string cut;
    for (const std::string& line : lines) cut += line + "\n";
    write_file(folder / "ts_bending_stress.dat", cut);
    if (ts_bending(2000).results_right(folder, true)) {
      std::printf("CHECK FAILED: a series table without its last row passed\n");
      ok = false;
    }
  }
  Fingerprints files;
  files["util_sea_1.key"] = files["util_sea_1.ts"] = files["util_sea_2.key"] = 1;
  if (every_utilisation_exported(files, {"sea_1", "sea_2"}, true)) {
    std::printf("CHECK FAILED: a missing utilisation export passed\n");
    ok = false;
  }
  const fs::path sfd = kWork / "refused" / "long_sea.sfd";
  write_file(sfd, "3600.0\nr1\n 0.1E-10 12.0\nr2\n 0.0 0.0\nr3\n 0.1E-10 12.0\nr4\n 0.1E-10 12.0\n");
  if (filtered_fatigue().results_right(sfd.parent_path(), true)) {
    std::printf("CHECK FAILED: a damage of 0 passed\n");
    ok = false;
  }
  // A combined damage file other than its task's.
  const fs::path task = kWork / "refused" / "task", combined = kWork / "refused" / "combined";
  write_file(task / "accumulated_fatigue_damage.sfd", "3600.0\nr1\n 0.1E-10 12.0\n");
  write_file(combined / "accumulated_fatigue_damage.sfd", "3600.0\nr1\n 0.2E-10 12.0\n");
  write_file(combined / "quelta.log", "     Quelta execution status :\n     NORMAL  :   Helix fatigue analysis\n");
  if (combined_as_its_task(combined, task, true)) {
    std::printf("CHECK FAILED: a combined damage file other than its task's passed\n");
    ok = false;
  }
  if (instruction_ratio_within("", 871, 1000, kTsBendingGoal, true) ||
      instruction_ratio_within("", 401, 1000, kManyIdentifiersGoal, true) ||
      instruction_ratio_within("", 941, 1000, kFilteredFatigueGoal, true) ||
      instruction_ratio_within("", 601, 1000, kCombiningGoal, true) ||
      instruction_ratio_within("", 1006, 1000, kFatigueRunGoal, true) ||
      instruction_ratio_within("", 1011, 1000, kGalleryGoal, true)) {
    std::printf("CHECK FAILED: ratios beyond the goals passed\n");
    ok = false;
  }
  fs::remove_all(kWork);
  std::printf(ok ? "run instructions benchmark self-check passed\n" : "run instructions benchmark self-check FAILED\n");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as it comes: the runs take long
  // --fatigue-peer <program> is this benchmark's own; the other arguments are those of the
  // benchmarks that run the program against a peer.
  Peers peers;
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--fatigue-peer" && i + 1 < argc) {
      peers.at_00d0917 = argv[++i];
    } else {
      rest.push_back(argv[i]);
    }
  }
  const std::optional<PeerArguments> a =
      peer_arguments(static_cast<int>(rest.size()), rest.data(), "bench_run_instructions", 1);
  if (!a) {
    std::printf("       and [--fatigue-peer <program at 00d0917>]\n");
    return 2;
  }
  if (a->self_check) return self_check();
  peers.at_474bc87 = a->peer;
  const std::string valgrind = instruction_counter();
  if (valgrind.empty())
    std::printf("instructions not counted (%s): the results are checked, the goals not\n", no_counter_reason());
  else if (peers.at_474bc87.empty() || peers.at_00d0917.empty())
    std::printf("no peer program at 474bc87 or at 00d0917 (bench/run.sh builds them): the goals against it are not "
                "checked\n");
  const bool ok = all(120000, 100, 10000, 481, 1000000, 1000, SIZE_MAX, valgrind, peers);
  fs::remove_all(kWork);
  if (!ok) std::printf("run instructions: CHECK FAILED\n");
  return ok ? 0 : 1;
}
