// The sweep of absurd but readable values over the gallery's runs (tests/support/
// absurd_values.hpp). The tests run a fixed sample spread over all its cases; the environment
// asks for more (make absurd-values runs them all):
//   QUELTA_ABSURD_CASES    "all", or the number of cases of the sample (default 64)
//   QUELTA_ABSURD_JOBS     runs at a time (default 1)
//   QUELTA_ABSURD_SECONDS  the processor-time bound of one run (default 60); past it the run is
//                          a hang
//   QUELTA_ABSURD_COUNT_SECONDS  the processor-time bound of a run with a huge count (default
//                          10); past it the run is counted as long and stopped
// The counts and the findings go to absurd-values.summary in the build folder, with the cases
// that were refused after their analyses began (an analysis that still ends on a value, which
// names it), whether they changed the results of the earlier run in their folder, whether
// their error names the changed value's file and line, and the value behind it that the error
// names where that is another value than the one changed.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../../support/absurd_values.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

constexpr size_t kSampleCases = 64;

std::string environment_text(const char* name) {
  const char* text = std::getenv(name);
  return text == nullptr ? std::string() : std::string(text);
}

TEST(AbsurdValues, NoRunEndsWellWithAValueItsFilesCannotHold) {
  const std::vector<absurd::Case> all = absurd::all_cases();
  ASSERT_GT(all.size(), 1000u);
  const std::string asked = environment_text("QUELTA_ABSURD_CASES");
  const size_t count = asked == "all" ? all.size() : asked.empty() ? kSampleCases : std::stoul(asked);
  const std::vector<absurd::Case> cases = absurd::sample(all, count);
  const size_t jobs = std::max<size_t>(1, fuzz::environment_number("QUELTA_ABSURD_JOBS", 1.0));
  const double bound = fuzz::environment_number("QUELTA_ABSURD_SECONDS", 60.0);
  const double count_bound = fuzz::environment_number("QUELTA_ABSURD_COUNT_SECONDS", 10.0);

  ScratchFolder scratch("absurd");
  std::map<size_t, FolderSnapshot> finished;
  for (const absurd::Case& c : cases)
    if (!finished.contains(c.run))
      finished[c.run] = absurd::finished_gallery_files(c.run, scratch.path() / "finished");
  std::atomic<size_t> next{0};
  std::mutex mutex;
  size_t good = 0, errors = 0, long_runs = 0, done = 0, in_analyses = 0, changed = 0, unnamed = 0, others = 0;
  std::vector<std::string> findings, refused_in_analyses;
  std::vector<std::thread> threads;
  for (size_t j = 0; j < jobs; ++j)
    threads.emplace_back([&, j] {
      const std::filesystem::path folder = scratch.path() / ("job" + std::to_string(j));
      for (size_t k = next++; k < cases.size(); k = next++) {
        const absurd::Outcome outcome =
            absurd::run_case(cases[k], folder, finished.at(cases[k].run), bound, count_bound);
        const std::lock_guard<std::mutex> lock(mutex);
        if (outcome.ending == absurd::Ending::Good) ++good;
        if (outcome.ending == absurd::Ending::Error) ++errors;
        if (outcome.refused_in_analyses) {
          ++in_analyses;
          if (outcome.changed_earlier_results) ++changed;
          if (!outcome.names_its_line) ++unnamed;
          if (outcome.names_another_value) ++others;
          refused_in_analyses.push_back(cases[k].name() + (outcome.changed_earlier_results ? " (changed)" : "") +
                                        (outcome.names_its_line ? "" : " (its line not named)") + "\n  " +
                                        outcome.error +
                                        (outcome.names_another_value ? "\n  " + outcome.value_behind : ""));
        }
        if (outcome.ending == absurd::Ending::Long) ++long_runs;
        if (outcome.ending == absurd::Ending::Finding) {
          findings.push_back(cases[k].name() + "\n  " + outcome.finding);
          std::printf("finding: %s\n", findings.back().c_str());
        }
        if (++done % 250 == 0) std::printf("%zu of %zu cases run\n", done, cases.size());
        std::fflush(stdout);
      }
    });
  for (std::thread& t : threads) t.join();

  std::string summary = "absurd values: " + std::to_string(cases.size()) + " of " + std::to_string(all.size()) +
                        " cases, " + std::to_string(good) + " ended with NORMAL or WARNING, " +
                        std::to_string(errors) + " with ERROR, " + std::to_string(long_runs) +
                        " with a huge count still running at " + std::to_string(static_cast<int>(count_bound)) +
                        " s, " + std::to_string(findings.size()) + " findings; " + std::to_string(in_analyses) +
                        " refused after their analyses began, " + std::to_string(changed) +
                        " of them with earlier results changed, " + std::to_string(unnamed) +
                        " without the file and line of their value, " + std::to_string(others) +
                        " naming another value behind their error\n";
  for (const std::string& f : findings) summary += f + "\n";
  if (!refused_in_analyses.empty()) summary += "Refused after their analyses began:\n";
  for (const std::string& r : refused_in_analyses) summary += r + "\n";
  write_file(std::filesystem::path(QUELTA_BINARY_DIR) / "absurd-values.summary", summary);
  std::printf("%s", summary.substr(0, summary.find("Refused after")).c_str());
  EXPECT_TRUE(findings.empty()) << summary;
}

}  // namespace
