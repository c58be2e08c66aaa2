// Whole runs of the built program on the composite-pipe example: its laminate is solved
// while the model is completed, and ply data the laminate cannot use, or a laminate that
// cannot be solved, end the run through the error exit with the reason in the log.
#include <string>

#include "../../support/file_text.hpp"
#include "../startup/run_quelta.hpp"

namespace {

class CompositePipeRun : public ScratchFolderTest {
 protected:
  // Runs the example's main input on its cross section, the first `from` replaced by `to`.
  QueltaRun run_example(const std::string& from, const std::string& to) {
    const std::string dir = std::string(QUELTA_SOURCE_DIR) + "/examples/composite_pipe/";
    std::string csd = file_text(dir + "composite_pipe.csd");
    if (!from.empty()) {
      const size_t at = csd.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      csd.replace(at, from.size(), to);
    }
    write_file("composite_pipe.csd", csd);
    write_file("composite_pipe.inp", file_text(dir + "composite_pipe.inp"));
    return run({"-b", "composite_pipe.inp"});
  }
  std::string log() { return file("quelta.log"); }
};

constexpr const char* kPlyLine =
    "0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02";

TEST_F(CompositePipeRun, ExampleIsReadAndItsLaminateSolved) {
  const QueltaRun r = run_example("", "");
  EXPECT_EQ(r.exit_status, 0) << log();
  EXPECT_EQ(log().find("** Error"), std::string::npos) << log();
}

// G13 = 0 passes the orthotropic input checks but not the laminate's stability test.
TEST_F(CompositePipeRun, UnstablePlyEndsTheRunWithTheReasonInTheLog) {
  const QueltaRun r =
      run_example(kPlyLine, "0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 0.0 5.0e9 0.45 0.02 0.02");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(log().find("     ** Error in routine TCP_LAMINATE_SETUP **\n"
                       "     Unstable material paremeters\n"
                       "     Layer no......:    2\n"
                       "     Identifier....: Cpipe1_ply1\n"),
            std::string::npos)
      << log();
  EXPECT_NE(log().find("ERROR   :   Read cross-section data from file"), std::string::npos);
}

// A negative modulus is refused by the reader's admissibility check of the ply line.
TEST_F(CompositePipeRun, InadmissiblePlyDataEndTheRun) {
  const QueltaRun r =
      run_example(kPlyLine, "0.0005 55.0 9.0e9 -9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(log().find("Negative material modulus specified"), std::string::npos) << log();
}

// A pipe of inner radius 1e-200 gives a programme whose scales QL cannot resolve.
TEST_F(CompositePipeRun, UnsolvedLaminateEndsTheRunWithTheReasonInTheLog) {
  const QueltaRun r = run_example("COMPOSITE PIPE\n0.1 1\n", "COMPOSITE PIPE\n1.0e-200 1\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(log().find("     Laminate of a composite pipe not solved\n"
                       "     Pipe no.......:    1\n"
                       "     QL error code.:    2\n"
                       "     ACCURACY INSUFFICIENT TO SATISFY CONVERGENCE CRITERION\n"),
            std::string::npos)
      << log();
}

// A liner of inner radius 1E20 inside the pipe: its stiffness is no number the solver can
// use. The error gives the reason with the layer and its radius, not the heading alone.
TEST_F(CompositePipeRun, ALinerOfAHugeRadiusEndsTheRunNamingItsLayerAndRadius) {
  const QueltaRun r = run_example("0.092 0.008 8.0e8 0.45", "1E20 0.008 8.0e8 0.45");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(log().find("\n     ** Error in routine RIZODO3 **\n"
                       "     The solver of the axi-symmetric model found no solution: the accuracy "
                       "of the numbers does not suffice\n"
                       "     The stiffness of layer 1 (inner radius 0.10000E+21 m) is not a finite "
                       "number\n"),
            std::string::npos)
      << log();
  EXPECT_NE(log().find("     ERROR   :   Axis-symmetrical analysis"), std::string::npos);
}

}  // namespace
