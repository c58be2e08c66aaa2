// A keyword of the main input where a group's data line stands, in the folder of a finished
// gallery run: never read as a value. A group that asks for a line the input does not give
// (a count above the lines, a line taken out) is refused at the keyword's line, naming the
// group, the keyword and what the group expected there, with every earlier result as it was;
// a count of 0 reads no list line, and the keyword after it begins the next group.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../../support/broken_rule.hpp"
#include "../../support/folder_snapshot.hpp"

namespace {

namespace fs = std::filesystem;

class KeywordWhereADataLineStandsTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(KeywordWhereADataLineStandsTest, EndsTheRunBeforeItsAnalysesNamingTheGroupAndTheKeyword) {
  expect_broken_rule_refused(GetParam());
}

const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");
const GalleryRun kTorsion = gallery("flexible_pipe", "riser_tabulation_torsion.inp");
const GalleryRun kStresses = gallery("flexible_pipe", "flexible_pipe_stresses.inp");
const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kThermal = gallery("flexible_pipe", "flexible_pipe_thermal.inp");
const GalleryRun kHelixBending = gallery("flexible_pipe", "flexible_pipe_helix_bending.inp");
const GalleryRun kDataCheck = gallery("flexible_pipe", "riser_data_check.inp");
const GalleryRun kFatigue = gallery("flexible_pipe", "riser_fatigue.inp");

// The lines `text` (whole lines, the first of them at the start of a line) taken out of the
// run's main input; the line at fault is the first that reads `keyword` after that.
BrokenRule taken_out(const char* what, const GalleryRun& run, const char* text, const char* keyword,
                     const char* reason) {
  const std::string file = run.main_input;
  return {what, run, file, {}, 0, reason, "", [=](const fs::path& at) {
            std::string all = "\n" + file_text(at / file);
            const size_t from = all.find("\n" + std::string(text));
            EXPECT_NE(from, std::string::npos) << text;
            if (from != std::string::npos) all.erase(from + 1, std::string(text).size());
            write_file(at / file, all.substr(1));
            return line_of(at / file, keyword);
          }};
}

INSTANTIATE_TEST_SUITE_P(
    Groups, KeywordWhereADataLineStandsTest,
    ::testing::Values(
        // The modal damping plot of riser_damping.inp (line 25): 2 modes, then "1 3".
        taken_out("ModeNumbersThatAreTheNextGroup", kDamping, "1 3\n", "PRINT MODES",
                  "The line is the keyword PRINT MODES, where MODAL DAMPING PLOT (line 25) "
                  "expects the 2 mode numbers"),
        taken_out("ModeNumbersThatAreTheEnd", kDamping,
                  "1 3\n** modes.lis and the mode plot files\nPRINT MODES\n", "END",
                  "The line is the keyword END, where MODAL DAMPING PLOT (line 25) expects the 2 "
                  "mode numbers"),
        taken_out("UsageFactorsThatAreTheNextGroup", kTorsion, "0.8 1.0\n",
                  "TORSIONAL MOMENT IN STRESS TABULATION",
                  "The line is the keyword TORSIONAL MOMENT IN STRESS TABULATION, where STRESS "
                  "TABULATION (line 18) expects the 2 usage factors"),
        broken_line("LoadCaseThatIsTheEnd", kStresses, "flexible_pipe_stresses.inp", "3", "4",
                    "The line is the keyword END, where CYLINDER STRESS COMPONENTS (line 13) "
                    "expects load case 4 of 4",
                    "", 4),
        taken_out("BendingCycleThatIsTheEnd", kHelixBending, "360.0 13 0.0 0.05 0.006 0.002\n", "END",
                  "The line is the keyword END, where HELIX ELEMENT BENDING ANALYSIS (line 14) "
                  "expects the bending cycle"),
        taken_out("CrossSectionFileThatIsTheNextGroup", kRiser, "flexible_pipe.csd\n",
                  "AXI-SYMMETRICAL BOUNDARY CONDITIONS",
                  "The line is the keyword AXI-SYMMETRICAL BOUNDARY CONDITIONS, where CROSS "
                  "SECTION DATA (line 4) expects the name of the cross-section data file, NONE or "
                  "a blank line"),
        taken_out("ThermalLoadsFileThatIsTheNextGroup", kThermal, "flexible_pipe_thermal.dat\n",
                  "AXI-SYMMETRICAL BOUNDARY CONDITIONS",
                  "The line is the keyword AXI-SYMMETRICAL BOUNDARY CONDITIONS, where THERMAL LOADS "
                  "(line 7) expects the name of the thermal loads file"),
        taken_out("FolderThatIsTheNextGroup", kDataCheck, ".\n", "CROSS SECTION DATA",
                  "The line is the keyword CROSS SECTION DATA, where FOLDER (line 4) expects the "
                  "name of a folder"),
        taken_out("ConditionsFileThatIsTheEnd", kFatigue, "riser_conditions.inp\n", "END",
                  "The line is the keyword END, where FATIGUE ANALYSIS (line 7) expects the name "
                  "of the conditions file or GLOBAL RESPONSE FILE = <name>")),
    [](const auto& info) { return std::string(info.param.what); });

// A plot of 0 modes reads no list line: the keyword after its count is the next group, and
// the run prints its modes as the finished run did. Its plot of the damping curves, of no
// mode, is not written, and the earlier one is gone.
struct NoModesCase {
  const char* what;
  std::string from;  // the plot group and what follows it in riser_damping.inp
  std::string to;
};
void PrintTo(const NoModesCase& c, std::ostream* os) { *os << c.what; }

class NoModesToPlotTest : public ::testing::TestWithParam<NoModesCase> {};

TEST_P(NoModesToPlotTest, TheKeywordAfterTheCountIsTheNextGroup) {
  const NoModesCase& c = GetParam();
  ScratchFolder folder("no_modes_to_plot");
  const fs::path at = finished_run(folder, kDamping);
  const FolderSnapshot earlier = run_folder_files(at);
  std::string input = file_text(at / kDamping.main_input);
  const size_t from = input.find(c.from);
  ASSERT_NE(from, std::string::npos);
  write_file(at / kDamping.main_input, input.replace(from, c.from.size(), c.to));

  const QueltaRun r = run_quelta(at, {"-b", kDamping.main_input});
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const FolderSnapshot now = run_folder_files(at);
  const std::string log = now.at("quelta.log");
  EXPECT_EQ(log_status_lines(log), (std::vector<std::string>{"NORMAL  :   Read main input file",
                                                             "NORMAL  :   Modal damping assessment"}))
      << log;
  for (const char* kept : {"modes.lis", "mode_displacement.plo", "mode_slope.plo",
                           "mode_curvature.plo", "modal_damping.lis"}) {
    ASSERT_TRUE(now.contains(kept)) << kept;
    EXPECT_EQ(without_dates(now.at(kept)), without_dates(earlier.at(kept))) << kept;
  }
  EXPECT_TRUE(earlier.contains("modal_damping.plo"));
  EXPECT_FALSE(now.contains("modal_damping.plo"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoModesToPlotTest,
    ::testing::Values(
        NoModesCase{"BeforeTheNextGroup", "MODAL DAMPING PLOT\n2\n1 3\n", "MODAL DAMPING PLOT\n0\n"},
        NoModesCase{"BeforeTheEnd",
                    "MODAL DAMPING PLOT\n2\n1 3\n** modes.lis and the mode plot files\nPRINT MODES\n",
                    "PRINT MODES\nMODAL DAMPING PLOT\n0\n"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
