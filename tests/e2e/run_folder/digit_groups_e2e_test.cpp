// Digits grouped by blanks, as SI style writes a large number (1 000 000), in copies of finished
// gallery runs: where the groups leave more numbers on the line than it takes, the read refuses
// the line before the analyses, naming the text left and the group, every earlier result as it
// was. Read, the line's values would be the group's first digits and the groups after them.
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"

namespace {

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kHistogramFatigue = gallery("flexible_pipe", "riser_histogram_fatigue.inp");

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
                    "Read histogram from file")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
