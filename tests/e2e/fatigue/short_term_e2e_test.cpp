// Whole runs of the short-term fatigue analysis on one global response file ("GLOBAL RESPONSE
// FILE = <name>" in the main input): the outer tensile armour of the example riser under an
// irregular sea state, run in an empty folder; its listing, result files and status, a rerun
// that gives the same files, and a missing key file that ends the run.
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/global_response_files.hpp"
#include "../startup/run_quelta.hpp"

namespace {

using Lines = std::vector<std::string>;

// The armour wire of layer 7 at two helix positions, two load cases, rainflow counting with
// classes of the ranges; one hot-spot per corner of the wire.
const char* const kFatigueData =
    "FATIGUE ANALYSIS HELIX ELEMENT\n7 Tensile armour wire 12x4\nArmour wire seawater CP\n1.15\n"
    "HELIX MODEL\n2\nHELIX ELEMENT POSITIONS\n2\n"
    "STRESS CONVERSION FACTOR\n1.0E-6\nTHICKNESS REFERENCE CONVERSION FACTOR\n0.001\n"
    "CYCLE DISTRIBUTION\n20 200.0\nPRINT SHORT-TERM CYCLE DISTRIBUTION\n"
    "FATIGUE LOAD CASES\nky\nkz\nte\nZERO\nkz\nte\nEND FATIGUE LOAD CASES\nEND\n";

const char* const kMainInput =
    "CROSS SECTION DATA\nflexible_pipe.csd\nFATIGUE ANALYSIS\nriser.fat\nriser_sn_curves.lib\n"
    "GLOBAL RESPONSE FILE = sea_state\nEND\n";

class ShortTermRunTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    const std::filesystem::path examples =
        std::filesystem::path(QUELTA_SOURCE_DIR) / "examples" / "flexible_pipe";
    for (const char* name : {"flexible_pipe.csd", "riser_sn_curves.lib"})
      write_file(name, file_text(examples / name));
    write_file("riser.fat", kFatigueData);
    write_file("main.inp", kMainInput);
    // Twenty minutes at 0.25 s: curvatures of about 0.01 1/m, tension about 800 kN.
    const size_t n = 4801;
    GlobalResponse r;
    r.identifiers = {"time", "ky", "kz", "te"};
    r.series = {time_axis(n, 0.25f), irregular_series(11, n, 0.25, 0.0, 0.02),
                irregular_series(12, n, 0.25, 0.0, 0.01, 5.0, 12.0),
                irregular_series(13, n, 0.25, 8.0e5, 1.2e5)};
    write_global_response(folder_.path() / "sea_state", r);
  }
};

TEST_F(ShortTermRunTest, TheAnalysisRunsEndToEnd) {
  const QueltaRun r = run({"-b", "main.inp"});
  ASSERT_EQ(r.exit_status, 0) << file("quelta.log");
  EXPECT_TRUE(has_block(text_lines(file("Quelta_result_interface.txt")),
                        {"NORMAL  :   Read SN curve from file",
                         "NORMAL  :   Read fatigue analysis data from file",
                         "NORMAL  :   Helix fatigue analysis"}))
      << file("Quelta_result_interface.txt");

  const Lines log = text_lines(file("quelta.log"));
  const std::string dashes = "     " + std::string(52, '-');
  EXPECT_TRUE(has_block(log, {"", "", dashes, "     -----   SHORT-TERM HELIX FATIGUE ANALYSIS     ------",
                              dashes}));
  EXPECT_TRUE(has_block(log, {"     Time series information", "     -----------------------", "",
                              "     Generic file name ..............: sea_state",
                              "     No. of time steps ..............:  4801"}));
  // In order: the parameter summary, the hot-spots, then per case the banner and the global
  // response statistics, per hot-spot its header and blocks.
  size_t at = 0;
  auto next = [&](const std::string& line) {
    while (at < log.size() && log[at] != line) ++at;
    return at < log.size();
  };
  for (const char* line :
       {"     Fatigue analysis parameters", "     Hotspots for fatigue damage calculation",
        "     ------- Analysis Case no :      1  --------------------",
        "     Global response statistics", "     ID : case1_layer7_component1_location1_hotspot1",
        "     Nominal fatigue stress statistics ", "     Nominal cycle statistics ",
        "     Fatigue damage assessment (SCF included) ",
        "     ------- Analysis Case no :      2  --------------------",
        "     ID : case2_layer7_component1_location2_hotspot4", "     Fatigue Runtime Statistics :",
        "     Number of time steps .............:     4801"})
    EXPECT_TRUE(next(line)) << line;
  size_t lives = 0;
  for (const std::string& line : log)
    if (line.starts_with("     Fatigue life estimate (RFC)...: ")) ++lives;
  EXPECT_EQ(lives, 16u);  // 2 cases x 2 positions x 4 hot-spots, none without damage

  for (const char* name : {"sea_state.sfd", "sea_state_fatigue_life.lis", "sea_state_cycles.dis",
                           "sea_state_cycles.lis"})
    EXPECT_TRUE(exists(name)) << name;
  EXPECT_FALSE(exists("axisymmetrical_response.dat"));
  // The damage file: the counted duration, then a name line and a values line per result.
  const Lines sfd = text_lines(file("sea_state.sfd"));
  ASSERT_EQ(sfd.size(), 1u + 2u * 16u);
  EXPECT_EQ(sfd[1], "case1_layer7_component1_location1_hotspot1");
  EXPECT_EQ(sfd[31], "case2_layer7_component1_location2_hotspot4");
  // The distribution file: 21 limits a record, one header and two records per result.
  EXPECT_EQ(std::filesystem::file_size(folder_.path() / "sea_state_cycles.dis"), 4u * 21u * 33u);
}

// A rerun in the same folder gives the same files, apart from the lines of dates and times.
TEST_F(ShortTermRunTest, ARerunGivesTheSameFiles) {
  const std::vector<std::string> names = {"quelta.log", "sea_state.sfd",
                                          "sea_state_fatigue_life.lis", "sea_state_cycles.dis",
                                          "sea_state_cycles.lis", "Quelta_result_interface.txt"};
  ASSERT_EQ(run({"-b", "main.inp"}).exit_status, 0) << file("quelta.log");
  std::vector<std::string> first;
  for (const std::string& name : names) first.push_back(without_dates(file(name)));
  ASSERT_EQ(run({"-b", "main.inp"}).exit_status, 0) << file("quelta.log");
  for (size_t k = 0; k < names.size(); ++k)
    EXPECT_TRUE(without_dates(file(names[k])) == first[k]) << names[k];
}

TEST_F(ShortTermRunTest, AMissingKeyFileEndsTheRun) {
  std::filesystem::remove(folder_.path() / "sea_state.key");
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("\n     ** Error in routine HELIX_FATIGUE**\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Open error of global response key file"), std::string::npos) << log;
  EXPECT_NE(file("Quelta_result_interface.txt").find("ERROR   :   Helix fatigue analysis"),
            std::string::npos);
  EXPECT_FALSE(exists("sea_state.sfd"));
  EXPECT_FALSE(exists("axisymmetrical_response.dat"));
}

}  // namespace
