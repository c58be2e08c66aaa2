// The rules of a capacity-curve file, each broken once in the folder of a finished gallery
// run: the cross section's curve of the riser's extreme analysis, and a helix element's curve
// of the umbilical's stress tabulation. Each ends the run before its analyses, every earlier
// result as it was, naming the file, the line and the rule.
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"
#include "../../support/finished_gallery_run.hpp"

namespace {

class CapacityCurveRulesTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(CapacityCurveRulesTest, ABrokenRuleEndsTheRunBeforeItsAnalyses) {
  expect_broken_rule_refused(GetParam());
}

const GalleryRun kRiserExtreme = gallery("extreme_analysis", "riser_extreme.inp");
const GalleryRun kTabulation = gallery("umbilical", "umbilical_tabulation.inp");
constexpr const char* kCurve = "riser_capacity.dat";
constexpr const char* kElementCurve = "sd_tube_capacity.dat";
constexpr const char* kExtremeRead = "Read extreme analysis data from file";
constexpr const char* kElementRead = "Read capacity curves of helix components";

BrokenRule riser(const char* what, const std::string& line, const std::string& changed,
                 const char* reason, int offset = 0) {
  return {what, kRiserExtreme, kCurve, {{line, changed}}, offset, reason, kExtremeRead};
}

BrokenRule element(const char* what, const char* line, const char* changed, const char* reason) {
  return {what, kTabulation, kElementCurve, {{line, changed}}, 0, reason, kElementRead};
}

constexpr const char* kLastRow = "4000000.0 4391000.0 0.00000 0.00000";

INSTANTIATE_TEST_SUITE_P(
    Rules, CapacityCurveRulesTest,
    ::testing::Values(
        riser("OneTensionLevel", "11", "1",
              "The number of tension levels must be 2 to 10000; the line gives 1"),
        riser("TensionLevelsBeyondTheirRange", "11", "10001",
              "The number of tension levels must be 2 to 10000; the line gives 10001"),
        riser("OneUsageFactor", "2", "1",
              "The number of usage factors must be 2 to 100; the line gives 1"),
        riser("UsageFactorsBeyondTheirRange", "2", "101",
              "The number of usage factors must be 2 to 100; the line gives 101"),
        riser("UsageFactorZero", "0.67 1.0", "0.0 1.0",
              "The usage factor 1 must be above 0; the line gives 0"),
        // Read in falling order, a riser at 3.1 times its capacity was reported within it.
        riser("UsageFactorsFalling", "0.67 1.0", "1.0 0.67",
              "The usage factors must increase; 0.67 follows 1"),
        riser("EffectiveTensionsFalling", "800000.0 1191000.0 0.31973 0.48990",
              "300000.0 1191000.0 0.31973 0.48990",
              "The effective tensions must increase; 300000 follows 400000"),
        riser("EffectiveTensionRepeated", "800000.0 1191000.0 0.31973 0.48990",
              "400000.0 1191000.0 0.31973 0.48990",
              "The effective tensions must increase; 400000 follows 400000"),
        riser("NegativeCurvature", "0.0 391000.0 0.33500 0.50000", "0.0 391000.0 -0.33500 0.50000",
              "The allowable curvature at usage factor 1 must be 0 or more; the line gives -0.335"),
        riser("CurveInsideTheOneBefore", "1200000.0 1591000.0 0.29954 0.47697",
              "1200000.0 1591000.0 0.29954 0.25",
              "The allowable curvature at usage factor 2, 0.25, is below that at usage factor 1"),
        riser("RowBeyondTheCount", kLastRow,
              std::string(kLastRow) + "\n4400000.0 4791000.0 0.0 0.0",
              "The line is beyond the 11 tension levels that the file gives", 1),
        element("NegativeTrueTensionOfAnElement", "-2549.5 0.0 0.32725 0.47478",
                "-2549.5 -10.0 0.32725 0.47478", "Negative true tension"),
        element("TrueTensionsOfAnElementRepeated", "650.5 3200.0 0.27951 0.42704",
                "650.5 0.0 0.27951 0.42704", "The true tensions must increase; 0 follows 0")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
