// The common rule of every line in the histogram file, each case in a copy of the riser
// histogram fatigue run: text beyond a line's values is warned of at its line and column, the
// run the one without that text; a word that is not wholly a number, a likely decimal comma that
// leaves a number beyond the values, and a keyword of the file or of the main input where the
// count or a bin stands, are refused at their line, naming the word, the comma or the keyword and
// its group, every earlier result as it was.
#include <gtest/gtest.h>

#include "../../support/line_rule.hpp"

namespace {

const GalleryRun kHistogramFatigue = gallery("flexible_pipe", "riser_histogram_fatigue.inp");
constexpr const char* kHistogram = "curvature_histogram.dat";
// The read that refuses a line; the step whose status shows the read's warnings.
constexpr const char* kRead = "Read histogram from file";
constexpr const char* kConversion = "Time series generation from histogram";
constexpr const char* kLastBin = "    300  -0.0040  0.0040  1450000.0  90.0";

LineRule warned(const char* what, const std::string& line, const std::string& changed,
                const std::string& as_read, std::vector<std::string> reasons) {
  return line_warned(what, kHistogramFatigue, kHistogram, line, changed, as_read, kConversion,
                     std::move(reasons));
}

LineRule refused(const char* what, const std::string& line, const std::string& changed,
                 const std::string& reason) {
  return line_refused(what, kHistogramFatigue, kHistogram, line, changed, kRead, reason);
}

class HistogramLineRuleTest : public ::testing::TestWithParam<LineRule> {};

TEST_P(HistogramLineRuleTest, EveryCharacterOfTheLineIsReadOrNamed) {
  expect_line_rule_kept(GetParam(), "** Warning in routine HISTOGRAM TO TIMESERIES **");
}

// The lines of curvature_histogram.dat: the group 5, its count 6, its bins 7 to 14.
INSTANTIATE_TEST_SUITE_P(
    Lines, HistogramLineRuleTest,
    ::testing::Values(
        warned("BinWithAValueMore", kLastBin, std::string(kLastBin) + " 45.0", kLastBin,
               {"The text 45.0 from column 43 on is not used: the line gives more than the 5 "
                "values read"}),
        refused("CountWithADecimalComma", "8", "8,0",
                "The line gives more than the 1 value read: the text 0 from column 3 on\n     "
                "8,0 gives two values, 8 and 0; a decimal point is written \".\""),
        refused("BinWithALetterAfterIt", kLastBin, std::string(kLastBin) + "x",
                "The value 90.0x cannot be read as a number"),
        refused("KeywordOfTheFileWhereABinStands", kLastBin, "END HISTOGRAM CONDITIONS",
                "The line is the keyword END HISTOGRAM CONDITIONS, where HISTOGRAM CONDITIONS "
                "(line 5) expects the cycles per year"),
        refused("KeywordOfTheMainInputWhereTheCountStands", "8", "FATIGUE ANALYSIS",
                "The line is the keyword FATIGUE ANALYSIS, where HISTOGRAM CONDITIONS (line 5) "
                "expects the number of bins")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
