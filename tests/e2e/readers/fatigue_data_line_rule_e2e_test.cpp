// The common rule of every line in the fatigue data, each case in a copy of the riser fatigue
// run: text beyond a line's values is warned of at its line and column, the run the one without
// that text; a line whose values are separated by commas, or whose component identifier follows
// its layer after a comma, reads as the gallery line; a word that is not wholly a number, a
// likely decimal comma that leaves a number beyond the values, and a keyword of the data or of
// the main input where a value, an identifier or the element line stands, are refused at their
// line, naming the word, the comma or the keyword and its group, every earlier result as it was.
#include <gtest/gtest.h>

#include "../../support/line_rule.hpp"

namespace {

const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
constexpr const char* kData = "riser_fatigue.fat";
constexpr const char* kRead = "Read fatigue analysis data from file";

LineRule warned(const char* what, const std::string& line, const std::string& changed,
                const std::string& as_read, std::vector<std::string> reasons) {
  return line_warned(what, kRiserFatigue, kData, line, changed, as_read, kRead, std::move(reasons));
}

LineRule refused(const char* what, const std::string& line, const std::string& changed,
                 const std::string& reason) {
  return line_refused(what, kRiserFatigue, kData, line, changed, kRead, reason);
}

const std::string kDecimalPoint = "; a decimal point is written \".\"";

class FatigueDataLineRuleTest : public ::testing::TestWithParam<LineRule> {};

TEST_P(FatigueDataLineRuleTest, EveryCharacterOfTheLineIsReadOrNamed) {
  expect_line_rule_kept(GetParam(), "** Warning in READ_FATIGUE_INPUT **");
}

// The lines of riser_fatigue.fat: the element group 4 (layer 5, curve 6, factor 7), the helix
// model 11 (its number 12), the positions 13 (their count 14), the load cases 40 (the second
// case's tension 46).
INSTANTIATE_TEST_SUITE_P(
    Lines, FatigueDataLineRuleTest,
    ::testing::Values(
        warned("StressConversionFactorWithAValueMore", "1.0E-6", "1.0E-6 5.0", "1.0E-6",
               {"The text 5.0 from column 8 on is not used: the line gives more than the 1 value "
                "read"}),
        warned("MeanStressCorrectionWithAValueMore", "1 1500.0", "1 1500.0 2", "1 1500.0",
               {"The text 2 from column 10 on is not used: the line gives more than the 2 values "
                "read"}),
        warned("TimeWindowWithAValueMore", "100.0 3700.0", "100.0 3700.0 7200.0", "100.0 3700.0",
               {"The text 7200.0 from column 14 on is not used: the line gives more than the 2 "
                "values read"}),
        warned("CycleDistributionWithAValueMore", "50 400.0", "50 400.0 3", "50 400.0",
               {"The text 3 from column 10 on is not used: the line gives more than the 2 values "
                "read"}),
        warned("HelixModelWithAValueMore", "2", "2 0 5", "2 0",
               {"The text 5 from column 5 on is not used: the line gives more than the 2 values "
                "read"}),
        refused("StressFactorWithADecimalComma", "1.15", "1,15",
                "The line gives more than the 1 value read: the text 15 from column 3 on\n     "
                "1,15 gives two values, 1 and 15" + kDecimalPoint),
        warned("ClassesSeparatedByAComma", "50 400.0", "50,400.0", "50 400.0", {}),
        warned("ComponentAfterTheLayerAndAComma", "7 Tensile armour wire 12x4",
               "7, Tensile armour wire 12x4", "7 Tensile armour wire 12x4", {}),
        refused("StressFactorWithALetterAfterIt", "1.15", "1.15x",
                "The value 1.15x cannot be read as a number"),
        refused("KeywordOfTheDataWhereTheStressFactorStands", "1.15", "HELIX MODEL",
                "The line is the keyword HELIX MODEL, where FATIGUE ANALYSIS HELIX ELEMENT (line 4) "
                "expects the stress concentration factor"),
        refused("KeywordOfTheMainInputWhereTheCurveIdentifierStands", "Armour wire seawater CP",
                "HELIX CONTACT FORCE MODEL",
                "The line is the keyword HELIX CONTACT FORCE MODEL, where FATIGUE ANALYSIS HELIX "
                "ELEMENT (line 4) expects the SN curve identifier"),
        refused("KeywordWhereTheLayerAndComponentStand", "7 Tensile armour wire 12x4",
                "HELIX ELEMENT POSITIONS",
                "The line is the keyword HELIX ELEMENT POSITIONS, where FATIGUE ANALYSIS HELIX "
                "ELEMENT (line 4) expects the layer number and the component identifier"),
        refused("KeywordOfTheMainInputWhereACountStands", "16", "FATIGUE ANALYSIS",
                "The line is the keyword FATIGUE ANALYSIS, where HELIX ELEMENT POSITIONS (line 13) "
                "expects the number of helix element positions"),
        refused("KeywordWhereATensionIdentifierStands", "te_hangoff", "END",
                "The line is the keyword END, where FATIGUE LOAD CASES (line 40) expects the "
                "tension identifier of the case")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
