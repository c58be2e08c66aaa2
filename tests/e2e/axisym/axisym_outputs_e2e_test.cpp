// What an axi-symmetric analysis of the flexible-pipe example leaves, run by the built
// program: its log sections in the order of the analysis, the four layer bar plots, the AXI
// blocks after the model blocks, and with "TEST PRINT", "PRINT LAYER STIFFNESS" and "QUELTA
// MANAGER DATA INTERFACE" the two checking printouts and the manager file's copies.
#include <string>
#include <vector>

#include "../startup/run_quelta.hpp"

namespace {

class AxisymOutputs : public ScratchFolderTest {
 protected:
  // Runs the example with the given lines added before its "END".
  QueltaRun run_example(const std::string& extra) {
    const std::string folder = QUELTA_SOURCE_DIR "/examples/flexible_pipe/";
    std::string input = file_text(folder + "flexible_pipe.inp");
    input.insert(input.rfind("END"), extra);
    write_file("flexible_pipe.inp", input);
    write_file("flexible_pipe.csd", file_text(folder + "flexible_pipe.csd"));
    return run({"-b", "flexible_pipe.inp"});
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

}  // namespace
