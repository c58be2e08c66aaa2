// The common rule of every line in the SN library, each case in a copy of the riser fatigue
// run: text beyond a line's values is warned of at its line and column, the run the one without
// that text; values separated by commas read as the gallery line; a word that is not wholly a
// number, a likely decimal comma that leaves a number beyond the values, and a keyword of the
// library or of the main input where an identifier or values stand, are refused at their line,
// naming the word, the comma or the keyword and its group, every earlier result as it was.
#include <gtest/gtest.h>

#include "../../support/line_rule.hpp"

namespace {

const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
constexpr const char* kLibrary = "riser_sn_curves.lib";
constexpr const char* kRead = "Read SN curve from file";

LineRule warned(const char* what, const std::string& line, const std::string& changed,
                const std::string& as_read, std::vector<std::string> reasons) {
  return line_warned(what, kRiserFatigue, kLibrary, line, changed, as_read, kRead,
                     std::move(reasons));
}

LineRule refused(const char* what, const std::string& line, const std::string& changed,
                 const std::string& reason) {
  return line_refused(what, kRiserFatigue, kLibrary, line, changed, kRead, reason);
}

class SnLibraryLineRuleTest : public ::testing::TestWithParam<LineRule> {};

TEST_P(SnLibraryLineRuleTest, EveryCharacterOfTheLineIsReadOrNamed) {
  expect_line_rule_kept(GetParam(), "** Warning in READ_SN_LIBRARY **");
}

// The lines of riser_sn_curves.lib: the bi-linear curve 6 (its thickness line 9), the general
// curve 12 (identifier 13, thickness line 16).
INSTANTIATE_TEST_SUITE_P(
    Lines, SnLibraryLineRuleTest,
    ::testing::Values(
        warned("ThicknessLineWithAValueMore", "25.0 0.2", "25.0 0.2 1.0", "25.0 0.2",
               {"The text 1.0 from column 10 on is not used: the line gives more than the 2 values "
                "read"}),
        refused("ThicknessLineWithADecimalComma", "25.0 0.2", "25,0 0.2",
                "The line gives more than the 2 values read: the text 0.2 from column 6 on\n     "
                "25,0 gives two values, 25 and 0; a decimal point is written \".\""),
        warned("CurveValuesSeparatedByCommas", "11.764 3.0 1.0E6 5.0", "11.764, 3.0, 1.0E6, 5.0",
               "11.764 3.0 1.0E6 5.0", {}),
        refused("ThicknessWithALetterAfterIt", "25.0 0.2", "25.0 0.2x",
                "The value 0.2x cannot be read as a number"),
        refused("KeywordOfTheLibraryWhereAnIdentifierStands", "Armour wire dry annulus",
                "FATIGUE CAPACITY DATA",
                "The line is the keyword FATIGUE CAPACITY DATA, where GENERAL SN FATIGUE CURVE "
                "(line 12) expects the curve identifier"),
        refused("KeywordOfTheMainInputWhereValuesStand", "0 0", "FATIGUE ANALYSIS",
                "The line is the keyword FATIGUE ANALYSIS, where GENERAL SN FATIGUE CURVE (line 12) "
                "expects the reference thickness")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
