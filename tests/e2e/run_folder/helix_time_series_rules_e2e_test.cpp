// The rules of the helix bending time series file, each broken once in the folder of a
// finished gallery run: the run ends before its analyses with every earlier result as it was,
// its error naming the file, the line and the rule.
#include <gtest/gtest.h>

#include "../../support/broken_rule.hpp"

namespace {

class HelixTimeSeriesRulesTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(HelixTimeSeriesRulesTest, EndsTheRunBeforeItsAnalysesNamingTheLineAndTheRule) {
  expect_broken_rule_refused(GetParam());
}

BrokenRule series(const char* what, const char* line, const char* changed, const char* reason,
                  int named_line_after = 0) {
  return broken_line(what, gallery("flexible_pipe", "flexible_pipe_ts_bending.inp"),
              "riser_bending_series.ts", line, changed, reason, "Read time series from file",
              named_line_after);
}

constexpr const char* kStep2 = "     1.000   1.042725e+06   1.862462e-02  -3.454583e-03";

INSTANTIATE_TEST_SUITE_P(
    Lines, HelixTimeSeriesRulesTest,
    ::testing::Values(
        series("TimeThatGoesBack", kStep2, "     0.250   1.042725e+06   1.862462e-02  -3.454583e-03",
               "The time must increase; 0.25 follows 0.5"),
        series("TimeRepeated", kStep2, "     0.500   1.042725e+06   1.862462e-02  -3.454583e-03",
               "The time must increase; 0.5 follows 0.5"),
        series("CurvatureLeftOut", kStep2, "     1.000   1.042725e+06   1.862462e-02",
               "The line gives 3 values; 4 are needed: the curvature about the 3-axis is missing"),
        // The series ended before its first step: the error names the line of that end.
        series("NoStep", "** seed 7, 1200 steps of 0.5 s", "END",
               "The file holds no time step")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
