// The common rule of every line in the composite-pipe extreme analysis data, each case in a
// copy of the composite pipe extreme run: text beyond a line's values or words is warned of at
// its line and column, the run the one without that text; a word that is not wholly a number, a
// likely decimal comma that leaves a number beyond the values, and a keyword of the data or of
// the main input where an identifier or a name stands, are refused at their line, naming the
// word, the comma or the keyword and its group, every earlier result as it was.
#include <gtest/gtest.h>

#include "../../support/line_rule.hpp"

namespace {

const GalleryRun kCompositeExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");
constexpr const char* kData = "composite_pipe_extreme.dat";
constexpr const char* kRead = "Read TCP LRFD extreme analysis data from file";

LineRule warned(const char* what, const std::string& line, const std::string& changed,
                const std::string& as_read, std::vector<std::string> reasons) {
  return line_warned(what, kCompositeExtreme, kData, line, changed, as_read, kRead,
                     std::move(reasons));
}

LineRule refused(const char* what, const std::string& line, const std::string& changed,
                 const std::string& reason) {
  return line_refused(what, kCompositeExtreme, kData, line, changed, kRead, reason);
}

class TcpExtremeDataLineRuleTest : public ::testing::TestWithParam<LineRule> {};

TEST_P(TcpExtremeDataLineRuleTest, EveryCharacterOfTheLineIsReadOrNamed) {
  expect_line_rule_kept(GetParam(), "** Warning in READ_TCP_EXTREME_ANALYSIS_INPUT **");
}

// The lines of composite_pipe_extreme.dat: the limit states 6, the safety class 8, the
// interpolation levels 13, the functional load case 14 (its name 15), the load cases 19.
INSTANTIATE_TEST_SUITE_P(
    Lines, TcpExtremeDataLineRuleTest,
    ::testing::Values(
        warned("LimitStatesWithAValueMore", "1 1 1 0", "1 1 1 0 1", "1 1 1 0",
               {"The text 1 from column 9 on is not used: the line gives more than the 4 values "
                "read"}),
        warned("SafetyClassWithAWordMore", "NORMAL", "NORMAL HIGH", "NORMAL",
               {"The text HIGH from column 8 on is not used: the line gives more than the safety "
                "class"}),
        refused("LevelsWithADecimalComma", "10", "10,5",
                "The line gives more than the 1 value read: the text 5 from column 4 on\n     "
                "10,5 gives two values, 10 and 5; a decimal point is written \".\""),
        refused("EstimationWithALetterAfterIt", "10800.0  0.57", "10800.0  0.57x",
                "The value 0.57x cannot be read as a number"),
        refused("KeywordOfTheDataWhereAnIdentifierStands", "touch_down", "EXTREME CONDITIONS",
                "The line is the keyword EXTREME CONDITIONS, where EXTREME LOAD CASES (line 19) "
                "expects the functional load case identifier of the load case"),
        refused("KeywordOfTheMainInputWhereANameStands", "riser_functional", "TCP EXTREME ANALYSIS",
                "The line is the keyword TCP EXTREME ANALYSIS, where FUNCTIONAL LOAD CASE (line 14) "
                "expects the name of the functional load case file")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
