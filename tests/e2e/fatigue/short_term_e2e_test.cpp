// Whole runs of the short-term fatigue analysis on one global response file ("GLOBAL RESPONSE
// FILE = <name>" in the main input): the outer tensile armour of the example riser under an
// irregular sea state, run in an empty folder; its listing, result files and status, a rerun
// that gives the same files, and a missing key file that ends the run.
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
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

// The key file is read before the analyses: a missing one ends the run before them.
TEST_F(ShortTermRunTest, AMissingKeyFileEndsTheRun) {
  std::filesystem::remove(folder_.path() / "sea_state.key");
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("\n     ** Error in routine HELIX_FATIGUE**\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Open error of global response key file"), std::string::npos) << log;
  EXPECT_NE(log.find(kEndedBeforeAnalysesLog), std::string::npos) << log;
  EXPECT_NE(file("Quelta_result_interface.txt").find("ERROR   :   Read global response key files"),
            std::string::npos);
  EXPECT_FALSE(exists("sea_state.sfd"));
  EXPECT_FALSE(exists("axisymmetrical_response.dat"));
}

// A stress concentration factor whose damage overflows the reals the damage is kept in is a
// value error that names the value, the condition and the result, and the factor with its line
// as the value behind the ranges that leave the SN curve, not a write error of the damage file.
TEST_F(ShortTermRunTest, ADamageThatIsNotANumberIsAValueError) {
  std::string data = kFatigueData;
  data.replace(data.find("\n1.15\n"), 6, "\n3.0E38\n");
  write_file("riser.fat", data);
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 1);
  const Lines log = text_lines(file("quelta.log"));
  EXPECT_TRUE(has_block(log, {"", "     ** Error in routine ST_FPROS **",
                              "     The damage rate is not a finite number",
                              "     Condition.....: sea_state",
                              "     Result........: case1_layer7_component1_location1_hotspot1",
                              "     The stress ranges leave the range of SN curve Armour wire seawater CP: the "
                              "largest, 0.67800E+41 (226.00 times the stress factor SCF x TCF 0.30000E+39), lies "
                              "above 8343.2, where the curve gives one cycle to failure",
                              "     The value behind it: the stress concentration factor 3e+38 in line 4 of riser.fat"}))
      << file("quelta.log");
  EXPECT_EQ(file("quelta.log").find("File write Error"), std::string::npos);
  EXPECT_EQ(text_lines(file("Quelta_result_interface.txt")).back(),
            "ERROR   :   Helix fatigue analysis");
}

// A time window that the series does not lie in is not used: the whole series is analysed and
// the log warns of it, naming the window and the series' span, and the step ends at the
// warning level. A window that holds the whole series, or a part of it, is used without a
// word.
TEST_F(ShortTermRunTest, AWindowOutsideTheSeriesIsWarnedOf) {
  struct Case {
    const char* window;
    const char* reason;  // nullptr: no warning
    const char* steps;
  };
  const Case cases[] = {
      {"1300.0 1500.0", "The analysis time window lies outside the time series", " 4801"},
      {"-50.0 -10.0", "The analysis time window lies outside the time series", " 4801"},
      {"600.0 300.0", "The analysis time window ends before it starts", " 4801"},
      {"-10.0 1300.0", nullptr, " 4801"},
      {"100.0 600.0", nullptr, " 2001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    std::string data = kFatigueData;
    data.insert(data.find("FATIGUE LOAD CASES"), std::string("ANALYSIS TIME WINDOW\n") + c.window + "\n");
    write_file("riser.fat", data);
    ASSERT_EQ(run({"-b", "main.inp"}).exit_status, 0) << file("quelta.log");
    const Lines log = text_lines(file("quelta.log"));
    const std::string first = c.window;
    const std::string start = first.substr(0, first.find(' ')), end = first.substr(first.find(' ') + 1);
    const auto shown = [](std::string v) { return v.substr(0, v.find(".0")); };
    if (c.reason != nullptr) {
      EXPECT_TRUE(has_block(log, {"", "     ** Warning in routine TIME_WINDOW_INDICES **",
                                  std::string("     ") + c.reason + ": the whole series is used",
                                  "     Analysis time window: " + shown(start) + " to " + shown(end),
                                  "     Series time span....: 0 to 1200",
                                  "     File name.....: sea_state.ts"}))
          << file("quelta.log");
    } else {
      EXPECT_EQ(file("quelta.log").find("TIME_WINDOW_INDICES"), std::string::npos);
    }
    EXPECT_TRUE(has_block(log, {std::string("     No. of time steps ..............: ") + c.steps}));
    EXPECT_EQ(text_lines(file("Quelta_result_interface.txt")).back(),
              std::string(c.reason != nullptr ? "WARNING :" : "NORMAL  :") + "   Helix fatigue analysis");
  }
}

// Over conditions, the window warning stands in the condition's listing; the log names the
// condition and its listing, and the fatigue step ends at the warning level.
TEST_F(ShortTermRunTest, AWindowOutsideAConditionsSeriesIsWarnedOfInTheLog) {
  std::string data = kFatigueData;
  data.insert(data.find("FATIGUE LOAD CASES"), "ANALYSIS TIME WINDOW\n1300.0 1500.0\n");
  write_file("riser.fat", data);
  write_file("conditions.inp", "SHORT TERM CONDITIONS\n1.0\nsea_state\nEND SHORT TERM CONDITIONS\nEND\n");
  write_file("main.inp",
             "CROSS SECTION DATA\nflexible_pipe.csd\nFATIGUE ANALYSIS\nriser.fat\nriser_sn_curves.lib\n"
             "conditions.inp\nEND\n");
  ASSERT_EQ(run({"-b", "main.inp"}).exit_status, 0) << file("quelta.log");
  EXPECT_TRUE(has_block(text_lines(file("sea_state.log")),
                        {"", "     ** Warning in routine TIME_WINDOW_INDICES **",
                         "     The analysis time window lies outside the time series: the whole series is used"}))
      << file("sea_state.log");
  EXPECT_TRUE(has_block(text_lines(file("quelta.log")),
                        {"", "     ** Warning in routine FATIGUE_ANALYSIS **",
                         "     The analysis time window is not used: the whole series is used",
                         "     Condition.....: sea_state", "     File name.....: sea_state.log"}))
      << file("quelta.log");
  EXPECT_EQ(text_lines(file("Quelta_result_interface.txt")).back(), "WARNING :   Helix fatigue analysis");
}

}  // namespace
