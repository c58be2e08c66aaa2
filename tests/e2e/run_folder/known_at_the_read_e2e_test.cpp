// Values that a later step would find invalid, each given once in the folder of a finished
// gallery run: an identifier of a series that the run's own histogram converter does not write,
// a value too wide for the legend field that shows it, levels too close to be told apart, an
// element that no model has, a ring of elements that does not close, a grid that leaves the
// reals. The read refuses each at
// the line of the value, naming the file and the reason, and the run ends before its analyses
// with every earlier result as it was. One table a file kind.
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"

namespace {

constexpr const char* kCrossSection = "Read cross-section data from file";
constexpr const char* kFatigueData = "Read fatigue analysis data from file";
constexpr const char* kExtremeData = "Read extreme analysis data from file";

std::string name_of(const ::testing::TestParamInfo<BrokenRule>& info) { return info.param.what; }

// The main input: the legends' fields of the plots, the tabulation's levels.
class MainInputValuesKnownAtTheRead : public ::testing::TestWithParam<BrokenRule> {};
TEST_P(MainInputValuesKnownAtTheRead, EndTheRunBeforeItsAnalyses) { expect_broken_rule_refused(GetParam()); }

BrokenRule tabulation(const char* what, const char* line, const char* changed, const std::string& reason) {
  return broken_line(what, gallery("flexible_pipe", "flexible_pipe_tabulation.inp"),
                     "flexible_pipe_tabulation.inp", line, changed, reason, "");
}

const std::string kUsageFactorField =
    "The usage factor must fit its field (F5.3) in the legends of the capacity curve plot; the line gives ";
const std::string kPositionRangeField =
    "The range of helix positions must fit its field (F8.3) in the legends of the hysteresis plot, which "
    "shows the angle of the last position; the line gives ";

INSTANTIATE_TEST_SUITE_P(
    Values, MainInputValuesKnownAtTheRead,
    ::testing::Values(
        // A usage factor shows in F5.3: 9.999 is the largest that fits, 9.9996 rounds to 10.000.
        tabulation("UsageFactorOf1e5", "0.67 1.0", "0.67 1e5", kUsageFactorField + "100000"),
        tabulation("UsageFactorThatRoundsBeyondTheField", "0.67 1.0", "0.67 9.9996",
                   kUsageFactorField + "9.9996"),
        // Levels that a range below the precision of its ends cannot hold apart.
        tabulation("CurvatureLevelsBelowTheSmallestNumbers", "21 0.0 1.0", "21 0.0 4e-323",
                   "The 21 curvature levels from 0 to 4e-323 lie too close to be told apart: "
                   "levels 1 and 2 are both 0"),
        tabulation("TensionLevelsBelowThePrecisionOfTheirEnds", "21 0.0 2.0E6", "21 1.0 1.0000000000000004",
                   "The 21 tension levels from 1 to 1.0000000000000004 lie too close to be told apart: "
                   "levels 1 and 2 are both 1"),
        // The hysteresis plots show the angle of each position in F8.3.
        broken_line("HelixBendingRangeOf1e38", gallery("flexible_pipe", "flexible_pipe_helix_bending.inp"),
                    "flexible_pipe_helix_bending.inp", "360.0 13 0.0 0.05 0.006 0.002",
                    "1e38 13 0.0 0.05 0.006 0.002", kPositionRangeField + "1e+38", ""),
        broken_line("BitumenBendingRangeBelowTheField", gallery("umbilical", "umbilical_bitumen_bending.inp"),
                    "umbilical_bitumen_bending.inp", "180.0 5 0.0 0.05 0.0 0.002",
                    "-1000.0 5 0.0 0.05 0.0 0.002", kPositionRangeField + "-1000", ""),
        // The modal damping's slip curvature at the grid points, which the eigenmode read lays:
        // the table's value behind it.
        broken_line("SlipCurvatureOf1e38", gallery("modal_damping", "riser_damping.inp"), "riser_damping.inp",
                    "1.0E-4  6.0E-4", "1E38  6.0E-4",
                    "The slip curvature at grid point 1 (effective tension 200000), interpolated in the table "
                    "of MODAL DAMPING, is not a finite number",
                    "Check of the analysis data of the main input file")),
    name_of);

// The cross section: a ring that its elements cannot close, a laminate that its ply leaves
// without numbers.
class CrossSectionValuesKnownAtTheRead : public ::testing::TestWithParam<BrokenRule> {};
TEST_P(CrossSectionValuesKnownAtTheRead, EndTheRunBeforeItsAnalyses) { expect_broken_rule_refused(GetParam()); }

BrokenRule umbilical(const char* what, const char* line, const char* changed, const std::string& reason) {
  return broken_line(what, gallery("umbilical", "umbilical.inp"), "umbilical.csd", line, changed, reason,
                     kCrossSection);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CrossSectionValuesKnownAtTheRead,
    ::testing::Values(
        // Two cores make no ring: the type line that gives them.
        umbilical("ContactLayerOfTwoElements", "3 Power core 95mm2", "2 Power core 95mm2",
                  "The layer's elements close a ring: it needs 3 helix elements or more, and its type "
                  "line gives 2"),
        // A core of 1e38 m beside a pitch of 1.5 m: the component's line, the pitch named.
        umbilical("ResultingCoreOfRadialSize1e38", "RESULTING 0.030 0.030 1.05e7 80.0 80.0 60.0",
                  "RESULTING 0.030 1e38 1.05e7 80.0 80.0 60.0",
                  "Helix pitch too short for the elements of layer no:    1\n"
                  "     The pitch 1.5 (line 20) cannot close the ring of its 3 elements of mean diameter "
                  "1e+38\n"
                  "     The radial thickness 1e+38 of helix component Power core 95mm2: line 4"),
        // A ply of 1e38 m: the powers of its radii leave the laminate's numbers, at the ply's line.
        broken_line("PlyThicknessOf1e38", gallery("composite_pipe", "composite_pipe.inp"),
                    "composite_pipe.csd", "0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02",
                    "1e38 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02",
                    "The ply thickness 1e+38 makes the stiffness in the laminate of layer 2 not a finite number",
                    kCrossSection)),
    name_of);

// The fatigue data: the series of the run's histogram converter, the element's layer.
class FatigueDataValuesKnownAtTheRead : public ::testing::TestWithParam<BrokenRule> {};
TEST_P(FatigueDataValuesKnownAtTheRead, EndTheRunBeforeItsAnalyses) { expect_broken_rule_refused(GetParam()); }

// The load cases of riser_histogram_fatigue.fat, "cy", "cz", "te" on lines 34 to 36, one
// changed.
BrokenRule converted(const char* what, int offset, const char* changed, const std::string& id) {
  BrokenRule c{what,
               gallery("flexible_pipe", "riser_histogram_fatigue.inp"),
               "riser_histogram_fatigue.fat",
               {},
               0,
               "The identifier " + id +
                   " names no series of the conditions file fatigue_condition.inp, which the run's "
                   "histogram converter writes:\n     its series are te, cy and cz (ZERO asks for none)",
               kFatigueData};
  c.spoil = [offset, changed](const std::filesystem::path& at) {
    const int cases = line_of(at / "riser_histogram_fatigue.fat", "FATIGUE LOAD CASES");
    return replace_line_number(at / "riser_histogram_fatigue.fat", cases + offset, changed);
  };
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Values, FatigueDataValuesKnownAtTheRead,
    ::testing::Values(converted("AMisspeltCurvature", 1, "cyy", "cyy"),
                      converted("ATensionInCapitals", 3, "TE", "TE"),
                      converted("TheTimeAxis", 2, "time", "time"),
                      broken_line("AnElementOfLayer0", gallery("flexible_pipe", "riser_fatigue.inp"),
                                  "riser_fatigue.fat", "7 Tensile armour wire 12x4",
                                  "0 Tensile armour wire 12x4",
                                  "The layer number must be 1 or more (a layer of the model); the line gives 0",
                                  kFatigueData),
                      // A keyword of the file where the identifier stands is refused as such.
                      [] {
                        BrokenRule c = converted("AKeywordForAnIdentifier", 2, "HELIX MODEL", "HELIX MODEL");
                        c.reason = "The line is the keyword HELIX MODEL, where FATIGUE LOAD CASES (line 33) "
                                   "expects the z-curvature identifier of the case";
                        return c;
                      }()),
    name_of);

// A capacity curve whose usage factors the extreme analysis's load combination shows.
class CapacityCurveValuesKnownAtTheRead : public ::testing::TestWithParam<BrokenRule> {};
TEST_P(CapacityCurveValuesKnownAtTheRead, EndTheRunBeforeItsAnalyses) { expect_broken_rule_refused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Values, CapacityCurveValuesKnownAtTheRead,
    ::testing::Values(broken_line("UsageFactorOf12", gallery("extreme_analysis", "riser_extreme.inp"),
                                  "riser_capacity.dat", "0.67 1.0", "0.67 12.0",
                                  "The usage factor must fit its field (F5.3) in the legends of "
                                  "extreme_loading.plo, which the load combination writes; the line gives 12",
                                  kExtremeData)),
    name_of);

// The eigenmode file, whose read builds the grid that the modal damping works on.
class EigenmodeValuesKnownAtTheRead : public ::testing::TestWithParam<BrokenRule> {};
TEST_P(EigenmodeValuesKnownAtTheRead, EndTheRunBeforeItsAnalyses) { expect_broken_rule_refused(GetParam()); }

BrokenRule modes(const char* what, const char* line, const char* changed, const std::string& reason) {
  return broken_line(what, gallery("modal_damping", "riser_damping.inp"), "riser_modes.dat", line, changed,
                     reason, "Read eigenmodes from file");
}

INSTANTIATE_TEST_SUITE_P(
    Values, EigenmodeValuesKnownAtTheRead,
    ::testing::Values(
        // The grid's tension between the levels of lines 7 and 8 leaves the reals: the level
        // whose value does.
        modes("LevelTensionOf1e38", "    5.0      205000.0", "    5.0      1E38",
              "The effective tension at grid point 5 (length coordinate 4), between the levels of lines "
              "7 and 8, is not a finite number"),
        modes("FirstLevelCoordinateOfMinus1e38", "    0.0      200000.0", "    -1E38      200000.0",
              "The effective tension at grid point 1 (length coordinate -1e+38), between the levels of "
              "lines 7 and 8, is not a finite number"),
        modes("LevelCoordinateOf1eMinus45", "    5.0      205000.0", "    1E-45      205000.0",
              "The effective tension at grid point 1 (length coordinate 0), between the levels of lines "
              "7 and 8, is not a finite number")),
    name_of);

}  // namespace
