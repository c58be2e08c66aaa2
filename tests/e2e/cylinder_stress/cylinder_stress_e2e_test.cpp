// The stress and strain components of the example pipes run by the built program: the
// listing and the block "AXI-BEN CYLINDER RESPONSE" byte for byte as gfortran renders their
// edit lists with the run's values, and the step's status line; a failing load case ends the
// run through the error exit.
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/layout_case_file.hpp"
#include "../startup/run_quelta.hpp"

namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class CylinderStressRun : public ScratchFolderTest {
 protected:
  // Copies the example's files into the run's folder, with the first `from` of the main input
  // replaced by `to`, and runs the main input.
  QueltaRun run_example(const std::string& example, const std::string& input,
                        const std::string& from = "", const std::string& to = "") {
    const std::string dir = std::string(QUELTA_SOURCE_DIR) + "/examples/" + example + "/";
    write_file(example + ".csd", file_text(dir + example + ".csd"));
    std::string text = file_text(dir + input);
    if (!from.empty()) {
      const size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    }
    write_file(input, text);
    return run({"-b", input});
  }
  // The records of a case file of this folder as gfortran writes them.
  std::string rendered(const std::string& name) {
    std::string error;
    const std::vector<std::string> lines =
        layout_cases::rendered_records(std::string(QUELTA_TEST_DATA_DIR) + "/" + name, error);
    EXPECT_EQ(error, "");
    return joined(lines);
  }
  // The listing ends with the analysis's records, then the status summary; the result
  // interface file with the block, then the status block.
  void expect_layouts(const std::string& cases, const std::string& status_line) {
    const std::string log = file("quelta.log");
    EXPECT_NE(log.find(rendered(cases + "_log.txt") + "\n\n     Quelta execution status :\n"),
              std::string::npos)
        << log;
    EXPECT_TRUE(log.ends_with(status_line + "\n")) << log;
    const std::string block = file("Quelta_result_interface.txt");
    EXPECT_NE(block.find(rendered(cases + "_interface.txt") + " QUELTA EXECUTION STATUS\n"),
              std::string::npos)
        << block;
  }
};

// Thick cylinders and anti-wear tapes (thin cylinders) of the flexible riser, its helix
// layers passed over.
TEST_F(CylinderStressRun, FlexibleRiserCylinderLayers) {
  const QueltaRun r = run_example("flexible_pipe", "flexible_pipe_stresses.inp");
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  expect_layouts("flexible_pipe_stresses", "     NORMAL  :   Cylinder stress components");
}

// The plies of the composite pipe, bent by the laminate model, in cylinder and fibre axes.
TEST_F(CylinderStressRun, CompositePipePlies) {
  const QueltaRun r = run_example("composite_pipe", "composite_pipe_stresses.inp");
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  expect_layouts("composite_pipe_stresses", "     NORMAL  :   Composite pipe stress components");
}

// The same pipe's cylinder layers: its liner and cover, and its plies as orthotropic
// cylinders.
TEST_F(CylinderStressRun, CompositePipeCylinderLayers) {
  const QueltaRun r = run_example("composite_pipe", "composite_pipe_stresses.inp",
                                  "COMPOSITE PIPE STRESS COMPONENTS", "CYLINDER STRESS COMPONENTS");
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  expect_layouts("composite_pipe_cylinder_stresses", "     NORMAL  :   Cylinder stress components");
}

// Without the axi-symmetric analysis (here under its other spelling, in line 12) there is no
// model to solve the load cases on: the run leaves the analysis out and says so.
TEST_F(CylinderStressRun, NoAxisymmetricAnalysisLeavesTheAnalysisOut) {
  const QueltaRun r = run_example("flexible_pipe", "flexible_pipe_stresses.inp",
                                  "AXIS-SYMMETRICAL ANALYSIS", "NO AXIS-SYMMETRICAL ANALYSIS");
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const std::string log = file("quelta.log");
  EXPECT_EQ(log.find("** Error"), std::string::npos) << log;
  EXPECT_TRUE(log.ends_with("     WARNING :   Not taken (NO AXI-SYMMETRICAL ANALYSIS in line 12 of the "
                            "main input): Cylinder stress components\n"))
      << log;
}

}  // namespace
