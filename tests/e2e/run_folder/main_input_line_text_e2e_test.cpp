// Every character of a main input line is read as written or named, in copies of gallery runs:
// text beyond the values of a group's line is warned of at the line and column, and the run is
// the one without that text; a line of numbers after a count of 0 is a line that no group takes;
// a word that is not wholly a number where one stands, and a likely decimal comma that leaves a
// number beyond the values, are refused naming the word, with every earlier result as it was.
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"
#include "../../support/warned_run.hpp"

namespace {

const char* const kHeading = "** Warning in program QUELTA **";
constexpr const char* kRead = "Read main input file";

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kStresses = gallery("flexible_pipe", "flexible_pipe_stresses.inp");
const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");

std::string not_used(const std::string& text, int column, int values) {
  return "The text " + text + " from column " + std::to_string(column) +
         " on is not used: the line gives more than the " + std::to_string(values) + " values read";
}

class MainInputLineTextTest : public ::testing::TestWithParam<WarnedRun> {};

TEST_P(MainInputLineTextTest, IsWarnedOfAtItsLineAndTheRunIsTheOneWithoutIt) {
  expect_warned_run(GetParam());
}

// flexible_pipe.inp: boundary conditions line 7, loads line 9; flexible_pipe_stresses.inp: load
// cases lines 15 to 17.
INSTANTIATE_TEST_SUITE_P(
    Lines, MainInputLineTextTest,
    ::testing::Values(
        WarnedRun{"LoadsWithAValueTooMany", kRiser,
                  {{"flexible_pipe.inp", {{"1.0E6 0.0\n", "1.0E6 0.0 5.0E4\n"}}}}, {}, kRead,
                  {{kHeading, "flexible_pipe.inp", 9, not_used("5.0E4", 11, 2)}}},
        WarnedRun{"BoundaryConditionsWithAValueTooMany", kRiser,
                  {{"flexible_pipe.inp", {{"\n0 1\n", "\n0 1 1\n"}}}}, {}, kRead,
                  {{kHeading, "flexible_pipe.inp", 7, not_used("1", 5, 2)}}},
        WarnedRun{"LoadCaseWithAValueTooMany", kStresses,
                  {{"flexible_pipe_stresses.inp",
                    {{"1.0E6 0.0 0.1 90.0\n", "1.0E6 0.0 0.1 90.0 ** the second\n"}}}},
                  {}, kRead,
                  {{kHeading, "flexible_pipe_stresses.inp", 16, not_used("** the second", 20, 4)}}},
        // A comma-separated line is the line of blank-separated values.
        WarnedRun{"LoadsSeparatedByACommaAsByABlank", kRiser,
                  {{"flexible_pipe.inp", {{"1.0E6 0.0\n", "1.0E6, 0.0\n"}, {"\n0 1\n", "\n0,1\n"}}}},
                  {}, "", {}},
        // A count of 0 reads no list line: the numbers after it are a line that no group takes.
        WarnedRun{"NumbersAfterACountOf0", kDamping,
                  {{"riser_damping.inp", {{"MODAL DAMPING PLOT\n2\n", "MODAL DAMPING PLOT\n0\n"}}}},
                  {{"riser_damping.inp", {{"MODAL DAMPING PLOT\n2\n1 3\n", "MODAL DAMPING PLOT\n0\n"}}}},
                  kRead,
                  {},
                  {"Unkown data group Identifier: \n     Specified identifier: 1 3",
                   "Line number...:    27\n"}}),
    [](const auto& info) { return std::string(info.param.what); });

class MainInputWordTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(MainInputWordTest, ThatIsNotWhollyANumberIsRefusedNamingIt) {
  expect_broken_rule_refused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Words, MainInputWordTest,
    ::testing::Values(
        broken_line("ALetterAfterTheDigits", kRiser, "flexible_pipe.inp", "1.0E6 0.0", "1.0x 0.0",
                    "The value 1.0x cannot be read as a number", ""),
        broken_line("AHexadecimalNumber", kRiser, "flexible_pipe.inp", "0 1", "0x10 1",
                    "The value 0x10 cannot be read as an integer", ""),
        // The comma would make a tension of 1 N, with the 0.0 after it left over.
        broken_line("LoadsWithADecimalComma", kRiser, "flexible_pipe.inp", "1.0E6 0.0", "1,0E6 0.0",
                    "The line gives more than the 2 values read: the text 0.0 from column 7 on\n     "
                    "1,0E6 gives two values, 1 and 0E6; a decimal point is written \".\"",
                    "")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
