// The stress tabulation run by the built program in a scratch folder: the riser example with
// its listing boxes, files, interface blocks and status line; the capacity curve of a steel
// tube used by the extreme analysis of the same run, checked against the tube's linear
// interaction of tension and bending; a curvature range too short for the curve; and the
// errors of a grid without tension levels, of a run without an axi-symmetric analysis and of
// a tabulation at more helix positions than the memory holds.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/file_text.hpp"
#include "../../support/global_response_files.hpp"
#include "../../support/quelta_process.hpp"
#include "../startup/run_quelta.hpp"

namespace {

// A steel tube from radius 0.10 to 0.11 m with a stress capacity of 272.8 MPa: the tension
// that alone uses it is about 1800 kN, the curvature that alone uses it about 0.0118 1/m.
const char* const kTube =
    "** a steel tube\n"
    "THIN CYLINDER BEAM LAYER\n"
    "Steel tube\n"
    "0.10 0.01 2.1e11 0.3 2.728e8\n"
    "0.0 0.0\n"
    "END\n";

std::string tube_input(const std::string& tabulation, const std::string& more = "") {
  return "CROSS SECTION DATA\ntube.csd\nAXIS-SYMMETRICAL ANALYSIS\nSTRESS TABULATION\n" +
         tabulation + more + "END\n";
}

class StressTabulationRun : public ScratchFolderTest {
 protected:
  QueltaRun run_riser() {
    const std::string dir = std::string(QUELTA_SOURCE_DIR) + "/examples/flexible_pipe/";
    for (const char* name : {"flexible_pipe.csd", "flexible_pipe_tabulation.inp"})
      write_file(name, file_text(dir + name));
    return run({"-b", "flexible_pipe_tabulation.inp"});
  }
};

TEST_F(StressTabulationRun, TheRiserExample) {
  const QueltaRun r = run_riser();
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const std::string log = file("quelta.log");
  for (const char* box : {"     --------------------------------------------------------\n"
                          "     --  Cylinder stress tabulation -------------------------\n",
                          "     --  Helix stress tabulation ----------------------------------\n",
                          "     --  Cross section capacity curve  -----------------------\n"
                          "     ---------------------------------------------------------\n\n\n"
                          "     Components considered\n"
                          "     ---------------------\n"
                          "     Layer number.:  2 Identifier.: Pressure sheath\n"
                          "     Layer number.:  3 Identifier.: Zeta wire\n"
                          "     Layer number.:  5 Identifier.: Tensile armour wire 12x4\n"
                          "     Layer number.:  7 Identifier.: Tensile armour wire 12x4\n"})
    EXPECT_NE(log.find(box), std::string::npos) << box;
  // Its curvature levels, 0.05 apart, hold the stick/slip transition of the armours near the
  // tension limit: the curves there are warned of as the grid's.
  EXPECT_TRUE(log.ends_with("     NORMAL  :   Read main input file\n"
                            "     NORMAL  :   Read cross-section data from file\n"
                            "     NORMAL  :   Axis-symmetrical analysis\n"
                            "     WARNING :   Stress tabulation & capacity curve\n"))
      << log.substr(log.size() - 600);
  for (const char* name : {"cross_section_capacity_curve.dat", "capacity_curve.plo",
                           "result_database.db", "result_database.key"})
    EXPECT_TRUE(exists(name)) << name;
  EXPECT_FALSE(exists("element_capacity_curves.dat"));
  EXPECT_FALSE(exists("helix_stress_tabulation.plo"));  // no test print
  const std::string blocks = file("Quelta_result_interface.txt");
  for (const char* block : {"\n CAP SPECIFICATION\n", "\n CAP CROSS-SECTION\n", "\n CAP COMPONENTS\n"})
    EXPECT_NE(blocks.find(block), std::string::npos) << block;
  // Record 1 of the database: its record length (21 words), its records (the grids, six for
  // each of the four cylinder layers, then for each of the four helix components three for
  // each tension level and position and two over the tension), the counts of the levels.
  const std::string db = file("result_database.db");
  ASSERT_GE(db.size(), 16u);
  std::vector<int32_t> record1(4);
  std::memcpy(record1.data(), db.data(), 16);
  EXPECT_EQ(record1, (std::vector<int32_t>{21, 3 + 24 + 4 * (21 * 17 * 3 + 2), 21, 21}));
  EXPECT_EQ(db.size(), static_cast<size_t>(record1[0]) * 4 * static_cast<size_t>(record1[1]));
}

TEST_F(StressTabulationRun, TestPrintAddsTheHelixPlotFile) {
  const std::string dir = std::string(QUELTA_SOURCE_DIR) + "/examples/flexible_pipe/";
  write_file("flexible_pipe.csd", file_text(dir + "flexible_pipe.csd"));
  write_file("run.inp",
             "CROSS SECTION DATA\nflexible_pipe.csd\nAXI-SYMMETRICAL BOUNDARY CONDITIONS\n0 1\n"
             "AXI-SYMMETRICAL LOADS\n1.0E6 0.0\nAXIS-SYMMETRICAL ANALYSIS\nSTRESS TABULATION\n"
             "3 0.0 2.0E6\n3 0.0 0.2\n5\n0\nTEST PRINT\nEND\n");
  const QueltaRun r = run({"-b", "run.inp"});
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const std::string plot = file("helix_stress_tabulation.plo");
  EXPECT_TRUE(plot.starts_with(" cross-sectional axial deformation\n")) << plot.substr(0, 200);
  EXPECT_NE(plot.find(" axial force, ilay=           7 iht=           1\n"), std::string::npos);
  // Without usage factors no curve is made.
  EXPECT_FALSE(exists("cross_section_capacity_curve.dat"));
  EXPECT_FALSE(exists("capacity_curve.plo"));
}

// The extreme analysis of the run takes the curve the tabulation has just made: in a sea
// state whose tension rises to 900 kN while the curvature turns with a size of 0.005, the
// largest utilisation is the tube's (T/A + E k R) / s at 900 kN.
TEST_F(StressTabulationRun, TheExtremeAnalysisUsesTheCurveOfTheRun) {
  write_file("tube.csd", kTube);
  write_global_response(folder_.path() / "sea_a", turning_response(0.005));
  write_file("extreme.dat",
             "TENSION CONVERSION FACTOR\n1000.0\n"
             "EXTREME LOAD CASES\nky\nkz\nte\nEND EXTREME LOAD CASES\n"
             "EXTREME CONDITIONS\nsea_a\nEND EXTREME CONDITIONS\nEND\n");
  write_file("run.inp", tube_input("41 0.0 1.8E6\n13 0.0 0.015\n2\n2\n0.5 1.0\n",
                                   "EXTREME ANALYSIS\nextreme.dat\n"));
  const QueltaRun r = run({"-b", "run.inp"});
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const std::string log = file("quelta.log");
  EXPECT_TRUE(log.ends_with("     NORMAL  :   Stress tabulation & capacity curve\n"
                            "     NORMAL  :   Read extreme analysis data from file\n"
                            "     NORMAL  :   Extreme analysis\n"))
      << log.substr(log.size() - 400);
  const std::string table = "     load case   utilisation\n\n        1   ";
  const size_t at = log.find(table);
  ASSERT_NE(at, std::string::npos) << log;
  const double u = std::strtod(log.c_str() + at + table.size(), nullptr);
  const double area = std::numbers::pi * (0.11 * 0.11 - 0.10 * 0.10);
  const double tension = 1000.0 * static_cast<double>(0.9f);
  const double expected = (tension / area + 2.1e11 * static_cast<double>(0.005f) * 0.11) / 2.728e8;
  EXPECT_NEAR(u, expected, 1e-3 * expected) << log.substr(at, 200);
}

TEST_F(StressTabulationRun, ACurvatureRangeTooShortForTheCurveWarns) {
  write_file("tube.csd", kTube);
  write_file("run.inp", tube_input("5 0.0 1.8E6\n5 0.0 0.008\n2\n2\n0.5 1.0\n"));
  const QueltaRun r = run({"-b", "run.inp"});
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("     ** Warning in routine STRESS_TABULATION **\n\n"
                     "     Extrapolation required to calulate capaity curves \n"
                     "     May yield inaccurate results \n"
                     "     Recommended action : Increase specified curvature range for stress tabulation\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(log.ends_with("     WARNING :   Stress tabulation & capacity curve\n"));
}

// A tabulation at more helix positions than the memory holds: the count is a read error of
// its line, which names it and the memory its friction stresses need, and the run ends
// through the error exit before any analysis, not in an abort or a growth towards the limit.
// The run gets 4 GiB of address space, so that the count is beyond the memory on any machine;
// the address sanitizer cannot run in a limited address space, so its build skips this.
TEST_F(StressTabulationRun, MorePositionsThanTheMemoryHoldsEndTheRunWithAnError) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer cannot run in a limited address space";
#endif
  const std::string dir = std::string(QUELTA_SOURCE_DIR) + "/examples/flexible_pipe/";
  write_file("flexible_pipe.csd", file_text(dir + "flexible_pipe.csd"));
  write_file("run.inp",
             "CROSS SECTION DATA\nflexible_pipe.csd\nAXIS-SYMMETRICAL ANALYSIS\n"
             "STRESS TABULATION\n2 0.0 2.0E6\n2 0.0 1.0\n2147483647\n2\n0.67 1.0\nEND\n");
  QueltaProcess quelta(folder_.path(), {"-b", "run.inp"}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta",
                       rlim_t{4} << 30);
  const FinishedProcess finished = quelta.wait(300);
  ASSERT_FALSE(finished.timed_out);
  EXPECT_EQ(finished.exit_status, 1) << file(".errors");
  EXPECT_EQ(file(".errors"), "quelta: the run ended with an error, see quelta.log\n");
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("     Read error in line     7 on input file\n"
                     "     2147483647 helix positions at 2 tension levels need 51.5 GB of memory\n"
                     "     The run can hold 4.3 GB (the machine's memory, or the limit set on the "
                     "process)\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(log.ends_with(kEndedBeforeAnalysesLog +
                            "\n\n     Quelta execution status :\n     ------------------------\n\n"
                            "     ERROR   :   Read main input file\n"))
      << log.substr(log.size() > 300 ? log.size() - 300 : 0);
}

}  // namespace
