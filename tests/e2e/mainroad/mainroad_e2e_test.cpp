// Whole runs of the built program on small main input files, each in an empty folder.
#include <filesystem>
#include <string>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/quelta_process.hpp"
#include "../../support/result_interface_run_block.hpp"
#include "../startup/run_quelta.hpp"

namespace {

const std::string kSummaryHead =
    "\n\n     Quelta execution status :\n     ------------------------\n\n";
// The status line of a main input that cannot be read, the run's only one.
const std::string kMainInputReadFailed = "     ERROR   :   Read main input file\n";

class MainRoadTest : public ScratchFolderTest {
 protected:
  QueltaRun run_input(const std::string& text) {
    write_file("main.inp", text);
    return run({"-b", "main.inp"});
  }
  // The log's first lines: the title banner (15), then with the build and the main input
  // file (18), the head of every run's log.
  std::string first_lines(int n) {
    const std::string log = file("quelta.log");
    size_t at = 0;
    for (int i = 0; i < n; ++i) at = log.find('\n', at) + 1;
    return log.substr(0, at);
  }
  std::string banner() { return first_lines(15); }
  // The result interface's first block of this run of main.inp.
  std::string run_block() {
    return result_interface_run_block("main.inp", built_program_build(), log_run_date_and_time(file("quelta.log")));
  }
  std::string head() { return first_lines(18); }
};

TEST_F(MainRoadTest, ARunWithoutCrossSectionDataReportsItsStatusEverywhere) {
  const QueltaRun r = run_input("CROSS SECTION DATA\nNONE\nEND\n");
  EXPECT_EQ(r.exit_status, 0);
  const std::string log = file("quelta.log");
  EXPECT_NE(banner().find("Run date and time    : "), std::string::npos);
  EXPECT_EQ(head().substr(banner().size()), "  Build                : " + built_program_build() +
                                                "\n  Main input file      : main.inp\n\n");
  EXPECT_EQ(log.substr(head().size()), kSummaryHead + "     NORMAL  :   Read main input file\n");
  EXPECT_EQ(file("Quelta_result_interface.txt"),
            run_block() +
                " QUELTA EXECUTION STATUS\n           1\nNORMAL  :   Read main input file\n");
  EXPECT_FALSE(exists("Quelta_Manager_status.txt"));
  EXPECT_FALSE(exists("Quelta_Manager_result_interface.txt"));
  EXPECT_TRUE(exists("quelta.plo"));
  EXPECT_EQ(file("quelta.plo"), "");
  EXPECT_EQ(r.screen, "");
}

TEST_F(MainRoadTest, TheManagerInterfaceKeepsTheStatusFileAndGetsTheBanner) {
  const QueltaRun r = run_input("QUELTA MANAGER DATA INTERFACE\nCROSS SECTION DATA\nnone\nEND\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(file("Quelta_Manager_status.txt"), "NORMAL  :   Read main input file\n");
  EXPECT_EQ(file("Quelta_Manager_result_interface.txt"), banner());
}

// Each warning names the file and the line; a blank line is said to be one.
TEST_F(MainRoadTest, AnUnknownLineGivesTheWarningBlockAndTheWarningLevel) {
  const QueltaRun r = run_input("CROSS SECTION DATA\nNONE\nfoo  bar\n\nEND\n");
  EXPECT_EQ(r.exit_status, 0);
  const auto warning = [](const std::string& identifier, const std::string& line) {
    return "\n     ** Warning in program QUELTA **\n"
           "     Unkown data group Identifier: \n"
           "     Specified identifier: " +
           (identifier + std::string(200 - identifier.size(), ' ')) +
           "\n     File name.....: main.inp\n     Line number...: " + line + "\n\n";
  };
  EXPECT_EQ(file("quelta.log").substr(head().size()),
            warning("FOO  BAR", "    3") + warning("", "    4 (a blank line)") + kSummaryHead +
                "     WARNING :   Read main input file\n");
  EXPECT_EQ(r.screen, "");  // batch run: the log only
}

TEST_F(MainRoadTest, AnInteractiveRunAlsoShowsTheWarningOnTheScreen) {
  write_file("main.inp", "CROSS SECTION DATA\nNONE\nfoo\nEND\n");
  const QueltaRun r = run({}, "main.inp\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(
      r.screen.find("\n     ** Warning in program QUELTA **\n     Unkown data group Identifier: "
                    "\n     Specified identifier: FOO "),
      std::string::npos);
}

TEST_F(MainRoadTest, AnInteractiveRunShowsTheProgressOfItsSteps) {
  write_file("main.inp", "CROSS SECTION DATA\nNONE\nHISTOGRAM TIME SERIES CONVERTER\nh.dat\nEND\n");
  write_file("h.dat", "HISTOGRAM CONDITIONS\n1\n100 -0.001 0.001 1000.0 0.0\n"
                      "END HISTOGRAM CONDITIONS\nEND\n");
  QueltaRun r = run({}, "main.inp\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_TRUE(r.screen.ends_with(" : \n     Time series generation from histogram\n")) << r.screen;

  // A missing histogram file: the check of the data files shows its error before any step.
  std::filesystem::remove(folder_.path() / "h.dat");
  r = run({}, "main.inp\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_TRUE(r.screen.ends_with(" : \n     ** Error in routine HISTOGRAM TO TIMESERIES **\n"
                                 "     File name.....: h.dat\n"
                                 "     Open error of input fatigue data file\n"))
      << r.screen;
}

TEST_F(MainRoadTest, AnInteractiveRunShowsTheReadErrorOnTheScreenToo) {
  write_file("main.inp", "CROSS SECTION DATA\nNONE\n");
  const QueltaRun r = run({}, "main.inp\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_TRUE(
      r.screen.ends_with("\n     ** Error in program QUELTA **\n     File name.....: main.inp" +
                         std::string(192, ' ') + "\n     Read error in line     3 on input file\n"))
      << r.screen;
}

TEST_F(MainRoadTest, ABlankCrossSectionFileLineReadsTheModelFromTheMainInput) {
  // The cross-section data then stand in the main input file; its two lines that neither the
  // main input nor the cross-section data take are warned of, and it holds no layer, which
  // fails the run.
  const QueltaRun r = run_input("CROSS SECTION DATA\n\nLAYER DATA\nfoo\nEND\n");
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  const size_t warning = log.find("** Warning in program QUELTA **");
  ASSERT_NE(warning, std::string::npos) << log;
  EXPECT_NE(log.find("Specified identifier: LAYER DATA", warning), std::string::npos);
  EXPECT_NE(log.find("Specified identifier: FOO", warning), std::string::npos);
  EXPECT_NE(log.find("** Error in routine READ_CROSS_SECTION **", warning), std::string::npos);
  EXPECT_NE(log.find(kSummaryHead + "     NORMAL  :   Read main input file\n"
                                    "     ERROR   :   Read cross-section data from file\n"),
            std::string::npos);
  EXPECT_NE(log.find("\n     ** Error in program QUELTA **\n"), std::string::npos);
}

TEST_F(MainRoadTest, AFileWithoutEndEndsThroughTheReadErrorExit) {
  write_file("Quelta_result_interface.txt", " QUELTA EXECUTION STATUS\n 1\nNORMAL  :   old\n");
  write_file("quelta.plo", "old plot\n");
  const QueltaRun r = run_input("CROSS SECTION DATA\nNONE\n** a comment\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(file("quelta.log").substr(head().size()),
            "\n     ** Error in routine RECOLINE **\n     End of file detected\n"
            "     File name.....: main.inp\n     Line number...:     4\n"
            "\n     ** Error in program QUELTA **\n"
            "     File name.....: main.inp" +
                std::string(192, ' ') +
                "\n"
                "     Read error in line     4 on input file\n" +
                ended_before_analyses_log({"quelta.plo"}) + kSummaryHead + kMainInputReadFailed);
  // The result interface is this run's: it says that the run ended before its analyses, and
  // that it left the earlier plot file, an earlier result, as it was.
  EXPECT_EQ(file("Quelta_result_interface.txt"),
            run_block() + ended_before_analyses_block({"quelta.plo"}) +
                " QUELTA EXECUTION STATUS\n           1\nERROR   :   Read main input file\n");
  EXPECT_EQ(file("quelta.plo"), "old plot\n");
  EXPECT_FALSE(exists("Quelta_Manager_status.txt"));
}

TEST_F(MainRoadTest, AValueThatCannotBeReadEndsThroughTheReadErrorExit) {
  const QueltaRun r = run_input(
      "CROSS SECTION DATA\nNONE\n\n! comment\nAXI-SYMMETRICAL LOADS\n"
      "1.E6 abc\nEND\n");
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("     ** Error in program QUELTA **\n     File name.....: main.inp"),
            std::string::npos);
  EXPECT_NE(log.find("     Read error in line     6 on input file\n"
                     "     The value abc cannot be read as a number\n" +
                     kEndedBeforeAnalysesLog + kSummaryHead + kMainInputReadFailed),
            std::string::npos);
  EXPECT_TRUE(log.ends_with(kSummaryHead + kMainInputReadFailed));
}

// A data file that cannot be opened is named in its reader's error with the system's reason.
TEST_F(MainRoadTest, ADataFileThatCannotBeOpenedIsNamedWithTheReason) {
  struct Case {
    const char* data_group;
    const char* heading;
    const char* file;
  };
  const Case cases[] = {
      {"CROSS SECTION DATA\nmissing.csd\n", "** Error in routine READ_CROSS_SECTION **", "missing.csd"},
      {"CROSS SECTION DATA\nNONE\nFATIGUE ANALYSIS\nmissing.fat\nmissing.lib\ncond.inp\n",
       "** Error in READ_SN_LIBRARY **", "missing.lib"},
      {"CROSS SECTION DATA\nNONE\nHISTOGRAM TIME SERIES CONVERTER\nmissing.dat\n",
       "** Error in routine HISTOGRAM TO TIMESERIES **", "missing.dat"},
      {"CROSS SECTION DATA\nNONE\nEXTREME ANALYSIS\nmissing.dat\n",
       "** Error in READ_EXTREME_ANALYSIS_INPUT **", "missing.dat"},
      {"CROSS SECTION DATA\nNONE\nTCP EXTREME ANALYSIS\nmissing.dat\n",
       "** Error in READ_TCP_EXTREME_ANALYSIS_INPUT **", "missing.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data_group);
    EXPECT_EQ(run_input(std::string(c.data_group) + "END\n").exit_status, 1);
    const std::string log = file("quelta.log");
    const size_t at = log.find(std::string("     ") + c.heading + "\n");
    ASSERT_NE(at, std::string::npos) << log;
    const std::string block = log.substr(at, log.find("\n\n", at) - at);
    EXPECT_NE(block.find(std::string("File name.....: ") + c.file), std::string::npos) << block;
    EXPECT_NE(block.find("System reason.: No such file or directory"), std::string::npos) << block;
  }
}

// A failing batch run says so in one line on standard error, naming the log, and so does a
// run that ends at the warning level; standard output stays empty. A run that ends normally
// writes nothing there.
TEST_F(MainRoadTest, OnlyAFailingOrWarnedRunWritesOneLineToStandardError) {
  struct Case {
    const char* what;
    const char* input;
    int exit_status;
    std::string errors;
  };
  const std::string failed = "quelta: the run ended with an error, see quelta.log\n";
  const std::string warned =
      "quelta: the run ended with the status WARNING (Read main input file), see quelta.log\n";
  for (const Case& c : {Case{"read-error exit", "CROSS SECTION DATA\nNONE\n", 1, failed},
                        Case{"error exit of a failed step", "END\n", 1, failed},
                        Case{"normal end", "CROSS SECTION DATA\nNONE\nEND\n", 0, ""},
                        Case{"warning level", "CROSS SECTION DATA\nNONE\nfoo\nEND\n", 0, warned},
                        Case{"data check", "DATA CHECK\nCROSS SECTION DATA\nNONE\nEND\n", 0, ""}}) {
    SCOPED_TRACE(c.what);
    const QueltaRun r = run_input(c.input);
    EXPECT_EQ(r.exit_status, c.exit_status);
    EXPECT_EQ(r.errors, c.errors);
    EXPECT_EQ(r.screen, "");
  }
}

// One endless line: the read stops at the record limit, well before memory runs short.
TEST_F(MainRoadTest, AnEndlessInputLineEndsThroughTheReadErrorExitWithBoundedMemory) {
  QueltaProcess quelta(folder_.path(), {"-b", "/dev/zero"});
  ASSERT_TRUE(quelta.started());
  // It ends in milliseconds; an unbounded read would still be growing at the limit.
  const FinishedProcess r = quelta.wait(10.0);
  ASSERT_FALSE(r.timed_out) << "still reading after " << r.processor_seconds << " s of processor time";
  EXPECT_EQ(r.exit_status, 1);
  // A few MiB for the program and its record buffers (more under the sanitizers); the
  // record limit is 1 MiB.
  EXPECT_LT(r.peak_memory_kib, 160 * 1024);
  EXPECT_EQ(file("quelta.log").substr(head().size()),
            "\n     ** Error in routine RECOLINE **\n     Read error \n"
            "     File name.....: /dev/zero\n     Line number...:     1\n"
            "     The line is longer than 1048576 characters, the most that a line of an input file may hold\n"
            "\n     ** Error in program QUELTA **\n"
            "     File name.....: /dev/zero" +
                std::string(191, ' ') +
                "\n     Read error in line     1 on input file\n" + kEndedBeforeAnalysesLog + kSummaryHead +
                kMainInputReadFailed);
  EXPECT_EQ(file(".errors"), "quelta: the run ended with an error, see quelta.log\n");
}

TEST_F(MainRoadTest, DataCheckEndsTheRunWithoutTheSummary) {
  const QueltaRun r = run_input("DATA CHECK\nCROSS SECTION DATA\nNONE\nEND\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(file("quelta.log").find("Quelta execution status"), std::string::npos);
  EXPECT_EQ(file("Quelta_Manager_status.txt"), "NORMAL  :   Read main input file\n");
  EXPECT_EQ(file("Quelta_result_interface.txt"), run_block());
}

TEST_F(MainRoadTest, AnAnalysisMissingFromTheBuildFailsTheRun) {
  const QueltaRun r = run_input("END\n");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(file("Quelta_result_interface.txt"),
            run_block() + ended_before_analyses_block() +
                " QUELTA EXECUTION STATUS\n           2\nNORMAL  :   Read main input file\n"
                "ERROR   :   Read cross-section data from file\n");
}

}  // namespace
