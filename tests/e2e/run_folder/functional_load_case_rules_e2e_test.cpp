// The rules of the functional load case file, each broken once in the folder of the composite
// riser's finished extreme analysis: a load case defined twice, a value left out, no load
// case, the file missing. Each ends the run before its analyses, every earlier result as it
// was, naming the file, the line and the rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/broken_rule.hpp"
#include "../../support/finished_gallery_run.hpp"

namespace {

namespace fs = std::filesystem;

class FunctionalLoadCaseRulesTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(FunctionalLoadCaseRulesTest, ABrokenRuleEndsTheRunBeforeItsAnalyses) {
  expect_broken_rule_refused(GetParam());
}

const GalleryRun kCompositeExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");
constexpr const char* kFile = "riser_functional.flc";
constexpr const char* kRead = "Read functional load cases from file";

INSTANTIATE_TEST_SUITE_P(
    Rules, FunctionalLoadCaseRulesTest,
    ::testing::Values(
        // The second definition, with other values, was never used.
        BrokenRule{"LoadCaseDefinedTwice", kCompositeExtreme, kFile, {{"touch_down", "hang_off"}}, 0,
                   "The functional load case hang_off is defined twice: lines 3 and 5", kRead},
        BrokenRule{"ValueLeftOut", kCompositeExtreme, kFile,
                   {{"-900.0  20.0  0.0  0.0", "-900.0  20.0  0.0"}}, 0,
                   "The line gives 3 values; 4 are needed: the functional curvature about z is "
                   "missing",
                   kRead},
        BrokenRule{"NoLoadCase", kCompositeExtreme, kFile, {}, 0, "Empty functional load case file",
                   kRead,
                   [](const fs::path& at) {
                     return take_out(at / kFile, "hang_off\n0.0  150.0  0.0  0.0\ntouch_down\n"
                                                 "-900.0  20.0  0.0  0.0\n");
                   }},
        // The error names the line of the data that names the file.
        BrokenRule{"FileMissing", kCompositeExtreme, kFile, {}, 0, "No such file or directory", kRead,
                   [](const fs::path& at) {
                     fs::remove(at / kFile);
                     return line_of(at / "composite_pipe_extreme.dat", "riser_functional");
                   }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
