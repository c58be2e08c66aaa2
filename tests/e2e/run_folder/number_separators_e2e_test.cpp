// Numbers written with separators, as an English sheet or a spreadsheet row writes them, in
// copies of finished gallery runs. A number with thousands separators whose first group a line
// reads as a value ran on that group alone; it is refused at its line before the analyses,
// wherever its other groups fall, naming the whole number and how to write it, every earlier
// result as it was; so is a row whose values a semicolon joins, naming the semicolon. Pieces
// written as values are written (1,0 on a line of two values, 10,20,30, 3,1.5,2.0E6, 1 200 300)
// are read as written, without a word; a number with separators in a comment beyond the values
// stays a warning, and the run is the one without the comment.
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"
#include "../../support/warned_run.hpp"

namespace {

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kTorsion = gallery("flexible_pipe", "riser_tabulation_torsion.inp");
const GalleryRun kTabulation = gallery("umbilical", "umbilical_tabulation.inp");
const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");

constexpr const char* kFatigueData = "Read fatigue analysis data from file";

// The refusal of a number with thousands separators that leaves its later groups beyond the
// values read.
std::string left(const std::string& values, const std::string& text, int column, const std::string& number,
                 const std::string& digits) {
  return "The line gives more than the " + values + " read: the text " + text + " from column " +
         std::to_string(column) + " on\n     " + number +
         " is one number written with thousands separators: write " + digits;
}

class NumberSeparatorsRefusedTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(NumberSeparatorsRefusedTest, EndTheRunBeforeItsAnalysesNamingTheLineAndTheWholeNumber) {
  expect_broken_rule_refused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NumberSeparatorsRefusedTest,
    ::testing::Values(
        // One year in seconds: run, the damage of 31 s, lives of 4.7E6 and 2.2E8 years.
        broken_line("DamageTimeOfAYear", kRiserFatigue, "riser_fatigue.fat", "31536000.0", "31,536,000",
                    left("1 value", "536,000", 4, "31,536,000", "31536000"), kFatigueData),
        broken_line("DamageTimeOfTenYears", kRiserFatigue, "riser_fatigue.fat", "31536000.0", "315,360,000",
                    left("1 value", "360,000", 5, "315,360,000", "315360000"), kFatigueData),
        // Run, a moment of 5 N m and another capacity curve.
        broken_line("TorsionalMomentOfATabulation", kTorsion, "riser_tabulation_torsion.inp", "5.0E3",
                    "5,250,000", left("1 value", "250,000", 3, "5,250,000", "5250000"), ""),
        // Commas alone: the groups are the values read, the torsion among them.
        broken_line("AxialForceInASpreadsheetRow", kRiser, "flexible_pipe.inp", "1.0E6 0.0", "1,000,000,0.0",
                    left("2 values", "000,0.0", 7, "1,000,000", "1000000"), ""),
        // A semicolon separates nothing: the row is one word, a value alone.
        broken_line("SheathInASemicolonRow", kRiser, "flexible_pipe.csd", "0.0832 0.008 3.0e8 0.45 2.5e7",
                    "0.0832;0.008;3.0e8;0.45;2.5e7",
                    "The line gives 1 value; 4 are needed: the thickness is missing\n     Column 7 of the line "
                    "holds a semicolon, which separates no values: values are separated by blanks, tabs or commas",
                    "Read cross-section data from file")),
    [](const auto& info) { return std::string(info.param.what); });

class NumberSeparatorsReadTest : public ::testing::TestWithParam<WarnedRun> {};

TEST_P(NumberSeparatorsReadTest, AsWrittenOrBeyondTheValuesAreTheRunOfTheLineWithoutThem) {
  expect_warned_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NumberSeparatorsReadTest,
    ::testing::Values(
        // Pieces written as values are: no word, the run of the values as they stand.
        WarnedRun{"OneAndZeroOnALineOfTwoValues", kRiser,
                  {{"flexible_pipe.inp", {{"\n1.0E6 0.0\n", "\n1,0\n"}}}},
                  {{"flexible_pipe.inp", {{"\n1.0E6 0.0\n", "\n1 0\n"}}}}, "", {}},
        WarnedRun{"CommasAloneOnALineOfThreeValues", kDamping,
                  {{"riser_damping.inp", {{"\n10  1.0  0.4\n", "\n10,20,30\n"}}}},
                  {{"riser_damping.inp", {{"\n10  1.0  0.4\n", "\n10 20.0 30.0\n"}}}}, "", {}},
        WarnedRun{"GroupsOfDigitsThatAreValues", kDamping,
                  {{"riser_damping.inp", {{"\n10  1.0  0.4\n", "\n1 200 300\n"}}}},
                  {{"riser_damping.inp", {{"\n10  1.0  0.4\n", "\n1 200.0 300.0\n"}}}}, "", {}},
        WarnedRun{"CountAndRangeOfATabulation", kTabulation,
                  {{"umbilical_tabulation.inp", {{"\n11 0.0 5.0E5\n", "\n3,1.5,2.0E6\n"}}}},
                  {{"umbilical_tabulation.inp", {{"\n11 0.0 5.0E5\n", "\n3 1.5 2.0E6\n"}}}}, "", {}},
        // In a comment beyond the values it shifts none of them: warned of, named as one number.
        WarnedRun{"InACommentAfterTheValues", kRiser,
                  {{"flexible_pipe.inp", {{"\n1.0E6 0.0\n", "\n1.0E6 0.0 ! was 1,500,000 N\n"}}}}, {},
                  "Read main input file",
                  {{"** Warning in program QUELTA **", "flexible_pipe.inp", 9,
                    "The text ! was 1,500,000 N from column 11 on is not used: the line gives more than the 2 "
                    "values read\n     1,500,000 is one number written with thousands separators: write 1500000"}}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
