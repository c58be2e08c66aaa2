#include "framework/analysis_failure.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/reset_run_state.hpp"

#include "../../support/unit_capture.hpp"

namespace {

constexpr int kLog = 16;
constexpr const char* kHeading = "** Error in routine SOME_CHECK **";

struct BlockCase {
  const char* what;
  AnalysisFailure failure;
  FailureDetailLayout layout;
  std::vector<std::string> lines;  // the block as the listing shows it
};

class AnalysisFailureTest : public ::testing::TestWithParam<BlockCase> {
 protected:
  void TearDown() override { reset_run_state(); }
};

TEST_P(AnalysisFailureTest, WritesTheBlockAndFailsTheStatus) {
  const BlockCase& c = GetParam();
  UnitCapture log(kLog);
  int status = ANALYSIS_OK;
  REPORT_ANALYSIS_FAILURE(kLog, kHeading, c.failure, status, c.layout);
  EXPECT_EQ(status, ANALYSIS_FAILED);
  EXPECT_EQ(log.lines(), c.lines);
}

const std::string kName = "/runs/a b/key file.key";

INSTANTIATE_TEST_SUITE_P(
    Blocks, AnalysisFailureTest,
    ::testing::Values(
        // Behind the messages of the routine that failed: the heading alone.
        BlockCase{"HeadingAlone", {}, FailureDetailLayout::Indented,
                  {"", "     ** Error in routine SOME_CHECK **"}},
        // An empty detail line is an empty line, not five blanks.
        BlockCase{"IndentedWithEmptyLine",
                  {{"Open error of global response key file", "", kName}},
                  FailureDetailLayout::Indented,
                  {"", "     ** Error in routine SOME_CHECK **",
                   "     Open error of global response key file", "", "     " + kName}},
        BlockCase{"FirstIndentedNamesFromFirstColumn",
                  {{"Open error of global response key file", "", kName}},
                  FailureDetailLayout::FirstIndented,
                  {"", "     ** Error in routine SOME_CHECK **",
                   "     Open error of global response key file", "", kName}},
        // A block that starts with an empty line and keeps trailing blanks of its text.
        BlockCase{"LeadingEmptyLine",
                  {{"", "Array allocation error  "}},
                  FailureDetailLayout::Indented,
                  {"", "     ** Error in routine SOME_CHECK **", "",
                   "     Array allocation error  "}},
        // Written by the routine that failed: nothing more.
        BlockCase{"AlreadyReported", AnalysisFailure::already_reported(),
                  FailureDetailLayout::Indented, {}}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return info.param.what; });

class AnalysisFailureUnitTest : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
};

struct BehindCase {
  const char* what;
  std::vector<std::string> values;
  std::vector<std::string> detail;  // the failure's lines after the naming
};

class ValueBehindLine : public ::testing::TestWithParam<BehindCase> {};

// The one line that names the values behind a failure marks it named; no value, no line and
// no mark, so that a later search still names one.
TEST_P(ValueBehindLine, IsAddedOnceAndMarksTheFailure) {
  const BehindCase& c = GetParam();
  AnalysisFailure failure = AnalysisFailure::of_value({"The damage rate is not a finite number"});
  failure.name_values_behind(c.values);
  EXPECT_EQ(failure.detail, c.detail);
  EXPECT_EQ(failure.value_named, c.detail.size() > 1);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueBehindLine,
    ::testing::Values(BehindCase{"None", {}, {"The damage rate is not a finite number"}},
                      BehindCase{"One",
                                 {"the slope 1e+38 in line 11 of sn.lib"},
                                 {"The damage rate is not a finite number",
                                  "The value behind it: the slope 1e+38 in line 11 of sn.lib"}},
                      BehindCase{"EquallyFar",
                                 {"the first level -1e+30 in line 3 of a.inp", "the last level 1e+30 in line 3 of a.inp"},
                                 {"The damage rate is not a finite number",
                                  "The values behind it: the first level -1e+30 in line 3 of a.inp, the last level "
                                  "1e+30 in line 3 of a.inp"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AnalysisFailureUnitTest, NoUnitWritesNothingButStillFails) {
  UnitCapture log(kLog);
  int status = ANALYSIS_OK;
  REPORT_ANALYSIS_FAILURE(-1, kHeading, AnalysisFailure{{"detail"}}, status);
  EXPECT_EQ(status, ANALYSIS_FAILED);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
