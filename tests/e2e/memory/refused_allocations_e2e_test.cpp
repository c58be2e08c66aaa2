// Each allocation of a gallery run refused in turn, as the kills and the failed file calls of a
// run are made in turn: every run, in a copy of the finished gallery folder, ends with exit
// status 0 or 1 and a whole record (refusal_verdict of tests/support/refused_allocation_runs.hpp),
// never by a signal. The tests refuse a sample of each run's allocations, spread over them, with
// the last allocation before the release of the record, the first after it and the run's last
// ones; the environment asks for more (make refused-allocations refuses every one):
//   QUELTA_REFUSED_ALLOCATIONS      "all", or the allocations refused per run (default 12)
//   QUELTA_REFUSED_ALLOCATION_JOBS  runs at a time (default 1)
//   QUELTA_REFUSED_ALLOCATION_RUNS  the gallery runs swept, their main inputs' names separated by
//                                   ',' (default all of them)
// The figures (runs, allocations refused of those counted, processor time) and the faults go to
// refused-allocations.summary in the build folder.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../../support/fuzz_campaign.hpp"
#include "../../support/refused_allocation_runs.hpp"

namespace {

using namespace memory_test;

constexpr size_t kSampledPerRun = 12;

std::string environment_text(const char* name) {
  const char* text = std::getenv(name);
  return text == nullptr ? std::string() : std::string(text);
}

// The allocations of the run to refuse: all of them (per_run 0), or per_run spread evenly over
// them from an offset that differs from run to run, the last allocation before the release's
// first rename and the first one after it, and the run's last ones (its line on standard error,
// made once its record is settled: kLastAllocations).
constexpr long kLastAllocations = 8;

std::vector<long> chosen(const FinishedRun& f, size_t per_run, size_t run_number) {
  std::vector<long> all;
  if (per_run == 0) {
    for (long n = 1; n <= f.allocations; ++n) all.push_back(n);
    return all;
  }
  std::set<long> picks;
  for (const FileCall& c : f.calls) {
    if (c.call != "rename") continue;
    if (c.allocations > 0) picks.insert(c.allocations);
    picks.insert(c.allocations + 1);
    break;
  }
  for (long k = std::max<long>(f.allocations - kLastAllocations + 1, 1); k <= f.allocations; ++k) picks.insert(k);
  const long n = std::max<long>(f.allocations, 1);
  const long stride = std::max<long>(n / static_cast<long>(per_run), 1);
  const long offset = static_cast<long>(run_number * 7919) % stride;
  for (size_t k = 0; k < per_run; ++k) picks.insert(1 + (offset + static_cast<long>(k) * stride) % n);
  return {picks.begin(), picks.end()};
}

TEST(RefusedAllocations, EachRunOfTheGalleryEndsInOrderWithAWholeRecord) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer's allocator cannot be wrapped";
  const std::string asked = environment_text("QUELTA_REFUSED_ALLOCATIONS");
  const size_t per_run = asked == "all" ? 0 : asked.empty() ? kSampledPerRun : std::stoul(asked);
  const size_t jobs = std::max<size_t>(1, fuzz::environment_number("QUELTA_REFUSED_ALLOCATION_JOBS", 1.0));

  ScratchFolder scratch("refused_allocations");
  std::vector<FinishedRun> runs;
  long counted = 0;
  const std::string chosen_runs = "," + environment_text("QUELTA_REFUSED_ALLOCATION_RUNS") + ",";
  for (const GalleryRun& run : gallery_runs()) {
    if (chosen_runs != ",," && chosen_runs.find("," + run.main_input + ",") == std::string::npos) continue;
    runs.push_back(finish(run, scratch.path()));
    ASSERT_GT(runs.back().allocations, 100) << run.main_input << ": its allocations were not counted";
    counted += runs.back().allocations;
  }
  struct Case {
    size_t run;
    long allocation;
  };
  std::vector<Case> cases;
  for (size_t r = 0; r < runs.size(); ++r)
    for (const long n : chosen(runs[r], per_run, r)) cases.push_back({r, n});

  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::vector<std::string> faults;
  double processor_seconds = 0.0;
  size_t done = 0, errors = 0, before_record = 0;
  std::vector<std::thread> threads;
  for (size_t j = 0; j < jobs; ++j)
    threads.emplace_back([&, j] {
      const fs::path folder = scratch.path() / ("job" + std::to_string(j));
      size_t inputs_of = runs.size();  // the run whose inputs the folder holds (none yet)
      for (size_t k = next++; k < cases.size(); k = next++) {
        const Case& c = cases[k];
        const FinishedRun& f = runs[c.run];
        reset_folder(folder, f, inputs_of == c.run);
        inputs_of = c.run;
        QueltaProcess process(folder, {"-b", f.run.main_input}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", 0,
                              with_failing_allocations({"FAILING_ALLOCATION=" + std::to_string(c.allocation),
                                                        "FAILING_ALLOCATION_TRACE=" + (folder / ".refusal").string()}));
        const FinishedProcess finished = process.wait(kRunSeconds);
        const std::string fault = refusal_verdict(f, finished, folder);
        const std::lock_guard<std::mutex> lock(mutex);
        processor_seconds += finished.processor_seconds;
        if (finished.exit_status == 1) ++errors;
        if (file_text(folder / ".errors").ends_with(kFolderAsItWas)) ++before_record;
        if (!fault.empty()) {
          faults.push_back(f.name + ", allocation " + std::to_string(c.allocation) + " refused: " + fault + "\n" +
                           file_text(folder / ".refusal").substr(0, 3000));
          std::printf("fault: %s\n", faults.back().c_str());
        }
        if (++done % 1000 == 0) std::printf("%zu of %zu runs made\n", done, cases.size());
        std::fflush(stdout);
      }
    });
  for (std::thread& t : threads) t.join();

  char figures[400];
  std::snprintf(figures, sizeof figures,
                "refused allocations: %zu runs of the program over %zu gallery runs, each with one of the %ld "
                "allocations counted refused, %.0f s of processor time; %zu ended with an error (%zu before "
                "they had a record), %zu faults\n",
                cases.size(), runs.size(), counted, processor_seconds, errors, before_record, faults.size());
  std::string summary = figures;
  for (const std::string& f : faults) summary += f + "\n";
  write_file(fs::path(QUELTA_BINARY_DIR) / "refused-allocations.summary", summary);
  std::printf("%s", figures);
  EXPECT_TRUE(faults.empty()) << summary.substr(0, 20000);
}

}  // namespace
