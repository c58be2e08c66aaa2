// Whole runs of the built program with a fatigue analysis: the SN library is read and its
// faults end the run with their messages.
#include <string>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/result_interface_run_block.hpp"
#include "../startup/run_quelta.hpp"

namespace {

// The main input gives NONE for the cross section, so no model file is needed and the SN library
// is the first of the fatigue files to be read.
class FatigueRunTest : public ScratchFolderTest {
 protected:
  // Neither fatigue.dat nor conditions.inp is written, so a library that passes still leaves the
  // run to end at its next step with exit status 1.
  QueltaRun run_fatigue(const std::string& library) {
    write_file("sn.lib", library);
    write_file("main.inp",
               "CROSS SECTION DATA\nNONE\nFATIGUE ANALYSIS\nfatigue.dat\nsn.lib\nconditions.inp\nEND\n");
    return run({"-b", "main.inp"});
  }
};

TEST_F(FatigueRunTest, AValidLibraryIsRead) {
  const QueltaRun r = run_fatigue(
      "FATIGUE CAPACITY DATA\nDNV-D-air\n12.164 3.0 1.0E7 5.0\n0 0\n"
      "GENERAL SN FATIGUE CURVE\nwire\n2\n13.0 3.0 2.0E6 5.0 1.0E13\n25 0.25\nEND\n");
  // The run has no fatigue data file: it stops there, before its analyses.
  EXPECT_EQ(r.exit_status, 1);
  // The whole file is compared, so the date and time must come from this same run's log. The 3 is
  // the number of status lines below it.
  EXPECT_EQ(file("Quelta_result_interface.txt"),
            result_interface_run_block("main.inp", built_program_build(),
                                       log_run_date_and_time(file("quelta.log"))) +
                ended_before_analyses_block() +
                " QUELTA EXECUTION STATUS\n           3\nNORMAL  :   Read main input file\n"
            "NORMAL  :   Read SN curve from file\n"
            "ERROR   :   Read fatigue analysis data from file\n");
  // Exit status 1 alone would not show which file failed; the absence of the library reader's name
  // does.
  EXPECT_EQ(file("quelta.log").find("READ_SN_LIBRARY"), std::string::npos);
}

TEST_F(FatigueRunTest, AFaultyLibraryEndsTheRun) {
  const QueltaRun r = run_fatigue("GENERAL SN FATIGUE CURVE\nwire\n21\n13.0 3.0 2.0E6\n0 0\nEND\n");
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  // One search string holds both blocks, so the curve's message must come directly before the
  // library's.
  EXPECT_NE(log.find("\n     ** Error in Routine READ_SN_CURVE **\n"
                     "     GENERAL SN FATIGUE CURVE,Input error, KSN=   21\n"
                     "     The number of segments must be 1 to 20; the line gives 21\n"
                     "\n     ** Error in READ_SN_LIBRARY **\n"
                     "     File name.....: sn.lib\n"
                     "     Read error in line     3 on SN library file\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("     ERROR   :   Read SN curve from file\n"), std::string::npos);
}

}  // namespace
