// The common rule of every line in the fatigue conditions file, each case in a copy of the
// riser fatigue run: text beyond a condition's probability is warned of at its line and column,
// the run the one without that text; a word that is not wholly a number, a likely decimal comma
// that leaves a number beyond the probability, and a keyword of the file or of the main input
// where a probability or a condition's name stands, are refused at their line, naming the word,
// the comma or the keyword and its group, every earlier result as it was.
#include <gtest/gtest.h>

#include "../../support/line_rule.hpp"

namespace {

const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
constexpr const char* kConditions = "riser_conditions.inp";
constexpr const char* kRead = "Read short-term fatigue conditions from file";

LineRule warned(const char* what, const std::string& line, const std::string& changed,
                const std::string& as_read, std::vector<std::string> reasons) {
  return line_warned(what, kRiserFatigue, kConditions, line, changed, as_read, kRead,
                     std::move(reasons));
}

LineRule refused(const char* what, const std::string& line, const std::string& changed,
                 const std::string& reason) {
  return line_refused(what, kRiserFatigue, kConditions, line, changed, kRead, reason);
}

class FatigueConditionsLineRuleTest : public ::testing::TestWithParam<LineRule> {};

TEST_P(FatigueConditionsLineRuleTest, EveryCharacterOfTheLineIsReadOrNamed) {
  expect_line_rule_kept(GetParam(), "** Warning in routine READ_FATIGUE_CONDITIONS **");
}

// The lines of riser_conditions.inp: the group 3, then a probability and a name per condition
// (lines 4 to 11).
INSTANTIATE_TEST_SUITE_P(
    Lines, FatigueConditionsLineRuleTest,
    ::testing::Values(
        warned("ProbabilityWithAValueMore", "0.33", "0.33 0.5", "0.33",
               {"The text 0.5 from column 6 on is not used: the line gives more than the 1 value "
                "read"}),
        refused("ProbabilityWithADecimalComma", "0.42", "0,42",
                "The line gives more than the 1 value read: the text 42 from column 3 on\n     "
                "0,42 gives two values, 0 and 42; a decimal point is written \".\""),
        refused("ProbabilityWithALetterAfterIt", "0.18", "0.18x",
                "The value 0.18x cannot be read as a number"),
        refused("KeywordOfTheFileWhereAProbabilityStands", "0.07", "H-T DATA",
                "The line is the keyword H-T DATA, where SHORT TERM CONDITIONS (line 3) expects the "
                "probability of the condition"),
        refused("KeywordOfTheMainInputWhereANameStands", "hs5_tp12", "HELIX CONTACT FORCE MODEL",
                "The line is the keyword HELIX CONTACT FORCE MODEL, where SHORT TERM CONDITIONS "
                "(line 3) expects the generic name of the condition")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
