// Each allocation of a gallery run refused in turn, as the kills and the failed file calls of a
// run are made in turn, in each way a user meets a refusal: once, counted from main; from the
// program's start (its static initialisers), once and lasting; and lasting, counted from main
// (every allocation from the chosen one on refused until a block of 512 KiB or more is freed).
// Every run, in a copy of the finished gallery folder, ends with exit status 0 or 1 and a whole
// record or the folder as it was (refusal_verdict of tests/support/refused_allocation_runs.hpp),
// never by a signal. The tests refuse a sample of each run's allocations in each kind, spread
// over them, with the last allocation before the release of the record, the first after it and
// the run's last ones; the environment asks for more (make refused-allocations refuses every
// one in each kind):
//   QUELTA_REFUSED_ALLOCATIONS      "all", or the allocations refused per run and kind (default
//                                   12 refused once, 4 from the start, 4 lasting, besides those
//                                   named above)
//   QUELTA_REFUSED_ALLOCATION_JOBS  runs at a time (default 1)
//   QUELTA_REFUSED_ALLOCATION_RUNS  the gallery runs swept, their main inputs' names separated by
//                                   ',' (default all of them)
// The figures (runs, allocations refused of those counted, processor time) and the faults go to
// refused-allocations-<kind>.summary in the build folder.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "../../support/fuzz_campaign.hpp"
#include "../../support/refused_allocation_runs.hpp"

namespace {

using namespace memory_test;

std::string environment_text(const char* name) {
  const char* text = std::getenv(name);
  return text == nullptr ? std::string() : std::string(text);
}

// The run's last allocations, which a sample takes: its line on standard error, made once its
// record is settled, and the settling itself.
constexpr long kLastAllocations = 12;

// per_run picks spread evenly over allocations 1 to n, from an offset that differs from run to
// run.
void spread(std::set<long>& picks, long n, size_t per_run, size_t run_number) {
  if (n < 1) return;
  const long stride = std::max<long>(n / static_cast<long>(per_run), 1);
  const long offset = static_cast<long>(run_number * 7919) % stride;
  for (size_t k = 0; k < per_run; ++k) picks.insert(1 + (offset + static_cast<long>(k) * stride) % n);
}

// The allocations of the run to refuse in the kind: all of them (per_run 0: from main, or
// before main counted from the start), or a sample: per_run spread over them, and for the
// refusals counted from main the last allocation before the release's first rename, the first
// one after it, and the run's last ones.
std::vector<long> chosen(const FinishedRun& f, RefusalKind kind, size_t per_run, size_t run_number) {
  const bool from_start = kind == RefusalKind::FromTheStart || kind == RefusalKind::LastingFromTheStart;
  // Counted from the start, the allocations before main and the first of main's.
  const long n = from_start ? f.before_main + 2 : f.allocations;
  std::set<long> picks;
  if (per_run == 0) {
    for (long k = 1; k <= n; ++k) picks.insert(k);
    return {picks.begin(), picks.end()};
  }
  spread(picks, n, per_run, run_number);
  if (!from_start) {
    for (const FileCall& c : f.calls) {
      if (c.call != "rename") continue;
      if (c.allocations > 0) picks.insert(c.allocations);
      picks.insert(c.allocations + 1);
      break;
    }
    for (long k = std::max<long>(f.allocations - kLastAllocations + 1, 1); k <= f.allocations; ++k) picks.insert(k);
  }
  return {picks.begin(), picks.end()};
}

// Every run of the gallery (or those the environment names), each allocation chosen refused in
// the kinds given, `jobs` runs at a time; the faults, with the figures in the summary file.
void refuse_each(const std::vector<RefusalKind>& kinds, size_t sampled_per_run, const std::string& summary_name) {
  const std::string asked = environment_text("QUELTA_REFUSED_ALLOCATIONS");
  const size_t per_run = asked == "all" ? 0 : asked.empty() ? sampled_per_run : std::stoul(asked);
  const size_t jobs = std::max<size_t>(1, fuzz::environment_number("QUELTA_REFUSED_ALLOCATION_JOBS", 1.0));

  ScratchFolder scratch("refused_allocations");
  std::vector<FinishedRun> runs;
  long counted = 0;
  const std::string chosen_runs = "," + environment_text("QUELTA_REFUSED_ALLOCATION_RUNS") + ",";
  for (const GalleryRun& run : gallery_runs()) {
    if (chosen_runs != ",," && chosen_runs.find("," + run.main_input + ",") == std::string::npos) continue;
    runs.push_back(finish(run, scratch.path()));
    ASSERT_GT(runs.back().allocations, 100) << run.main_input << ": its allocations were not counted";
    ASSERT_GT(runs.back().before_main, 0) << run.main_input << ": its allocations before main were not counted";
    counted += runs.back().allocations;
  }
  // A run named that the gallery does not hold would leave a sweep of nothing passing.
  if (chosen_runs != ",,") {
    ASSERT_EQ(static_cast<long>(runs.size()), std::count(chosen_runs.begin(), chosen_runs.end(), ',') - 1)
        << "QUELTA_REFUSED_ALLOCATION_RUNS names main inputs of the gallery's runs: " << chosen_runs;
  }
  struct Case {
    size_t run;
    RefusalKind kind;
    long allocation;
  };
  std::vector<Case> cases;
  for (size_t r = 0; r < runs.size(); ++r)
    for (const RefusalKind kind : kinds)
      for (const long n : chosen(runs[r], kind, per_run, r)) cases.push_back({r, kind, n});

  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::vector<std::string> faults;
  double processor_seconds = 0.0;
  size_t done = 0, errors = 0, before_record = 0;
  std::vector<std::thread> threads;
  for (size_t j = 0; j < jobs; ++j)
    threads.emplace_back([&, j] {
      const fs::path folder = scratch.path() / ("job" + std::to_string(j));
      for (size_t k = next++; k < cases.size(); k = next++) {
        const Case& c = cases[k];
        const FinishedRun& f = runs[c.run];
        link_folder(folder, f);
        QueltaProcess process(folder, {"-b", f.run.main_input}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", 0,
                              with_failing_allocations(refusal_settings(c.kind, c.allocation, folder / ".refusal")));
        const FinishedProcess finished = process.wait(kRunSeconds);
        const std::string fault = refusal_verdict(f, finished, folder);
        const std::lock_guard<std::mutex> lock(mutex);
        processor_seconds += finished.processor_seconds;
        if (finished.exit_status == 1) ++errors;
        if (file_text(folder / ".errors").ends_with(kFolderAsItWas)) ++before_record;
        if (!fault.empty()) {
          faults.push_back(f.name + ", allocation " + std::to_string(c.allocation) + " " + kind_name(c.kind) + ": " +
                           fault + "\n" + file_text(folder / ".refusal").substr(0, 3000));
          std::printf("fault: %s\n", faults.back().c_str());
        }
        if (++done % 1000 == 0) std::printf("%zu of %zu runs made\n", done, cases.size());
        std::fflush(stdout);
      }
    });
  for (std::thread& t : threads) t.join();
  // The cases' folders were links to the finished folders: no run wrote through one.
  for (const FinishedRun& f : runs)
    for (const std::string& name : changed_files(f.files, run_folder_files(f.pristine)))
      faults.push_back(f.name + ": the finished run's " + name + " was written through a link of a case's folder");

  char figures[400];
  std::snprintf(figures, sizeof figures,
                "refused allocations (%s): %zu runs of the program over %zu gallery runs, whose %ld allocations "
                "from main were counted, %.0f s of processor time; %zu ended with an error (%zu before they had "
                "a record), %zu faults\n",
                summary_name.c_str(), cases.size(), runs.size(), counted, processor_seconds, errors, before_record,
                faults.size());
  std::string summary = figures;
  for (const std::string& f : faults) summary += f + "\n";
  write_file(fs::path(QUELTA_BINARY_DIR) / ("refused-allocations-" + summary_name + ".summary"), summary);
  std::printf("%s", figures);
  EXPECT_TRUE(faults.empty()) << summary.substr(0, 20000);
}

TEST(RefusedAllocations, EachRunOfTheGalleryRefusedOnceEndsInOrder) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer's allocator cannot be wrapped";
  refuse_each({RefusalKind::Once}, 12, "once");
}

TEST(RefusedAllocations, EachRunOfTheGalleryRefusedFromItsStartEndsInOrder) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer's allocator cannot be wrapped";
  refuse_each({RefusalKind::FromTheStart, RefusalKind::LastingFromTheStart}, 4, "from-the-start");
}

TEST(RefusedAllocations, EachRunOfTheGalleryRefusedForAsLongAsNothingLargeIsFreedEndsInOrder) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer's allocator cannot be wrapped";
  refuse_each({RefusalKind::Lasting}, 4, "lasting");
}

}  // namespace
