// Whole runs of the built program on the composite-pipe example: its laminate is solved
// while the model is completed, and ply data the laminate cannot use, or a laminate that
// cannot be solved, end the run through the error exit with the reason in the log.
#include <string>
#include <utility>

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

// A shear modulus of 0 (G13, which only the laminate takes) or a negative modulus is refused
// at the ply line, naming it, before the laminate's own stability test.
TEST_F(CompositePipeRun, APlyModulusOf0OrBelowIsRefusedAtItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 0.0 5.0e9 0.45 0.02 0.02",
       "The shear modulus G13 must be above 0; the line gives 0"},
      {"0.0005 55.0 9.0e9 -9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02",
       "The modulus E22 must be above 0; the line gives -9e+09"}};
  for (const auto& [ply, reason] : cases) {
    const QueltaRun r = run_example(kPlyLine, ply);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(log().find("     File name.....: composite_pipe.csd\n"
                         "     Read error in line    18 on input file\n"
                         "     " + std::string(reason) + "\n"),
              std::string::npos)
        << log();
    EXPECT_EQ(log().find("TCP_LAMINATE_SETUP"), std::string::npos) << log();
    EXPECT_NE(log().find("ERROR   :   Read cross-section data from file"), std::string::npos);
  }
}

// A pipe of inner radius 1e-30 gives a programme whose scales QL cannot resolve (at 1e-35 the
// plies' terms in the laminate are no numbers, refused at the line of the radius).
TEST_F(CompositePipeRun, UnsolvedLaminateEndsTheRunWithTheReasonInTheLog) {
  const QueltaRun r = run_example("COMPOSITE PIPE\n0.1 1\n", "COMPOSITE PIPE\n1.0e-30 1\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(log().find("     Laminate of a composite pipe not solved\n"
                       "     Pipe no.......:    1\n"
                       "     QL error code.:    2\n"
                       "     ACCURACY INSUFFICIENT TO SATISFY CONVERGENCE CRITERION\n"),
            std::string::npos)
      << log();
}

// A liner of inner radius 1E20 inside the pipe: its thickness of 8 mm is below the precision
// of the radius, a layer of no thickness, refused at its line before any analysis.
TEST_F(CompositePipeRun, ALinerOfAHugeRadiusIsRefusedAtItsLine) {
  const QueltaRun r = run_example("0.092 0.008 8.0e8 0.45", "1E20 0.008 8.0e8 0.45");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(log().find("     Read error in line    10 on input file\n"
                       "     The thickness 0.008 is below the precision of the inner radius 1e+20: the "
                       "outer radius of layer 1, their sum, is the inner radius\n"),
            std::string::npos)
      << log();
  EXPECT_NE(log().find("     ERROR   :   Read cross-section data from file"), std::string::npos);
}

}  // namespace
