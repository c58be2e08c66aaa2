// Every rule and domain that the input reference states for the SN-curve library, broken once
// in the folder of the finished riser fatigue run: the run ends before its analyses, every
// earlier result as it was, its error naming the library, the line and the rule.
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"

namespace {

// A line of the riser's library changed.
BrokenRule changed(const char* what, const std::string& line, const std::string& to,
                   const std::string& reason) {
  return {what, gallery("flexible_pipe", "riser_fatigue.inp"), "riser_sn_curves.lib",
          {{line, to}}, 0, reason, "Read SN curve from file"};
}

class SnLibraryRulesTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(SnLibraryRulesTest, EndsTheRunBeforeItsAnalysesNamingTheLineAndTheRule) {
  expect_broken_rule_refused(GetParam());
}

// The library's lines: 7 the bi-linear curve's identifier, 8 its values, 9 its thickness
// correction; 13 the general curve's identifier, 14 its segments, 15 its values.
INSTANTIATE_TEST_SUITE_P(
    Rules, SnLibraryRulesTest,
    ::testing::Values(
        changed("CurveDefinedTwice", "Armour wire dry annulus", "Armour wire seawater CP",
                "The SN curve Armour wire seawater CP is defined twice: lines 7 and 13"),
        // A curve of two segments.
        changed("NegativeSlope", "11.764 3.0 1.0E6 5.0", "11.764 -3.0 1.0E6 5.0",
                "The slope m1 must be above 0; the line gives -3"),
        changed("ChangeOfSlopeAtNegativeCycles", "11.764 3.0 1.0E6 5.0", "11.764 3.0 -1.0E6 5.0",
                "The cycles N at the change of slope must be 0 (a linear curve) or above; the "
                "line gives -1e+06"),
        changed("NegativeSecondSlope", "11.764 3.0 1.0E6 5.0", "11.764 3.0 1.0E6 -5.0",
                "The slope m2 must be 0 (a cut-off) or above; the line gives -5"),
        changed("SecondSlopeLeftOut", "11.764 3.0 1.0E6 5.0", "11.764 3.0 1.0E6",
                "The line gives 3 values; 4 are needed: the slope m2 is missing"),
        changed("NegativeReferenceThickness", "25.0 0.2", "-25.0 0.2",
                "The reference thickness must be 0 or more; the line gives -25"),
        changed("NegativeThicknessExponent", "25.0 0.2", "25.0 -0.2",
                "The thickness exponent must be 0 or more; the line gives -0.2"),
        changed("ThicknessExponentWithoutReference", "25.0 0.2", "0 0.2",
                "The reference thickness must be above 0 for a thickness exponent above 0"),
        changed("ThicknessExponentLeftOut", "25.0 0.2", "25.0",
                "The line gives 1 value; 2 are needed: the thickness exponent is missing"),
        // A curve of segments.
        changed("NoSegment", "2", "0", "The number of segments must be 1 to 20; the line gives 0"),
        changed("SegmentsAboveTheirRoom", "2", "21",
                "The number of segments must be 1 to 20; the line gives 21"),
        changed("SegmentLimitsNotIncreasing", "15.117 4.0 1.0E7 5.0 1.0E13",
                "15.117 4.0 1.0E7 5.0 1.0E6",
                "The cycles where the segments end must increase; 1e+06 follows 1e+07"),
        changed("SegmentEndingAtNoCycles", "15.117 4.0 1.0E7 5.0 1.0E13", "15.117 4.0 0 5.0 1.0E13",
                "The cycles where a segment ends must be above 0; the line gives 0 for segment 1"),
        changed("CutOffBeforeTheLastSegment", "15.117 4.0 1.0E7 5.0 1.0E13",
                "15.117 -3.0 1.0E7 5.0 1.0E13",
                "Only the last pair of a curve may end it in a cut-off"),
        changed("SegmentBeyondTheCount", "15.117 4.0 1.0E7 5.0 1.0E13",
                "15.117 4.0 1.0E7 5.0 1.0E9 6.0 1.0E13",
                "The line gives more values than log10 a1 and the 2 pairs of the segments"),
        changed("SegmentEndLeftOut", "15.117 4.0 1.0E7 5.0 1.0E13", "15.117 4.0 1.0E7 5.0",
                "The line gives 4 values; 5 are needed: the cycles where segment 2 ends is "
                "missing")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
