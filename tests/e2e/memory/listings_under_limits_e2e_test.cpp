// The listings of a run's fatigue conditions under limits of the address space: an analysis
// that a refused allocation ends in the middle of a condition leaves no listing cut short
// without a word. Each listing of the folder is the finished run's, or ends with an error, or
// is gone with the analysis's other outputs, named in the log. Every run in a copy of the
// finished gallery folder, from the least limit the program starts with to two normal ends in a
// row; the environment sets the limits' step:
//   QUELTA_ADDRESS_SPACE_STEP_KIB  the step between two limits (default 256; make
//                                  refused-allocations takes 64)
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "../../support/fuzz_campaign.hpp"
#include "../../support/refused_allocation_runs.hpp"

namespace {

using namespace memory_test;

constexpr rlim_t kKiB = 1024;
constexpr rlim_t kMiB = 1024 * kKiB;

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

TEST(AddressSpaceLimits, NoConditionListingIsLeftCutShortWithoutAWord) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer cannot run in a limited address space";
  const rlim_t step = static_cast<rlim_t>(fuzz::environment_number("QUELTA_ADDRESS_SPACE_STEP_KIB", 256.0)) * kKiB;
  ScratchFolder scratch("listings_under_limits");
  const fs::path folder = scratch.path() / "run";
  std::string figures;
  // The conditions of a conditions file, and those that a histogram's classes make.
  for (const GalleryRun& run : {gallery("flexible_pipe", "riser_fatigue.inp"),
                                gallery("flexible_pipe", "riser_histogram_fatigue.inp")}) {
    SCOPED_TRACE(run.main_input);
    const FinishedRun f = finish(run, scratch.path());
    int runs = 0, removals = 0, normal_in_a_row = 0;
    for (rlim_t limit = 9 * kMiB; limit < 256 * kMiB && normal_in_a_row < 2; limit += step) {
      write_folder(folder, f.files);
      QueltaProcess process(folder, {"-b", run.main_input}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", limit);
      const FinishedProcess done = process.wait(kRunSeconds);
      ASSERT_FALSE(done.timed_out);
      ASSERT_TRUE(done.exit_status == 0 || done.exit_status == 1)
          << "exit status " << done.exit_status << " under a limit of " << limit / kKiB << " KiB";
      ++runs;
      bool removed = false;
      EXPECT_EQ(listing_fault(f, folder, removed), "") << "under a limit of " << limit / kKiB << " KiB";
      removals += removed ? 1 : 0;
      normal_in_a_row = done.exit_status == 0 ? normal_in_a_row + 1 : 0;
    }
    EXPECT_EQ(normal_in_a_row, 2) << "no normal end below 256 MiB";
    // Limits between the start and the normal end refuse the analysis within a condition.
    EXPECT_GT(removals, 0);
    char line[200];
    std::snprintf(line, sizeof line, "%s: %d limits in steps of %lu KiB, a cut listing removed under %d\n",
                  run.main_input.c_str(), runs, static_cast<unsigned long>(step / kKiB), removals);
    figures += line;
  }
  std::printf("%s", figures.c_str());
}

}  // namespace
