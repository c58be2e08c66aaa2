// The modal damping example run by the built program in a scratch folder: its six result
// files and status line, and the error exit when the eigenmode file is missing.
#include <sstream>
#include <string>
#include <vector>

#include "../startup/run_quelta.hpp"

namespace {

const std::vector<std::string> kOutputs = {"modes.lis",          "modal_damping.lis",
                                           "modal_damping.plo",  "mode_displacement.plo",
                                           "mode_curvature.plo", "mode_slope.plo"};

class ModalDampingRunTest : public ScratchFolderTest {
 protected:
  // The example's main input (with the eigenmode file renamed as given) and eigenmode file.
  void copy_example(const std::string& eigenmode_name = "riser_modes.dat") {
    const std::string folder = QUELTA_SOURCE_DIR "/examples/modal_damping/";
    std::string input = file_text(folder + "riser_damping.inp");
    input.replace(input.find("riser_modes.dat"), 15, eigenmode_name);
    write_file("riser_damping.inp", input);
    write_file("riser_modes.dat", file_text(folder + "riser_modes.dat"));
  }
};

TEST_F(ModalDampingRunTest, TheExampleWritesTheDampingOfEveryModeAndItsFiles) {
  copy_example();
  const QueltaRun r = run({"-b", "riser_damping.inp"});
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  for (const std::string& name : kOutputs) EXPECT_TRUE(exists(name)) << name;
  EXPECT_FALSE(exists("temp_modes.dat"));
  EXPECT_TRUE(file("quelta.log").ends_with("     NORMAL  :   Modal damping assessment\n"));

  // Modes 1 and 3 plotted: two curves of the origin and ten amplitudes, two legends.
  std::istringstream plot(file("modal_damping.plo"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(plot, line);) lines.push_back(line);
  ASSERT_GT(lines.size(), 13u);
  EXPECT_EQ(lines[1], "           2           2           6");
  EXPECT_EQ(lines[2], "          11");
  EXPECT_EQ(lines[12], "mode    1");
  EXPECT_EQ(lines[13], "mode    3");
  // The first mode bends 0.04 (pi/100)^2 = 3.9e-5 at A/D 0.1, below the slip curvature of
  // its least tension (1.5e-4): no damping; the third bends 9 times more and slips.
  const std::string listing = file("modal_damping.lis");
  const size_t mode1 = listing.find("Eigen vector number ..............:    1");
  const size_t mode2 = listing.find("Eigen vector number ..............:    2");
  const size_t mode3 = listing.find("Eigen vector number ..............:    3");
  ASSERT_NE(mode3, std::string::npos);
  const std::string undamped_first_step = "       0.100000E+00    0.000000E+00\n";
  EXPECT_LT(listing.find(undamped_first_step, mode1), mode2);
  EXPECT_EQ(listing.find(undamped_first_step, mode3), std::string::npos);
}

TEST_F(ModalDampingRunTest, AMissingEigenmodeFileEndsTheRunThroughTheErrorExit) {
  copy_example("nowhere.dat");
  const QueltaRun r = run({"-b", "riser_damping.inp"});
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("\n     ** Error in routine MODAL_DAMPING **\n\n"
                     "     Open error of eignemode file :nowhere.dat\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(log.ends_with("     ERROR   :   Modal damping assessment\n"));
  for (const std::string& name : kOutputs) EXPECT_FALSE(exists(name)) << name;
  EXPECT_FALSE(exists("temp_modes.dat"));
}

TEST_F(ModalDampingRunTest, AnEigenmodeFileThatEndsEarlyLeavesNoWorkingFile) {
  copy_example();
  const std::string modes = file("riser_modes.dat");
  write_file("riser_modes.dat", modes.substr(0, modes.size() - 40));
  const QueltaRun r = run({"-b", "riser_damping.inp"});
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(file("quelta.log").find("     Read error from eignemode file\n"), std::string::npos);
  EXPECT_FALSE(exists("temp_modes.dat"));
  for (const std::string& name : kOutputs) EXPECT_FALSE(exists(name)) << name;
}

}  // namespace
