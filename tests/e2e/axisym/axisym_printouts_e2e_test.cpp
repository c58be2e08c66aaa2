// The helix, cylinder and composite-pipe printouts and the response tabulation in runs of
// the built program on the examples: the log sections in order, the result interface file's
// last analysis blocks, the composite pipe's plot blocks, the tabulation's listing, status
// line and plot file, and a tabulation refused for a resulting element.
#include <string>
#include <vector>

#include "../startup/run_quelta.hpp"

namespace {

class AxisymPrintouts : public ScratchFolderTest {
 protected:
  // Runs the example with the given lines added before its "END".
  QueltaRun run_example(const std::string& name, const std::string& extra) {
    const std::string folder = QUELTA_SOURCE_DIR "/examples/" + name + "/";
    std::string input = file_text(folder + name + ".inp");
    input.insert(input.rfind("END"), extra);
    write_file(name + ".inp", input);
    write_file(name + ".csd", file_text(folder + name + ".csd"));
    return run({"-b", name + ".inp"});
  }
  // Whether the file has lines starting with the texts, in this order.
  void expect_in_order(const std::string& name, const std::vector<std::string>& texts) {
    const std::string f = "\n" + file(name);
    size_t from = 0;
    for (const std::string& t : texts) {
      const size_t p = f.find("\n" + t, from);
      EXPECT_NE(p, std::string::npos) << name << ": [" << t << "] missing or out of order";
      if (p != std::string::npos) from = p + 1;
    }
  }
};

TEST_F(AxisymPrintouts, FlexiblePipeWithATabulatedArmourWire) {
  const QueltaRun r =
      run_example("flexible_pipe", "AXI-SYMMETRICAL RESPONSE TABULATION\n5 1\n0.0 2.0E6 5\n");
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

TEST_F(AxisymPrintouts, CompositePipeAddsItsPlotBlocks) {
  const QueltaRun r = run_example("composite_pipe", "");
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

// The umbilical's power cores are resulting elements: no tabulation, an error of the run.
TEST_F(AxisymPrintouts, ATabulatedResultingElementEndsTheRun) {
  const QueltaRun r =
      run_example("umbilical", "AXI-SYMMETRICAL RESPONSE TABULATION\n1 1\n0.0 2.0E5 3\n");
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("\n     ** Error in routine ARETAB **\n\n"
                     "     Tabulation of axi-symmetric not possible for Resulting helix element\n"),
            std::string::npos)
      << log;
  expect_in_order("quelta.log", {"     --- AXIS-SYMMETRICAL ANALYSIS : Helix element response ---",
                                 "     --  Axis-Symmetrical Response Tabulation   -------",
                                 "     ERROR   :   Helix axis-symmetrical response tabulation"});
  EXPECT_FALSE(exists("tabulated_axi_symmetric_reponse.plo"));
}

}  // namespace
