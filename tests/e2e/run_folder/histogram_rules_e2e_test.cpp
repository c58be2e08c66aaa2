// Every rule and domain that the input reference states for the histogram file, broken once
// in the folder of the finished riser histogram fatigue run: the run ends before its analyses,
// every earlier result as it was, its error naming the histogram, the line and the rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/broken_rule.hpp"

namespace {

constexpr const char* kFirstBin = "2500000  -0.0002  0.0002   900000.0   0.0";

BrokenRule changed(const char* what, std::vector<LineChange> changes, int offset,
                   const std::string& reason) {
  return {what, gallery("flexible_pipe", "riser_histogram_fatigue.inp"), "curvature_histogram.dat",
          std::move(changes), offset, reason, "Read histogram from file"};
}

class HistogramRulesTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(HistogramRulesTest, EndsTheRunBeforeItsAnalysesNamingTheLineAndTheRule) {
  expect_broken_rule_refused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HistogramRulesTest,
    ::testing::Values(
        changed("NoBin", {{"8", "0"}}, 0, "The number of bins must be 1 to 100000; the line gives 0"),
        changed("BinsAboveTheirRoom", {{"8", "100001"}}, 0,
                "The number of bins must be 1 to 100000; the line gives 100001"),
        changed("NegativeCycles", {{kFirstBin, "-2500000  -0.0002  0.0002   900000.0   0.0"}}, 0,
                "The number of cycles per year must be 0 or more; the line gives -2500000"),
        changed("CurvaturesReversed", {{kFirstBin, "2500000  0.0002  -0.0002   900000.0   0.0"}}, 0,
                "The smallest curvature must not be above the largest; the line gives 0.0002 and "
                "-0.0002"),
        // The eighth bin, after a count of 7.
        changed("BinBeyondTheCount", {{"8", "7"}}, 8,
                "The line is a bin beyond the count of bins, 7, that the histogram gives"),
        changed("BinsWithoutCycles",
                {{"8", "1"}, {kFirstBin, "0  -0.0002  0.0002   900000.0   0.0"}}, 0,
                "The bins of the histogram hold no cycles")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
