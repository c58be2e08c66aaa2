// Lines of a task's trace that give no quantity of the combining run, however many: blank lines
// among its data are passed over, the run combining the task as it would without them and
// holding no memory for them; lines of quantities that the run does not hold are named once,
// the first with the count of the others, the run holding no more than the lines themselves. A
// trace of 10^6 blank lines (1 MB) took 421 MB and wrote each to a 75 MB log. Each in a copy of a
// finished combining run of the riser's sea state; the address sanitizer's build keeps freed
// memory, so the figures of memory are skipped there.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "../../support/file_text.hpp"
#include "../../support/quelta_process.hpp"
#include "../../support/sanitizer_build.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/split_fatigue_runs.hpp"

namespace {

namespace fs = std::filesystem;
using namespace split_fatigue;

const std::string kTrace = std::string(kState) + "_trace.txt";

size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class TraceLinesOfNoQuantity : public testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = finished_combination("trace_lines_of_no_quantity"); }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  // The combining run, in a copy of the finished one, of the task's files with its trace's
  // data given `lines` after their first line.
  static FinishedProcess combine(const fs::path& at, const std::string& lines) {
    fs::copy(folder_->path() / "finished", at, fs::copy_options::recursive);
    std::string trace = file_text(folder_->path() / "task" / kTrace);
    const size_t data = trace.find("\nDATA\n") + 6;
    trace.insert(trace.find('\n', data) + 1, lines);
    write_file(at / kTrace, trace);
    QueltaProcess run(at, {"-b", kMainInput});
    const FinishedProcess done = run.wait(300);
    EXPECT_FALSE(done.timed_out);
    return done;
  }
  static ScratchFolder* folder_;
};
ScratchFolder* TraceLinesOfNoQuantity::folder_ = nullptr;

TEST_F(TraceLinesOfNoQuantity, BlankLinesArePassedOverAndHoldNoMemory) {
  ScratchFolder here("trace_blank_lines");
  const FinishedProcess plain = combine(here.path() / "plain", "");
  ASSERT_EQ(plain.exit_status, 0) << file_text(here.path() / "plain" / ".errors");
  const FinishedProcess blank = combine(here.path() / "blank", std::string(1000000, '\n'));
  ASSERT_EQ(blank.exit_status, 0) << file_text(here.path() / "blank" / ".errors");
  expect_same_results(long_term_results(here.path() / "blank"), long_term_results(here.path() / "plain"));
  EXPECT_EQ(file_text(here.path() / "blank" / "quelta.log").find("of the trace"), std::string::npos);
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer keeps freed memory";
  EXPECT_LE(blank.peak_memory_kib, plain.peak_memory_kib + 4096)
      << "peak memory " << blank.peak_memory_kib << " KiB against " << plain.peak_memory_kib;
}

// 10^5 lines of 34 to 38 characters (3.7 MB): the read keeps each line's text and number, about
// 2.5 times the file's bytes, and the refusal names the first line and counts the others.
TEST_F(TraceLinesOfNoQuantity, LinesOfQuantitiesNotHeldAreNamedOnceWithTheirCount) {
  ScratchFolder here("trace_lines_not_held");
  const FinishedProcess plain = combine(here.path() / "plain", "");
  ASSERT_EQ(plain.exit_status, 0);
  const int lines = 100000;
  std::string more;
  for (int k = 0; k < lines; ++k) more += "fatigue data: wave height " + std::to_string(k) + " = 1\n";
  const fs::path at = here.path() / "not_held";
  const std::map<std::string, std::string> earlier = long_term_results(folder_->path() / "finished");
  const FinishedProcess refused = combine(at, more);
  EXPECT_EQ(refused.exit_status, 1);
  const std::string log = file_text(at / "quelta.log");
  EXPECT_TRUE(refused_naming_state_and_quantity(log)) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
  EXPECT_EQ(occurrences(log, "\n     Line 17 of the trace: fatigue data: wave height 0 = 1\n"
                             "     This run's data give no such quantity\n"
                             "     Nor the quantities of 99999 more lines of the trace, the last line 100016\n"),
            1u)
      << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
  EXPECT_EQ(occurrences(log, "wave height"), 1u);
  std::map<std::string, std::string> left = long_term_results(at), before = earlier;
  left.erase("Quelta_result_interface.txt");
  before.erase("Quelta_result_interface.txt");
  expect_same_results(left, before);
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer keeps freed memory";
  const long file_kib = static_cast<long>(more.size() / 1024);
  EXPECT_LE(refused.peak_memory_kib, plain.peak_memory_kib + 4 * file_kib)
      << "peak memory " << refused.peak_memory_kib << " KiB against " << plain.peak_memory_kib << " for a trace of "
      << file_kib << " KiB more";
}

}  // namespace
