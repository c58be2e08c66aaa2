// What an axi-symmetric analysis of the flexible-pipe example leaves, run by the built
// program: its log sections in the order of the analysis, the four layer bar plots, the AXI
// blocks after the model blocks, and with "TEST PRINT", "PRINT LAYER STIFFNESS" and "QUELTA
// MANAGER DATA INTERFACE" the two checking printouts and the manager file's copies; the
// helix, cylinder and composite-pipe printouts and the response tabulation (its listing,
// status line and plot file, and a tabulation refused for a resulting element).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../startup/run_quelta.hpp"

namespace {

class AxisymOutputs : public ScratchFolderTest {
 protected:
  // Runs the example (the flexible pipe unless named) with the given lines added before the
  // "END" of its main input.
  QueltaRun run_example(const std::string& extra, const std::string& name = "flexible_pipe") {
    const std::string folder = QUELTA_SOURCE_DIR "/examples/" + name + "/";
    std::string input = file_text(folder + name + ".inp");
    input.insert(input.rfind("END"), extra);
    write_file(name + ".inp", input);
    write_file(name + ".csd", file_text(folder + name + ".csd"));
    return run({"-b", name + ".inp"});
  }
  // The positions of the lines of the file that start with one of the texts, in the order of
  // the texts; npos for a text not found after the one before.
  std::vector<size_t> positions(const std::string& name, const std::vector<std::string>& texts) {
    const std::string f = "\n" + file(name);
    std::vector<size_t> at;
    size_t from = 0;
    for (const std::string& t : texts) {
      const size_t p = f.find("\n" + t, from);
      at.push_back(p);
      if (p != std::string::npos) from = p + 1;
    }
    return at;
  }
  void expect_in_order(const std::string& name, const std::vector<std::string>& texts) {
    const std::vector<size_t> at = positions(name, texts);
    for (size_t k = 0; k < texts.size(); ++k)
      EXPECT_NE(at[k], std::string::npos) << name << ": [" << texts[k] << "] missing or out of order";
  }
};

TEST_F(AxisymOutputs, ResultsReachTheLogThePlotAndTheInterfaceFile) {
  const QueltaRun r = run_example("");
  ASSERT_EQ(r.exit_status, 0) << r.errors;
  expect_in_order("quelta.log", {"     --- AXIS-SYMMETRICAL ANALYSIS : Main results ----------",
                                 "     Constraints and internal reaction forces",
                                 "     Torsional reaction moment..:",
                                 "     Forces acting on layers", "     NORMAL  :   Axis-symmetrical analysis"});
  const std::string log = file("quelta.log");
  EXPECT_EQ(log.find("Test printout"), std::string::npos);
  EXPECT_EQ(log.find("Layer stiffness matrices"), std::string::npos);
  EXPECT_FALSE(exists("Quelta_Manager_result_interface.txt"));
  expect_in_order("quelta.plo", {"  Axial force in layers", "           8           8           3",
                                 "  Torsion moment in layers", "  Layer radial contact pressure",
                                 "           7           7           3", "  Layer radial displacement"});
  expect_in_order("Quelta_result_interface.txt",
                  {" MODEL LAYER TYPES", " AXI BOUNDARY CONDITIONS", " AXI LOADS", " AXI CROSS-SECTION RESPONSE",
                   " AXI LAYER RESPONSE", " AXI CROSS-SECTIONAL PROPERTIES"});
  EXPECT_EQ(file("Quelta_result_interface.txt").find("AXI CONTACT LAYER FORCE COMPONENTS"),
            std::string::npos) << "no helix contact layer";
}

TEST_F(AxisymOutputs, CheckingPrintoutsAndTheManagerFile) {
  const QueltaRun r = run_example("TEST PRINT\nPRINT LAYER STIFFNESS\nQUELTA MANAGER DATA INTERFACE\n");
  ASSERT_EQ(r.exit_status, 0) << r.errors;
  expect_in_order("quelta.log", {"     --- AXIS-SYMMETRICAL ANALYSIS : Test printout --------",
                                 " ------- Lagrange multipliers (result)------------",
                                 "     --- AXIS-SYMMETRICAL ANALYSIS : Main results ----------",
                                 "     -- AXIS-SYMMETRICAL ANALYSIS : Layer stiffness matrices --",
                                 "     NORMAL  :   Axis-symmetrical analysis"});
  expect_in_order("Quelta_Manager_result_interface.txt",
                  {"     --- AXIS-SYMMETRICAL ANALYSIS : Main results ----------",
                   "     Resulting cross-sectional properties",
                   "     Torsional stiffness ...........................:  NA ",
                   "     Constraints and internal reaction forces", "      7  -  8"});
}

TEST_F(AxisymOutputs, FlexiblePipeWithATabulatedArmourWire) {
  const QueltaRun r =
      run_example("AXI-SYMMETRICAL RESPONSE TABULATION\n5 1\n0.0 2.0E6 5\n");
  ASSERT_EQ(r.exit_status, 0) << r.errors;
  expect_in_order(
      "quelta.log",
      {"     --- AXIS-SYMMETRICAL ANALYSIS : Main results ----------",
       "     --- AXIS-SYMMETRICAL ANALYSIS : Helix element response ---",
       "     Helix component forces", "     Helix axial stress",
       "     --- AXIS-SYMMETRICAL ANALYSIS : Cylinder stress/strains --",
       "     Type of layer........: Thick cylinder", "     Type of layer........: Thin cylinder",
       "     --  Axis-Symmetrical Response Tabulation   -------",
       "     Layer number...............:  5", "     Initial contact pressure included, CPINI=",
       "     Stress from bending stiffness computed at X3=",
       "     NORMAL  :   Axis-symmetrical analysis",
       "     NORMAL  :   Helix axis-symmetrical response tabulation"});
  expect_in_order("Quelta_result_interface.txt",
                  {" AXI CROSS-SECTIONAL PROPERTIES", " AXI HELIX COMPONENT RESPONSE", "  7   1",
                   " AXI CYLINDER RESPONSE", "    8   3", " QUELTA EXECUTION STATUS"});
  EXPECT_EQ(file("quelta.plo").find("Composite pipe"), std::string::npos);
  const std::vector<std::string> plot =
      file_lines(folder_.path() / "tabulated_axi_symmetric_reponse.plo");
  ASSERT_EQ(plot.size(), 24u);
  EXPECT_EQ(plot[0], " friction");
  EXPECT_EQ(plot[2], "           5");
  EXPECT_EQ(plot[8], " bending stress");
  EXPECT_EQ(plot[16], " Axial stress");
  EXPECT_EQ(plot[23], " Axial stress");
}

TEST_F(AxisymOutputs, CompositePipeAddsItsPlotBlocks) {
  const QueltaRun r = run_example("", "composite_pipe");
  ASSERT_EQ(r.exit_status, 0) << r.errors;
  expect_in_order("quelta.log",
                  {"     --- AXIS-SYMMETRICAL ANALYSIS : Cylinder stress/strains --",
                   "     --- AXIS-SYMMETRICAL ANALYSIS : Composite pipe stress/strain --",
                   "     Composite pipe number..:   1"});
  EXPECT_EQ(file("quelta.log").find("Helix element response"), std::string::npos);
  expect_in_order("quelta.plo",
                  {"  Layer radial displacement", "  Composite pipe -local stress 33",
                   "  Composite pipe -global stress 11", "  Composite pipe -global stress 22",
                   "  Composite pipe -global stress 33", " Global stress 33 (axial direction)*."});
  expect_in_order(
      "Quelta_result_interface.txt",
      {" AXI CROSS-SECTIONAL PROPERTIES", " AXI CYLINDER RESPONSE", " QUELTA EXECUTION STATUS"});
}

// The umbilical's power cores are resulting elements, which the tabulation cannot take: a read
// error of the group's line of the main input, before the analyses.
TEST_F(AxisymOutputs, ATabulatedResultingElementEndsTheRunBeforeItsAnalyses) {
  const QueltaRun r =
      run_example("AXI-SYMMETRICAL RESPONSE TABULATION\n1 1\n0.0 2.0E5 3\n", "umbilical");
  EXPECT_EQ(r.exit_status, 1);
  const std::string input = file("umbilical.inp");
  const size_t group = input.find("AXI-SYMMETRICAL RESPONSE TABULATION\n");
  ASSERT_NE(group, std::string::npos);
  char line[80];
  std::snprintf(line, sizeof line, "     Read error in line %5d on input file\n",
                static_cast<int>(std::count(input.begin(), input.begin() + group, '\n')) + 2);
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("\n     ** Error in program QUELTA **\n     File name.....: umbilical.inp\n" +
                     std::string(line) +
                     "     Component type 1 of layer 1 is a resulting helix element, whose response "
                     "the tabulation cannot take\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("AXIS-SYMMETRICAL ANALYSIS : Helix element response"), std::string::npos);
  expect_in_order("quelta.log",
                  {"     ERROR   :   Check of the analysis data of the main input file"});
  EXPECT_FALSE(exists("tabulated_axi_symmetric_reponse.plo"));
}

}  // namespace
