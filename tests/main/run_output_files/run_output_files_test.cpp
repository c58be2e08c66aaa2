// The fixed files a run writes, as the check of input file names knows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "framework/settings/program_identity.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/sys/file_identity.hpp"
#include "main/run_file_check.hpp"
#include "main/run_output_files.hpp"

namespace {

namespace fs = std::filesystem;

// The output of a run with these switches that a file of this name would be, as the run
// names it; empty when none.
std::string output_named(const std::string& name, const RunSetup& s) {
  RunFileList files;
  ADD_FIXED_OUTPUT_FILES(s, files);
  ADD_RESERVED_FILES(files);
  for (const RunFile& output : files.outputs())
    if (sys::same_file(name, output.path)) return output.name;
  return {};
}

// A run that asks for every analysis.
RunSetup every_analysis() {
  RunSetup s;
  s.response_tabulation_switch = s.helix_bending_switch = s.ts_bending_switch = 1;
  s.bitumen_switch = s.stress_tabulation_switch = s.extreme_switch = s.tcp_extreme_switch = 1;
  s.modal_damping_switch = s.histogram_switch = s.fatigue_switch = 1;
  return s;
}

// Every file name with an ending of the program's files quoted anywhere in the sources (the
// output and working files are named there, in code or in the comments that describe them)
// is one the check knows: a new output file cannot be left out of it unnoticed.
TEST(RunOutputFiles, EveryFixedFileNameOfTheSourcesIsKnown) {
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

TEST(RunOutputFiles, AFileCountsOnlyWhereAndWhenTheRunWritesIt) {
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
      {"fatigue_condition.inp", "", false, "fatigue_condition.inp"},
  };
  PROGRAM_IDENTITY.PROGRAM_NAME = "quelta";
  for (const Case& c : cases) {
    RESET_RUN_SETTINGS();
    FOLDER_PATH = c.folder;
    RunSetup s;
    s.histogram_switch = 1;
    s.stress_tabulation_switch = c.stress_tabulation ? 1 : 0;
    EXPECT_EQ(output_named(c.input, s), c.expected) << c.input;
  }
  RESET_RUN_SETTINGS();
  RESET_PROGRAM_IDENTITY();
}

// The conditions file that the run's histogram converter writes is an output the fatigue
// analysis reads back, not an input; without the converter it is an input like any other.
TEST(RunOutputFiles, TheConverterConditionsFileIsNoInputOfTheRunThatWritesIt) {
  PROGRAM_IDENTITY.PROGRAM_NAME = "quelta";
  for (const int histogram : {0, 1}) {
    RESET_RUN_SETTINGS();
    RunSetup s;
    s.cross_section_switch = 0;
    s.histogram_switch = histogram;
    s.fatigue_switch = 1;
    s.fatigue_conditions_file = "./fatigue_condition.inp";
    RunFileList files;
    ADD_MAIN_INPUT_FILES(s, "main.inp", files);
    bool conditions_read = false;
    for (const RunFile& input : files.inputs())
      conditions_read = conditions_read || input.kind == "The fatigue conditions file";
    EXPECT_EQ(conditions_read, histogram == 0);
    EXPECT_EQ(CONDITIONS_MADE_BY_RUN(s), histogram == 1);
  }
  RESET_RUN_SETTINGS();
  RESET_PROGRAM_IDENTITY();
}

}  // namespace
