// The rules of the extreme analysis data, each broken once in the folder of the riser's
// finished extreme analysis: a value outside its range, a blank name, data without a load
// case or a condition. Each ends the run before its analyses, every earlier result as it
// was, naming the file, the line and the rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/spoiled_gallery_run.hpp"
#include "../../support/finished_gallery_run.hpp"

namespace {

class ExtremeDataRulesTest : public ::testing::TestWithParam<SpoiledRun> {};

TEST_P(ExtremeDataRulesTest, ASpoiledRunEndsTheRunBeforeItsAnalyses) {
  expect_spoiled_run_refused(GetParam());
}

const GalleryRun kRiserExtreme = gallery("extreme_analysis", "riser_extreme.inp");
constexpr const char* kData = "extreme.dat";
constexpr const char* kRead = "Read extreme analysis data from file";

SpoiledRun changed(const char* what, const char* line, const char* to, const char* reason) {
  return {what, kRiserExtreme, line_changed(kData, line, to), kData, reason, kRead};
}

// A keyword with its value line put before the data's "END": the error names the value line.
SpoiledRun added(const char* what, const std::string& keyword, const std::string& value,
                 const char* reason) {
  return {what, kRiserExtreme, lines_put_before(kData, "END", keyword + "\n" + value + "\n", 2),
          kData, reason, kRead};
}

// A block of the data taken out: the error names the file alone.
SpoiledRun without(const char* what, const std::string& block, const char* reason) {
  return {what, kRiserExtreme, text_taken_out(kData, block), kData, reason, kRead};
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ExtremeDataRulesTest,
    ::testing::Values(
        changed("ConditionWithoutAName", "sea_2", "",
                "The line is blank; it must give the generic name of a condition"),
        changed("CapacityCurveWithoutAName", "riser_capacity.dat", "",
                "The line is blank; it must give the name of the capacity curve file"),
        changed("DurationZero", "10800.0  0.57", "0.0  0.57",
                "The extreme value duration must be above 0; the line gives 0"),
        changed("PercentileOne", "10800.0  0.57", "10800.0  1.0",
                "The extreme value percentile must be above 0 and below 1; the line gives 1"),
        changed("TensionConversionFactorZero", "1000.0", "0.0",
                "The tension conversion factor must be other than 0; the line gives 0"),
        changed("CurvatureConversionFactorZero", "1.0", "0",
                "The curvature conversion factor must be other than 0; the line gives 0"),
        added("ZeroUtilisationCriterionBelowZero", "ZERO UTILISATION CRITERION", "-0.01",
              "The zero utilisation criterion must be 0 or more; the line gives -0.01"),
        // A negative count dropped the extreme blocks of the load combination.
        added("NegativeNumberOfLoadCasesToCombine", "OUTPUT OF EXTREME LOAD CASES", "-3",
              "The number of load cases must be 0 or more; the line gives -3"),
        // The error names the key file and the line of the data that names the condition.
        SpoiledRun{"ConditionWithoutFiles", kRiserExtreme,
                   [](const std::filesystem::path& at) {
                     std::filesystem::remove(at / "sea_2.key");
                     std::filesystem::remove(at / "sea_2.ts");
                     return line_of(at / kData, "sea_2");
                   },
                   "sea_2.key", "Open error of global response key file",
                   "Read global response key files"},
        without("NoLoadCase", "EXTREME LOAD CASES\nky\nkz\nte\nEND EXTREME LOAD CASES\n",
                "No/incufficient extreme load case data"),
        without("NoCapacityCurveAndNoStressTabulation",
                "CROSS SECTION CAPACITY CURVE\nriser_capacity.dat\n",
                "The data name no CROSS SECTION CAPACITY CURVE, and the run has no stress "
                "tabulation to give one"),
        without("NoCondition", "EXTREME CONDITIONS\nsea_1\nsea_2\nsea_3\nEND EXTREME CONDITIONS\n",
                "No/incufficient extreme load condition data")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
