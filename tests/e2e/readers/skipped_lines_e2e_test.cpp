// Lines that a reader passes over: a data file with a line that is no keyword is read to its
// end, but its step ends at WARNING, the run goes on, and a batch run says so in one line on
// standard error with the exit status 0.
#include <string>
#include <vector>

#include "../startup/run_quelta.hpp"

namespace {

using SkippedLinesTest = ScratchFolderTest;

const std::string kWarningLine = "quelta: the run ended with the status WARNING (";

std::vector<std::string> status_lines(const std::string& interface_text) {
  std::vector<std::string> lines;
  for (const std::string& line : text_lines(interface_text))
    if (line.starts_with("NORMAL  :") || line.starts_with("WARNING :") || line.starts_with("ERROR   :"))
      lines.push_back(line);
  return lines;
}

// The riser's armour layer behind a misspelt keyword: the layer and its lines are passed over
// with their warnings, the model lacks the layer, and the read says WARNING.
TEST_F(SkippedLinesTest, AMisspeltLayerKeywordEndsTheCrossSectionReadAtWarning) {
  const std::string dir = std::string(QUELTA_SOURCE_DIR) + "/examples/flexible_pipe/";
  std::string model = file_text(dir + "flexible_pipe.csd");
  const std::string keyword = "** layer 5: inner tensile armour\nHELIX TENDON LAYER\n";
  ASSERT_NE(model.find(keyword), std::string::npos);
  model.replace(model.find(keyword), keyword.size(), "** layer 5: inner tensile armour\nHELIX TENDON LAYR\n");
  write_file("flexible_pipe.csd", model);
  write_file("flexible_pipe.inp", file_text(dir + "flexible_pipe.inp"));

  const QueltaRun r = run({"-b", "flexible_pipe.inp"});
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  EXPECT_EQ(r.errors, kWarningLine + "Read cross-section data from file), see quelta.log\n");
  EXPECT_EQ(r.screen, "");
  EXPECT_EQ(status_lines(file("Quelta_result_interface.txt")),
            (std::vector<std::string>{"NORMAL  :   Read main input file",
                                      "WARNING :   Read cross-section data from file",
                                      "NORMAL  :   Axis-symmetrical analysis"}));
  // The keyword line and the four lines of the layer, each warned of.
  const std::string log = file("quelta.log");
  size_t blocks = 0;
  for (size_t at = log.find("Unkown data group Identifier"); at != std::string::npos;
       at = log.find("Unkown data group Identifier", at + 1))
    ++blocks;
  EXPECT_EQ(blocks, 5u);
  EXPECT_NE(log.find("     Specified identifier: HELIX TENDON LAYR"), std::string::npos);
}

// A histogram file and a conditions file, each with a line that is no keyword: the converter's
// step and the conditions' read end at WARNING, the fatigue analysis runs, and the line on
// standard error names both steps.
TEST_F(SkippedLinesTest, WarningsOfAReaderInsideAnAnalysisAndOfAReaderStepBothReachTheEnd) {
  write_file("model.csd", "THICK CYLINDER LAYER\nLiner\n0.1 0.01 3.0e8 0.45\n0 0\nEND\n");
  write_file("histo.dat",
             "HISTOGRAM CONDITION\nHISTOGRAM CONDITIONS\n1\n1000 -0.5 0.5 1000.0 0.0\n"
             "END HISTOGRAM CONDITIONS\nEND\n");
  write_file("sn.lib", "FATIGUE CAPACITY DATA\nwire-air\n12.164 3.0 1.0E7 5.0\n0 0\nEND\n");
  write_file("fatigue.dat",
             "FATIGUE ANALYSIS CYLINDER\n1\nwire-air\n1.2\n"
             "FATIGUE LOAD CASES\ncy\ncz\nte\nEND FATIGUE LOAD CASES\nEND\n");
  write_file("conditions.inp",
             "SHORT TERM CONDITION\nSHORT TERM CONDITIONS\n1.0\nCycle_Class1\n"
             "END SHORT TERM CONDITIONS\nEND\n");
  write_file("main.inp",
             "CROSS SECTION DATA\nmodel.csd\nHISTOGRAM TIME SERIES CONVERTER\nhisto.dat\n"
             "FATIGUE ANALYSIS\nfatigue.dat\nsn.lib\nconditions.inp\nEND\n");
  const QueltaRun r = run({"-b", "main.inp"});
  ASSERT_EQ(r.exit_status, 0) << file("quelta.log");
  const std::vector<std::string> status = status_lines(file("Quelta_result_interface.txt"));
  EXPECT_EQ(status, (std::vector<std::string>{
                        "NORMAL  :   Read main input file",
                        "NORMAL  :   Read cross-section data from file",
                        "NORMAL  :   Axis-symmetrical analysis",
                        "WARNING :   Time series generation from histogram",
                        "NORMAL  :   Read SN curve from file",
                        "NORMAL  :   Read fatigue analysis data from file",
                        "WARNING :   Read short-term fatigue conditions from file",
                        "NORMAL  :   Helix fatigue analysis"}));
  EXPECT_EQ(r.errors, kWarningLine +
                          "Time series generation from histogram; Read short-term fatigue "
                          "conditions from file), see quelta.log\n");
  EXPECT_TRUE(exists("Cycle_Class1.sfd"));
}

// A run whose every step ends NORMAL writes nothing on standard error; nor does an
// interactive run, whose warnings are on the screen already.
TEST_F(SkippedLinesTest, ARunWithoutWarningsAndAnInteractiveRunAreSilent) {
  write_file("model.csd", "THICK CYLINDER LAYER\nLiner\n0.1 0.01 3.0e8 0.45\n0 0\nEND\n");
  write_file("main.inp", "CROSS SECTION DATA\nmodel.csd\nEND\n");
  QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.errors, "");
  write_file("model.csd", "THICK CYLINDER LAYR\nTHICK CYLINDER LAYER\nLiner\n0.1 0.01 3.0e8 0.45\n0 0\nEND\n");
  r = run({}, "main.inp\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.errors, "");
  EXPECT_NE(r.screen.find("Specified identifier: THICK CYLINDER LAYR"), std::string::npos) << r.screen;
  EXPECT_NE(file("quelta.log").find("WARNING :   Read cross-section data from file"), std::string::npos);
}

}  // namespace
