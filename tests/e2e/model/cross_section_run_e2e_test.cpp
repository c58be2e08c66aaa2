// Whole runs of the built program that read a cross-section model: the echo and the model
// blocks of the example models, and the thermal loads with their echo, status line and
// errors.
#include <filesystem>
#include <string>

#include "../../support/result_interface_run_block.hpp"
#include "../startup/run_quelta.hpp"

namespace {

// Fixture for runs in a scratch folder: a test puts its input files there, runs the program in
// batch mode with -b, then searches the files the run wrote for exact text.
class CrossSectionRun : public ScratchFolderTest {
 protected:
  // The main input and its model share the folder's name and differ in extension: "umbilical"
  // copies umbilical.inp and umbilical.csd. Both keep their names, because a main input refers to
  // its model file by name.
  void copy_example(const std::string& name) {
    const std::filesystem::path from = std::filesystem::path(QUELTA_SOURCE_DIR) / "examples" / name;
    for (const char* ext : {".inp", ".csd"}) write_file(name + ext, file_text(from / (name + ext)));
  }
  static bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
};

TEST_F(CrossSectionRun, ExampleModelsAreEchoedAndDescribedToTheManager) {
  for (const std::string name : {"flexible_pipe", "umbilical", "composite_pipe"}) {
    SCOPED_TRACE(name);
    copy_example(name);
    const QueltaRun r = run({"-b", name + ".inp"});
    EXPECT_EQ(r.exit_status, 0) << file("quelta.log");
    const std::string log = file("quelta.log");
    // The composite pipe is the one example here without helix components. Comparing with this
    // flag checks both ways: the helix headings must appear for the other two and must be absent
    // for it.
    const bool helix = name != "composite_pipe";
    EXPECT_TRUE(contains(log, "\n     ----   C R O S S   S E C T I O N   D A T A    ----\n"));
    EXPECT_EQ(contains(log, "\n     Helix components\n     ----------------\n"), helix);
    EXPECT_EQ(contains(log, "\n     Hot-spots for helix stress calculation\n"), helix);
    // The run block is taken off first, so that the model blocks start the text and starts_with
    // can pin the layer types as the first of them.
    const std::string blocks = without_run_block(file("Quelta_result_interface.txt"));
    EXPECT_TRUE(blocks.starts_with(" MODEL LAYER TYPES\n"));
    EXPECT_EQ(contains(blocks, "\n MODEL RADIAL CONSTRAINT STIFFNESS\n"), name == "umbilical");
  }
}

// One helix component, Wire, and one cylinder, Sheath: a thermal loads file for this model needs
// an entry for each.
const char* const kModel =
    "HELIX COMPONENT\nWire\nCIRCULAR 0.004 2.07e11 7.96e10\n"
    "HELIX TENDON LAYER\n0.05 30\n1\n40 Wire\n0.1 0.1\n"
    "THICK CYLINDER LAYER\nSheath\n0.054 0.005 3e8 0.45\n0 0\nEND\n";
// The two file names are fixed here, so each test must write its texts as model.csd and
// thermal.dat.
const char* const kMainInput = "CROSS SECTION DATA\nmodel.csd\nTHERMAL LOADS\nthermal.dat\nDATA CHECK\nEND\n";

TEST_F(CrossSectionRun, ThermalLoadsAreEchoedWithTheirStatusLine) {
  write_file("model.csd", kModel);
  write_file("thermal.dat", "Wire\n1.2e-5 40\n2e-4 25\n");
  write_file("main.inp", kMainInput);
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0);
  const std::string log = file("quelta.log");
  EXPECT_TRUE(contains(log, "     ---------------  THERMAL LOADS   -----------------\n"));
  // The thermal file never names Sheath: its third line, "2e-4 25", goes to the cylinder, and 2e-4
  // is echoed as 0.200000E-03.
  EXPECT_TRUE(contains(log, "     Component identifier......................: Sheath\n"
                            "     Coefficient of Thermal Expansion (CTE)....: 0.200000E-03\n"));
  EXPECT_TRUE(contains(file("Quelta_Manager_status.txt"), "NORMAL  :   Read thermal loads from file\n"));
}

TEST_F(CrossSectionRun, BadThermalLoadsEndTheRun) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {Case{"Wire\n1.2e-5 40 3\n2e-4 25\n", "     Read error in line     2 on input file\n"},
                        Case{"wire\n1.2e-5 40\n2e-4 25\n", "     Read error in line     1 on input file\n"},
                        Case{"Wire\n1.2e-5 40\n", "     Read error in line     3 on input file\n"}}) {
    SCOPED_TRACE(c.text);
    write_file("model.csd", kModel);
    write_file("thermal.dat", c.text);
    write_file("main.inp", kMainInput);
    const QueltaRun r = run({"-b", "main.inp"});
    EXPECT_EQ(r.exit_status, 1);
    const std::string log = file("quelta.log");
    EXPECT_TRUE(contains(log, "\n     ** Error in routine READ_THERMAL_LOADS **\n     File name.....: thermal.dat\n" +
                                  std::string(c.message)))
        << log;
    // This is part of the echo's heading, so a failed read must leave no echo at all.
    EXPECT_FALSE(contains(log, "THERMAL LOADS   ---"));
    // As the last line of the log, the error status also shows that no later step reported.
    EXPECT_TRUE(log.ends_with("     ERROR   :   Read thermal loads from file\n"));
    EXPECT_TRUE(file("Quelta_result_interface.txt").ends_with("ERROR   :   Read thermal loads from file\n"));
  }
}

}  // namespace
