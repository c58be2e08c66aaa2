// The composite-pipe extreme analysis reader: the data areas and the echo of a complete file
// (line for line against gfortran's rendering of the echo's layouts), the defaults, the
// keywords' edge cases, data in the main input file, and the ways the read fails.
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/fake_system_services.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/layout_case_file.hpp"
#include "../../support/direct_data_reads.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/tcp/tcp_extreme_input.hpp"
#include "../capacity_test_folder.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "platform/units.hpp"

namespace {

using layout_cases::CaseList;
// The Fortran-style unit that the data file is read on; read() expects it to be closed again after
// a read, whether that read succeeded or failed.
constexpr int kInputUnit = 12;

const std::string kCases =
    "EXTREME LOAD CASES\nnear_float\nky_a\nkz_a\nte_a\nfar\nky_b\nZERO\nte_b\n"
    "END EXTREME LOAD CASES\n";
// One condition between its two keyword lines, 3 lines in all; these lines count in the expected
// line numbers too.
const std::string kConditions = "EXTREME CONDITIONS\nhs5_tp10\nEND EXTREME CONDITIONS\n";
// The functional load case file the data need.
const std::string kFunctional = "FUNCTIONAL LOAD CASE\nflc\n";

// Each test writes its data file, reads it through read() or read_body(), and then looks at the
// global data areas and at the listing.
class ReadTcpInput : public CapacityTestFolder {
 protected:
  // The step's read of the data file, then the step that takes it: the rest of the step's
  // read (the model, the functional load cases and the conditions) has tests of its own.
  int read(const std::string& name, int flag = 1) {
    // The messages of the read go to the listing unit, where the tests look for them.
    DirectDataReads reads(kListing);
    TcpExtremeRead data;
    read_tcp_extreme_data_file(DataFile{name, flag}, reads, data);
    // Checked before the failure is returned, so the tests of bad data also prove that the file is
    // closed.
    EXPECT_FALSE(recio::unit_is_open(kInputUnit));
    // After a failed read the take is skipped, so nothing is moved from data to the global areas.
    if (reads.failed()) return reader::READ_FAILED;
    // A starting value that is neither 0 nor -1, so a status that the take never sets fails the
    // comparisons of the tests.
    int status = -9;
    TAKE_TCP_EXTREME_DATA(&data, kListing, status);
    return status;
  }
  int read_body(const std::string& body) {
    write_file("tcp.dat", body + kFunctional + "END\n");
    return read("tcp.dat");
  }
};

// The echo as the layouts of the reader describe it, rendered by gfortran.
CaseList expected_echo() {
  CaseList c;
  // The frame of a section: two empty lines, the title, its underline and one empty line. The two
  // leading empty lines are also what ends the section before it.
  const auto title = [&](const std::string& t) {
    c.empty(2);
    c.layout("(5X,A)").t(t);
    // The underline has a length of its own per title and is not derived from the text: the first
    // title has 48 characters over 47 dashes, the second 35 over 36. The other titles match their
    // underlines, and the final 12 serves both "Limit states" and "Fluid data :". A new title
    // needs its own entry here unless its underline is 12 long.
    c.layout("(5X,A)").t(std::string(t == "Functional and environmental load effect fatcors" ? 47
                                      : t == "Material(resistance) safety factors"              ? 36
                                      : t == "Extreme analysis parameters"                      ? 27
                                      : t == "Extreme analysis cases"                           ? 22
                                      : t == "Extreme load conditions"                          ? 23
                                                                                                : 12,
                                      '-'));
    c.empty(1);
  };
  // One label with one single-precision number. The edit descriptor g is pasted into the layout,
  // so "G12.6" gives "(5X,A,G12.6)"; the safety factors use G10.4 and the parameters G12.6.
  const auto line_g = [&](const std::string& label, const std::string& g, float v) {
    c.layout("(5X,A," + g + ")").t(label).r(v);
  };
  c.empty(2);
  c.layout("(5X,A)").t(std::string(58, '-'));
  c.layout("(5X,A)").t("---------  T C P   E X T R E M E   A N A L Y S I S  ------");
  c.layout("(5X,A)").t(std::string(58, '-'));
  c.empty(2);
  title("Functional and environmental load effect fatcors");
  // The three load combinations, formed in single precision like the values of the data area: the
  // functional factor is divided into 1 in the second (1/1.1 = 0.9091) and the environmental one
  // in the third (1/1.3 = 0.7692).
  const float gf[3] = {1.1f, 1.0f / 1.1f, 1.1f}, ge[3] = {1.3f, 1.3f, 1.0f / 1.3f};
  for (int j = 0; j < 3; ++j)
    c.layout("(5X,A,I1,A,G10.4,A,G10.4)").t("Case : ").i(j + 1).t("  Functional sf : ").r(gf[j])
        .t("  Environmental sf : ").r(ge[j]);
  title("Material(resistance) safety factors");
  c.layout("(5X,A,A)").t("Safety class.............................: ").t("NORMAL");
  line_g("Material Sf, brittle failure.............: ", "G10.4", 1.5f);
  line_g("Material Sf, ductile failure.............: ", "G10.4", 1.3f);
  title("Limit states");
  // Three names for the switches "1 1 1 0" of the test's data file; the fourth limit state is off
  // and so has no line.
  for (const char* n : {"Fibre tensile failure", "Fibre compressive failure", "Matrix failure"})
    c.layout("(5X,A)").t(n);
  title("Extreme analysis parameters");
  c.layout("(5X,A,A)").t("Extreme value estimation.................: ").t("Statistical");
  line_g("Extreme duration ........................: ", "G12.6", 10800.0f);
  line_g("Extreme value percentile.................: ", "G12.6", 0.57f);
  line_g("Time window , lower value................: ", "G12.6", 100.0f);
  line_g("Time window, upper value.................: ", "G12.6", 10900.0f);
  line_g("Zero utilisation criterion...............: ", "G12.6", 0.02f);
  line_g("Tension scaling factor ..................: ", "G12.6", 1000.0f);
  line_g("Curvature scaling factor ................: ", "G12.6", 1.0f);
  c.layout("(5X,A,A)").t("Axis-symmetrical response................: ").t("Response tabulation");
  // The levels and the two tension bounds are listed because the file asks for a tabulation. With
  // the direct method the line of the levels is left out, as the test of the defaults checks.
  c.layout("(5X,A,I4)").t("No of interpolation levels...............: ").i(12);
  // The tension bounds are given as double values through d, where the other real numbers of the
  // echo go through r as single ones.
  c.layout("(5X,A,G12.6)").t("Effective tension, lower value...........: ").d(-2.0e5);
  c.layout("(5X,A,G12.6)").t("Effective tension, upper value...........: ").d(1.5e6);
  title("Extreme analysis cases");
  // The identifiers in the order of the data block, which is also the order in which the echo
  // lists them.
  const char* ids[2][4] = {{"near_float", "ky_a", "kz_a", "te_a"}, {"far", "ky_b", "ZERO", "te_b"}};
  for (int i = 0; i < 2; ++i) {
    c.empty(1);
    c.layout("(5X,A,I4)").t("Extreme load case number.....: ").i(i + 1);
    c.layout("(5X,A,A)").t("Functional load identifier ..: ").t(ids[i][0]);
    c.layout("(5X,A,A)").t("Y-curvature identifier ......: ").t(ids[i][1]);
    c.layout("(5X,A,A)").t("Z-curvature identifier.......: ").t(ids[i][2]);
    c.layout("(5X,A,A)").t("Tension identifier...........: ").t(ids[i][3]);
  }
  title("Extreme load conditions");
  c.layout("(5X,A,2X,A)").t("Condition ").t("Generic file name");
  c.layout("(5X,A)").t("number    ");
  c.empty(1);
  // The file name lines up under its heading: 6 + 4 + 7 = 17 characters stand before it here, and
  // 5 + 10 + 2 = 17 before "Generic file name" two layouts above.
  c.layout("(6X,I4,7X,A)").i(1).t("hs5_tp10");
  title("Fluid data :");
  const char* fluid[6] = {"External fluid density....................: ",
                          "External fluid pressure ..................: ",
                          "Vertical reference for external pressure..: ",
                          "Internal fluid density....................: ",
                          "Internal fluid pressure ..................: ",
                          "Vertical reference for internal pressure..: "};
  // The six values in the order of the FLUID DATA line: density, pressure and vertical reference,
  // first external and then internal.
  const float values[6] = {1025.0f, 0.0f, 0.0f, 800.0f, 1.0e7f, -12.5f};
  for (int k = 0; k < 6; ++k) line_g(fluid[k], "G12.6", values[k]);
  return c;
}

TEST_F(ReadTcpInput, ACompleteFileFillsTheDataAreasAndItsEchoMatchesGfortran) {
  // The groups stand in a different order from the sections of the echo, so the match also shows
  // that the echo follows its own order and not that of the file. The "**" line at the top is
  // passed over as a comment.
  write_file("tcp.dat",
             "** composite pipe extreme analysis\n"
             "LIMIT STATES\n1 1 1 0\n"
             "SAFETY CLASS\nnormal\n"
             "AXIS SYMMETRICAL RESPONSE TABULATION\n-2.0E5 1.5E6 12\n"
             "FUNCTIONAL LOAD CASE\nruns/flc_main\n"
             "FLUID DATA\n1025.0  0.0  0.0  800.0  1.0E7  -12.5\n"
             "EXTENDED RESULT PRINT\n5\n"
             "ANALYSIS TIME WINDOW\n100.0 10900.0\n"
             "TENSION CONVERSION FACTOR\n1000.0\n"
             "ZERO UTILISATION CRITERION\n0.02\n"
             "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0  0.57\n" +
                 kCases + kConditions + "END\n");
  ASSERT_EQ(read("tcp.dat"), 0) << listing();
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  EXPECT_EQ(p.SAFETY_CLASS, SAFETY_CLASS_NORMAL);
  // The switches and the fluid data are indexed from 1 with parentheses, while the identifier
  // lists below are vectors indexed from 0: FUNCTIONAL_IDS[1] is the second case.
  EXPECT_EQ(p.LIMIT_STATE_SWITCHES(3), 1);
  EXPECT_EQ(p.LIMIT_STATE_SWITCHES(4), 0);
  EXPECT_EQ(p.AXISYM_RESPONSE_METHOD, AXISYM_RESPONSE_TABULATION);
  EXPECT_EQ(p.TABULATION_TENSION_LOW, -2.0e5);
  EXPECT_EQ(p.INTERPOLATION_LEVELS, 12);
  EXPECT_EQ(p.FUNCTIONAL_LOAD_FILE, "runs/flc_main");
  EXPECT_EQ(p.FLUID_DATA_FLAG, 1);
  EXPECT_EQ(p.FLUID_DATA(fluid::INTERNAL_PRESSURE), 1.0e7f);
  EXPECT_EQ(p.PRINT_LEVEL, 5);
  EXPECT_EQ(p.ESTIMATION_METHOD, STATISTICAL_ESTIMATION);
  EXPECT_EQ(p.CURRENT_TCP, 1);
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  ASSERT_EQ(d.NCASE, 2);
  EXPECT_EQ(d.FUNCTIONAL_IDS[1], "far");
  EXPECT_EQ(d.ZCURV_IDS[1], "ZERO");
  EXPECT_EQ(d.TENSION_IDS[0], "te_a");

  // The skip comes after the checks of the data areas, so these still run on a machine without
  // gfortran; just the comparison of the echo is left out.
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  std::string error;
  const std::vector<std::string> expected = layout_cases::gfortran_lines(expected_echo().cases(), error);
  ASSERT_TRUE(error.empty()) << error;
  // An empty string means that no line differs.
  EXPECT_EQ(layout_cases::first_difference(listing_lines(), expected), "");
}

TEST_F(ReadTcpInput, DefaultsHoldWhereTheFileSaysNothing) {
  ASSERT_EQ(read_body(kCases + kConditions), 0) << listing();
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  EXPECT_EQ(p.SAFETY_CLASS, SAFETY_CLASS_HIGH);
  EXPECT_EQ(p.ESTIMATION_METHOD, DETERMINISTIC_ESTIMATION);
  // This is 1.0e12 rounded to single precision, just as the criterion below is 0.01 rounded to it.
  // The comparisons are exact, so a default kept in another precision would fail them.
  EXPECT_EQ(p.TIME_WINDOW_END, 999999995904.0f);
  EXPECT_EQ(p.ZERO_UTILISATION_CRITERION, 0.009999999776482582f);
  // Widened to double to pin the single-precision quotient: 1.0f / 1.1f gives 0.90909087..., where
  // a division in double would give 0.90909090...
  EXPECT_EQ(static_cast<double>(p.FUNCTIONAL_LOAD_FACTORS(2)), 0.9090908765792847);
  EXPECT_EQ(static_cast<double>(p.ENVIRONMENTAL_LOAD_FACTORS(3)), 0.7692307829856873);
  EXPECT_EQ(p.AXISYM_RESPONSE_METHOD, AXISYM_RESPONSE_DIRECT);
  EXPECT_EQ(p.FLUID_DATA_FLAG, 0);
  EXPECT_TRUE(listing_has("     Safety class.............................: HIGH\n"
                          "     Material Sf, brittle failure.............:  1.750    \n"
                          "     Material Sf, ductile failure.............:  1.500    \n"));
  // By default the first limit state is the one switched on. The two empty lines after its name
  // belong to the next title, so the match proves that no second name follows.
  EXPECT_TRUE(listing_has("     Limit states\n     ------------\n\n     Fibre tensile failure\n\n\n"));
  EXPECT_TRUE(listing_has("     Axis-symmetrical response................: Calulation for all time steps\n\n"));
  // The fluid section is listed even without a FLUID DATA group, with zeros; FLUID_DATA_FLAG tells
  // the two situations apart.
  EXPECT_TRUE(listing_has("     External fluid density....................:  0.00000    \n"));
  EXPECT_FALSE(listing_has("No of interpolation levels"));
}

TEST_F(ReadTcpInput, KeywordEdgeCases) {
  struct Case {
    const char* what;
    std::string body;
    // Run straight after the read of its own body, since the next read fills the same data areas
    // again.
    std::function<void()> check;
  };
  // References to the global areas, not copies: the checks below capture them and so see what the
  // latest read left.
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  const std::vector<Case> cases = {
      {"two limit-state switches", "LIMIT STATES\n1 1\n",
       [&] {
         EXPECT_EQ(p.LIMIT_STATE_SWITCHES(2), 1);
         // The line gives two of the four switches, and the ones left out are taken as 0.
         EXPECT_EQ(p.LIMIT_STATE_SWITCHES(3), 0);
       }},
      {"a blank print level line", "EXTENDED RESULT PRINT\n\n", [&] { EXPECT_EQ(p.PRINT_LEVEL, 0); }},
      {"safety class in mixed case", "SAFETY CLASS\n  Low\n", [&] { EXPECT_EQ(p.SAFETY_CLASS, 1); }},
      {"interpolation", "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n20\n",
       [&] {
         EXPECT_EQ(p.AXISYM_RESPONSE_METHOD, AXISYM_RESPONSE_INTERPOLATION);
         EXPECT_EQ(p.INTERPOLATION_LEVELS, 20);
       }},
      {"a fluid line", "FLUID DATA\n1025.0 2.0e5 0 800.0 1.0e6 -10\n",
       [&] {
         EXPECT_EQ(p.FLUID_DATA_FLAG, 1);
         EXPECT_EQ(p.FLUID_DATA(2), 2.0e5f);
         EXPECT_EQ(p.FLUID_DATA(6), -10.0f);
       }},
      // Values left out take their defaults, never the values of an earlier line.
      {"limit states given twice", "LIMIT STATES\n0 1 1 1\nLIMIT STATES\n\n",
       [&] {
         // The blank second line gives 1 0 0 0, the defaults, and nothing remains of the earlier 0
         // 1 1 1.
         EXPECT_EQ(p.LIMIT_STATE_SWITCHES(1), 1);
         EXPECT_EQ(p.LIMIT_STATE_SWITCHES(4), 0);
       }},
      {"a print level given twice", "EXTENDED RESULT PRINT\n2\nEXTENDED RESULT PRINT\n\n",
       [&] { EXPECT_EQ(p.PRINT_LEVEL, 0); }},
      {"shared keywords given twice",
       "ANALYSIS TIME WINDOW\n10 20\nANALYSIS TIME WINDOW\n5\nTENSION CONVERSION FACTOR\n1000\n"
       "TENSION CONVERSION FACTOR\n\nZERO UTILISATION CRITERION\n0.5\nZERO UTILISATION "
       "CRITERION\n\n",
       [&] {
         EXPECT_EQ(p.TIME_WINDOW_START, 5.0f);
         // The second window line gives just its start, 5. Its end goes back to the default 1.0e12
         // and does not stay at the 20 of the first line.
         EXPECT_EQ(p.TIME_WINDOW_END, 1.0e12f);
         EXPECT_EQ(p.TENSION_FACTOR, 1.0f);
         EXPECT_EQ(p.ZERO_UTILISATION_CRITERION, 0.01f);
       }},
      {"the other spelling of the functional file", "FUNCTIONAL LOADCASE\nflc\n",
       [&] { EXPECT_EQ(p.FUNCTIONAL_LOAD_FILE, "flc"); }},
      {"a case keyword after the block", "CASE\nf3\nky3\nkz3\nte3\n",
       [&] {
         // Two cases from the block and one from CASE. An ASSERT in a lambda leaves the lambda
         // alone, which is enough to keep the indexing below within the lists; the loop then goes
         // on with the next body.
         ASSERT_EQ(d.NCASE, 3);
         EXPECT_EQ(d.FUNCTIONAL_IDS[2], "f3");
         EXPECT_EQ(d.TENSION_IDS[2], "te3");
       }},
      // Three lines a case read four at a time: the end line becomes an identifier.
      {"a block of three-line cases",
       "EXTREME LOAD CASES\nky\nkz\nte\nky\nkz\nte\nEND EXTREME LOAD CASES\n"
       "end extreme load cases\nEND EXTREME LOAD CASES\n",
       [&] {
         // Cases 1 and 2 come from kCases. Of the eight lines that follow the second block's
         // keyword, ky kz te ky make case 3 and kz te with the next two lines make case 4. The end
         // line is recognised just where a new case would start, so the third one closes the
         // block. The identifiers keep their letter case.
         ASSERT_EQ(d.NCASE, 4);
         EXPECT_EQ(d.FUNCTIONAL_IDS[2], "ky");
         EXPECT_EQ(d.YCURV_IDS[3], "te");
         EXPECT_EQ(d.ZCURV_IDS[3], "END EXTREME LOAD CASES");
         EXPECT_EQ(d.TENSION_IDS[3], "end extreme load cases");
       }},
  };
  for (const Case& c : cases) {
    new_listing();
    // An ASSERT, because after a failed read the check would look at the values of the previous
    // body.
    ASSERT_EQ(read_body(kCases + kConditions + c.body), 0) << c.what << "\n" << listing();
    c.check();
  }
}

// The delamination limit state, which the checks do not evaluate, is a value not used: warned
// of at the line of the switches that stand at "END" (not of switches that a later group
// replaced), and kept, so that the results keep its rows.
TEST_F(ReadTcpInput, TheDelaminationSwitchIsWarnedOfAsNotUsed) {
  const std::string warning =
      "\n     ** Warning in READ_TCP_EXTREME_ANALYSIS_INPUT **\n     Value not used\n"
      "     File name.....: tcp.dat\n     Line number...:    17\n"
      "     The delamination limit state switch 1 is not used: no out-of-plane ply stress is "
      "computed, so the delamination limit state is not evaluated and its utilisations are "
      "reported as 0\n";
  new_listing();
  ASSERT_EQ(read_body(kCases + kConditions + "LIMIT STATES\n1 0 0 0\nLIMIT STATES\n0 1 1 1\n"), 0) << listing();
  EXPECT_TRUE(listing_has(warning)) << listing();
  EXPECT_EQ(TCP_EXTREME_PARAMETERS.LIMIT_STATE_SWITCHES(DELAMINATION), 1);
  new_listing();
  ASSERT_EQ(read_body(kCases + kConditions + "LIMIT STATES\n0 1 1 1\nLIMIT STATES\n1 0 0 0\n"), 0) << listing();
  EXPECT_FALSE(listing_has("Value not used")) << listing();
}

// Data in the main input file: main-input keywords pass without a word, the first "END" ends
// the data; the composite-pipe reader starts the cases and conditions afresh.
TEST_F(ReadTcpInput, DataInTheMainInputFileAreReadFromItsTop) {
  // A count left over from something read earlier; were it not reset, the two cases of the file
  // would be added to it.
  EXTREME_INPUT_DATA.NCASE = 7;
  // The CASE group behind "END" is a complete one of four lines, so reading past the end would
  // show as a third case.
  write_file("main.inp", "CROSS SECTION DATA\npipe.csd\nTCP EXTREME ANALYSIS\n\n" + kCases +
                             kConditions + kFunctional + "END\nCASE\nnot\nread\nat\nall\n");
  // Flag 0 marks the main input file, where keywords of other analyses are expected. In a file of
  // its own, flag 1, an unknown keyword fails the read.
  ASSERT_EQ(read("main.inp", 0), 0) << listing();
  EXPECT_EQ(EXTREME_INPUT_DATA.NCASE, 2);
  EXPECT_FALSE(listing_has("Warning"));
}

// The levels of either axi-symmetric response method size its table: beyond the memory the
// run can hold (here 1 GB), a read error of the line naming them.
TEST_F(ReadTcpInput, InterpolationLevelsBeyondTheMemoryAreAReadError) {
  // The memory limit must outlive both rounds of the loop, so it is set up outside it.
  const FakeMachineMemory machine(1000000000);
  for (const char* method : {"AXIS SYMMETRICAL RESPONSE TABULATION\n0.0 1.0E6 ",
                             "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n"}) {
    SCOPED_TRACE(method);
    new_listing();
    // The same input with 1000 levels is accepted, so the failure below is due to the number
    // alone.
    EXPECT_EQ(read_body(kCases + kConditions + method + "1000\n"), 0) << listing();
    new_listing();
    EXPECT_EQ(read_body(kCases + kConditions + method + "200000000\n"), -1);
    EXPECT_TRUE(listing_has("     Read error in line    15 on input file\n"
                            "     200000000 interpolation levels need "))
        << listing();
  }
}

TEST_F(ReadTcpInput, BadDataFailTheReadWithTheirMessage) {
  struct Case {
    const char* what;
    std::string body;
    // A part of the listing to be found. The entries that begin with the heading also pin the
    // lines between it and the message.
    std::string expected;
  };
  const std::string heading = "     ** Error in READ_TCP_EXTREME_ANALYSIS_INPUT **\n";
  const std::vector<Case> cases = {
      {"no load case", kConditions,
       heading + "     File name.....: tcp.dat\n     Read error in line     6 on input file\n"
                 "     No/incufficient extreme load case data:\n"
                 "     the data end with no group EXTREME LOAD CASES\n"},
      {"no condition", kCases,
       heading + "     File name.....: tcp.dat\n     Read error in line    13 on input file\n"
                 "     No/incufficient extreme load condition data:\n"
                 "     the data end with no group EXTREME CONDITIONS\n"},
      {"an unknown safety class", kCases + kConditions + "SAFETY CLASS\nmedium\n",
       heading + "     File name.....: tcp.dat\n     Read error in line    15 on input file\n"
                 "     The safety class must be LOW, NORMAL or HIGH\n"},
      {"a keyword where the print level is due", kCases + kConditions + "EXTENDED RESULT PRINT\nSAFETY CLASS\nLOW\n",
       "     Read error in line    15 on input file\n"},
      {"a tabulation of one tension",
       kCases + kConditions + "AXIS SYMMETRICAL RESPONSE TABULATION\n5.0e5 5.0e5 10\n",
       "     The tabulation needs two different effective tensions\n"},
      {"a percentile of 1", kCases + kConditions + "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0 1.0\n",
       "     The extreme value percentile must be above 0 and below 1; the line gives 1\n"},
      // Values that are no finite numbers of their precision never reach the analysis.
      {"a fluid density beyond single precision", kCases + kConditions + "FLUID DATA\n1025.0 1.0E40\n",
       heading + "     File name.....: tcp.dat\n     Read error in line    15 on input file\n"},
      {"a tabulation bound that is no number",
       kCases + kConditions + "AXIS SYMMETRICAL RESPONSE TABULATION\n0.0 NaN 10\n",
       "     Read error in line    15 on input file\n"},
      // A value left out without a default names itself.
      {"a short fluid line", kCases + kConditions + "FLUID DATA\n1025.0 2.0e5\n",
       "     Read error in line    15 on input file\n     The line gives 2 values; 6 are needed: "
       "the vertical reference for the external pressure is missing\n"},
      {"a tabulation without its levels",
       kCases + kConditions + "AXIS SYMMETRICAL RESPONSE TABULATION\n0.0 1.0e6\n",
       "     The line gives 2 values; 3 are needed: the number of levels is missing\n"},
      {"a blank interpolation line", kCases + kConditions + "AXIS SYMMETRICAL RESPONSE INTERPOLATION\n\n",
       "     The line is blank; it must give the number of interpolation levels\n"},
      // Switches other than 0 and 1, or none at 1, would check nothing.
      {"a limit-state switch of 2", kCases + kConditions + "LIMIT STATES\n1 0 2 0\n",
       "     Read error in line    15 on input file\n"
       "     The limit state switch 3 must be 0 or 1; the line gives 2\n"},
      {"no limit state checked", kCases + kConditions + "LIMIT STATES\n0\n",
       "     The switches check no limit state: at least one must be 1\n"},
      {"a negative internal fluid density", kCases + kConditions + "FLUID DATA\n0 0 0 -1 0 0\n",
       "     The internal fluid density must be 0 or more; the line gives -1\n"},
  };
  for (const Case& c : cases) {
    // A fresh listing per body, so that a message of an earlier one cannot satisfy the search.
    new_listing();
    EXPECT_EQ(read_body(c.body), -1) << c.what;
    EXPECT_TRUE(listing_has(c.expected)) << c.what << "\n" << listing();
  }

  // Keywords of the plain extreme analysis are unknown here: warned of in a file of its own,
  // and so is their value line.
  new_listing();
  EXPECT_EQ(read_body(kCases + kConditions + "OUTPUT OF EXTREME LOAD CASES\n5\n"), -1);
  EXPECT_TRUE(listing_has("\n     ** Warning in READ_TCP_EXTREME_ANALYSIS_INPUT **\n"
                          "     Unknown data group identifier : OUTPUT OF EXTREME LOAD CASES"));
  EXPECT_TRUE(listing().ends_with("\n" + heading + "     File name.....: tcp.dat\n"
                                  "     Lines with an unknown data group identifier: 14, 15\n"))
      << listing();

  new_listing();
  EXPECT_EQ(read("nowhere.dat"), -1);
  // The folder searched is part of the message, so the expected text takes the current folder when
  // the test runs.
  EXPECT_TRUE(listing().ends_with(heading + "     File name.....: nowhere.dat\n"
                                  "     Open error of input extreme analysis input file\n"
                                  "     System reason.: No such file or directory\n"
                                  "     Folder searched: " + std::filesystem::current_path().string() +
                                  " (the run's folder)\n"))
      << listing();

  // The checks need the functional load cases: data without their file are refused at "END".
  new_listing();
  write_file("tcp.dat", kCases + kConditions + "END\n");
  EXPECT_EQ(read("tcp.dat"), -1);
  EXPECT_TRUE(listing().ends_with(heading + "     File name.....: tcp.dat\n"
                                  "     Read error in line    14 on input file\n"
                                  "     No functional load file specified: the data need a FUNCTIONAL "
                                  "LOAD CASE group\n"))
      << listing();
}

}  // namespace
