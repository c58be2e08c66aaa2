// The run's file plan as the check of input file names knows it: the outputs of fixed names
// that a run with given switches writes, the files every run writes, and the data files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "data/bending/modal_damping_input.hpp"
#include "data/model/model_scalars.hpp"
#include "data/reset_run_state.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/sys/file_identity.hpp"
#include "main/analysis_services.hpp"
#include "main/run_file_plan.hpp"

#include "../../support/working_folder.hpp"

namespace {

namespace fs = std::filesystem;

// The files of the plan of a run with these switches, without data read (as a data check
// lists them: every lister counts what its switches may ask for).
RunFileList planned(const RunSetup& s) {
  const AnalysisServices services = PROGRAM_ANALYSIS_SERVICES();
  RunFilePlan plan(s, "main.inp", services);
  plan.check_before_reading(-1);
  plan.complete(-1, KeptReads{});
  RunFileList files = plan.files();
  services.WORKING_FILES(files);
  return files;
}

// The output of a run with these switches that a file of this name would be, as the run
// names it; empty when none.
std::string output_named(const std::string& name, const RunSetup& s) {
  const RunFileList files = planned(s);
  for (const RunFile& output : files.outputs())
    if (sys::same_file(name, output.path)) return output.name;
  return {};
}

// A run that asks for every analysis and every output of them.
RunSetup every_analysis() {
  RunSetup s;
  s.response_tabulation_switch = s.helix_bending_switch = s.ts_bending_switch = 1;
  s.bitumen_switch = s.stress_tabulation_switch = s.extreme_switch = s.tcp_extreme_switch.value = 1;
  s.modal_damping_switch = s.histogram_switch = s.fatigue_switch = 1;
  s.usage_factor_count = 1;
  s.test_print3 = 1;
  RESULT_DATABASE_SWITCH = 1;
  s.modal_damping.NPLOT_MODES = 1;
  s.modal_damping.MODES_LIST_FLAG = s.modal_damping.MODES_PLOT_FLAG = 1;
  return s;
}

class RunFilePlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_state();
    PROGRAM_IDENTITY.PROGRAM_NAME = "quelta";
  }
  void TearDown() override { reset_run_state(); }
  WorkingFolder folder_{"run_file_plan"};
};

// Every file name with an ending of the program's files quoted anywhere in the sources (the
// output and working files are named there, in code or in the comments that describe them)
// is one the plan knows: a new output file cannot be left out of it unnoticed.
TEST_F(RunFilePlanTest, EveryFixedFileNameOfTheSourcesIsKnown) {
  const std::regex quoted_name(
      R"re("([A-Za-z0-9][A-Za-z0-9_]*\.(dat|plo|lis|sfd|dis|db|key|inp|txt|log|MLG))")re");
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(QUELTA_SOURCE_DIR "/src")) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator m(source.begin(), source.end(), quoted_name), end; m != end; ++m)
      names.insert((*m)[1]);
  }
  ASSERT_GT(names.size(), 30u);
  const RunSetup all = every_analysis();
  for (const std::string& name : names) EXPECT_NE(output_named(name, all), "") << name;
}

TEST_F(RunFilePlanTest, AFileCountsOnlyWhereAndWhenTheRunWritesIt) {
  struct Case {
    const char* input;
    const char* folder;
    bool stress_tabulation;
    std::string expected;
  };
  const Case cases[] = {
      // The analysis output of a run that does not make it is an ordinary input.
      {"cross_section_capacity_curve.dat", "", false, ""},
      {"cross_section_capacity_curve.dat", "", true, "cross_section_capacity_curve.dat"},
      // Working files count for every run; those of the fatigue analysis lie in FOLDER.
      {"axisymmetrical_response.dat", "", false, "axisymmetrical_response.dat"},
      {"data/fatigue_damage_contributions.dat", "data", false, "data\\fatigue_damage_contributions.dat"},
      {"fatigue_damage_contributions.dat", "data", false, ""},
      {"data/axisymmetrical_response.dat", "data", false, ""},
      // The run files, whatever the run does, the message log's backup included.
      {"quelta.log", "", false, "quelta.log"},
      {"./Quelta_Manager_status.txt", "", false, "Quelta_Manager_status.txt"},
      {"QUELTA.MLG.bak", "", false, "QUELTA.MLG.bak"},
      {".quelta.log.new", "", false, ".quelta.log.new"},
      {"fatigue_condition.inp", "", false, "fatigue_condition.inp"},
  };
  for (const Case& c : cases) {
    RESET_RUN_SETTINGS();
    FOLDER_PATH = c.folder;
    RunSetup s;
    s.histogram_switch = 1;
    s.stress_tabulation_switch = c.stress_tabulation ? 1 : 0;
    s.usage_factor_count = 1;
    EXPECT_EQ(output_named(c.input, s), c.expected) << c.input;
  }
}

// The modal damping's outputs follow its values in the run's setup: a plot of no mode and the
// listing and plots of the modes without "PRINT MODES" are not written, and an earlier run's
// files of them are cleared, so that none stays beside this run's results.
TEST_F(RunFilePlanTest, TheModalDampingWritesOrClearsItsOutputsAsItsGroupsAsk) {
  struct Case {
    int plotted_modes;
    int print_modes;
    OutputFate plot, modes_listing, mode_plots;
  };
  constexpr OutputFate kKept = OutputFate::Kept, kCleared = OutputFate::Cleared;
  const Case cases[] = {{0, 0, kCleared, kCleared, kCleared},
                        {2, 0, kKept, kCleared, kCleared},
                        {0, 1, kCleared, kKept, kKept}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.plotted_modes) + " modes plotted, print modes " +
                 std::to_string(c.print_modes));
    RunSetup s;
    s.cross_section_switch.value = 0;
    s.modal_damping_switch = 1;
    s.modal_damping.NPLOT_MODES = c.plotted_modes;
    s.modal_damping.MODES_LIST_FLAG = s.modal_damping.MODES_PLOT_FLAG = c.print_modes;
    std::map<std::string, OutputFate> fates;
    const RunFileList files = planned(s);
    for (const RunFile& output : files.outputs()) fates.emplace(output.name, output.fate);
    const auto expect = [&](const std::string& name, OutputFate fate) {
      const auto found = fates.find(name);
      ASSERT_NE(found, fates.end()) << name << " is not listed";
      EXPECT_EQ(found->second, fate) << name;
    };
    expect("modal_damping.lis", kKept);
    expect("modal_damping.plo", c.plot);
    expect("modes.lis", c.modes_listing);
    for (const char* plot : {"mode_displacement.plo", "mode_curvature.plo", "mode_slope.plo"})
      expect(plot, c.mode_plots);
  }
}

// The conditions file that the run's histogram converter writes is an output the fatigue
// analysis reads back, not an input; without the converter it is an input like any other.
TEST_F(RunFilePlanTest, TheConverterConditionsFileIsNoInputOfTheRunThatWritesIt) {
  for (const int histogram : {0, 1}) {
    RESET_RUN_SETTINGS();
    RunSetup s;
    s.cross_section_switch.value = 0;
    s.histogram_switch = histogram;
    s.fatigue_switch = 1;
    s.fatigue_conditions_file = "./fatigue_condition.inp";
    bool conditions_read = false;
    const RunFileList files = planned(s);
    for (const RunFile& input : files.inputs())
      conditions_read = conditions_read || input.kind == "The fatigue conditions file";
    EXPECT_EQ(conditions_read, histogram == 0);
  }
}

// A step whose need a switch of the main input turns off lists no output, so that its earlier
// results stay; one that the model's contact layers keep from the run lists its outputs to
// clear. The stress tabulation's curve file shows which.
TEST_F(RunFilePlanTest, AStepNotTakenForASwitchLeavesItsEarlierResults) {
  struct Case {
    const char* what;
    int cross_section;
    int axisym;
    int ring_layers;
    std::optional<OutputFate> fate;  // of the curve file; none: not in the plan
  };
  const Case cases[] = {
      {"taken", 1, 1, 0, OutputFate::Kept},
      {"no axi-symmetric analysis", 1, 0, 0, std::nullopt},
      {"no model", 0, 1, 0, std::nullopt},
      {"contact layers", 1, 1, 1, OutputFate::Cleared},
      {"no axi-symmetric analysis and contact layers", 1, 0, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_run_state();
    RunSetup s;
    s.cross_section_switch.value = c.cross_section;
    s.axisym_switch.value = c.axisym;
    s.stress_tabulation_switch = 1;
    s.usage_factor_count = 1;
    MODEL_SCALARS.RING_LAYER_FLAG = c.ring_layers;
    std::optional<OutputFate> fate;
    const RunFileList files = planned(s);
    for (const RunFile& output : files.outputs())
      if (output.name == "cross_section_capacity_curve.dat") fate = output.fate;
    EXPECT_EQ(fate, c.fate);
  }
}

}  // namespace
