// The rules of the composite-pipe extreme analysis data, each broken once in the folder of the
// composite riser's finished extreme analysis: limit-state switches, the safety class, fluid
// densities, the tabulated response's tensions, the functional load case file's name. Each
// ends the run before its analyses, every earlier result as it was, naming the file, the line
// and the rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/broken_rule.hpp"
#include "../../support/finished_gallery_run.hpp"

namespace {

class TcpExtremeDataRulesTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(TcpExtremeDataRulesTest, ABrokenRuleEndsTheRunBeforeItsAnalyses) {
  expect_broken_rule_refused(GetParam());
}

const GalleryRun kCompositeExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");
constexpr const char* kData = "composite_pipe_extreme.dat";
constexpr const char* kRead = "Read TCP LRFD extreme analysis data from file";

BrokenRule changed(const char* what, const char* line, const char* to, const char* reason) {
  return {what, kCompositeExtreme, kData, {{line, to}}, 0, reason, kRead};
}

// Fluid data put before the data's "END": the error names their value line.
BrokenRule fluid(const char* what, const std::string& values, const char* reason) {
  return {what, kCompositeExtreme, kData, {{"END", "FLUID DATA\n" + values + "\nEND"}}, 1, reason,
          kRead};
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TcpExtremeDataRulesTest,
    ::testing::Values(
        // A switch of 2 checked nothing, and every utilisation table left the interface.
        changed("LimitStateSwitchOfTwo", "1 1 1 0", "2 0 0 0",
                "The limit state switch 1 must be 0 or 1; the line gives 2"),
        changed("NoLimitStateChecked", "1 1 1 0", "0 0 0 0",
                "The switches check no limit state: at least one must be 1"),
        changed("UnknownSafetyClass", "NORMAL", "MEDIUM", "The safety class must be LOW, NORMAL or HIGH"),
        changed("TensionConversionFactorZero", "1000.0", "0",
                "The tension conversion factor must be other than 0; the line gives 0"),
        BrokenRule{"TabulationOfOneTension",
                   kCompositeExtreme,
                   kData,
                   {{"AXIS-SYMMETRICAL RESPONSE INTERPOLATION", "AXIS-SYMMETRICAL RESPONSE TABULATION"},
                    {"10", "5.0E5 5.0E5 10"}},
                   0,
                   "The tabulation needs two different effective tensions",
                   kRead},
        changed("FunctionalLoadCaseFileWithoutAName", "riser_functional", "",
                "The line is blank; it must give the name of the functional load case file"),
        BrokenRule{"NoFunctionalLoadCaseFile", kCompositeExtreme, kData, {}, 0,
                   "No functional load file specified: the data need a FUNCTIONAL LOAD CASE group", kRead,
                   [](const std::filesystem::path& at) {
                     return take_out(at / kData, "FUNCTIONAL LOAD CASE\nriser_functional\n");
                   }},
        // A negative density raised the utilisation by a third.
        fluid("NegativeExternalFluidDensity", "-1025.0 0.0 0.0 0.0 0.0 0.0",
              "The external fluid density must be 0 or more; the line gives -1025"),
        fluid("NegativeInternalFluidDensity", "1025.0 0.0 0.0 -800.0 0.0 0.0",
              "The internal fluid density must be 0 or more; the line gives -800")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
