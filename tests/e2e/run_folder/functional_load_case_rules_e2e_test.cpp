// The rules of the functional load case file, each broken once in the folder of the composite
// riser's finished extreme analysis: a load case defined twice, a value left out, no load
// case, the file missing. Each ends the run before its analyses, every earlier result as it
// was, naming the file, the line and the rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/spoiled_gallery_run.hpp"
#include "../../support/finished_gallery_run.hpp"

namespace {

namespace fs = std::filesystem;

class FunctionalLoadCaseRulesTest : public ::testing::TestWithParam<SpoiledRun> {};

TEST_P(FunctionalLoadCaseRulesTest, ASpoiledRunEndsTheRunBeforeItsAnalyses) {
  expect_spoiled_run_refused(GetParam());
}

const GalleryRun kCompositeExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");
constexpr const char* kFile = "riser_functional.flc";
constexpr const char* kRead = "Read functional load cases from file";

INSTANTIATE_TEST_SUITE_P(
    Rules, FunctionalLoadCaseRulesTest,
    ::testing::Values(
        // The second definition, with other values, was never used.
        SpoiledRun{"LoadCaseDefinedTwice", kCompositeExtreme,
                   line_changed(kFile, "touch_down", "hang_off"), kFile,
                   "The functional load case hang_off is defined twice: lines 3 and 5", kRead},
        SpoiledRun{"ValueLeftOut", kCompositeExtreme,
                   line_changed(kFile, "-900.0  20.0  0.0  0.0", "-900.0  20.0  0.0"), kFile,
                   "The line gives 3 values; 4 are needed: the functional curvature about z is "
                   "missing",
                   kRead},
        SpoiledRun{"NoLoadCase", kCompositeExtreme,
                   text_taken_out(kFile, "hang_off\n0.0  150.0  0.0  0.0\ntouch_down\n"
                                         "-900.0  20.0  0.0  0.0\n"),
                   kFile, "Empty functional load case file", kRead},
        // The error names the line of the data that names the file.
        SpoiledRun{"FileMissing", kCompositeExtreme,
                   [](const fs::path& at) {
                     fs::remove(at / kFile);
                     return line_of(at / "composite_pipe_extreme.dat", "riser_functional");
                   },
                   kFile, "No such file or directory", kRead}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
