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
#include "main/run_output_files.hpp"

namespace {

namespace fs = std::filesystem;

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
  for (const std::string& name : names) EXPECT_NE(run_output_named(name, all), "") << name;
}

TEST(RunOutputFiles, AFileCountsOnlyWhereAndWhenTheRunWritesIt) {
  struct Case {
    const char* input;
    const char* folder;
    bool stress_tabulation;
    std::string_view made_by_run;
    std::string expected;
  };
  const Case cases[] = {
      // The analysis output of a run that does not make it is an ordinary input.
      {"cross_section_capacity_curve.dat", "", false, {}, ""},
      {"cross_section_capacity_curve.dat", "", true, {}, "cross_section_capacity_curve.dat"},
      // Working files count for every run; those of the fatigue analysis lie in FOLDER.
      {"axisymmetrical_response.dat", "", false, {}, "axisymmetrical_response.dat"},
      {"data/fatigue_damage_contributions.dat", "data", false, {}, "data\\fatigue_damage_contributions.dat"},
      {"fatigue_damage_contributions.dat", "data", false, {}, ""},
      {"data/axisymmetrical_response.dat", "data", false, {}, ""},
      // The run files, whatever the run does.
      {"quelta.log", "", false, {}, "quelta.log"},
      {"./Quelta_Manager_status.txt", "", false, {}, "Quelta_Manager_status.txt"},
      // A file the input is meant to read back from an earlier step of the run.
      {"fatigue_condition.inp", "", false, {}, "fatigue_condition.inp"},
      {"fatigue_condition.inp", "", false, "fatigue_condition.inp", ""},
  };
  PROGRAM_IDENTITY.PROGRAM_NAME = "quelta";
  for (const Case& c : cases) {
    RESET_RUN_SETTINGS();
    FOLDER_PATH = c.folder;
    RunSetup s;
    s.histogram_switch = 1;
    s.stress_tabulation_switch = c.stress_tabulation ? 1 : 0;
    EXPECT_EQ(run_output_named(c.input, s, c.made_by_run), c.expected) << c.input;
  }
  RESET_RUN_SETTINGS();
  RESET_PROGRAM_IDENTITY();
}

}  // namespace
