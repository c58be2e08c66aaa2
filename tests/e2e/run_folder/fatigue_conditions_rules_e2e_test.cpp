// Every rule and domain that the input reference states for the fatigue conditions file,
// broken once in the folder of the finished riser fatigue run: the run ends before its
// analyses, every earlier result as it was, its error naming the file, the line and the rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/broken_rule.hpp"

namespace {

constexpr const char* kConditions = "riser_conditions.inp";

BrokenRule changed(const char* what, std::vector<LineChange> changes, int offset,
                   const std::string& reason) {
  return {what, gallery("flexible_pipe", "riser_fatigue.inp"), kConditions, std::move(changes),
          offset, reason, "Read short-term fatigue conditions from file"};
}

// Groups before the conditions; the line at fault is `offset` lines after the first added.
BrokenRule before(const char* what, const std::string& lines, int offset, const std::string& reason) {
  return changed(what, {{"SHORT TERM CONDITIONS", lines + "\nSHORT TERM CONDITIONS"}}, offset, reason);
}

class FatigueConditionsRulesTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(FatigueConditionsRulesTest, EndsTheRunBeforeItsAnalysesNamingTheLineAndTheRule) {
  expect_broken_rule_refused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FatigueConditionsRulesTest,
    ::testing::Values(
        changed("NegativeProbability", {{"0.33", "-0.33"}}, 0,
                "The probability of the condition must be 0 or more; the line gives -0.33"),
        // The file's "END" is the line at fault.
        changed("ProbabilitiesAddingUpToZero",
                {{"0.42", "0"}, {"0.33", "0"}, {"0.18", "0"}, {"0.07", "0"}, {"END", "END"}}, 0,
                "The probabilities of the conditions add up to 0"),
        changed("ProbabilitiesAddingUpToZeroUnnormalised",
                {{"0.42", "0"}, {"0.33", "0"}, {"0.18", "0"}, {"0.07", "0"},
                 {"SHORT TERM CONDITIONS", "NO PROBABILITY NORMALIZATION\nSHORT TERM CONDITIONS"},
                 {"END", "END"}},
                0, "The probabilities of the conditions add up to 0"),
        changed("BlankConditionName", {{"hs2_tp8", ""}}, 0,
                "The line is blank; it must give the generic name of the condition"),
        changed("WaveDataAfterTheFirstCondition",
                {{"END SHORT TERM CONDITIONS", "END SHORT TERM CONDITIONS\nH-T DATA"}}, 1,
                "H-T DATA must come before the first condition"),
        before("NegativeContourLineCount", "H-T CONTOUR LINES\n-1", 1,
               "The number of contour lines must be 0 to 10; the line gives -1"),
        before("ContourLinesAboveTheirRoom", "H-T CONTOUR LINES\n11", 1,
               "The number of contour lines must be 0 to 10; the line gives 11"),
        before("NoLongTermSample", "UNCERTAINTY ASSESSMENT\n0 1", 1,
               "The number of samples must be 1 or more; the line gives 0"),
        before("NegativeLongTermSamples", "LONG TERM UNCERTAINTY ASSESSMENT\n-5 1", 1,
               "The number of samples must be 1 or more; the line gives -5"),
        before("LongTermSeedZero", "UNCERTAINTY ASSESSMENT\n100 0", 1,
               "The random seed must be 1 to 2147332758; the line gives 0"),
        before("NoShortTermSample", "SHORT TERM UNCERTAINTY ASSESSMENT\n0 1", 1,
               "The number of resampled sets must be 1 or more; the line gives 0"),
        before("NegativeSeedOffset", "SHORT TERM UNCERTAINTY ASSESSMENT\n100 -1", 1,
               "The seed offset must be 0 to 2147332658"),
        before("SeedsBeyondTheLargest", "SHORT TERM UNCERTAINTY ASSESSMENT\n100 2147332700", 1,
               "The seed offset must be 0 to 2147332658 (2147332758 less the number of resampled "
               "sets); the line gives 2147332700"),
        before("SampleCountLeftOut", "UNCERTAINTY ASSESSMENT\n100", 1,
               "The line gives 1 value; 2 are needed: the random seed is missing")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
