// The rules of the extreme analysis data, each broken once in the folder of the riser's
// finished extreme analysis: a value outside its range, a blank name, data without a load
// case, a condition or a capacity curve, a condition without its files. Each ends the run
// before its analyses, every earlier result as it was, naming the file, the line and the rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/broken_rule.hpp"
#include "../../support/finished_gallery_run.hpp"

namespace {

namespace fs = std::filesystem;

class ExtremeDataRulesTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(ExtremeDataRulesTest, ABrokenRuleEndsTheRunBeforeItsAnalyses) {
  expect_broken_rule_refused(GetParam());
}

const GalleryRun kRiserExtreme = gallery("extreme_analysis", "riser_extreme.inp");
constexpr const char* kData = "extreme.dat";
constexpr const char* kRead = "Read extreme analysis data from file";

BrokenRule changed(const char* what, const char* line, const char* to, const char* reason) {
  return {what, kRiserExtreme, kData, {{line, to}}, 0, reason, kRead};
}

// A keyword with its value line put before the data's "END": the error names the value line.
BrokenRule added(const char* what, const std::string& keyword, const std::string& value,
                 const char* reason) {
  return {what, kRiserExtreme, kData, {{"END", keyword + "\n" + value + "\nEND"}}, 1, reason, kRead};
}

// A block of the data taken out: the error names the file alone.
BrokenRule without(const char* what, const std::string& block, const char* reason) {
  return {what, kRiserExtreme, kData, {}, 0, reason, kRead,
          [block](const fs::path& at) { return take_out(at / kData, block); }};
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
        BrokenRule{"ConditionWithoutFiles", kRiserExtreme, "sea_2.key", {}, 0,
                   "Open error of global response key file", "Read global response key files",
                   [](const fs::path& at) {
                     fs::remove(at / "sea_2.key");
                     fs::remove(at / "sea_2.ts");
                     return line_of(at / kData, "sea_2");
                   }},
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
