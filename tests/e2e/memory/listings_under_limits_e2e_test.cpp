// The listings of a run's fatigue conditions under limits of the address space: an analysis
// that a refused allocation ends in the middle of a condition leaves no listing cut short
// without a word. Each listing of the folder is the finished run's, or ends with an error, or
// is gone with the analysis's other outputs, named in the log. Every run in a copy of the
// finished gallery folder, from the least limit the program starts with to two normal ends in a
// row; then, since the limits at which the conditions' analysis ends on a refusal move with
// every change of what the run allocates, that range is found from the runs themselves and run
// in finer steps (bisected down to a page where no step falls in it). The environment sets the
// limits' step:
//   QUELTA_ADDRESS_SPACE_STEP_KIB  the step between two limits (default 256; make
//                                  refused-allocations takes 64); the finer steps are a
//                                  quarter of it
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../support/fuzz_campaign.hpp"
#include "../../support/refused_allocation_runs.hpp"

namespace {

using namespace memory_test;

constexpr rlim_t kKiB = 1024;
constexpr rlim_t kMiB = 1024 * kKiB;
constexpr rlim_t kPage = 4 * kKiB;

constexpr std::string_view kRemovedHeading = "The outputs of the analysis that ended in the error are removed:";

bool is_listing(const std::string& name) { return name.ends_with(".log") && name != "quelta.log"; }

// The names that the log lists below the heading of the removed outputs.
std::set<std::string> removed_files(const std::string& log) {
  std::set<std::string> names;
  const std::vector<std::string> lines = text_lines(log);
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].find(kRemovedHeading) == std::string::npos) continue;
    for (size_t j = k + 1; j < lines.size() && lines[j].size() > 5; ++j) names.insert(lines[j].substr(5));
  }
  return names;
}

// What is wrong with the listings that the run left in the folder ("" when nothing). removed:
// set to whether a listing was removed.
std::string listing_fault(const FinishedRun& f, const fs::path& folder, bool& removed) {
  const FolderSnapshot now = run_folder_files(folder);
  const std::set<std::string> named = removed_files(file_text(folder / "quelta.log"));
  removed = false;
  std::set<std::string> listings;
  for (const FolderSnapshot* files : {&f.files, &now})
    for (const auto& [name, bytes] : *files)
      if (is_listing(name)) listings.insert(name);
  for (const std::string& name : listings) {
    const auto left = now.find(name);
    if (named.contains(name)) {
      if (left != now.end()) return name + " is named as removed, but stays";
      removed = true;
      continue;
    }
    if (left == now.end()) continue;  // an earlier result cleared, which this run did not write
    const auto finished = f.files.find(name);
    if (finished != f.files.end() && without_dates(left->second) == without_dates(finished->second)) continue;
    if (left->second.find("** Error") == std::string::npos)
      return name + " is cut short without a word (" + std::to_string(text_lines(left->second).size()) + " lines)";
  }
  return "";
}

// How far a run under a limit got against the analysis of the conditions, the finished run's
// last step: it ended before it (at its start, in a read, in an earlier step), on a refusal in
// it, or past it (a normal end, or an error of the run's end once every step ran).
enum class Reach { BeforeTheAnalysis, InTheAnalysis, PastTheAnalysis };

Reach reach_of(const FinishedRun& f, int exit_status, const std::string& log) {
  if (exit_status == 0) return Reach::PastTheAnalysis;
  const std::vector<std::string> status = log_status_lines(log);
  if (status.size() > f.status.size()) return Reach::PastTheAnalysis;
  const std::string& analysis = f.status.back();
  const std::string step = analysis.substr(analysis.find(':'));
  if (status.size() == f.status.size() && status.back().starts_with("ERROR") && status.back().ends_with(step))
    return Reach::InTheAnalysis;
  return Reach::BeforeTheAnalysis;
}

// The runs of one gallery run under limits, each checked as it ends, with what they reached.
class LimitSweep {
 public:
  LimitSweep(const FinishedRun& f, const fs::path& folder) : f_(f), folder_(folder) {}

  // Runs the program under the limit (once: a limit already run gives what it reached) and
  // checks its exit status and the listings it left.
  Reach run(rlim_t limit) {
    if (const auto done = reached_.find(limit); done != reached_.end()) return done->second;
    write_folder(folder_, f_.files);
    QueltaProcess process(folder_, {"-b", f_.run.main_input}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", limit);
    const FinishedProcess done = process.wait(kRunSeconds);
    EXPECT_FALSE(done.timed_out) << "under a limit of " << limit / kKiB << " KiB";
    EXPECT_TRUE(done.exit_status == 0 || done.exit_status == 1)
        << "exit status " << done.exit_status << " under a limit of " << limit / kKiB << " KiB";
    bool removed = false;
    EXPECT_EQ(listing_fault(f_, folder_, removed), "") << "under a limit of " << limit / kKiB << " KiB";
    removals += removed ? 1 : 0;
    const Reach reach = reach_of(f_, done.exit_status, file_text(folder_ / "quelta.log"));
    in_the_analysis += reach == Reach::InTheAnalysis ? 1 : 0;
    return reached_[limit] = reach;
  }

  // The highest limit run that ended before the analysis, below the lowest that got past it
  // (0 when none).
  rlim_t last_before() const {
    rlim_t last = 0;
    for (const auto& [limit, reach] : reached_) {
      if (reach == Reach::PastTheAnalysis) break;
      if (reach == Reach::BeforeTheAnalysis) last = limit;
    }
    return last;
  }

  // The lowest limit run that got past the analysis (0 when none).
  rlim_t first_past() const {
    for (const auto& [limit, reach] : reached_)
      if (reach == Reach::PastTheAnalysis) return limit;
    return 0;
  }

  size_t runs() const { return reached_.size(); }

  int removals = 0;         // runs that removed a listing cut short, naming it
  int in_the_analysis = 0;  // runs that ended on a refusal in the analysis

 private:
  const FinishedRun& f_;
  fs::path folder_;
  std::map<rlim_t, Reach> reached_;
};

TEST(AddressSpaceLimits, NoConditionListingIsLeftCutShortWithoutAWord) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer cannot run in a limited address space";
  const rlim_t step = static_cast<rlim_t>(fuzz::environment_number("QUELTA_ADDRESS_SPACE_STEP_KIB", 256.0)) * kKiB;
  const rlim_t fine = std::max(step / 4, kPage);
  ScratchFolder scratch("listings_under_limits");
  const fs::path folder = scratch.path() / "run";
  std::string figures;
  // The conditions of a conditions file, and those that a histogram's classes make.
  for (const GalleryRun& run : {gallery("flexible_pipe", "riser_fatigue.inp"),
                                gallery("flexible_pipe", "riser_histogram_fatigue.inp")}) {
    SCOPED_TRACE(run.main_input);
    const FinishedRun f = finish(run, scratch.path());
    LimitSweep sweep(f, folder);
    int normal_in_a_row = 0;
    for (rlim_t limit = 9 * kMiB; limit < 256 * kMiB && normal_in_a_row < 2; limit += step)
      normal_in_a_row = sweep.run(limit) == Reach::PastTheAnalysis ? normal_in_a_row + 1 : 0;
    EXPECT_EQ(normal_in_a_row, 2) << "no normal end below 256 MiB";
    // The analysis ends on a refusal between the last limit that ends before it and the first
    // that gets past it: that range in finer steps, then, where none of them fell in it,
    // bisected down to a page.
    const rlim_t low = sweep.last_before(), high = sweep.first_past();
    ASSERT_GT(low, 0u) << "no limit ends the run before the analysis of its conditions";
    for (rlim_t limit = low + fine; limit < high; limit += fine) sweep.run(limit);
    for (rlim_t below = sweep.last_before(), above = sweep.first_past();
         sweep.in_the_analysis == 0 && above - below > kPage;) {
      const rlim_t middle = (below + above) / 2 / kPage * kPage;
      const Reach reach = sweep.run(middle);
      (reach == Reach::BeforeTheAnalysis ? below : above) = middle;
    }
    // Limits between the start and the normal end refuse the analysis within a condition.
    EXPECT_GT(sweep.in_the_analysis, 0) << "no limit from " << low / kKiB << " to " << high / kKiB
                                        << " KiB ends the run on a refusal in the analysis of its conditions";
    EXPECT_GT(sweep.removals, 0);
    char line[300];
    std::snprintf(line, sizeof line,
                  "%s: %zu limits (steps of %lu KiB, of %lu KiB from %lu to %lu KiB), %d ending in the "
                  "analysis of the conditions, a cut listing removed under %d\n",
                  run.main_input.c_str(), sweep.runs(), static_cast<unsigned long>(step / kKiB),
                  static_cast<unsigned long>(fine / kKiB), static_cast<unsigned long>(low / kKiB),
                  static_cast<unsigned long>(high / kKiB), sweep.in_the_analysis, sweep.removals);
    figures += line;
  }
  std::printf("%s", figures.c_str());
}

}  // namespace
