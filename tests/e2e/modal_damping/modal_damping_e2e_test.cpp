// The modal damping example run by the built program in a scratch folder: its six result
// files and status line, and the end before the analyses when the eigenmode file is missing or
// cannot be read.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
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

// An eigenmode file that is missing or cannot be read ends the run at its check, before the
// analyses: an earlier run's results stay as they were, and no working file is left.
TEST_F(ModalDampingRunTest, AnEigenmodeFileThatCannotBeReadEndsTheRunBeforeItsAnalyses) {
  struct Case {
    const char* what;
    std::string eigenmode_name;
    size_t cut;  // bytes cut off the end of the eigenmode file
    std::vector<std::string> message;
  };
  const std::vector<Case> cases = {
      {"a missing file", "nowhere.dat", 0,
       {"", "     ** Error in routine MODAL_DAMPING **", "", "     Open error of eignemode file :nowhere.dat"}},
      {"a file that ends early", "riser_modes.dat", 40,
       {"", "     ** Error in routine MODAL_DAMPING **", "", "     Read error from eignemode file"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    copy_example(c.eigenmode_name);
    const std::string modes = file("riser_modes.dat");
    write_file("riser_modes.dat", modes.substr(0, modes.size() - c.cut));
    for (const std::string& name : kOutputs) write_file(name, "an earlier run's " + name);
    const QueltaRun r = run({"-b", "riser_damping.inp"});
    EXPECT_EQ(r.exit_status, 1);
    const std::string log = file("quelta.log");
    EXPECT_TRUE(has_block(text_lines(log), c.message)) << log;
    EXPECT_NE(log.find(kEndedBeforeAnalysesLog), std::string::npos);
    EXPECT_TRUE(log.ends_with("     NORMAL  :   Read main input file\n"
                              "     ERROR   :   Read eigenmodes from file\n"))
        << log;
    for (const std::string& name : kOutputs) EXPECT_EQ(file(name), "an earlier run's " + name);
    EXPECT_FALSE(exists("temp_modes.dat"));
  }
}

// A run whose groups ask for no plot of the damping or no listing and plots of the modes
// writes none of them, and leaves no earlier run's beside its own results.
TEST_F(ModalDampingRunTest, OutputsNotAskedForLeaveNoEarlierFileBesideTheResults) {
  struct Case {
    const char* what;
    std::string from, to;  // in the example's main input
    std::vector<std::string> written;
  };
  const std::string plot = "MODAL DAMPING PLOT\n2\n1 3\n";
  const std::string print = "PRINT MODES\n";
  const std::vector<std::string> listings = {"modal_damping.lis", "modes.lis",
                                             "mode_displacement.plo", "mode_curvature.plo",
                                             "mode_slope.plo"};
  const std::vector<Case> cases = {
      {"a plot of 0 modes, no printed modes", plot + "** modes.lis and the mode plot files\n" + print,
       "MODAL DAMPING PLOT\n0\n", {"modal_damping.lis"}},
      {"no plot group", plot, "", listings},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    copy_example();
    ASSERT_EQ(run({"-b", "riser_damping.inp"}).exit_status, 0);
    for (const std::string& name : kOutputs) ASSERT_TRUE(exists(name)) << name;
    std::string input = file("riser_damping.inp");
    const size_t at = input.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    write_file("riser_damping.inp", input.replace(at, c.from.size(), c.to));
    const QueltaRun r = run({"-b", "riser_damping.inp"});
    EXPECT_EQ(r.exit_status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    EXPECT_TRUE(file("quelta.log").ends_with("     NORMAL  :   Modal damping assessment\n"));
    for (const std::string& name : kOutputs) {
      const bool written = std::find(c.written.begin(), c.written.end(), name) != c.written.end();
      EXPECT_EQ(exists(name), written) << name;
    }
  }
}

}  // namespace
