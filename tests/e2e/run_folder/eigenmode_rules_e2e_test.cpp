// The rules of the eigenmode file, and of the modes the main input plots against it, each
// broken once in the folder of a finished gallery run: the run ends before its analyses with
// every earlier result as it was, its error naming the file, the line and the rule.
#include <gtest/gtest.h>

#include "../../support/broken_rule.hpp"

namespace {

class EigenmodeRulesTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(EigenmodeRulesTest, EndsTheRunBeforeItsAnalysesNamingTheLineAndTheRule) {
  expect_broken_rule_refused(GetParam());
}

const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");
constexpr const char* kRead = "Read eigenmodes from file";
constexpr const char* kHeader = "3 21 1 1";

BrokenRule modes(const char* what, const char* line, const char* changed, const char* reason,
                 int named_line_after = 0) {
  return broken_line(what, kDamping, "riser_modes.dat", line, changed, reason, kRead, named_line_after);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EigenmodeRulesTest,
    ::testing::Values(
        modes("NoMode", kHeader, "0 21 1 1", "The number of modes must be 1 or more; the line gives 0"),
        modes("OneLevel", kHeader, "3 1 1 1", "The number of levels must be 2 or more; the line gives 1"),
        // 21 levels where the first line says 20: every line after them is read one place
        // early, until a shape value of mode 2 stands as mode 3's period; the error is the
        // count's, with the error met after it.
        modes("LevelBeyondTheCount", kHeader, "3 20 1 1",
              "The counts of this line, 3 modes of 20 levels, ask for 84 data lines with it\n"
              "     (1 + 20 level lines + 3 x (1 + 20) mode lines); the file has 88, so a level or shape\n"
              "     line too many or too few puts every line after it in the wrong place. At line 71:\n"
              "       The eigen period must be above 0; the line gives -0.587785"),
        modes("LinesBeyondTheLastMode", kHeader, "2 21 1 1",
              "ask for 66 data lines with it\n     (1 + 21 level lines + 2 x (1 + 21) mode lines); "
              "the file has 88"),
        modes("ModeForm3OfShapesAlone", kHeader, "3 21 1 3",
              "The line gives 1 value; 3 are needed: the slope is missing", 24),
        modes("LevelsThatDoNotIncrease", "    5.0      205000.0", "    0.0      205000.0",
              "The level coordinates must increase; 0 follows 0"),
        modes("PeriodOfZero", "4.3818", "0.0", "The eigen period must be above 0; the line gives 0"),
        modes("NegativePeriod", "4.3818", "-4.3818",
              "The eigen period must be above 0; the line gives -4.3818"),
        // Mode 4 of the file's 3, plotted: an error of the plot's line of the main input.
        broken_line("PlotOfAModeBeyondTheFile", kDamping, "riser_damping.inp", "1 3", "1 4",
                   "MODAL DAMPING PLOT asks for mode 4; the eigenmode file riser_modes.dat has 3 "
                   "modes",
                   "Check of the analysis data of the main input file")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
