// Where the program looks for the cross-section data: FOLDER in front of a file of their
// own, the main input file itself when the name line is blank.
#include <string>

#include "../startup/run_quelta.hpp"

namespace {

// Runs the program on small inputs in a scratch folder and tells from the exit status and the log
// where it looked for the cross-section data. The one-layer model stands either in a file of its
// own or at the end of the main input, and the last test reads two of the examples.
const std::string kModel = "THICK CYLINDER LAYER\nSheath\n0.1 0.01 3e8 0.45\n0 0\nEND\n";

TEST_F(ScratchFolderTest, FolderIsPutInFrontOfTheCrossSectionFile) {
  write_file("data/csd/pipe.csd", kModel);
  // The file is written with slashes but named with backslashes, so the run ends normally only if
  // the program takes both as separators.
  write_file("main.inp", "FOLDER\ndata\\csd\nCROSS SECTION DATA\npipe.csd\nDATA CHECK\nEND\n");
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0) << file("quelta.log");
  EXPECT_EQ(file("quelta.log").find("Error"), std::string::npos);
}

TEST_F(ScratchFolderTest, MessagesNameTheFileWithItsFolderAsGiven) {
  // No pipe.csd is written, so the run must fail; the backslash in front of the name is not
  // doubled in the message.
  write_file("main.inp", "FOLDER\ndata\\csd\nCROSS SECTION DATA\n\\pipe.csd\nDATA CHECK\nEND\n");
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(file("quelta.log").find("     File name.....: data\\csd\\pipe.csd\n"), std::string::npos)
      << file("quelta.log");
}

TEST_F(ScratchFolderTest, ABlankNameLineReadsTheMainInputWithoutTheFolder) {
  // The END of kModel closes the main input too.
  write_file("main.inp", "FOLDER\nelsewhere\nCROSS SECTION DATA\n\nDATA CHECK\n" + kModel);
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0) << file("quelta.log");
  EXPECT_EQ(file("quelta.log").find("Error"), std::string::npos);
}

TEST_F(ScratchFolderTest, TheExamplesReadWithoutError) {
  for (const std::string name : {"flexible_pipe", "umbilical"}) {
    const std::string dir = std::string(QUELTA_SOURCE_DIR) + "/examples/" + name + "/";
    write_file(name + ".inp", file_text(dir + name + ".inp"));
    write_file(name + ".csd", file_text(dir + name + ".csd"));
    const QueltaRun r = run({"-b", name + ".inp"});
    EXPECT_EQ(r.exit_status, 0) << name << file("quelta.log");
  }
}

}  // namespace
