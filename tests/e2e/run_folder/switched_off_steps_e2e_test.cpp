// The switches of the main input added to a finished gallery run, one at a time: "NO
// AXI-SYMMETRICAL ANALYSIS", "NONE" in place of the cross-section data, "NO BENDING ANALYSIS" and
// "DATA CHECK". Whatever the analyses asked for, the run takes those that have what they need,
// ends with a WARNING line that names the switch, its line and the analyses it turned off, and
// leaves every result of the earlier run where it was and as it was (the run's record aside, and
// the dates in the listings of the analyses it takes again). Without a model, a group or data
// file that names a part of it is refused in the read, before anything changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct SwitchCase {
  const char* what;
  GalleryRun run;
  // A variant of the gallery run, made in its finished folder and run there to finish it in
  // turn (nullptr: the gallery run as it is).
  void (*variant)(const fs::path& at, const std::string& main_input) = nullptr;
  // The analyses that "NO AXI-SYMMETRICAL ANALYSIS" and a run without a model do not take, as
  // their WARNING line names them (empty: it takes every one asked for).
  std::string without_solution;
  std::string without_model;
  // Where a run without a model is refused: the status text of the read that refuses it, and
  // then without_model is its reason ('#' for the line of "NONE").
  const char* refused_without_model = nullptr;
};

// What a switch does to the main input; returns the line of the switch.
enum class Switch { NoAxisymmetricAnalysis, NoModel, NoBendingAnalysis, DataCheck };

int add_switch(const fs::path& main_input, Switch s) {
  switch (s) {
    case Switch::NoAxisymmetricAnalysis:
      return replace_line(main_input, "END", "NO AXI-SYMMETRICAL ANALYSIS\nEND");
    case Switch::NoModel:
      return replace_line_number(main_input, line_of(main_input, "CROSS SECTION DATA") + 1, "NONE");
    case Switch::NoBendingAnalysis:
      return replace_line(main_input, "END", "NO BENDING ANALYSIS\nEND");
    case Switch::DataCheck:
      return replace_line(main_input, "END", "DATA CHECK\nEND");
  }
  return 0;
}

// The files of a run's record and its plot file, which every run replaces.
bool record_file(const std::string& name) {
  return kRunRecordFiles.contains(name) || name == "Quelta_Manager_result_interface.txt" ||
         name == "quelta.plo";
}

// Whether the run took an analysis step: a status line other than a read's and a warning of
// steps not taken.
bool took_an_analysis(const std::vector<std::string>& status) {
  for (const std::string& line : status) {
    const std::string text = line.substr(12);
    if (!text.starts_with("Read ") && !text.starts_with("Not taken")) return true;
  }
  return false;
}

class SwitchedOffStepsTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchedOffStepsTest, NoAnalysisFailsAndNoEarlierResultIsLostOrChanged) {
  const SwitchCase& c = GetParam();
  ScratchFolder finished("switched_off");
  finished_run(finished, c.run);
  if (c.variant != nullptr) {
    c.variant(finished.path(), c.run.main_input);
    const QueltaRun r = run_quelta(finished.path(), {"-b", c.run.main_input});
    ASSERT_EQ(r.exit_status, 0) << file_text(finished.path() / "quelta.log");
  }

  struct Expected {
    Switch s;
    const char* text;       // the switch as a WARNING line names it
    std::string not_taken;  // the analyses it names; with refused, the reason
    const char* refused = nullptr;
  };
  const std::vector<Expected> switches = {
      {Switch::NoAxisymmetricAnalysis, "NO AXI-SYMMETRICAL ANALYSIS", c.without_solution},
      {Switch::NoModel, "CROSS SECTION DATA NONE", c.without_model, c.refused_without_model},
      {Switch::NoBendingAnalysis, "NO BENDING ANALYSIS", ""},
      {Switch::DataCheck, "DATA CHECK", ""}};
  for (const Expected& e : switches) {
    SCOPED_TRACE(e.text);
    ScratchFolder copy("switched_off");
    fs::copy(finished.path(), copy.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path at = copy.path();
    const int line = add_switch(at / c.run.main_input, e.s);
    const FolderSnapshot before = run_folder_files(at);

    const QueltaRun r = run_quelta(at, {"-b", c.run.main_input});
    const std::string log = file_text(at / "quelta.log");
    const std::vector<std::string> status = log_status_lines(log);
    if (e.refused != nullptr) {
      EXPECT_EQ(r.exit_status, 1) << log;
      ASSERT_FALSE(status.empty()) << log;
      EXPECT_EQ(status.back(), "ERROR   :   " + std::string(e.refused));
      std::string reason = e.not_taken;
      if (const size_t hash = reason.find('#'); hash != std::string::npos)
        reason.replace(hash, 1, std::to_string(line));
      EXPECT_NE(log.find("     " + reason + "\n"), std::string::npos) << reason << "\n" << log;
      EXPECT_NE(log.find(kEndedBeforeAnalysesLog), std::string::npos);
    } else {
      EXPECT_EQ(r.exit_status, 0) << r.errors << log;
      EXPECT_EQ(log.find("** Error"), std::string::npos) << log;
      if (e.s == Switch::DataCheck) {
        EXPECT_EQ(log.find("Quelta execution status"), std::string::npos);
      }
      std::vector<std::string> warnings;
      for (const std::string& l : status) {
        EXPECT_FALSE(l.starts_with("ERROR")) << l;
        if (l.starts_with("WARNING :   Not taken")) warnings.push_back(l);
      }
      std::vector<std::string> expected;
      if (!e.not_taken.empty())
        expected.push_back("WARNING :   Not taken (" + std::string(e.text) + " in line " +
                           std::to_string(line) + " of the main input): " + e.not_taken);
      EXPECT_EQ(warnings, expected) << log;
    }

    // Every earlier file is there, and as it was: byte for byte but for the record, and for the
    // dates in the listings of an analysis that the run took again.
    const FolderSnapshot after = run_folder_files(at);
    const bool took = e.refused == nullptr && took_an_analysis(status);
    for (const auto& [name, bytes] : before) {
      if (record_file(name)) continue;
      const auto now = after.find(name);
      if (now == after.end()) {
        ADD_FAILURE() << name << " is gone";
      } else if (now->second != bytes) {
        EXPECT_TRUE(took && without_dates(now->second) == without_dates(bytes))
            << name << " changed";
      }
    }
  }
}

// The riser's fatigue run with the manager interface's files.
void with_manager_interface(const fs::path& at, const std::string& main_input) {
  write_file(at / main_input, "QUELTA MANAGER DATA INTERFACE\n" + file_text(at / main_input));
}

// The riser's fatigue run with its last two conditions, or all four, taken from the run before.
void two_conditions_taken_from_the_earlier_run(const fs::path& at, const std::string&) {
  replace_line(at / "riser_conditions.inp", "hs2_tp8",
               "hs2_tp8\nEND SHORT TERM CONDITIONS\nREAD SHORT TERM FATIGUE DAMAGE\n"
               "SHORT TERM CONDITIONS");
}
void every_condition_taken_from_the_earlier_run(const fs::path& at, const std::string&) {
  replace_line(at / "riser_conditions.inp", "SHORT TERM CONDITIONS",
               "READ SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS");
}

// The riser's fatigue over the global response of its first condition alone.
void one_global_response(const fs::path& at, const std::string& main_input) {
  replace_line(at / main_input, "riser_conditions.inp", "GLOBAL RESPONSE FILE = hs1_tp6");
}

// The riser's fatigue data with the axi-symmetric response given as a table, or tabulated
// before the analysis.
void response_table(const fs::path& at, const std::string&) {
  replace_line(at / "riser_fatigue.fat", "FATIGUE LOAD CASES",
               "TABULATED AXI-SYMMETRIC RESPONSE\n2 0.002\n-1.0E7 1000.0 -1.0E8 1.0E6\n"
               "1.0E7 1000.0 1.0E8 1.0E6\nFATIGUE LOAD CASES");
}
void response_tabulation(const fs::path& at, const std::string&) {
  replace_line(at / "riser_fatigue.fat", "FATIGUE LOAD CASES",
               "AXIS-SYMMETRICAL RESPONSE TABULATION\n0.0 2.0E6 5\nFATIGUE LOAD CASES");
}

// The extreme analysis over the capacity curve of the run's own stress tabulation, of the
// flexible pipe.
void curve_of_the_run_tabulation(const fs::path& at, const std::string& main_input) {
  write_file(at / "flexible_pipe.csd",
             file_text(gallery_folder() / "flexible_pipe" / "flexible_pipe.csd"));
  replace_line(at / "extreme.dat", "riser_capacity.dat", "cross_section_capacity_curve.dat");
  write_file(at / main_input,
             "CROSS SECTION DATA\nflexible_pipe.csd\nSTRESS TABULATION\n11 0.0 2.0E6\n"
             "11 0.0 1.0\n9\n2\n0.8 1.0\nEXTREME ANALYSIS\nextreme.dat\nEND\n");
}

const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kRiserExtreme = gallery("extreme_analysis", "riser_extreme.inp");

// The reasons of the refusals without a model.
constexpr const char* kAnalysisData = "Check of the analysis data of the main input file";
constexpr const char* kFatigueData = "Read fatigue analysis data from file";
const std::string kNoModel = "The run has no model (CROSS SECTION DATA NONE in line #), ";
const std::string kNoLayer5 = kNoModel + "whose layer 5 the group names";
const std::string kNoLayer7 = kNoModel + "whose layer 7 the group names";
// The fatigue data's element line, refused in their read (main_input: the main input's name).
std::string no_layer_in_fatigue_data(const std::string& main_input) {
  return "The run has no model (CROSS SECTION DATA NONE in line # of " + main_input +
         "), whose layer 7 the fatigue data name";
}
const std::string kNoLayerInFatigueData = no_layer_in_fatigue_data("riser_fatigue.inp");

INSTANTIATE_TEST_SUITE_P(
    GalleryRuns, SwitchedOffStepsTest,
    ::testing::Values(
        SwitchCase{"ResponseTabulation", gallery("umbilical", "umbilical_printouts.inp"), nullptr,
                   "Helix axis-symmetrical response tabulation", kNoLayer5, kAnalysisData},
        SwitchCase{"CrossSectionBending", gallery("umbilical", "umbilical.inp"), nullptr,
                   "Cross section bending analysis", "Cross section bending analysis"},
        SwitchCase{"StressTabulation", gallery("flexible_pipe", "flexible_pipe_tabulation.inp"),
                   nullptr, "Stress tabulation & capacity curve",
                   "Stress tabulation & capacity curve"},
        SwitchCase{"HelixBending", gallery("flexible_pipe", "flexible_pipe_helix_bending.inp"),
                   nullptr, "Helix element bending analysis", kNoLayer5, kAnalysisData},
        SwitchCase{"TimeSeriesBending", gallery("flexible_pipe", "flexible_pipe_ts_bending.inp"),
                   nullptr, "Helix element bending timeseries analysis", kNoLayer7, kAnalysisData},
        SwitchCase{"BitumenBending", gallery("umbilical", "umbilical_bitumen_bending.inp"),
                   nullptr, "Helix element bitumen bending analysis", kNoLayer5, kAnalysisData},
        SwitchCase{"CylinderStresses", gallery("flexible_pipe", "flexible_pipe_stresses.inp"),
                   nullptr, "Cylinder stress components", "Cylinder stress components"},
        SwitchCase{"CompositePipeStresses",
                   gallery("composite_pipe", "composite_pipe_stresses.inp"), nullptr,
                   "Composite pipe stress components",
                   kNoModel + "whose composite pipe's stress components the group asks for",
                   kAnalysisData},
        SwitchCase{"CompositePipeExtreme", gallery("composite_pipe", "composite_pipe_extreme.inp"),
                   nullptr, "TCP LRFD Extreme analysis",
                   "No composite pipe in the cross-section model", kAnalysisData},
        SwitchCase{"Extreme", kRiserExtreme, nullptr, "", ""},
        SwitchCase{"ExtremeOverTheRunsTabulation", kRiserExtreme, curve_of_the_run_tabulation,
                   "Stress tabulation & capacity curve, Extreme analysis",
                   "Stress tabulation & capacity curve, Extreme analysis"},
        SwitchCase{"ModalDamping", gallery("modal_damping", "riser_damping.inp"), nullptr, "", ""},
        SwitchCase{"HistogramAndFatigue", gallery("flexible_pipe", "riser_histogram_fatigue.inp"),
                   nullptr, "Helix fatigue analysis",
                   no_layer_in_fatigue_data("riser_histogram_fatigue.inp"), kFatigueData},
        SwitchCase{"Fatigue", kRiserFatigue, nullptr, "Helix fatigue analysis", kNoLayerInFatigueData,
                   kFatigueData},
        SwitchCase{"FatigueWithTheManagerInterface", kRiserFatigue, with_manager_interface,
                   "Helix fatigue analysis", kNoLayerInFatigueData, kFatigueData},
        SwitchCase{"FatigueTakingTwoConditionsFromAnEarlierRun", kRiserFatigue,
                   two_conditions_taken_from_the_earlier_run, "Helix fatigue analysis",
                   kNoLayerInFatigueData, kFatigueData},
        // Damage made earlier was made with the solution: the run of these data over all the
        // conditions, whose result the combination must be, takes no fatigue analysis.
        SwitchCase{"FatigueTakingEveryConditionFromAnEarlierRun", kRiserFatigue,
                   every_condition_taken_from_the_earlier_run, "Helix fatigue analysis",
                   kNoLayerInFatigueData, kFatigueData},
        SwitchCase{"FatigueOfOneGlobalResponse", kRiserFatigue, one_global_response,
                   "Helix fatigue analysis", kNoLayerInFatigueData, kFatigueData},
        SwitchCase{"FatigueOverAResponseTable", kRiserFatigue, response_table, "", kNoLayerInFatigueData,
                   kFatigueData},
        SwitchCase{"FatigueOverAResponseTabulation", kRiserFatigue, response_tabulation,
                   "Helix fatigue analysis", kNoLayerInFatigueData, kFatigueData}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
