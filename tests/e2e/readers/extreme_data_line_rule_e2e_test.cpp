// The common rule of every line in the extreme analysis data, each case in a copy of the riser
// extreme run: text beyond a line's values is warned of at its line and column, the run the one
// without that text; values separated by a comma read as the gallery line; a word that is not
// wholly a number, a likely decimal comma that leaves a number beyond the values, and a keyword
// of the data or of the main input where an identifier or a name stands, are refused at their
// line, naming the word, the comma or the keyword and its group, every earlier result as it was.
#include <gtest/gtest.h>

#include "../../support/line_rule.hpp"

namespace {

const GalleryRun kRiserExtreme = gallery("extreme_analysis", "riser_extreme.inp");
constexpr const char* kData = "extreme.dat";
constexpr const char* kRead = "Read extreme analysis data from file";

LineRule warned(const char* what, const std::string& line, const std::string& changed,
                const std::string& as_read, std::vector<std::string> reasons) {
  return line_warned(what, kRiserExtreme, kData, line, changed, as_read, kRead, std::move(reasons));
}

LineRule refused(const char* what, const std::string& line, const std::string& changed,
                 const std::string& reason) {
  return line_refused(what, kRiserExtreme, kData, line, changed, kRead, reason);
}

class ExtremeDataLineRuleTest : public ::testing::TestWithParam<LineRule> {};

TEST_P(ExtremeDataLineRuleTest, EveryCharacterOfTheLineIsReadOrNamed) {
  expect_line_rule_kept(GetParam(), "** Warning in READ_EXTREME_ANALYSIS_INPUT **");
}

// The lines of extreme.dat: the factors 4 and 6, the estimation 10, the load cases 12, the
// conditions 18, the capacity curve 23.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExtremeDataLineRuleTest,
    ::testing::Values(
        warned("EstimationWithAValueMore", "10800.0  0.57", "10800.0  0.57  0.9", "10800.0  0.57",
               {"The text 0.9 from column 16 on is not used: the line gives more than the 2 values "
                "read"}),
        refused("FactorWithADecimalComma", "1000.0", "1000,0",
                "The line gives more than the 1 value read: the text 0 from column 6 on\n     "
                "1000,0 gives two values, 1000 and 0; a decimal point is written \".\""),
        warned("EstimationSeparatedByAComma", "10800.0  0.57", "10800.0, 0.57", "10800.0  0.57",
               {}),
        refused("FactorWithALetterAfterIt", "1.0", "1.0x",
                "The value 1.0x cannot be read as a number"),
        refused("KeywordOfTheDataWhereAnIdentifierStands", "kz", "END EXTREME LOAD CASES",
                "The line is the keyword END EXTREME LOAD CASES, where EXTREME LOAD CASES (line 12) "
                "expects the z-curvature identifier of the load case"),
        refused("KeywordOfTheMainInputWhereANameStands", "sea_2", "HELIX CONTACT FORCE MODEL",
                "The line is the keyword HELIX CONTACT FORCE MODEL, where EXTREME CONDITIONS (line "
                "18) expects the generic name of a condition, or END EXTREME CONDITIONS"),
        refused("KeywordWhereAFileNameStands", "riser_capacity.dat", "UTILISATION TIMESERIES EXPORT",
                "The line is the keyword UTILISATION TIMESERIES EXPORT, where CROSS SECTION "
                "CAPACITY CURVE (line 23) expects the name of the capacity curve file")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
