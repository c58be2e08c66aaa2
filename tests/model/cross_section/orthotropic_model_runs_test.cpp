// Orthotropic layers and composite pipes in whole cross-section files: read into the model
// beside the other layers, and inadmissible or malformed groups ending the run through the
// read-error exit with exit status 1.
#include <gtest/gtest.h>

#include <string>

#include "../../support/cross_section_reading.hpp"
#include "../../support/file_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

const std::string kLiner =
    "THICK CYLINDER LAYER\n"
    "Liner\n"
    "0.0952 0.0048 8.0e8 0.45\n"
    "3.0e7 0.0\n";

// The one crosswound entry becomes two layers, wound at +55 and -55 degrees and each 0.0005 thick,
// so the pipe reaches from 0.1 to 0.101. It gives no layer names; the reader makes them up from
// the pipe and ply numbers.
const std::string kPipe =
    "COMPOSITE PIPE\n"
    "0.1 1\n"
    "DOUBLE CROSSWOUND PLIES\n"
    "0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02\n"
    "1.5e9 1.0e9 7.0e7 8.0e7 5.0e7\n"
    "1\n"
    "0.0 0.0\n";

class OrthotropicModelRuns : public ::testing::Test {
 protected:
  // read_cross_section leaves the model in the shared run state, where the tests look it up, so it
  // is cleared before the next test.
  void TearDown() override { reset_run_state(); }
  std::string file(const std::string& name, const std::string& text) {
    write_file(folder.path() / name, text);
    return folder.file(name);
  }
  ScratchFolder folder{"ortho_runs"};
};

// The radii join up: 0.0947 + 0.0048 = 0.0995 and 0.0995 + 0.0005 = 0.1. The switch back to QUELTA
// format has to stand before the pipe, or its plies would be exchanged too. The lower-case keyword
// line shows that case does not matter.
TEST_F(OrthotropicModelRuns, LayersAreNumberedAcrossAllLayerGroups) {
  // The liner and the wound layer end where the composite pipe begins.
  const std::string data = "** a liner, an orthotropic layer in W442 data, a composite pipe\n"
                           "THICK CYLINDER LAYER\nLiner\n0.0947 0.0048 8.0e8 0.45\n3.0e7 0.0\n"
                           "orthotropic material data in w442 format\n"
                           "ORTHOTROPIC LAYER\n"
                           "Wound layer\n"
                           "0.0995 0.0005 30.0 10 5 2 1 0.5 0.8 0.3 0.2 0.25\n"
                           "0 0\n"
                           "ORTHOTROPIC MATERIAL DATA IN QUELTA FORMAT\n" +
                           kPipe + "END\n";
  const CrossSectionRead r = read_cross_section(file("tcp.csd", data));
  ASSERT_EQ(r.status, 0) << r.log;
  EXPECT_EQ(MODEL_SCALARS.nlay, 4);
  EXPECT_EQ(LAYER_DATA.type(1), layer_type::THICK_CYLINDER);
  EXPECT_EQ(LAYER_DATA.type(2), layer_type::ORTHOTROPIC);
  EXPECT_EQ(LAYER_SECTION_DATA.identifier(2), "Wound layer");
  EXPECT_EQ(LAYER_SECTION_DATA.section(2)(layer_section::E11), 2.0);  // exchanged
  EXPECT_EQ(LAYER_SECTION_DATA.composite_pipe(2), 0);
  EXPECT_EQ(LAYER_SECTION_DATA.identifier(3), "Cpipe1_ply1");
  EXPECT_EQ(LAYER_SECTION_DATA.identifier(4), "Cpipe1_ply2");
  EXPECT_EQ(LAYER_SECTION_DATA.section(3)(layer_section::E11), 9.0e9);  // not exchanged
  // The second ply of the crosswound pair takes the given angle with its sign turned.
  EXPECT_EQ(LAYER_SECTION_DATA.section(4)(layer_section::REFERENCE_DIRECTION),
            -55.0 * 0.017453293005625408);
  // The outer radius is built up from sums of doubles, so it is compared with a tolerance, unlike
  // the values taken straight from the file.
  EXPECT_NEAR(LAYER_SECTION_DATA.section(4)(layer_section::OUTER_RADIUS), 0.101, 1e-16);
  EXPECT_EQ(LAYER_SECTION_DATA.pipe_first_layer(1), 3);
  EXPECT_EQ(LAYER_SECTION_DATA.pipe_last_layer(1), 4);
  EXPECT_EQ(MODEL_SCALARS.COMPOSITE_BENDING_MODEL, 0);
}

// A run of the program on a main input that names the cross-section file.
QueltaRun run_with(const ScratchFolder& folder, const std::string& data) {
  // Both files lie in the folder the program is run on, and the main input names the data file
  // without a path. That bare name is what the tests expect in the log.
  write_file(folder.path() / "model.csd", data);
  write_file(folder.path() / "main.inp", "CROSS SECTION DATA\nmodel.csd\nDATA CHECK\nEND\n");
  return run_quelta(folder.path(), {"-b", "main.inp"});
}

TEST_F(OrthotropicModelRuns, InadmissibleConstantsEndTheRunWithExitStatusOne) {
  const QueltaRun r = run_with(folder, kLiner +
                                           "ORTHOTROPIC CYLINDER LAYER\n"
                                           "Wound layer\n"
                                           "0.1 0.0005 30.0 4 1 1 1 1 1 2.0 0 0\n"
                                           "0 0\n"
                                           "END\n");
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file_text(folder.path() / "quelta.log");
  const size_t condition = log.find("\n     ABS(P12) .GE. SQRT(E11/E22)\n");
  ASSERT_NE(condition, std::string::npos) << log;
  // Matching the heading together with the file name picks out the reader's exit block. The line
  // number is then searched from there on, so it has to belong to that block or follow it.
  const size_t exit_block = log.find(
      "\n     ** Error in routine READ_CROSS_SECTION **\n"
      "     File name.....: model.csd");
  ASSERT_NE(exit_block, std::string::npos) << log;
  EXPECT_LT(condition, exit_block);
  EXPECT_NE(log.find("     Read error in line     7 on input file\n", exit_block),
            std::string::npos)
      << log;
}

TEST_F(OrthotropicModelRuns, MalformedCompositePipeEndsTheRunWithExitStatusOne) {
  const QueltaRun r = run_with(folder,
                               "COMPOSITE PIPE\n"
                               "0.1 1\n"
                               "SINGLE PLIES\n"
                               "0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02\n"
                               "1.5e9 1.0e9 7.0e7 8.0e7 5.0e7\n"
                               "0 0\n"
                               "END\n");
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file_text(folder.path() / "quelta.log");
  // The unknown pattern is an error of its own line.
  EXPECT_NE(log.find("** Error in routine READ_CROSS_SECTION **\n"
                     "     File name.....: model.csd\n"
                     "     Read error in line     3 on input file\n"),
            std::string::npos)
      << log;
}

}  // namespace
