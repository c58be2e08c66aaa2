// Digits grouped by blanks, as SI style writes a large number (1 000 000), in copies of finished
// gallery runs: where a group is written with a zero first (750 000), whatever the number of
// values it fills, or where the groups leave more numbers on the line than it takes, the read
// refuses the line before the analyses, naming the group (and the text left), every earlier
// result as it was; another error that such a line meets first names the group beside its
// reason. Read, the line's values would be the group's first digits and the groups after them.
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"

namespace {

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kHistogramFatigue = gallery("flexible_pipe", "riser_histogram_fatigue.inp");
const GalleryRun kTorsion = gallery("flexible_pipe", "riser_tabulation_torsion.inp");

constexpr const char* kCrossSection = "Read cross-section data from file";

// The refusal of groups that fill the values read.
std::string within(const std::string& group, const std::string& parts, const std::string& whole) {
  return "Blanks within the values read split a number into its digit groups and shift every value after "
         "it into the next\n     " +
         group + " gives " + parts + "; digits are not grouped: write " + whole;
}

std::string refused(const std::string& values, const std::string& text, int column,
                    const std::string& group, const std::string& parts, const std::string& whole) {
  return "The line gives more than the " + values + " read: the text " + text + " from column " +
         std::to_string(column) + " on\n     " + group + " gives " + parts +
         "; digits are not grouped: write " + whole;
}

class DigitGroupsTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(DigitGroupsTest, EndTheRunBeforeItsAnalysesNamingTheLineAndTheGroup) {
  expect_broken_rule_refused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DigitGroupsTest,
    ::testing::Values(
        // Read, a tension of 1 N with the rest warned of.
        broken_line("AxialForce", kRiser, "flexible_pipe.inp", "1.0E6 0.0", "1 000 000 0.0",
                    refused("2 values", "000 0.0", 7, "1 000 000", "three values, 1, 000 and 000", "1000000"),
                    ""),
        // A reader by words: a sheath of Young's modulus 300, Poisson's ratio 0 and capacity 0.
        broken_line("SheathModulus", kRiser, "flexible_pipe.csd", "0.0832 0.008 3.0e8 0.45 2.5e7",
                    "0.0832 0.008 300 000 000 0.45 2.5e7",
                    refused("5 values", "0.45 2.5e7", 26, "300 000 000", "three values, 300, 000 and 000",
                            "300000000"),
                    "Read cross-section data from file"),
        // The cycles of a bin, a count.
        broken_line("CyclesOfAHistogramBin", kHistogramFatigue, "curvature_histogram.dat",
                    "2500000  -0.0002  0.0002   900000.0   0.0", "2 500 000  -0.0002  0.0002   900000.0   0.0",
                    refused("5 values", "900000.0   0.0", 30, "2 500 000", "three values, 2, 500 and 000",
                            "2500000"),
                    "Read histogram from file"),
        // Read, a tension of 750 N, the torque the zero after it.
        broken_line("AxialForceFillingTheTorque", kRiser, "flexible_pipe.inp", "1.0E6 0.0", "750 000",
                    within("750 000", "two values, 750 and 000", "750000"), ""),
        // Read, a bore pressure of 500 Pa.
        broken_line("BorePressureFillingTheOuterPressure", kRiser, "flexible_pipe.csd", "2.0e7 0.0", "500 000",
                    within("500 000", "two values, 500 and 000", "500000"), kCrossSection),
        // Read, 1 tension level from 0 to 0.
        broken_line("TensionsOfATabulation", kTorsion, "riser_tabulation_torsion.inp", "11 0.0 2.0E6",
                    "1 000 000", within("1 000 000", "three values, 1, 000 and 000", "1000000"), ""),
        // The range check of the shifted modulus meets the line first: the groups are named beside it.
        broken_line("ShearModulusOfAStrip", kRiser, "flexible_pipe.csd", "RECTANGULAR 0.025 0.007 1.93e11 7.4e10",
                    "RECTANGULAR 0.025 0.007 193 000 000 000 7.4e10",
                    "The shear modulus must be above 0; the line gives 0\n     193 000 000 000 gives four values, "
                    "193, 000, 000 and 000; digits are not grouped: write 193000000000",
                    kCrossSection)),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
