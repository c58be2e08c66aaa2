// Whole runs of the built program with the helix element bending analyses, each in an empty
// folder: the examples of the riser (harmonic cycle, time series) and of the umbilical
// (bitumen), and a cross section of one armour layer between two sheaths that runs all three
// analyses one after the other. Each leaves its listing, plot files and result interface
// blocks, its status line, and no working file.
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../startup/run_quelta.hpp"

namespace {

class HelixBendingRun : public ScratchFolderTest {
 protected:
  // Copies the example's files into the folder and runs its main input.
  QueltaRun run_example(const std::string& example, const std::string& input,
                        const std::vector<std::string>& files) {
    const std::string folder = QUELTA_SOURCE_DIR "/examples/" + example + "/";
    for (const std::string& f : files) write_file(f, file_text(folder + f));
    write_file(input, file_text(folder + input));
    return run({"-b", input});
  }
  void expect_files(const std::vector<std::string>& names) {
    for (const std::string& n : names) EXPECT_TRUE(exists(n)) << n;
    EXPECT_FALSE(exists("axisymmetrical_response.dat"));
  }
};

TEST_F(HelixBendingRun, RiserHarmonicCycle) {
  const QueltaRun r = run_example("flexible_pipe", "flexible_pipe_helix_bending.inp", {"flexible_pipe.csd"});
  ASSERT_EQ(r.exit_status, 0) << r.errors;
  expect_files({"hysteresis.plo", "bending_stress.plo", "max_friction_stress.plo"});
  expect_in_order("quelta.log",
                  {"     --  Helix Element Bending Performance Analysis  --",
                   "     Stick/slip algorithm.......: Force method ", "     Lay angle..................:   0.350000E+02",
                   "     Stress      minimum     maximum   ", "     Friction stress ",
                   "     0.9000E+02  0.2076E+09  0.2076E+09",  // full slip: (formula) = Calc.
                   "     0.2700E+03  0.2076E+09  0.2076E+09",
                   "     NORMAL  :   Helix element bending analysis"});
  expect_in_order("Quelta_result_interface.txt",
                  {" AXI CROSS-SECTIONAL PROPERTIES", "  HELIX ELEMENT BENDING", "  ** liay iht   nt",
                   "           5           1        1000", " QUELTA EXECUTION STATUS"});
}

TEST_F(HelixBendingRun, RiserTimeSeries) {
  const QueltaRun r = run_example("flexible_pipe", "flexible_pipe_ts_bending.inp",
                                  {"flexible_pipe.csd", "riser_bending_series.ts"});
  ASSERT_EQ(r.exit_status, 0) << r.errors;
  expect_files({"ts_bending_stress.dat", "ts_bending_stress.plo"});
  expect_in_order("quelta.log", {"     --  Helix Element Bending Timeseries Analysis  ---",
                                 "     Stick/slip algorithm.......: Curvature method",
                                 "     Helix position.............:   0.450000E+02",
                                 "     NORMAL  :   Helix element bending timeseries analysis"});
  expect_in_order("Quelta_result_interface.txt",
                  {"  HELIX ELEMENT TS BENDING", "           7           1        1200", " QUELTA EXECUTION STATUS"});
  EXPECT_EQ(text_lines(file("ts_bending_stress.dat")).size(), 11u + 1 + 1200);
}

// The riser's series is the generator's output for its arguments, so it can be made again.
TEST_F(HelixBendingRun, TheRisersSeriesIsTheGeneratorsOutput) {
  const std::string command = shell_quoted(QUELTA_BINARY_DIR "/helix_bending_series") + " 1200 7 > " +
                              shell_quoted((folder_.path() / "series.ts").string());
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_EQ(file("series.ts"), file_text(QUELTA_SOURCE_DIR "/examples/flexible_pipe/riser_bending_series.ts"));
}

// A time step with more than three decimals, or with no short decimal form, keeps every time
// of the series: the file's times are i times the step, to the rounding of the last digit.
TEST_F(HelixBendingRun, TheGeneratorWritesEveryTimeAsItIs) {
  for (const double dt : {0.0625, 0.0001, 1.0 / 3.0}) {
    SCOPED_TRACE(dt);
    char step[32];
    std::snprintf(step, sizeof step, "%.17g", dt);
    const std::string command = shell_quoted(QUELTA_BINARY_DIR "/helix_bending_series") + " 5 7 " +
                                step + " > " + shell_quoted((folder_.path() / "series.ts").string());
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int i = 0;
    for (const std::string& line : text_lines(file("series.ts"))) {
      if (line.starts_with("**") || line == "END") continue;
      EXPECT_NEAR(std::strtod(line.c_str(), nullptr), i * dt, 1.0e-15 * i) << line;
      ++i;
    }
    EXPECT_EQ(i, 5);
  }
}

TEST_F(HelixBendingRun, UmbilicalBitumen) {
  const QueltaRun r = run_example("umbilical", "umbilical_bitumen_bending.inp", {"umbilical.csd"});
  ASSERT_EQ(r.exit_status, 0) << r.errors;
  expect_files({"bitumen_hysteresis.plo", "bitumen_bending_stress.plo", "bitumen_bending_stress2.plo"});
  expect_in_order("quelta.log", {"     --  Helix Element Bitumen Bending Performance Analysis  --",
                                 "     helix layer no........................:   5",
                                 "       APOS         SSMAX          SFMAX        SFMAX/SSMAX",
                                 "     NORMAL  :   Helix element bitumen bending analysis"});
  expect_in_order("Quelta_result_interface.txt",
                  {"  HELIX ELEMENT BITUMEN BENDING", "  ** x2   x3 apos", " QUELTA EXECUTION STATUS"});
  EXPECT_NE(r.screen.find("       APOS         SSMAX          SFMAX        SFMAX/SSMAX"), std::string::npos)
      << "the summary on the screen";
}

// One armour layer between two sheaths, and the three analyses in one run.
const char* const kOneArmourLayer = R"(** one armour layer between two sheaths
HELIX COMPONENT
Armour wire 10x3
RECTANGULAR 0.010 0.003 2.07e11 7.96e10
THICK CYLINDER LAYER
Inner sheath
0.080 0.010 8.0e8 0.45
1.0e7 0.0
HELIX TENDON LAYER
0.090 30.0
1
45 Armour wire 10x3
0.2 0.2
THICK CYLINDER LAYER
Outer sheath
0.093 0.006 8.0e8 0.45
0.0 1.0e5
END
)";

TEST_F(HelixBendingRun, OneArmourLayerThroughAllThree) {
  write_file("armour.csd", kOneArmourLayer);
  std::string series = "** time, tension, curvatures\n";
  for (int i = 0; i < 200; ++i)
    series += std::to_string(0.1 * i) + " " + std::to_string(2.0e5 + 5.0e4 * (i % 17) / 17.0) + " " +
              std::to_string(0.002 * (i % 23) - 0.02) + " 0.001\n";
  write_file("armour.ts", series + "END\n");
  write_file("armour.inp",
             "CROSS SECTION DATA\narmour.csd\nAXI-SYMMETRICAL LOADS\n2.0E5 0.0\n"
             "AXIS-SYMMETRICAL ANALYSIS\n"
             "HELIX ELEMENT BENDING ANALYSIS\nCURVATURE METHOD\n2 1\n90.0 4 30.0 0.02 0.005 0.0015\n"
             "HELIX ELEMENT BENDING TIMESERIES ANALYSIS\n2 1\n30.0 0.005 0.0015\narmour.ts\n"
             "HELIX ELEMENT BITUMEN BENDING ANALYSIS\n2 1\n90.0 3 0.0 0.02 0.005 0.0015\n"
             "5.0 20 2 1.0E7 0.0\nQUELTA MANAGER DATA INTERFACE\nEND\n");
  const QueltaRun r = run({"-b", "armour.inp"});
  ASSERT_EQ(r.exit_status, 0) << r.errors << file("quelta.log");
  expect_files({"hysteresis.plo", "bending_stress.plo", "max_friction_stress.plo", "ts_bending_stress.dat",
                "ts_bending_stress.plo", "bitumen_hysteresis.plo", "bitumen_bending_stress.plo",
                "bitumen_bending_stress2.plo"});
  expect_in_order("quelta.log", {"     NORMAL  :   Axis-symmetrical analysis",
                                 "     NORMAL  :   Helix element bending analysis",
                                 "     NORMAL  :   Helix element bending timeseries analysis",
                                 "     NORMAL  :   Helix element bitumen bending analysis"});
  expect_in_order("Quelta_result_interface.txt",
                  {"  HELIX ELEMENT BENDING", "  HELIX ELEMENT BENDING", "  HELIX ELEMENT BENDING",
                   "  HELIX ELEMENT BENDING", "  HELIX ELEMENT TS BENDING", "  HELIX ELEMENT BITUMEN BENDING",
                   "  HELIX ELEMENT BITUMEN BENDING", "  HELIX ELEMENT BITUMEN BENDING",
                   " QUELTA EXECUTION STATUS"});
  expect_in_order("Quelta_Manager_result_interface.txt",
                  {"     --  Helix Element Bending Performance Analysis  --", "     Stress      minimum     maximum   ",
                   "     --  Helix Element Bending Timeseries Analysis  ---", "     Stress      minimum     maximum   "});
}

// A time-series file that is not there, or has a line it cannot use, ends the run at its
// check, before the analyses: an earlier run's table stays as it was.
TEST_F(HelixBendingRun, ATimeSeriesFileThatCannotBeReadEndsTheRunBeforeItsAnalyses) {
  struct Case {
    const char* what;
    const char* series;  // the file's text; nullptr: no file
    std::vector<std::string> message;
  };
  const std::vector<Case> cases = {
      {"a missing file", nullptr,
       {"     ** Error opening formatted ts input file **", "", "     File name: no such series.ts"}},
      {"a line of three values", "0.0 1.0E6 0.001 0.0\n0.5 1.0E6 0.002\n",
       {"     ** Error reading formatted ts input file **", "", "     File name: no such series.ts",
        "     Read error in line 2"}},
  };
  write_file("armour.csd", kOneArmourLayer);
  write_file("armour.inp",
             "CROSS SECTION DATA\narmour.csd\nAXIS-SYMMETRICAL ANALYSIS\n"
             "HELIX ELEMENT BENDING TIMESERIES ANALYSIS\n2 1\n30.0 0.005 0.0015\nno such series.ts\nEND\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(folder_.path() / "no such series.ts");
    if (c.series != nullptr) write_file("no such series.ts", c.series);
    write_file("ts_bending_stress.dat", "an earlier run's table\n");
    const QueltaRun r = run({"-b", "armour.inp"});
    EXPECT_EQ(r.exit_status, 1);
    std::vector<std::string> expected = {"     ** Error in routine HELIX_TS_BENDING **", ""};
    expected.insert(expected.end(), c.message.begin(), c.message.end());
    expected.push_back("     The run ended before its analyses.");
    expected.push_back("     ERROR   :   Read time series from file");
    expect_in_order("quelta.log", expected);
    EXPECT_FALSE(exists("axisymmetrical_response.dat"));
    EXPECT_EQ(file("ts_bending_stress.dat"), "an earlier run's table\n");
  }
}

}  // namespace
