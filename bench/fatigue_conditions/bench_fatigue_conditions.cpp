// Many short conditions in one fatigue run of the program ("quelta -b"): the fresh pages and
// the processor time a run takes as its conditions grow in number, against the peer (the
// program at commit 7fd5bdf, which handed a condition's memory back to the system at its end
// and took fresh pages for the next). The run is the gallery's riser_fatigue (the outer
// tensile armour, 2 cases x 16 positions x 4 hot-spots, with the cross section, SN curves and
// fatigue data of examples/flexible_pipe) over conditions whose global response series are
// written here, a seed per condition, in two series of two runs each:
// - short: 10 and 100 conditions of 201 steps (100 s at 0.5 s, the whole series analysed);
// - gallery length: 50 and 200 conditions of 7401 steps, the window 100 to 3700 s.
// Each run is a process of its own; its minor page faults (pages the system supplied fresh)
// and processor time (user and system) are the system's figures at its end. Ours and the peer
// run alternately, 2 x --runs + 1 times each at the short sizes (--runs: default 5) and at
// most three times at the gallery's length; the report gives medians with their spread.
//
// Goal, checked: at most 5 fresh pages per extra condition in each series (the medians of the
// larger and the smaller run): the pages are what the program decides. The processor time of
// the 100-condition run is printed with its ratio to the peer's and the fresh pages of both
// at this host's cost of a fresh page, measured here: what the fewer pages save is the
// system's work, whose cost the host decides (a few microseconds a page on one virtual
// machine, tens on another), so no time is checked.
// Checks of the outputs: every run ends normally (exit status 0, no ERROR in the log's
// execution status); the long-term damage rate of every result is the mean of the conditions'
// rates (equal weights; within 1e-5) and its largest range their largest; the larger run of a
// series analyses the smaller run's conditions after all its others, and their files (damage,
// distribution, listings) equal the smaller run's, so that memory kept from a condition
// changes nothing of the next; every run writes the same files as the first run of its
// program at its size, the lines of dates and times aside. The report says whether ours and
// the peer wrote the same files (a difference is no failure: the outputs may have changed on
// purpose since the peer). A failed check prints "CHECK FAILED" and the program exits 1. Its
// folders are removed at the end.
//
// --self-check runs both series on small sizes without the peer and checks the outputs and
// (outside the sanitizers' build, whose allocator keeps memory on its own terms) the page
// goal, then shows that the checks refuse a changed condition file, a long-term damage rate
// that is off and pages beyond the goal (make test runs it).
//
// Usage: bench_fatigue_conditions [--self-check] [--peer <program>] [--runs <n>]
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../fatigue_condition_series.hpp"
#include "../fresh_page_cost.hpp"
#include "../program_runs.hpp"
#include "file_text.hpp"
#include "quelta_process.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kPagesPerConditionGoal = 5.0;
constexpr double kRunLimitSeconds = 1800.0;
const fs::path kExample = fs::path(QUELTA_SOURCE_DIR) / "examples" / "flexible_pipe";
const fs::path kWork = "bench_fatigue_conditions";

// One series: its two runs differ in the number of conditions alone.
struct Series {
  const char* name;
  int smaller, larger;  // conditions
  int steps;            // of 0.5 s
  const char* window;   // the analysis time window, s
  int runs;             // of each program at each size
};

// The folder of the series' run of n conditions.
fs::path run_folder(const Series& s, int n) {
  return kWork / (std::string(s.name) + "_" + std::to_string(n));
}

// The folder of a run of n conditions: the gallery's main input, cross section and SN curves,
// its fatigue data with the series' window, the conditions (the smaller run's first ones
// last, each of weight 1) and their series. False when the fatigue data have no window to set.
bool prepare(const fs::path& folder, const Series& s, int n) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const char* name : {"riser_fatigue.inp", "flexible_pipe.csd", "riser_sn_curves.lib"})
    fs::copy_file(kExample / name, folder / name);
  std::string data = file_text(kExample / "riser_fatigue.fat");
  const size_t at = data.find("\n100.0 3700.0\n");
  if (at == std::string::npos) {
    std::printf("CHECK FAILED: %s has no time window 100.0 3700.0\n",
                (kExample / "riser_fatigue.fat").c_str());
    return false;
  }
  data.replace(at + 1, 12, s.window);
  write_file(folder / "riser_fatigue.fat", data);
  std::string conditions = "SHORT TERM CONDITIONS\n";
  for (int k = 1; k <= n; ++k) {
    const int j = k <= n - s.smaller ? s.smaller + k : k - (n - s.smaller);
    conditions += "1.0\n" + condition_name(j) + "\n";
    write_condition(folder, j, s.steps);
  }
  write_file(folder / "riser_conditions.inp", conditions + "END SHORT TERM CONDITIONS\nEND\n");
  return true;
}

// The files of condition j that depend on it alone.
std::vector<std::string> condition_files(int j) {
  const std::string c = condition_name(j);
  return {c + ".sfd", c + "_cycles.dis", c + ".log", c + "_fatigue_life.lis"};
}

// A damage file: the leading value, then per result its identifier, damage rate and largest
// range.
struct DamageFile {
  double leading = 0.0;
  std::vector<std::string> identifiers;
  std::vector<double> rate, largest;
};

DamageFile read_damage(const fs::path& file) {
  std::ifstream in(file);
  DamageFile d;
  in >> d.leading;
  std::string identifier;
  double rate, largest;
  while (in >> identifier >> rate >> largest) {
    d.identifiers.push_back(identifier);
    d.rate.push_back(rate);
    d.largest.push_back(largest);
  }
  return d;
}

// The long-term damage file against the conditions' files (equal weights): false after the
// message of the first result that does not agree.
bool long_term_agrees(const fs::path& folder, int n, bool quiet) {
  const DamageFile total = read_damage(folder / "accumulated_fatigue_damage.sfd");
  std::vector<DamageFile> conditions;
  for (int j = 1; j <= n; ++j)
    conditions.push_back(read_damage(folder / (condition_name(j) + ".sfd")));
  const auto fail = [&](const std::string& what) {
    if (!quiet) std::printf("CHECK FAILED: %s: %s\n", folder.c_str(), what.c_str());
    return false;
  };
  if (total.identifiers.empty()) return fail("no results in accumulated_fatigue_damage.sfd");
  double leading = 0.0;
  for (const DamageFile& c : conditions) {
    if (c.identifiers != total.identifiers) return fail("a condition lists other results");
    leading += c.leading / n;
  }
  if (std::fabs(total.leading - leading) > 1e-6 * leading) return fail("the mean duration differs");
  for (size_t r = 0; r < total.rate.size(); ++r) {
    double rate = 0.0, largest = 0.0;
    for (const DamageFile& c : conditions) {
      rate += c.rate[r] / n;
      largest = std::max(largest, c.largest[r]);
    }
    if (!(std::fabs(total.rate[r] - rate) <= 1e-5 * rate + 1e-30) ||
        !(std::fabs(total.largest[r] - largest) <= 1e-6 * largest)) {
      char line[200];
      std::snprintf(line, sizeof line,
                    "%s: damage rate %.8g, largest range %.8g; expected %.8g, %.8g",
                    total.identifiers[r].c_str(), total.rate[r], total.largest[r], rate, largest);
      return fail(line);
    }
  }
  return true;
}

struct Figures {
  std::vector<double> seconds, system_seconds;  // processor time, and its system part
  std::vector<long> faults;
};

// Runs the program in the folder (see checked_run); false when a check fails.
bool run(const fs::path& folder, const std::string& program, const std::set<std::string>& inputs,
         Fingerprints& reference, Figures& figures) {
  const std::optional<FinishedProcess> done =
      checked_run(folder, program, "riser_fatigue.inp", inputs, reference, kRunLimitSeconds);
  if (!done) return false;
  figures.seconds.push_back(done->processor_seconds);
  figures.system_seconds.push_back(done->system_seconds);
  figures.faults.push_back(done->minor_faults);
  return true;
}

// Fresh pages per extra condition and the goal: false (with a message unless quiet) above it.
bool pages_within_goal(const char* series, double pages_per_condition, bool quiet) {
  if (pages_per_condition <= kPagesPerConditionGoal) return true;
  if (!quiet)
    std::printf("CHECK FAILED: %s: %.1f fresh pages per extra condition (goal: at most %.0f)\n",
                series, pages_per_condition, kPagesPerConditionGoal);
  return false;
}

// Whether the files of the smaller run's conditions are the same in the larger run, which
// analyses them after all its others; false (with a message unless quiet) when one is not.
bool same_condition_files(const Series& s, const Fingerprints& smaller, const Fingerprints& larger,
                          bool quiet) {
  for (int j = 1; j <= s.smaller; ++j)
    for (const std::string& name : condition_files(j)) {
      const auto a = smaller.find(name), b = larger.find(name);
      if (a == smaller.end() || b == larger.end() || a->second != b->second) {
        if (!quiet)
          std::printf("CHECK FAILED: %s of %d conditions: %s differs when its condition comes "
                      "last\n",
                      s.name, s.larger, name.c_str());
        return false;
      }
    }
  return true;
}

struct SeriesResult {
  bool ok = false;
  Figures ours[2], peer[2];  // the smaller and the larger run
  Fingerprints ours_files[2], peer_files[2];
  std::vector<std::string> differing;  // the files that ours and the peer wrote otherwise
};

// Both runs of a series, ours and the peer's alternately; checks the outputs.
SeriesResult run_series(const Series& s, const std::string& ours, const std::string& peer) {
  SeriesResult result;
  const int sizes[2] = {s.smaller, s.larger};
  for (int i = 0; i < 2; ++i) {
    const fs::path folder = run_folder(s, sizes[i]);
    if (!prepare(folder, s, sizes[i])) return result;
    const std::set<std::string> inputs = file_names(folder);
    for (int k = 0; k < s.runs; ++k) {
      if (!run(folder, ours, inputs, result.ours_files[i], result.ours[i])) return result;
      if (k == 0 && !long_term_agrees(folder, sizes[i], false)) return result;
      if (!peer.empty() && !run(folder, peer, inputs, result.peer_files[i], result.peer[i]))
        return result;
    }
    for (const auto& [name, print] : result.peer_files[i])
      if (!result.ours_files[i].contains(name) || result.ours_files[i].at(name) != print)
        result.differing.push_back(folder.filename().string() + "/" + name);
  }
  result.ok = same_condition_files(s, result.ours_files[0], result.ours_files[1], false);
  return result;
}

double pages_per_condition(const Series& s, const Figures (&f)[2]) {
  return static_cast<double>(median(f[1].faults) - median(f[0].faults)) / (s.larger - s.smaller);
}

// Prints a series' figures; false when a goal is missed.
bool report(const Series& s, const SeriesResult& r, bool peer, bool check_pages) {
  const int sizes[2] = {s.smaller, s.larger};
  std::printf("%s series, %d steps a condition, medians of %d runs (spread):\n", s.name, s.steps,
              s.runs);
  for (int i = 0; i < 2; ++i) {
    std::printf("  %3d conditions: ours %s s, %s page faults", sizes[i],
                spread(r.ours[i].seconds, "%.3f (%.3f-%.3f)").c_str(),
                spread(r.ours[i].faults, "%ld (%ld-%ld)").c_str());
    if (peer)
      std::printf("; peer %s s, %s page faults",
                  spread(r.peer[i].seconds, "%.3f (%.3f-%.3f)").c_str(),
                  spread(r.peer[i].faults, "%ld (%ld-%ld)").c_str());
    std::printf("\n");
  }
  const double ours_pages = pages_per_condition(s, r.ours);
  if (peer && r.differing.empty())
    std::printf("  ours and the peer wrote the same files (dates and times aside)\n");
  if (!r.differing.empty())
    std::printf("  ours and the peer wrote %zu files otherwise (changes of the outputs since the "
                "peer?), the first %s\n",
                r.differing.size(), r.differing.front().c_str());
  std::printf("  fresh pages per extra condition: ours %.2f", ours_pages);
  if (peer) std::printf(", peer %.2f", pages_per_condition(s, r.peer));
  std::printf(" (goal: at most %.0f)\n", kPagesPerConditionGoal);
  return !check_pages || pages_within_goal(s.name, ours_pages, false);
}

// The processor time of the larger run of the short series against the peer's, with the fresh
// pages of both at this host's cost of a fresh page (seconds, measured before and after the
// series): printed, not checked.
void report_time(const SeriesResult& r, const double (&page_seconds)[2]) {
  const Figures& ours = r.ours[1];
  const Figures& peer = r.peer[1];
  std::vector<double> ratios;
  for (size_t k = 0; k < ours.seconds.size(); ++k)
    ratios.push_back(peer.seconds[k] > 0 ? ours.seconds[k] / peer.seconds[k] : 0.0);
  std::printf("  processor time of the larger run, ours / peer: %.3f; single pairs %s\n",
              median(ours.seconds) / median(peer.seconds),
              spread(ratios, "%.3f (%.3f-%.3f)").c_str());
  std::printf("  of it system time: ours %s s, peer %s s\n",
              spread(ours.system_seconds, "%.3f (%.3f-%.3f)").c_str(),
              spread(peer.system_seconds, "%.3f (%.3f-%.3f)").c_str());
  const auto [low, high] = std::minmax(page_seconds[0], page_seconds[1]);
  const long fewer = median(peer.faults) - median(ours.faults);
  std::printf("  a fresh page costs this host %.1f-%.1f us: the peer's %ld more page faults come to "
              "%.3f-%.3f s, the medians differ by %.3f s\n",
              1e6 * low, 1e6 * high, fewer, low * static_cast<double>(fewer),
              high * static_cast<double>(fewer), median(peer.seconds) - median(ours.seconds));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPageGoalHolds = false;  // the sanitizer's allocator keeps memory in quarantine
#else
constexpr bool kPageGoalHolds = true;
#endif

const std::string kOurs = QUELTA_BINARY_DIR "/quelta";

// The checks on small sizes, then the refusals.
int self_check() {
  const Series series[] = {{"short", 2, 12, 201, "0.0 100.0", 3},
                           {"gallery-length", 2, 6, 7401, "100.0 3700.0", 3}};
  bool ok = true;
  for (const Series& s : series) {
    const SeriesResult r = run_series(s, kOurs, "");
    ok = ok && r.ok && report(s, r, false, kPageGoalHolds);
  }
  if (ok) {
    // A damage rate of a condition of the larger short run written otherwise: its file no
    // longer equals the smaller run's, and the long-term damage no longer agrees with it.
    const Series& s = series[0];
    const fs::path folder = run_folder(s, s.larger);
    const std::string name = condition_files(1).front();
    std::string text = file_text(folder / name);
    const size_t values = text.find('\n', text.find('\n') + 1);
    const size_t digit = text.find_first_of("123456789", values);
    text[digit] = text[digit] == '9' ? '8' : '9';
    write_file(folder / name, text);
    const Fingerprints smaller = outputs(run_folder(s, s.smaller), {});
    if (same_condition_files(s, smaller, outputs(folder, {}), true)) {
      std::printf("CHECK FAILED: a changed condition file passed\n");
      ok = false;
    }
    if (long_term_agrees(folder, s.larger, true)) {
      std::printf("CHECK FAILED: a long-term damage rate that is off passed\n");
      ok = false;
    }
    if (pages_within_goal(s.name, 5.01, true)) {
      std::printf("CHECK FAILED: pages beyond the goal passed\n");
      ok = false;
    }
  }
  fs::remove_all(kWork);
  std::printf(ok ? "many fatigue conditions benchmark self-check passed\n"
                 : "many fatigue conditions benchmark self-check FAILED\n");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<PeerArguments> a = peer_arguments(argc, argv, "bench_fatigue_conditions", 5);
  if (!a) return 2;
  if (a->self_check) return self_check();
  const std::string& peer = a->peer;
  const int runs = a->runs;
  const Series short_series{"short", 10, 100, 201, "0.0 100.0", 2 * runs + 1};
  const Series gallery_series{"gallery-length", 50, 200, 7401, "100.0 3700.0", std::min(runs, 3)};
  bool ok = true;
  double page_seconds[2];
  page_seconds[0] = fresh_page_seconds(4096);
  const SeriesResult s = run_series(short_series, kOurs, peer);
  page_seconds[1] = fresh_page_seconds(4096);
  ok = s.ok && report(short_series, s, !peer.empty(), true);
  if (s.ok && !peer.empty()) report_time(s, page_seconds);
  if (peer.empty())
    std::printf("  no peer program (bench/run.sh builds the program at 7fd5bdf, or QUELTA_PEER "
                "names one): no figures beside it\n");
  const SeriesResult g = run_series(gallery_series, kOurs, peer);
  ok = g.ok && report(gallery_series, g, !peer.empty(), true) && ok;
  fs::remove_all(kWork);
  if (!ok) std::printf("many fatigue conditions: CHECK FAILED\n");
  return ok ? 0 : 1;
}
