// The composite-pipe extreme analysis run by the built program: the example with its global
// response files (written by the gallery's generator), its log, status lines and result
// interface block; the listing's tables against gfortran's rendering of the values of the
// block; the failures that end the run through the error exit; and no working file left
// behind, whatever the end.
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/layout_case_file.hpp"
#include "../startup/run_quelta.hpp"

namespace {

const std::string kExample = std::string(QUELTA_SOURCE_DIR) + "/examples/composite_pipe/";

const char* const kWorkingFiles[] = {"tcp_local_stress_components_LRFD.dat",
                                     "tcp_local_strain_components_LRFD.dat",
                                     "axisymmetrical_response.dat", "axisymmetrical_displacements.dat"};

class TcpExtremeRun : public ScratchFolderTest {
 protected:
  // The example's files in the scratch folder, `from` replaced by `to` in the data file.
  void copy_example(const std::string& from = "", const std::string& to = "") {
    for (const char* name : {"composite_riser.csd", "composite_pipe_extreme.inp", "riser_functional.flc"})
      write_file(name, file_text(kExample + name));
    std::string data = file_text(kExample + "composite_pipe_extreme.dat");
    if (!from.empty()) {
      const size_t at = data.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      data.replace(at, from.size(), to);
    }
    write_file("composite_pipe_extreme.dat", data);
    write_gallery_series(kExample, folder_.path());
  }
  QueltaRun run_example() { return run({"-b", "composite_pipe_extreme.inp"}); }
  std::string log() { return file("quelta.log"); }
  void expect_no_working_files() {
    for (const char* name : kWorkingFiles) EXPECT_FALSE(exists(name)) << name;
  }
};

TEST_F(TcpExtremeRun, TheExampleRunsToItsBlockAndStatusLines) {
  copy_example();
  const QueltaRun r = run_example();
  EXPECT_EQ(r.exit_status, 0) << r.errors << log();
  const std::string l = log();
  for (const char* text :
       {"     ----------------------------------------------------------\n"
        "     ---------  T C P   E X T R E M E   A N A L Y S I S  ------\n",
        "     Functional and environmental load effect fatcors\n"
        "     -----------------------------------------------\n\n"
        "     Case : 1  Functional sf :  1.100      Environmental sf :  1.300    \n"
        "     Case : 2  Functional sf : 0.9091      Environmental sf :  1.300    \n"
        "     Case : 3  Functional sf :  1.100      Environmental sf : 0.7692    \n",
        "     Safety class.............................: NORMAL\n",
        "     Functional and pressure loads\n",
        "     Limit state function ...: Fibre tensile failure\n"
        "     Processing..............: Deterministic maximum\n",
        "     Limit state function ...: Matrix failure\n"
        "     Processing..............: Statistical maximum\n",
        "     TCP LRFD Runtime Statistics :\n"})
    EXPECT_NE(l.find(text), std::string::npos) << text << "\n" << l;
  EXPECT_EQ(l.find("** Error"), std::string::npos) << l;
  EXPECT_TRUE(l.ends_with("     NORMAL  :   Read TCP LRFD extreme analysis data from file\n"
                          "     NORMAL  :   TCP LRFD Extreme analysis\n"))
      << l.substr(l.size() - 400);
  const std::string block = file("Quelta_result_interface.txt");
  EXPECT_NE(block.find(" TCP ULS LRFD UTILIZATION\n  ** ncond    , ncase    nlsf\n"), std::string::npos) << block;
  expect_no_working_files();
}

// The block's values (full precision) rendered by gfortran in the listing's layouts: the
// deterministic table of every limit state and its maxima over the two conditions.
TEST_F(TcpExtremeRun, TheListingTablesMatchGfortranRenderingsOfTheBlock) {
  copy_example("STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0  0.57\n", "");
  ASSERT_EQ(run_example().exit_status, 0) << log();
  std::istringstream block(file("Quelta_result_interface.txt").substr(
      file("Quelta_result_interface.txt").find(" TCP ULS LRFD UTILIZATION")));
  std::string line;
  std::getline(block, line);
  std::getline(block, line);
  int ncond = 0, ncase = 0, nlsf = 0;
  block >> ncond >> ncase >> nlsf;
  ASSERT_EQ(ncond, 2);
  ASSERT_EQ(ncase, 2);
  ASSERT_EQ(nlsf, 3);
  std::getline(block, line);
  layout_cases::CaseList c;
  for (int ls = 0; ls < nlsf; ++ls) {
    std::string name;
    std::getline(block, name);
    std::getline(block, line);  // column heads
    float u[2][2] = {}, s = 0.0f;
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        int jj = 0, ii = 0;
        block >> jj >> ii >> u[i][j] >> s;
        EXPECT_EQ(s, u[i][j]);  // deterministic estimation
      }
    std::getline(block, line);
    c.empty(2);
    c.layout("(5X,A)").t(std::string(55, '-'));
    c.layout("(5X,A,A)").t("Limit state function ...: ").t(name);
    c.layout("(5X,A,A)").t("Processing..............: ").t("Deterministic maximum");
    c.layout("(5X,A)").t(std::string(55, '-'));
    c.empty(2);
    c.layout("(5X,A)").t("Load case/Load condition   ");
    c.empty(1);
    c.layout("(7X,2(4X,I4,4X))").i(1).i(2);
    c.empty(1);
    for (int i = 0; i < 2; ++i) c.layout("(3X,I4,2(2X,G10.4))").i(i + 1).r(u[i][0]).r(u[i][1]);
    c.empty(2);
    c.layout("(5X,A)").t("Maximum deterministic utilisation,- all conditions");
    c.layout("(5X,A)").t(std::string(50, '-'));
    c.empty(1);
    c.layout("(5X,A)").t("load case   utilisation");
    c.empty(1);
    for (int i = 0; i < 2; ++i) c.layout("(5X,I4,8X,G10.4)").i(i + 1).r(std::max(u[i][0], u[i][1]));
  }
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  std::string error;
  const std::vector<std::string> expected = layout_cases::gfortran_lines(c.cases(), error);
  ASSERT_TRUE(error.empty()) << error;
  const std::vector<std::string> lines = text_lines(log());
  size_t first = 0;
  while (first < lines.size() && lines[first] != "     Limit state function ...: Fibre tensile failure") ++first;
  ASSERT_GE(first, 3u);
  ASSERT_LE(first - 3 + expected.size(), lines.size());
  const std::vector<std::string> ours(lines.begin() + static_cast<long>(first - 3),
                                      lines.begin() + static_cast<long>(first - 3 + expected.size()));
  EXPECT_EQ(layout_cases::first_difference(ours, expected), "");
}

// A functional load case file that cannot be read ends the run before its analyses, at the
// check of the file; a fault that only the analysis finds ends it in the analysis.
TEST_F(TcpExtremeRun, ErrorsEndTheRunThroughTheErrorExitWithoutWorkingFiles) {
  struct Case {
    const char* what;
    std::string from, to;
    std::string flc;  // replaces the functional load case file when not empty
    std::string expected;
    std::string failed;  // the read whose error ends the run before its analyses
  };
  const std::string heading = "     ** Error in routine TCP_EXTREME_ANALYSIS **\n";
  const std::string kFunctional = "Read functional load cases from file";
  const std::vector<Case> cases = {
      {"an identifier not in the file", "touch_down\nky_tdp", "Touch_down\nky_tdp", "",
       heading + "     Unidentified functional load case : Touch_down\n     Load case.....: 2\n"
                 "     The functional load case file riser_functional.flc has no such identifier\n"
                 "     Named in......: line 24 of composite_pipe_extreme.dat\n",
       kFunctional},
      {"no pair before END", "", "", "** nothing\nEND\n",
       heading + "     Empty functional load case file\n     File name.....: riser_functional.flc\n",
       kFunctional},
      {"a file that is not there", "riser_functional", "riser", "",
       heading + "     Open error of functional load case file\n\nriser\n     File name.....: riser.flc\n"
                 "     System reason.: No such file or directory\n"
                 "     Folder searched: " + folder_.path().string() + " (the run's folder)\n"
                 "     Named in......: line 15 of composite_pipe_extreme.dat\n",
       kFunctional},
      {"a data line of three numbers", "", "", "hang_off\n0.0 150.0 0.0\ntouch_down\n0 1 2 3\nEND\n",
       heading + "     Error reading functional load case file\n     File name.....: riser_functional.flc\n"
                 "     Read error in line     2\n     The line gives 3 values; 4 are needed: the "
                 "functional curvature about z is missing\n",
       kFunctional},
      {"a series missing from a condition", "kz_tdp\nte_tdp", "kz_tdp\nte_tpd", "",
       heading + "     Identifier not found in global response key file\n"
                 "     File name.....: hs4_tp9.key\n     Identifier....: te_tpd\n"
                 "     Asked for by..: load case 2, tension\n"
                 "     Named in......: line 27 of composite_pipe_extreme.dat\n",
       "Read global response key files"},
  };
  for (const Case& c : cases) {
    copy_example(c.from, c.to);
    if (!c.flc.empty()) write_file("riser_functional.flc", c.flc);
    const QueltaRun r = run_example();
    EXPECT_EQ(r.exit_status, 1) << c.what;
    const std::string l = log();
    EXPECT_NE(l.find(c.expected + "\n     ** Error in program QUELTA **\n"), std::string::npos) << c.what << "\n" << l;
    // Found by the step's read, before the analyses.
    EXPECT_NE(l.find(kEndedBeforeAnalysesLog), std::string::npos) << c.what;
    const std::string passed = c.failed == kFunctional
                                   ? ""
                                   : "     NORMAL  :   Read functional load cases from file\n";
    EXPECT_TRUE(l.ends_with("     NORMAL  :   Read TCP LRFD extreme analysis data from file\n" +
                            passed + "     ERROR   :   " + c.failed + "\n"))
        << c.what << "\n" << l;
    expect_no_working_files();
  }
}

// The analysis needs a composite pipe in the model: a read error of the group's line, also in
// a run without a model. (Without the axi-symmetric analysis the run does not take it.)
TEST_F(TcpExtremeRun, AModelWithoutACompositePipeIsRefused) {
  copy_example();
  const std::string flexible = std::string(QUELTA_SOURCE_DIR) + "/examples/flexible_pipe/flexible_pipe.csd";
  write_file("flexible_pipe.csd", file_text(flexible));
  struct Case {
    const char* what;
    std::string main_input, expected;
  };
  const std::vector<Case> cases = {
      // Found before the analyses: a read error of the group's line.
      {"no composite pipe",
       "CROSS SECTION DATA\nflexible_pipe.csd\nAXIS-SYMMETRICAL ANALYSIS\nTCP EXTREME ANALYSIS\ncomposite_pipe_extreme.dat\nEND\n",
       "     ** Error in program QUELTA **\n     File name.....: run.inp\n"
       "     Read error in line     4 on input file\n"
       "     No composite pipe in the cross-section model\n"},
      {"no model", "CROSS SECTION DATA\nNONE\nCOMPOSITE PIPE EXTREME ANALYSIS\ncomposite_pipe_extreme.dat\nEND\n",
       "     Read error in line     3 on input file\n     No composite pipe in the cross-section model\n"},
  };
  for (const Case& c : cases) {
    write_file("run.inp", c.main_input);
    EXPECT_EQ(run({"-b", "run.inp"}).exit_status, 1) << c.what;
    EXPECT_NE(log().find(c.expected), std::string::npos) << c.what << "\n" << log();
  }
}

// The fluid pressure of a load case at its height: (reference - z) density g + pressure,
// never below 0. Internal: 900 x 800 x 9.81 + 1.0e7 = 0.1706E+08; external 900 x 1025 x 9.81
// = 0.9050E+07 at z = -900; both 0 at z = 2000, far above the references.
TEST_F(TcpExtremeRun, FluidPressuresOfTheLoadCasesAreListed) {
  copy_example("FUNCTIONAL LOAD CASE", "FLUID DATA\n1025.0 0.0 0.0 800.0 1.0E7 0.0\nFUNCTIONAL LOAD CASE");
  write_file("riser_functional.flc", "hang_off\n-900.0 150.0 0.0 0.0\ntouch_down\n2000.0 20.0 0.0 0.0\nEND\n");
  EXPECT_EQ(run_example().exit_status, 0) << log();
  EXPECT_NE(log().find("     Functional and pressure loads\n"
                       "     -----------------------------\n\n"
                       "     Effective   Y-cuvature  Z-cuvature  Internal     External   Identifier\n"
                       "     tension                             pressure    pressure  \n\n"
                       "      150.0       0.000       0.000      0.1706E+08  0.9050E+07  hang_off\n"
                       "      20.00       0.000       0.000       0.000       0.000      touch_down\n"),
            std::string::npos)
      << log();
}

// A line that is no keyword, and a blank one, are warned of with the file and the line, and
// refuse the data at "END" with an error that names the file and lists the lines.
TEST_F(TcpExtremeRun, UnknownGroupLinesAreNamedAndRefuseTheData) {
  copy_example("SAFETY CLASS", "FOO BAR\n\nSAFETY CLASS");  // lines 7 and 8
  EXPECT_EQ(run_example().exit_status, 1);
  const std::string warning = "\n     ** Warning in READ_TCP_EXTREME_ANALYSIS_INPUT **\n"
                              "     Unknown data group identifier : ";
  const std::string place = "     File name.....: composite_pipe_extreme.dat\n     Line number...:     ";
  EXPECT_NE(log().find(warning + "FOO BAR" + std::string(73, ' ') + "\n" + place + "7\n" + warning +
                       std::string(80, ' ') + "\n" + place + "8 (a blank line)\n"),
            std::string::npos)
      << log();
  EXPECT_NE(log().find("\n     ** Error in READ_TCP_EXTREME_ANALYSIS_INPUT **\n"
                       "     File name.....: composite_pipe_extreme.dat\n"
                       "     Lines with an unknown data group identifier: 7, 8\n"),
            std::string::npos)
      << log();
  EXPECT_TRUE(log().ends_with("     ERROR   :   Read TCP LRFD extreme analysis data from file\n"));
}

// Delamination is not evaluated: its switch is a value not used, warned of at its line by the
// read, which ends at the warning level; the analysis keeps its rows, with utilisations of 0.
TEST_F(TcpExtremeRun, ADelaminationCheckIsWarnedOf) {
  copy_example("1 1 1 0", "0 0 0 1");
  EXPECT_EQ(run_example().exit_status, 0) << log();
  const std::string l = log();
  EXPECT_NE(l.find("     ** Warning in READ_TCP_EXTREME_ANALYSIS_INPUT **\n"
                   "     Value not used\n"
                   "     File name.....: composite_pipe_extreme.dat\n"
                   "     Line number...:     6\n"
                   "     The delamination limit state switch 1 is not used: no out-of-plane ply stress "
                   "is computed, so the delamination limit state is not evaluated and its "
                   "utilisations are reported as 0\n"),
            std::string::npos)
      << l;
  EXPECT_EQ(l.find("Warning in routine TCP_EXTREME_ANALYSIS"), std::string::npos) << l;
  EXPECT_NE(l.find("     Limit state function ...: Delamination\n"), std::string::npos);
  EXPECT_TRUE(l.ends_with("     WARNING :   Read TCP LRFD extreme analysis data from file\n"
                          "     NORMAL  :   TCP LRFD Extreme analysis\n"))
      << l.substr(l.size() - 300);
  const std::string block = file("Quelta_result_interface.txt");
  EXPECT_NE(block.find("\nDelamination\n"), std::string::npos) << block;
}

}  // namespace
