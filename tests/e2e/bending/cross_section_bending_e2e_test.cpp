// Whole runs of the built program with "BENDING ANALYSIS": the umbilical example's tables in
// the log after the axi-symmetric results, the status line of the analysis, its plots
// after the layer bar plots, the CRSBEN blocks after the AXI blocks, and the manager copy
// with the performance table.
#include <string>
#include <vector>

#include "../startup/run_quelta.hpp"

namespace {

class CrossSectionBendingRun : public ScratchFolderTest {
 protected:
  // Runs the umbilical example with the given lines in place of its bending group.
  QueltaRun run_example(const std::string& bending_lines) {
    const std::string folder = QUELTA_SOURCE_DIR "/examples/umbilical/";
    std::string input = file_text(folder + "umbilical.inp");
    const size_t group = input.find("BENDING ANALYSIS\n");
    EXPECT_NE(group, std::string::npos);
    input.replace(group, input.find("END", group) - group, bending_lines);
    write_file("umbilical.inp", input);
    write_file("umbilical.csd", file_text(folder + "umbilical.csd"));
    return run({"-b", "umbilical.inp"});
  }
};

TEST_F(CrossSectionBendingRun, TablesPlotsBlocksAndManagerCopy) {
  const QueltaRun r = run_example("BENDING ANALYSIS\n0.002\nQUELTA MANAGER DATA INTERFACE\n");
  ASSERT_EQ(r.exit_status, 0) << r.errors;
  expect_in_order("quelta.log", {"     --- AXIS-SYMMETRICAL ANALYSIS : Main results ----------",
                                 "     ---- CROSS SECTIONAL BENDING ANALYSIS  --------------",
                                 "     Bending stiffness - Cylinder layers", "     Bending stiffness - Vererul components",
                                 "     Bending stiffness - All layers",
                                 "     Bending stiffness - relative contributions (%)",
                                 "     Full slip cross-sectional bending stiffness....: ",
                                 "     NORMAL  :   Axis-symmetrical analysis",
                                 "     NORMAL  :   Cross section bending analysis"});
  EXPECT_EQ(file("quelta.log").find("Cross-sectional bending performance"), std::string::npos)
      << "the performance table goes to the manager copy only";
  expect_in_order("quelta.plo", {"  Layer radial displacement", "  Cross sectional bend stiffness",
                                 "  Cross sectional bending performance",
                                 "  Close-up, Cross sectional bend stiffness",
                                 "  Close-up,Cross sectional bending performance"});
  expect_in_order("Quelta_result_interface.txt",
                  {" AXI CROSS-SECTIONAL PROPERTIES", " CRSBEN GENERAL", " CRSBEN CYLINDER LAYERS",
                   " CRSBEN HELIX LAYERS", " CRSBEN BENDING PERFORMANCE", " QUELTA EXECUTION STATUS"});
  expect_in_order("Quelta_Manager_result_interface.txt",
                  {"     ---- CROSS SECTIONAL BENDING ANALYSIS  --------------",
                   "     Bending stiffness - All layers", "     Cross-sectional bending performance"});
}

// "NO BENDING ANALYSIS" after the group leaves the analysis out.
TEST_F(CrossSectionBendingRun, SwitchedOff) {
  const QueltaRun r = run_example("BENDING ANALYSIS\n0.002\nNO BENDING ANALYSIS\n");
  ASSERT_EQ(r.exit_status, 0) << r.errors;
  EXPECT_EQ(file("quelta.log").find("CROSS SECTIONAL BENDING ANALYSIS"), std::string::npos);
  EXPECT_EQ(file("Quelta_result_interface.txt").find("CRSBEN"), std::string::npos);
}

}  // namespace
