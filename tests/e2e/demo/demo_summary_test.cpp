// tools/demo-summary.sh, the end of `make demo`: the files the run wrote (not its inputs) and
// the riser's key results taken from the analysis's results, not from the echo of the layers
// that the log prints before them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../support/file_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

TEST(DemoSummary, ListsTheWrittenFilesAndTheCrossSectionResults) {
  const std::filesystem::path example =
      std::filesystem::path(QUELTA_SOURCE_DIR) / "examples" / "flexible_pipe";
  ScratchFolder folder("demo_summary");
  for (const char* name : {"flexible_pipe.inp", "flexible_pipe.csd"})
    std::filesystem::copy_file(example / name, folder.path() / name);
  ASSERT_EQ(run_quelta(folder.path(), {"-b", "flexible_pipe.inp"}).exit_status, 0);
  std::filesystem::remove(folder.path() / ".keyboard");
  std::filesystem::remove(folder.path() / ".screen");
  std::filesystem::remove(folder.path() / ".errors");

  const std::string command = "sh " + shell_quoted(QUELTA_SOURCE_DIR "/tools/demo-summary.sh") +
                              " " + shell_quoted(folder.path().string()) + " " +
                              shell_quoted(example.string()) + " >" +
                              shell_quoted(folder.file("summary.txt"));
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string summary = file_text(folder.path() / "summary.txt");

  for (const char* written : {"  quelta.log\n", "  QUELTA.MLG\n", "  quelta.plo\n",
                              "  Quelta_result_interface.txt\n"})
    EXPECT_NE(summary.find(written), std::string::npos) << written << summary;
  for (const char* input : {"  flexible_pipe.inp\n", "  flexible_pipe.csd\n"})
    EXPECT_EQ(summary.find(input), std::string::npos) << input << summary;

  // The README's figures of the riser: the cross section's axial stiffness, Tt over the strain
  // of the state (the echo's per-layer stiffnesses come first in the log), the reaction moment
  // of the held ends, the stress of every armour wire and the bore pressure as the sheath's
  // radial stress.
  for (const char* line :
       {"  Axial stiffness, Tt over strain .....: 0.460581E+09 N\n",
        "  Torsional stiffness of the section ..: none, the ends are held against twist\n",
        "  Torsional reaction moment ...........: -.403964E+04 Nm\n",
        "layer 3  Zeta wire               : 0.959531E+08 Pa\n",
        "layer 5  Tensile armour wire 12x4: 0.448762E+09 Pa\n",
        "layer 7  Tensile armour wire 12x4: 0.447247E+09 Pa\n",
        "  Bore of layer 2 (Pressure sheath): radial stress -.2000E+08,",
        "     NORMAL  :   Axis-symmetrical analysis\n"})
    EXPECT_NE(summary.find(line), std::string::npos) << line << summary;
}

}  // namespace
