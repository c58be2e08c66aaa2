// The keyword loop: each data group reaches its service with the values of its lines.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/result_interface_run_block.hpp"
#include "../../support/fake_system_services.hpp"
#include "../main_run_fixture.hpp"
#include "data/bending/modal_damping_input.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/title_banner.hpp"
#include "main/keyword_loop.hpp"

namespace {

using Numbers = std::vector<double>;
using Texts = std::vector<std::string>;

// The factor from degrees to radians as the expected values need it: 3.1415927410125732 / 180, pi
// rounded to single precision and then divided in double. The double-precision factor,
// 0.017453292519943295, differs from it in the eighth significant digit. The tests compare the
// services' numbers exactly, so putting the more precise value here would make the tests of angles
// fail.
constexpr double kDeg = 0.017453293005625408;

class KeywordLoopTest : public MainRunTest {
 protected:
  // Runs a main input without a cross-section model; the groups in between.
  int run_groups(const std::string& groups) {
    // END is appended as it stands, so the groups must finish with a line break, or END would join
    // their last line. A group that stops short of a data line meets END there, which several of
    // the read-error cases use. The run's exit status is returned.
    return run("CROSS SECTION DATA\nNONE\n" + groups + "END\n");
  }
  // Runs with a model (the fake reader succeeds), so that the analyses needing it run too.
  int run_with_model(const std::string& groups) {
    // The model's name takes the place of NONE in the same second line, so line numbers are the
    // same whichever helper runs the groups.
    return run("CROSS SECTION DATA\ncross.dat\n" + groups + "END\n");
  }
  // Gives the recorded call of a service, with the numbers and texts it received. The reference
  // points at the fakes' own record, so it has to be read before the calls are cleared or another
  // run is made.
  const ServiceCall& call(const std::string& name) {
    const ServiceCall* c = fakes.find(name);
    // Throwing ends the test with the service's name in its failure message. Without it, a service
    // that was not reached would be a null pointer dereferenced by the expectation that follows.
    if (c == nullptr) throw std::runtime_error(name + " was not called");
    return *c;
  }
  // Returns a new string at each call. Tests that search one result and cut from another rely on
  // no run having come between the two calls.
  std::string log() const { return file("quelta.log"); }
};

// The keywords are given in lower and upper case and with both the AXIS- and the AXI- spelling,
// and the two loads are separated by a comma, so the test also covers these ways of writing the
// groups.
TEST_F(KeywordLoopTest, AxisymmetricGroupsReachTheAnalysis) {
  EXPECT_EQ(run_with_model("axis-symmetrical boundary conditions\n2 1\n"
                           "AXI-SYMMETRICAL LOADS\n1.5E6, -2.5E3\nTEST PRINT\n"
                           "PRINT LAYER STIFFNESS\n"),
            0);
  // loads-given, axial force, torsional moment (zeroed: constrained), bc 0 1 0, test print,
  // print layer stiffness
  EXPECT_EQ(call("RIZODO3").numbers, (Numbers{1, 1.5e6, 0, 0, 1, 0, 1, 1}));
}

// Values above the range become 1 and values below it 0: 5 is kept as 1, -3 as 0, and 1 stays. As
// 0 is also the setting's default, the cases that end in 1 are those that show the data line was
// read at all.
TEST_F(KeywordLoopTest, TheLocalBendingModelIsClampedToZeroOrOne) {
  for (const auto& [given, kept] : {std::pair{"5", 1}, {"-3", 0}, {"1", 1}}) {
    SCOPED_TRACE(given);
    // The run settings are globals that outlive a run, so the cases of a loop in one test each
    // start from the defaults again.
    reset_run_state();
    EXPECT_EQ(run_groups(std::string("AXI-SYMMETRICAL LOCAL BENDING_MODEL\n") + given + "\n"), 0);
    EXPECT_EQ(LOCAL_BENDING_MODEL, kept);
  }
}

// TEST PRINT belongs to no analysis: it sets a flag that is handed to the analyses, here as the
// second number of the bending call. The tabulation passes its two data lines on as five numbers
// in the order they are read.
TEST_F(KeywordLoopTest, CrossSectionBendingAndResponseTabulation) {
  EXPECT_EQ(run_with_model("CROSS SECTION BENDING ANALYSIS\n0.25\nTEST PRINT\n"
                           "AXIS-SYMMETRICAL RESPONSE TABULATION\n3 4\n1.E3 2.E3 7\n"),
            0);
  EXPECT_EQ(call("CROSS_SECTION_BENDING").numbers, (Numbers{0.25, 1}));
  EXPECT_EQ(call("ARETAB").numbers, (Numbers{3, 4, 1e3, 2e3, 7}));
}

TEST_F(KeywordLoopTest, TheBendingValueDefaultsToSinglePrecisionOneThousandth) {
  // The blank data line gives the value its default. The group after NO BENDING ANALYSIS asks for
  // the analysis again, so the service is called in the end, and its own blank line gives the
  // default a second time.
  EXPECT_EQ(run_with_model("BENDING ANALYSIS\n\nNO BENDING ANALYSIS\nBENDING ANALYSIS\n\n"), 0);
  // The default is 0.001 held in single precision, which widens to about 0.0010000000475. A
  // comparison with the double 0.001 would fail.
  EXPECT_EQ(call("CROSS_SECTION_BENDING").numbers, (Numbers{double(0.001f), 0}));
}

// A group whose one data line has defaults takes them for the values its line leaves out (a
// short or blank line), never the values of an earlier appearance of the group.
TEST_F(KeywordLoopTest, AValueLeftOutOfALineWithDefaultsTakesItsDefault) {
  // One main input, the service whose call shows the result, and what that service must receive.
  // The groups also serve as the trace text, which tells a failing case from the others.
  struct Case {
    const char* groups;
    const char* service;
    Numbers numbers;  // the service's numbers
  };
  // In the repeated groups the first appearance sets values that differ from the defaults, so that
  // a leftover would show. The loads 1.5E6 2.E3 followed by a second group with 7. must give 7 and
  // 0, not 7 and 2000; a blank second line gives 0 and 0 while loads-given stays 1. In the third
  // case the value left out stands between commas instead of at the end of a short line. For
  // boundary conditions, 1 1 followed by 1 gives 1 0 0.
  const Case cases[] = {
      // loads-given, axial force, torsional moment, boundary conditions, test print, stiffness
      {"AXI-SYMMETRICAL LOADS\n1.5E6 2.E3\nAXI-SYMMETRICAL LOADS\n7.\n", "RIZODO3",
       {1, 7, 0, 0, 0, 0, 0, 0}},
      {"AXI-SYMMETRICAL LOADS\n1.5E6 2.E3\nAXI-SYMMETRICAL LOADS\n\n", "RIZODO3",
       {1, 0, 0, 0, 0, 0, 0, 0}},
      {"AXI-SYMMETRICAL LOADS\n1.5E6,,\n", "RIZODO3", {1, 1.5e6, 0, 0, 0, 0, 0, 0}},
      {"BOUNDARY CONDITIONS\n1 1\nBOUNDARY CONDITIONS\n1\n", "RIZODO3", {0, 0, 0, 1, 0, 0, 0, 0}},
      {"BENDING ANALYSIS\n0.5\nBENDING ANALYSIS\n\n", "CROSS_SECTION_BENDING",
       {double(0.001f), 0}},
      {"TORSIONAL MOMENT IN STRESS TABULATION\n5.\nTORSIONAL MOMENT IN STRESS TABULATION\n\n"
       "STRESS TABULATION\n1 5. 5.\n1 .1 .1\n1\n0\n",
       "STRESS_TABULATION", {1, 1, 1, 0, 0, 0, 5, 0.1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.groups);
    reset_run_state();
    // The list of calls is cleared apart from the run settings. A record left by an earlier case
    // could otherwise be found in place of this case's call, as several cases look at the same
    // service.
    fakes.calls.clear();
    EXPECT_EQ(run_with_model(c.groups), 0);
    EXPECT_EQ(call(c.service).numbers, c.numbers);
  }
  // These two settings are checked as globals and not through a service's numbers. The group first
  // gives a value other than its default, -1 against 1 and 1 against 0, and then appears again
  // with a blank line.
  for (const auto& [model, value] : {std::pair{"HELIX CONTACT FORCE MODEL", "-1"},
                                     {"AXI-SYMMETRICAL LOCAL BENDING_MODEL", "1"}}) {
    SCOPED_TRACE(model);
    reset_run_state();
    EXPECT_EQ(run_with_model(std::string(model) + "\n" + value + "\n" + model + "\n\n"), 0);
    // Both settings are checked for both inputs: the repeated one must be back at its default, and
    // the other must not have been touched.
    EXPECT_EQ(CONTACT_FORCE_MODEL, 1);
    EXPECT_EQ(LOCAL_BENDING_MODEL, 0);
  }
}

// A group whose one data line has defaults, its data line left out: the next line is a keyword,
// read as the next group, and the values keep their defaults (never a keyword read as a value).
TEST_F(KeywordLoopTest, AKeywordAfterAGroupOfDefaultValuesIsTheNextGroup) {
  // The same three parts as in the test before, but here the groups lack their data line instead
  // of leaving values out of it.
  struct Case {
    const char* groups;
    const char* service;
    Numbers numbers;  // the service's numbers
  };
  // A float widens to double without loss, so this is the same number as the double(0.001f) of the
  // tests above.
  const float kThousandth = 0.001f;
  // In the second case the keyword that follows is the END that the helper appends. In the others
  // the following group must take effect too: LOADS followed by BOUNDARY CONDITIONS with 0 1 gives
  // loads-given 1, both loads 0 and the conditions 0 1 0. In the reverse order the conditions stay
  // at 0 0 0 and the moment of 2.E3 is kept.
  const Case cases[] = {
      // The bending value, then the test print of the group that follows.
      {"BENDING ANALYSIS\nTEST PRINT\n", "CROSS_SECTION_BENDING", {kThousandth, 1}},
      {"CROSS SECTION BENDING ANALYSIS\n", "CROSS_SECTION_BENDING", {kThousandth, 0}},
      // loads-given, axial force, torsional moment, boundary conditions, test print, stiffness
      {"AXI-SYMMETRICAL LOADS\nBOUNDARY CONDITIONS\n0 1\n", "RIZODO3", {1, 0, 0, 0, 1, 0, 0, 0}},
      {"BOUNDARY CONDITIONS\nAXI-SYMMETRICAL LOADS\n1.5E6 2.E3\n", "RIZODO3",
       {1, 1.5e6, 2e3, 0, 0, 0, 0, 0}},
      {"AXI-SYMMETRICAL LOCAL BENDING_MODEL\nPRINT LAYER STIFFNESS\n", "RIZODO3",
       {0, 0, 0, 0, 0, 0, 0, 1}},
      {"HELIX CONTACT FORCE MODEL\nTEST PRINT\n", "RIZODO3", {0, 0, 0, 0, 0, 0, 1, 0}},
      // levels, usage factors, torsional moment, then the levels
      {"TORSIONAL MOMENT IN STRESS TABULATION\nSTRESS TABULATION\n1 5. 5.\n1 .1 .1\n1\n0\n",
       "STRESS_TABULATION", {1, 1, 1, 0, 0, 0, 5, 0.1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.groups);
    reset_run_state();
    fakes.calls.clear();
    EXPECT_EQ(run_with_model(c.groups), 0);
    EXPECT_EQ(call(c.service).numbers, c.numbers);
    // If the keyword were used up as data, its group would be lost and that group's own data line,
    // such as 0 1, would be left over as an unknown line. The absence of a warning shows that this
    // has not happened.
    EXPECT_EQ(log().find("Warning"), std::string::npos) << log();
    // Checked for all the cases, so also for the two whose model group stands there without a
    // value: the bending model stays 0 and the contact force model 1.
    EXPECT_EQ(LOCAL_BENDING_MODEL, 0);
    EXPECT_EQ(CONTACT_FORCE_MODEL, 1);
  }
}

// The option lines may stand in front of the component numbers, here the method in lower case and
// the bundle calculation with a line of its own for its two factors.
TEST_F(KeywordLoopTest, HelixBendingOptionsMethodsAndAnglesInRadians) {
  EXPECT_EQ(run_with_model("AXI-SYMMETRICAL LOADS\n123. 0\nHELIX BENDING ANALYSIS\n"
                           "curvature method\nBUNDLE STRESS CALCULATION\n0.5 0.6\n"
                           "2 3\n30. 12 45. 4. 5. 6.\n"),
            0);
  // The order is not that of the input. The axial force of 123 comes first, then the last three
  // values of the position line, then its first three with the two angles in radians, then the
  // layer and component, the method, the bundle switch and the two bundle factors.
  EXPECT_EQ(call("HELIX_BENDING").numbers,
            (Numbers{123, 4, 5, 6, 30 * kDeg, 12, 45 * kDeg, 2, 3, 1, 1, 0.5, 0.6}));
}

// What a second group does not mention is treated in two ways. The method line of the first group
// still holds, so the tenth number stays 1, while the bundle switch goes back to 0.
TEST_F(KeywordLoopTest, ARepeatedHelixBendingGroupResetsTheBundleSwitchAndKeepsItsMethod) {
  EXPECT_EQ(run_with_model("HELIX ELEMENT BENDING ANALYSIS\nBUNDLE STRESS CALCULATION\n1 2\n"
                           "CURVATURE METHOD\n2 3\n30. 12 45. 4. 5. 6.\n"
                           "HELIX BENDING ANALYSIS\n5 6\n60. 8 90. 7. 8. 9.\n"),
            0);
  // The values of the second group replace those of the first: 5 6 for 2 3, and 60. 8 90. 7. 8. 9.
  // for the whole position line. The factors 1 and 2 of the first group are still passed, with the
  // switch in front of them at 0. The leading 0 is the axial force, as no loads are given.
  EXPECT_EQ(call("HELIX_BENDING").numbers,
            (Numbers{0, 7, 8, 9, 60 * kDeg, 8, 90 * kDeg, 5, 6, 1, 0, 1, 2}));
}

TEST_F(KeywordLoopTest, TimeSeriesBendingWithAndWithoutItsMethodLine) {
  EXPECT_EQ(run_with_model("HELIX ELEMENT BENDING TIMESERIES ANALYSIS\nCURVATURE METHOD\n1 2\n"
                           "90. 2. 3.\nSeries\\Run 1.ts\n"),
            0);
  // The last number is the method: 1 with the CURVATURE METHOD line, and 2 in the second run,
  // which has no method line.
  EXPECT_EQ(call("HELIX_TS_BENDING").numbers, (Numbers{0, 2, 3, 90 * kDeg, 1, 2, 1}));
  // The file name keeps its letter case, its backslash and the blank inside it, unlike keywords,
  // which are matched in either case.
  EXPECT_EQ(call("HELIX_TS_BENDING").texts, Texts{"Series\\Run 1.ts"});
  // Needed for the second half of the test: it expects the method that applies when no run before
  // it has chosen one, and the call of the second run alone.
  reset_run_state();
  fakes.calls.clear();
  EXPECT_EQ(run_with_model("HELIX BENDING TIMESERIES ANALYSIS\n4 5\n10. 2. 3.\nts.ts\n"), 0);
  EXPECT_EQ(call("HELIX_TS_BENDING").numbers, (Numbers{0, 2, 3, 10 * kDeg, 4, 5, 2}));
}

// The group has no option lines here: its component numbers, its position line and its bitumen
// line follow each other directly.
TEST_F(KeywordLoopTest, BitumenBendingTakesItsThreeLines) {
  EXPECT_EQ(run_with_model("HELIX ELEMENT BITUMEN BENDING ANALYSIS\n1 2\n10. 3 20. 4. 5. 6.\n"
                           "7. 8 9 10. 11.\n"),
            0);
  // The third data line is split in the call: its 7. 8 9 stand before the component numbers 1 2
  // and its 10. 11. after them. From the second line the last three values come first, then 10. 3
  // 20. with the angles, but not the 3 between them, in radians.
  EXPECT_EQ(call("HELIX_BITUMEN_BENDING").numbers,
            (Numbers{0, 4, 5, 6, 10 * kDeg, 3, 20 * kDeg, 7, 8, 9, 1, 2, 10, 11}));
}

// The four values of a load case stay together in the call, case after case, and the fourth of
// them is the angle: 90. and 180. are converted, the other three values pass unchanged.
TEST_F(KeywordLoopTest, CylinderLoadCasesInColumnsWithTheirAnglesInRadians) {
  EXPECT_EQ(run_with_model("CYLINDER STRESS COMPONENTS\n2\n1. 2. 3. 90.\n5. 6. 7. 180.\n"), 0);
  EXPECT_EQ(call("CYLINDER_STRESS_COMPONENTS").numbers,
            (Numbers{2, 1, 1, 2, 3, 90 * kDeg, 5, 6, 7, 180 * kDeg}));
}

// The torsional moment group stands behind the tabulation it applies to and still reaches it, as
// the service is called after the main input has been read.
TEST_F(KeywordLoopTest, StressTabulationLevelsAreEquallySpaced) {
  EXPECT_EQ(run_with_model("STRESS TABULATION\n200 0. 1.E6\n3 0. 0.2\n2\n10\n"
                           "0.5 1 2 3 4 5 6 7 8 9\n"
                           "TORSIONAL MOMENT IN STRESS TABULATION\n55.\n"),
            0);
  const Numbers& n = call("STRESS_TABULATION").numbers;
  // Six leading numbers, then 200 tension levels, 3 curvature levels and 10 usage factors, 219 in
  // all. The check is an ASSERT because the indices and iterators below would run past the end of
  // a shorter list.
  ASSERT_EQ(n.size(), 6u + 200 + 3 + 10);
  // The tension level, curvature level, helix position and usage factor counts come first, and the
  // torsional moment of 55 is the sixth number.
  EXPECT_EQ(Numbers(n.begin(), n.begin() + 6), (Numbers{200, 3, 2, 10, 0, 55}));
  EXPECT_EQ(n[6], 0.0);
  // The last of 200 levels lies 199 steps from the first, and the sum may differ from 1.E6 by
  // rounding, so this comparison allows a few units in the last place.
  EXPECT_DOUBLE_EQ(n[6 + 199], 1e6);
  // 200 levels have 199 gaps, so the step is 1.E6 / 199 and not 1.E6 / 200. After one step from 0
  // there is nothing to round off, and the comparison is exact.
  EXPECT_EQ(n[7], 1e6 / 199);
  EXPECT_EQ(Numbers(n.begin() + 206, n.begin() + 209), (Numbers{0, 0.1, 0.2}));
  EXPECT_EQ(Numbers(n.begin() + 209, n.end()), (Numbers{0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// With one level there are no gaps to divide the range by, so the spacing formula does not apply:
// 500. 900. gives the level 500 and 0.05 0.07 gives 0.05, the end values being left unused.
TEST_F(KeywordLoopTest, ATabulationOfOneLevelTakesTheStartValueAsThatLevel) {
  EXPECT_EQ(run_with_model("STRESS TABULATION\n3 1. 3.\n3 1. 3.\n1\n0\n"
                           "STRESS TABULATION\n1 500. 900.\n1 0.05 0.07\n1\n0\n"),
            0);
  // The first tabulation has three levels of each kind. Just one of each in the call shows that
  // the second group replaced the lists and did not leave old levels behind the new one.
  EXPECT_EQ(call("STRESS_TABULATION").numbers, (Numbers{1, 1, 1, 0, 0, 0, 500, 0.05}));
}

// This runs without a cross-section model, which the analysis does not need to be called.
TEST_F(KeywordLoopTest, ModalDampingFillsItsInputAndPassesTheEigenmodeFile) {
  // The two tensions and the two values of the line below them are lists whose length is given by
  // the count of 2. In the call that count stands in front of both lists, the mode count of 3
  // stands in front of the modes 1 2 5, and PRINT MODES supplies the last two numbers.
  EXPECT_EQ(run_groups("MODAL DAMPING\nModes\\eigen.dat\n3\n0.5 0.25\n2\n1. 2.\n3. 4.\n"
                       "7 8.5 9.5\nMODAL DAMPING PLOT\n3\n1 2 5\nPRINT MODES\n"),
            0);
  EXPECT_EQ(call("MODAL_DAMPING").texts, Texts{"Modes\\eigen.dat"});
  // The analysis takes the groups' values as its argument, in the order of the groups.
  EXPECT_EQ(call("MODAL_DAMPING").numbers,
            (Numbers{3, 0.5, 0.25, 2, 1, 2, 3, 4, 7, 8.5, 9.5, 3, 1, 2, 5, 1, 1}));
}

TEST_F(KeywordLoopTest, FatigueExtremeAndHistogramFileNamesKeepTheirLetterCase) {
  // The folder is locked before the analyses that write there, so it must exist.
  std::filesystem::create_directories("C:/Work");
  EXPECT_EQ(run_with_model("FOLDER\nC:\\Work\nFATIGUE ANALYSIS\nFat.dat\nSN Lib.dat\nCond.dat\n"
                           "HISTOGRAM TIME SERIES CONVERTER\nHisto.dat\nEXTREME ANALYSIS\nExt.dat\n"
                           "COMPOSITE PIPE EXTREME ANALYSIS\nTcp.dat\nRESULT DATABASE\n"),
            0);
  // The fatigue group takes three names from three lines: the data, the SN library and the
  // conditions. The readers receive them as written, without the folder.
  EXPECT_EQ(call("READ_FATIGUE_INPUT").texts, Texts{"Fat.dat"});
  EXPECT_EQ(call("READ_SN_LIBRARY").texts, Texts{"SN Lib.dat"});
  EXPECT_EQ(call("READ_FATIGUE_CONDITIONS").texts, Texts{"Cond.dat"});
  EXPECT_EQ(call("READ_HISTOGRAM").texts, Texts{"Histo.dat"});
  EXPECT_EQ(call("TAKE_EXTREME_DATA").texts, Texts{"Ext.dat"});
  EXPECT_EQ(call("TAKE_TCP_EXTREME_DATA").texts, Texts{"Tcp.dat"});
  for (const char* reader : {"READ_FATIGUE_INPUT", "READ_SN_LIBRARY", "READ_FATIGUE_CONDITIONS",
                             "READ_HISTOGRAM", "TAKE_EXTREME_DATA",
                             "TAKE_TCP_EXTREME_DATA"})
    EXPECT_EQ(call(reader).numbers, Numbers{1}) << reader;
  // The last group of the input is checked to show that the groups before it took just their own
  // lines.
  EXPECT_EQ(RESULT_DATABASE_SWITCH, 1);
  // The readers put the folder in front of their names themselves.
  EXPECT_EQ(recio::trim_right(FOLDER_PATH), "C:\\Work");
  std::string name = recio::fixed("Fat.dat", 200);
  // Changes the name in place. Both the name and the expected result are fields of 200 characters,
  // so the blanks at the end count in the comparison.
  ADD_FOLDER_PATH(name);
  EXPECT_EQ(name, recio::fixed("C:\\Work\\Fat.dat", 200));
}

// The thermal loads are asked for together with a model, and both readers are expected to get the
// file name given for them and the number 1.
TEST_F(KeywordLoopTest, ThermalLoadsAreReadWithTheCrossSectionOnly) {
  EXPECT_EQ(run_with_model("THERMAL LOADS\nTherm.dat\n"), 0);
  EXPECT_EQ(call("READ_THERMAL_LOADS").numbers, Numbers{1});
  EXPECT_EQ(call("READ_THERMAL_LOADS").texts, Texts{"Therm.dat"});
  EXPECT_EQ(call("READ_CROSS_SECTION").texts, Texts{"cross.dat"});
  EXPECT_EQ(call("READ_CROSS_SECTION").numbers, Numbers{1});
}

TEST_F(KeywordLoopTest, ValuesBeyondColumn200AreRead) {
  // The first load takes columns 1 and 2 and the blanks columns 3 to 212, so the second load
  // begins in column 213.
  const std::string pad(210, ' ');
  EXPECT_EQ(run_with_model("AXI-SYMMETRICAL LOADS\n1." + pad + "2.\n"), 0);
  // The third number is the torsional moment. A line cut at column 200 would leave it out, and it
  // would then take its default of 0 without an error.
  EXPECT_EQ(call("RIZODO3").numbers[2], 2.0);
}

TEST_F(KeywordLoopTest, LongFileNamesAreKeptWhole) {
  // With its extension the name has 234 characters, more than the 200 of the padded name fields
  // used elsewhere in these tests.
  const std::string name = std::string(230, 'n') + ".dat";
  EXPECT_EQ(run_groups("HISTOGRAM TIME SERIES CONVERTER\n" + name + "\n"), 0);
  EXPECT_EQ(call("READ_HISTOGRAM").texts, Texts{name});
}

// Lines that name no data group.
TEST_F(KeywordLoopTest, UnknownLinesAreCountedAsWarningsWhileWarningsAreOn) {
  // The first line is a keyword in lower case. The second has two blanks between its words and so
  // is none: the words alone do not make the keyword. The blank line is also unknown, and the line
  // after DEACTIVATE WARNINGS would be if warnings were still on.
  EXPECT_EQ(run_groups("result database\nRESULT  DATABASE\n\nDEACTIVATE WARNINGS\nnonsense\n"), 0);
  EXPECT_EQ(RESULT_DATABASE_SWITCH, 1);
  const std::string head = "     Specified identifier: ";
  // The echo is filled up with blanks to 200 characters: 16 for the text and 184 behind it. The
  // blank line is echoed as 200 blanks.
  EXPECT_NE(log().find(head + "RESULT  DATABASE" + std::string(184, ' ') + "\n"),
            std::string::npos);
  EXPECT_NE(log().find(head + std::string(200, ' ') + "\n"), std::string::npos);
  // Echoed lines are in upper case, so the search is for NONSENSE although the input has it in
  // lower case.
  EXPECT_EQ(log().find("NONSENSE"), std::string::npos);
  // A warning changes the status line of the read but not the exit status, which is 0 above.
  EXPECT_EQ(status_lines(), Texts{"WARNING :   Read main input file"});
}

// Blank lines are kept as runs, but each is warned of at its line, those after "DEACTIVATE
// WARNINGS" aside; the read is a WARNING.
TEST_F(KeywordLoopTest, EachBlankLineOfARunIsWarnedOfWhileWarningsAreOn) {
  // Lines 3, 4, 6 and 8 to 10 blank (the main input's first two lines name no model).
  EXPECT_EQ(run_groups("\n\nRESULT DATABASE\n\nDEACTIVATE WARNINGS\n\n\n\n"), 0);
  std::vector<int> warned;
  // One copy of the log is searched throughout, so that the positions found stay valid for the
  // text they are used on.
  const std::string text = log();
  const std::string place = "     Line number...: ";
  for (size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + 1)) {
    // The line number takes five columns after the label, and the 15 characters behind it are the
    // remark that marks a blank line.
    EXPECT_EQ(text.substr(at + place.size() + 5, 15), " (a blank line)") << text;
    // The number is right-aligned in its five columns; stoi skips the blanks in front of it.
    warned.push_back(std::stoi(text.substr(at + place.size(), 5)));
  }
  EXPECT_EQ(warned, (std::vector<int>{3, 4, 6}));
  EXPECT_EQ(status_lines(), Texts{"WARNING :   Read main input file"});
}

// The keyword is the whole line, however far behind column 200 its words stand, and the
// warning shows the line that was compared.
TEST_F(KeywordLoopTest, ALineIsAKeywordOnlyAsAWholeAndTheWarningShowsItWhole) {
  // The expected echo also decides the kind of case: an empty one means that the line ended the
  // loop and that there is no warning to look for.
  struct Case {
    const char* what;
    std::string line;
    std::string echo;  // "": the line is "END" and ends the loop
  };
  // One more than 200, so that whatever is put behind these blanks stands beyond column 200: after
  // a three-letter word, the x comes in column 205.
  const std::string blanks(201, ' ');
  // Blanks behind END make no difference, however many there are, while the x in column 205 makes
  // the line an unknown one. Its echo is then 205 characters long and not cut or filled up,
  // whereas the short line ends is filled up to 200.
  for (const Case& c : {Case{"END with trailing blanks", "END" + blanks + blanks, ""},
                        Case{"end in lower case", "end" + blanks, ""},
                        Case{"a word behind column 200", "end" + blanks + "x", "END" + blanks + "X"},
                        Case{"a short unknown line", "ends", "ENDS" + std::string(196, ' ')}}) {
    SCOPED_TRACE(c.what);
    reset_run_state();
    EXPECT_EQ(run_groups(c.line + "\nRESULT DATABASE\n"), 0);
    const bool ended = c.echo.empty();
    // The group behind the line under test shows whether the loop went on: after an END it is not
    // read and the switch stays 0.
    EXPECT_EQ(RESULT_DATABASE_SWITCH, ended ? 0 : 1);
    const size_t echo = log().find("     Specified identifier: ");
    if (ended) {
      EXPECT_EQ(echo, std::string::npos);
    } else {
      ASSERT_NE(echo, std::string::npos);
      // The label has 27 characters. The piece compared takes in the echo and one more character,
      // the line break, so text or blanks beyond the expected echo would fail the test.
      EXPECT_EQ(log().substr(echo, 27 + c.echo.size() + 1),
                "     Specified identifier: " + c.echo + "\n");
    }
  }
}

// A count of 0 reads no list line. A list left after it names no group: its warning says why,
// naming the count and its line; other lines there, and values elsewhere, get no such word.
TEST_F(KeywordLoopTest, AListLeftAfterACountOf0IsWarnedOfWithTheCount) {
  const std::string tabulation = "STRESS TABULATION\n2 0 1\n2 0 .1\n9\n0\n";
  struct Case {
    const char* what;
    std::string groups;  // from line 3 on
    int line;            // of the line warned of
    std::string note;    // after its place; empty: none
  };
  const Case cases[] = {
      {"usage factors", tabulation + "0.67 1.0\n", 8,
       "Line 7 gives 0 usage factors: STRESS TABULATION (line 3) reads no list of them, so this line is not "
       "read as data"},
      {"modes, beyond a comment, separated by commas",
       "MODAL DAMPING PLOT\n0\n** the modes\n1, 3\n", 6,
       "Line 4 gives 0 modes: MODAL DAMPING PLOT (line 3) reads no list of them, so this line is not read as "
       "data"},
      {"a misspelt keyword after the count", tabulation + "TEST PRINTS\n", 8, ""},
      {"values and a word", tabulation + "0.67 one\n", 8, ""},
      {"a list after a group that read its list", "MODAL DAMPING PLOT\n1\n2\n3 4\n", 6, ""},
      {"a second list line", tabulation + "0.67\n1.0\n", 9, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_run_state();
    EXPECT_EQ(run_with_model(c.groups), 0);
    // The line number is written in five columns, so a number of one digit has four blanks in
    // front and one of two digits has three.
    const std::string place = "     File name.....: main.inp\n     Line number...: " +
                              std::string(c.line < 10 ? "    " : "   ") + std::to_string(c.line) + "\n";
    const size_t at = log().find(place);
    ASSERT_NE(at, std::string::npos) << log();
    const std::string after = log().substr(at + place.size());
    // The explanation is the line right below the place. Where none is expected, that line must be
    // empty, so an unwanted explanation fails the test too.
    EXPECT_EQ(after.substr(0, after.find('\n')), c.note.empty() ? "" : "     " + c.note) << log();
    // With a model the analyses add status lines of their own; the read of the main input is the
    // first.
    EXPECT_EQ(status_lines()[0], "WARNING :   Read main input file");
  }
}

// The log names, under the build and the main input, each data file that the main input
// names for the run to read, as its reader opens it and with what it is; a data check names
// the model's alone, and a run whose main input cannot be read none.
TEST_F(KeywordLoopTest, TheLogNamesTheDataFilesUnderTheMainInput) {
  // The folder that the FOLDER case names must exist for the run.
  std::filesystem::create_directories("data");
  // One group for each kind of data file. The order here differs from the order in the log: the
  // time series file is named late in the input but listed third, and the SN curve file comes
  // before the fatigue data although the group gives it second.
  const std::string every_file =
      "THERMAL LOADS\nheat.dat\nHISTOGRAM TIME SERIES CONVERTER\nhisto.dat\nFATIGUE ANALYSIS\nfat.dat\n"
      "sn.lib\nconditions.inp\nEXTREME ANALYSIS\nextreme.dat\nTCP EXTREME ANALYSIS\ntcp.dat\n"
      "HELIX BENDING TIMESERIES ANALYSIS\n4 5\n10. 2. 3.\nseries.ts\n"
      "MODAL DAMPING\nmodes.dat\n3\n0.5 0.25\n2\n1. 2.\n3. 4.\n7 8.5 9.5\n";
  const auto line = [](const std::string& name, const std::string& kind) {
    return "  Data file            : " + name + " (the " + kind + " file)\n";
  };
  struct Case {
    const char* what;
    std::string groups;
    std::string lines;  // after the line of the main input
  };
  // In the FOLDER case the third line of the fatigue group is blank, so no fatigue conditions file
  // is listed. With DATA CHECK the files of the other analyses are left out though their groups
  // are present. The last case repeats all groups and adds a line that cannot be read, which
  // leaves the list empty.
  const Case cases[] = {
      {"every data file", every_file,
       line("cross.dat", "cross-section data") + line("heat.dat", "thermal loads") +
           line("series.ts", "time series") + line("histo.dat", "histogram") + line("sn.lib", "SN curve") +
           line("fat.dat", "fatigue data") + line("conditions.inp", "fatigue conditions") +
           line("extreme.dat", "extreme analysis data") + line("tcp.dat", "TCP extreme analysis data") +
           line("modes.dat", "eigenmode")},
      {"FOLDER in front of those looked for there", "FOLDER\ndata\nFATIGUE ANALYSIS\nfat.dat\nsn.lib\n\n",
       line("data/cross.dat", "cross-section data") + line("data/sn.lib", "SN curve") +
           line("data/fat.dat", "fatigue data")},
      {"a data check", "DATA CHECK\n" + every_file,
       line("cross.dat", "cross-section data") + line("heat.dat", "thermal loads")},
      {"a main input that cannot be read", every_file + "BOUNDARY CONDITIONS\n1 x\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_run_state();
    // The exit status is not checked here, as the last case is a run that ends with a read error.
    run_with_model(c.groups);
    const std::string main_input = "  Main input file      : main.inp\n";
    const size_t at = log().find(main_input);
    ASSERT_NE(at, std::string::npos) << log();
    // The expected lines must follow the main input's line directly and be closed by an empty
    // line. A data file too many would stand where the empty line is expected, also in the case
    // that expects none.
    EXPECT_EQ(log().substr(at + main_input.size(), c.lines.size() + 1), c.lines + "\n") << log();
  }
}

// With the data in the main input, the lines that no main input group takes are left to the
// data's reader, which warns of those it does not take either (main_input_lines_test.cpp):
// the keyword loop warns of none of them.
TEST_F(KeywordLoopTest, ABlankExtremeFileLineLeavesTheOtherLinesToTheExtremeReader) {
  // Both extreme analyses are tried, each with a blank line where the file name would stand.
  // Neither of the two lines behind it is a main input keyword.
  for (const auto& [keyword, take] : {std::pair{"EXTREME ANALYSIS", "TAKE_EXTREME_DATA"},
                                       {"TCP EXTREME ANALYSIS", "TAKE_TCP_EXTREME_DATA"}}) {
    SCOPED_TRACE(keyword);
    reset_run_state();
    fakes.calls.clear();
    EXPECT_EQ(run_with_model(std::string(keyword) + "\n\nSOME EXTREME DATA\n1 2 3\n"), 0);
    EXPECT_EQ(log().find("Warning in program QUELTA"), std::string::npos);
    // Reading ends as NORMAL, since lines that were warned of by the keyword loop would make this
    // status a WARNING.
    EXPECT_EQ(status_lines()[0], "NORMAL  :   Read main input file");
    // The service is told by 0 that the data stand in the main input; with a file name it gets 1,
    // as in the test of the file names.
    EXPECT_EQ(call(take).numbers, Numbers{0});
  }
}

// Lines that cannot be read or used end the run through the read-error exit.
struct ReadErrorCase {
  const char* name;
  const char* groups;
  int line;
  int room;  // 0: no line about the room of an array
  const char* detail = nullptr;  // the line that explains the error, when there is one
};

// Joins the parameter interface to the keyword loop's fixture, so that the cases use the same run
// helpers and log.
class ReadErrorTest : public KeywordLoopTest,
                      public ::testing::WithParamInterface<ReadErrorCase> {};

// The one body for both sets of cases below. It checks the exit status, the place of the error,
// its explanation where the case has one, and that the log and the result interface both end as
// those of a run without analyses.
TEST_P(ReadErrorTest, TheRunEndsWithTheLineNumberAndExitStatusOne) {
  const ReadErrorCase& c = GetParam();
  // Run without a model: the error comes from reading the input, so no case needs the analyses.
  EXPECT_EQ(run_groups(c.groups), 1);
  char line[80];
  std::snprintf(line, sizeof line, "     Read error in line %5d on input file\n", c.line);
  EXPECT_NE(log().find("\n     ** Error in program QUELTA **\n     File name.....: main.inp"),
            std::string::npos);
  EXPECT_NE(log().find(line), std::string::npos) << log();
  char room[80];
  std::snprintf(room, sizeof room, "     The count exceeds the room for %5d values\n", c.room);
  EXPECT_EQ(log().find(room) != std::string::npos, c.room > 0);
  if (c.detail != nullptr) {
    // Searched as one piece with the line before it, so the explanation must follow its own line
    // number directly and not just appear somewhere in the log.
    EXPECT_NE(log().find(std::string(line) + "     " + c.detail + "\n"), std::string::npos) << log();
  }
  // The run ended before its analyses: its log and result interface say so.
  EXPECT_TRUE(log().ends_with(kEndedBeforeAnalysesLog +
                              "\n\n     Quelta execution status :\n     ------------------------\n\n"
                              "     ERROR   :   Read main input file\n"));
  // No reader and no analysis has been called, even when valid groups stand in front of the line
  // in error: the input is read to its end before the work begins.
  EXPECT_TRUE(fakes.calls.empty());
  // The whole file is compared. Its heading holds the date and time of the run, which the test
  // can't know beforehand, so they are taken from the log of the same run.
  EXPECT_EQ(file("Quelta_result_interface.txt"),
            result_interface_run_block("main.inp", PROGRAM_BUILD_ID(), log_run_date_and_time(log())) +
                ended_before_analyses_block() +
                " QUELTA EXECUTION STATUS\n           1\nERROR   :   Read main input file\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadErrorTest,
    ::testing::Values(
        ReadErrorCase{"BadValue", "BOUNDARY CONDITIONS\n1 x\n", 4, 0},
        ReadErrorCase{"EndTakenAsADataLine", "HELIX BENDING ANALYSIS\n1 2\n", 5, 0,
                      "The line is the keyword END, where HELIX BENDING ANALYSIS (line 3) expects "
                      "the bending cycle"},
        // Counts outside their ranges: above the room of their tables, or asking for nothing.
        ReadErrorCase{"TooManyCylinderCases", "CYLINDER STRESS COMPONENTS\n21\n", 4, 0,
                      "The number of load cases must be from 1 to 20; the line gives 21"},
        ReadErrorCase{"NoCylinderCase", "CYLINDER STRESS COMPONENTS\n0\n", 4, 0,
                      "The number of load cases must be from 1 to 20; the line gives 0"},
        ReadErrorCase{"TooManyModalDampingValues",
                      "MODAL DAMPING\ne.dat\n1\n2 1\n105\n1\n2\n3 4 5\n", 7, 0,
                      "The number of tensions must be from 1 to 104; the line gives 105"},
        ReadErrorCase{"NegativeModalDampingCount",
                      "MODAL DAMPING\ne.dat\n1\n2 1\n-2\n1 2\n3 4\n5 6 7\n", 7, 0,
                      "The number of tensions must be from 1 to 104; the line gives -2"},
        ReadErrorCase{"TooManyPlotEntries", "MODAL DAMPING PLOT\n57\n1 2\n", 4, 0,
                      "The number of modes must be from 0 to 56; the line gives 57"},
        ReadErrorCase{"NegativeLevelCount", "STRESS TABULATION\n-2 0 1\n", 4, 0,
                      "The number of tension levels must be from 1 to 200; the line gives -2"},
        ReadErrorCase{"TooManyCurvatureLevels", "STRESS TABULATION\n2 0 1\n201 0 1\n", 5, 0,
                      "The number of curvature levels must be from 1 to 200; the line gives 201"},
        ReadErrorCase{"NegativeUsageFactorCount", "STRESS TABULATION\n2 0 1\n2 0 1\n9\n-1\n", 7, 0,
                      "The number of usage factors must be from 0 to 10; the line gives -1"},
        ReadErrorCase{"TooManyUsageFactors",
                      "STRESS TABULATION\n2 0 1\n2 0 1\n9\n12\n1 2 3 4 5 6 7 8 9 10 11 12\n", 7, 0,
                      "The number of usage factors must be from 0 to 10; the line gives 12"},
        ReadErrorCase{"GlobalResponseWithoutEquals",
                      "FATIGUE ANALYSIS\nf\ns\nglobal response file resp\n", 6, 0},
        ReadErrorCase{"TooManyHelixPositions", "HELIX BENDING ANALYSIS\n1 2\n360. 101 0. 1. 0. 0.\n", 5, 0,
                      "The number of helix positions must be from 2 to 100; the line gives 101"},
        ReadErrorCase{"TooManyBitumenPositions",
                      "HELIX ELEMENT BITUMEN BENDING ANALYSIS\n1 2\n360. 101 0. 1. 0. 0.\n1. 8 2 1. 0.\n", 5, 0,
                      "The number of helix positions must be from 2 to 100; the line gives 101"},
        // The positions spread over a range, the periods and the tabulation points count.
        ReadErrorCase{"OneHelixPosition", "HELIX BENDING ANALYSIS\n1 2\n360. 1 0. 1. 0. 0.\n", 5, 0,
                      "The number of helix positions must be from 2 to 100; the line gives 1"},
        ReadErrorCase{"OneBitumenPosition",
                      "HELIX ELEMENT BITUMEN BENDING ANALYSIS\n1 2\n360. 1 0. 1. 0. 0.\n1. 8 2 1. 0.\n", 5, 0,
                      "The number of helix positions must be from 2 to 100; the line gives 1"},
        ReadErrorCase{"NoBitumenPeriod",
                      "HELIX ELEMENT BITUMEN BENDING ANALYSIS\n1 2\n360. 5 0. 1. 0. 0.\n1. 8 0 1. 0.\n", 6, 0,
                      "The number of periods must be 1 or more; the line gives 0"},
        ReadErrorCase{"OneTabulationPoint", "AXIS-SYMMETRICAL RESPONSE TABULATION\n1 2\n0. 1. 1\n", 5, 0,
                      "The number of tabulation points must be 2 or more; the line gives 1"},
        ReadErrorCase{"BitumenPeriodZero",
                      "HELIX BENDING BITUMEN ANALYSIS\n1 2\n360. 5 0. 1. 0. 0.\n0. 8 2 1. 0.\n", 6, 0},
        ReadErrorCase{"BitumenNegativePeriod",
                      "HELIX BENDING BITUMEN ANALYSIS\n1 2\n360. 5 0. 1. 0. 0.\n-1. 8 2 1. 0.\n", 6, 0},
        ReadErrorCase{"BitumenNoStepsPerPeriod",
                      "HELIX BENDING BITUMEN ANALYSIS\n1 2\n360. 5 0. 1. 0. 0.\n1. 0 2 1. 0.\n", 6, 0},
        ReadErrorCase{"BitumenLineWithoutItsPeriod",
                      "HELIX BENDING BITUMEN ANALYSIS\n1 2\n360. 5 0. 1. 0. 0.\n\n", 6, 0,
                      "The line is blank; it must give the bitumen period"},
        // A value left out of a line whose values have no default names itself.
        ReadErrorCase{"HelixBendingWithoutX3",
                      "HELIX ELEMENT BENDING ANALYSIS\nFORCE METHOD\n2 1\n360. 9 0. .05 .005\n", 6,
                      0, "The line gives 5 values; 6 are needed: the x3 of the reported point is "
                         "missing"},
        ReadErrorCase{"TimeSeriesBendingWithoutX3",
                      "HELIX BENDING TIMESERIES ANALYSIS\n2 1\n45. .005\nts.ts\n", 5, 0,
                      "The line gives 2 values; 3 are needed: the x3 of the reported point is "
                      "missing"},
        ReadErrorCase{"BitumenWithoutViscosity",
                      "HELIX BENDING BITUMEN ANALYSIS\n1 2\n360. 5 0. 1. 0. 0.\n10. 50 2 3.6E7\n",
                      6, 0, "The line gives 4 values; 5 are needed: the bitumen viscosity is missing"},
        ReadErrorCase{"ModalDampingWithoutEISlip", "MODAL DAMPING\ne.dat\n101\n5.0E6\n", 6, 0,
                      "The line gives 1 value; 2 are needed: the bending stiffness in slip (EI "
                      "slip) is missing"},
        ReadErrorCase{"ModalDampingTensionLeftOut", "MODAL DAMPING\ne.dat\n1\n2 1\n2\n1.\n", 8,
                      0, "The line gives 1 value; 2 are needed: the tension 2 is missing"},
        ReadErrorCase{"PlotModeLeftOut", "MODAL DAMPING PLOT\n2\n1\n", 5, 0,
                      "The line gives 1 value; 2 are needed: the mode number 2 is missing"},
        ReadErrorCase{"UsageFactorLeftOut", "STRESS TABULATION\n2 0 1\n2 0 1\n9\n2\n0.67\n", 8,
                      0, "The line gives 1 value; 2 are needed: the usage factor 2 is missing"},
        ReadErrorCase{"LevelLineWithoutItsLast", "STRESS TABULATION\n2 0\n", 4, 0,
                      "The line gives 2 values; 3 are needed: the last level is missing"},
        ReadErrorCase{"CylinderCaseWithoutItsAngle", "CYLINDER STRESS COMPONENTS\n1\n1. 2. 3.\n",
                      5, 0,
                      "The line gives 3 values; 4 are needed: the angle of the load case is "
                      "missing"},
        ReadErrorCase{"CylinderCaseWithANullValue", "CYLINDER STRESS COMPONENTS\n1\n1.,,3. 0.\n",
                      5, 0, "The cell at column 4 is empty: the torsional moment is missing"},
        ReadErrorCase{"BundleFactorLeftOut",
                      "HELIX BENDING ANALYSIS\nBUNDLE STRESS CALCULATION\n0.5\n", 5, 0,
                      "The line gives 1 value; 2 are needed: the bundle stress factor B2 is "
                      "missing"},
        ReadErrorCase{"ResponseTabulationWithoutPoints",
                      "AXI-SYMMETRICAL RESPONSE TABULATION\n1 2\n0. 1.E6\n", 5, 0,
                      "The line gives 2 values; 3 are needed: the number of points is missing"},
        ReadErrorCase{"HelixComponentLeftOut", "HELIX BENDING ANALYSIS\n2\n", 4, 0,
                      "The line gives 1 value; 2 are needed: the helix component number is "
                      "missing"},
        // A value that is not a finite number, in whichever group, names itself.
        ReadErrorCase{"NaNLoad", "AXI-SYMMETRICAL LOADS\nNaN 0.\n", 4, 0,
                      "The value NaN is not a finite number"},
        ReadErrorCase{"NaNHelixPositionAngle", "HELIX BENDING ANALYSIS\n1 2\nNaN 4 60. 1. 2. 3.\n",
                      5, 0, "The value NaN is not a finite number"},
        ReadErrorCase{"InfiniteCurvatureAmplitude",
                      "HELIX ELEMENT BENDING ANALYSIS\n1 2\n30. 4 60. Inf 2. 3.\n", 5, 0,
                      "The value Inf is not a finite number"},
        ReadErrorCase{"NaNTimeSeriesAngle",
                      "HELIX BENDING TIMESERIES ANALYSIS\n1 2\nnan 2. 3.\nseries.ts\n", 5, 0,
                      "The value nan is not a finite number"},
        ReadErrorCase{"NaNBitumenPeriod",
                      "HELIX BENDING BITUMEN ANALYSIS\n1 2\n360. 5 0. 1. 0. 0.\nNaN 8 2 1. 0.\n", 6,
                      0, "The value NaN is not a finite number"},
        ReadErrorCase{"NaNCylinderAngle", "CYLINDER STRESS COMPONENTS\n1\n1. 2. 3. NaN\n", 5, 0,
                      "The value NaN is not a finite number"},
        ReadErrorCase{"CompositePipeStressBeyondRange",
                      "COMPOSITE PIPE STRESS COMPONENTS\n2\n1. 2. 3. 90.\n1. -1e400 3. 90.\n", 6, 0,
                      "The value -1e400 is beyond the range of the number it is read into"},
        ReadErrorCase{"InfiniteTabulationLevel", "STRESS TABULATION\n2 0 +Inf\n", 4, 0,
                      "The value +Inf is not a finite number"},
        ReadErrorCase{"NaNModalDampingStiffness", "MODAL DAMPING\ne.dat\n1\nNaN 0.2\n", 6, 0,
                      "The value NaN is not a finite number"},
        ReadErrorCase{"ModalDampingTensionBeyondARealsRange",
                      "MODAL DAMPING\ne.dat\n1\n2 1\n2\n1. 1e39\n", 8, 0,
                      "The value 1e39 is beyond the range of the number it is read into"},
        // No machine holds the friction stresses of this tabulation.
        ReadErrorCase{"HelixPositionsNoMachineHolds",
                      "STRESS TABULATION\n200 0 1\n2 0 1\n2147483647\n0\n", 6, 0,
                      "2147483647 helix positions at 200 tension levels need 3.5 TB of memory"}),
    [](const auto& info) { return std::string(info.param.name); });

// A keyword of the main input where a group's data line stands is never read as a value: in
// every group with a data line it is a read error of its line naming the group (with its
// line), the keyword and what the group expected there. The main input's groups begin in line
// 3.
INSTANTIATE_TEST_SUITE_P(
    KeywordsWhereADataLineStands, ReadErrorTest,
    ::testing::Values(
        ReadErrorCase{"CrossSectionData", "CROSS SECTION DATA\n", 4, 0,
                      "The line is the keyword END, where CROSS SECTION DATA (line 3) expects the "
                      "name of the cross-section data file, NONE or a blank line"},
        ReadErrorCase{"ThermalLoads", "THERMAL LOADS\nNO AXI-SYMMETRICAL ANALYSIS\n", 4, 0,
                      "The line is the keyword NO AXI-SYMMETRICAL ANALYSIS, where THERMAL LOADS (line "
                      "3) expects the name of the thermal loads file"},
        ReadErrorCase{"Folder", "FOLDER\nDATA CHECK\n", 4, 0,
                      "The line is the keyword DATA CHECK, where FOLDER (line 3) expects the name of "
                      "a folder"},
        ReadErrorCase{"ResponseTabulation", "AXIS-SYMMETRICAL RESPONSE TABULATION\n1 2\n", 5, 0,
                      "The line is the keyword END, where AXIS-SYMMETRICAL RESPONSE TABULATION "
                      "(line 3) expects the first and last tension and the number of points"},
        ReadErrorCase{"CylinderLoadCaseCount", "CYLINDER STRESS COMPONENTS\nSTRESS TABULATION\n", 4,
                      0,
                      "The line is the keyword STRESS TABULATION, where CYLINDER STRESS COMPONENTS "
                      "(line 3) expects the number of load cases"},
        ReadErrorCase{"CompositePipeLoadCase",
                      "COMPOSITE PIPE STRESS COMPONENTS\n2\n1. 2. 3. 4.\nPRINT MODES\n", 6, 0,
                      "The line is the keyword PRINT MODES, where COMPOSITE PIPE STRESS COMPONENTS "
                      "(line 3) expects load case 2 of 2"},
        ReadErrorCase{"HelixBendingOptions", "HELIX ELEMENT BENDING ANALYSIS\n", 4, 0,
                      "The line is the keyword END, where HELIX ELEMENT BENDING ANALYSIS (line 3) "
                      "expects its options or the layer and helix component numbers"},
        ReadErrorCase{"BundleStressFactors",
                      "HELIX BENDING ANALYSIS\nBUNDLE STRESS CALCULATION\nRESULT DATABASE\n", 5, 0,
                      "The line is the keyword RESULT DATABASE, where HELIX BENDING ANALYSIS (line 3) "
                      "expects the bundle stress factors B1 and B2"},
        ReadErrorCase{"TimeSeriesBendingComponent",
                      "HELIX BENDING TIMESERIES ANALYSIS\nCURVATURE METHOD\n", 5, 0,
                      "The line is the keyword END, where HELIX BENDING TIMESERIES ANALYSIS (line 3) "
                      "expects the layer and helix component numbers"},
        ReadErrorCase{"TimeSeriesFile", "HELIX BENDING TIMESERIES ANALYSIS\n1 2\n0. 1. 2.\n", 6, 0,
                      "The line is the keyword END, where HELIX BENDING TIMESERIES ANALYSIS (line 3) "
                      "expects the name of the time series file"},
        ReadErrorCase{"BitumenPeriod", "HELIX BENDING BITUMEN ANALYSIS\n1 2\n360. 5 0. 1. 0. 0.\n",
                      6, 0,
                      "The line is the keyword END, where HELIX BENDING BITUMEN ANALYSIS (line 3) "
                      "expects the bitumen period, its time steps and periods and the bitumen's "
                      "stiffness and viscosity"},
        ReadErrorCase{"CurvatureLevels", "STRESS TABULATION\n2 0 1\n", 5, 0,
                      "The line is the keyword END, where STRESS TABULATION (line 3) expects the "
                      "curvature levels"},
        ReadErrorCase{"UsageFactors",
                      "STRESS TABULATION\n2 0 1\n2 0 1\n9\n2\nTORSIONAL MOMENT IN STRESS "
                      "TABULATION\n1.\n",
                      8, 0,
                      "The line is the keyword TORSIONAL MOMENT IN STRESS TABULATION, where STRESS "
                      "TABULATION (line 3) expects the 2 usage factors"},
        ReadErrorCase{"EigenmodeFile", "MODAL DAMPING\nMODAL DAMPING PLOT\n0\n", 4, 0,
                      "The line is the keyword MODAL DAMPING PLOT, where MODAL DAMPING (line 3) "
                      "expects the name of the eigenmode file"},
        ReadErrorCase{"ModalDampingTensions", "MODAL DAMPING\ne.dat\n1\n2 1\n2\n", 8, 0,
                      "The line is the keyword END, where MODAL DAMPING (line 3) expects the 2 "
                      "tensions"},
        ReadErrorCase{"ModeNumbers", "MODAL DAMPING PLOT\n2\nPRINT MODES\n", 5, 0,
                      "The line is the keyword PRINT MODES, where MODAL DAMPING PLOT (line 3) "
                      "expects the 2 mode numbers"},
        ReadErrorCase{"SnCurveFile", "FATIGUE ANALYSIS\nf.dat\n", 5, 0,
                      "The line is the keyword END, where FATIGUE ANALYSIS (line 3) expects the name "
                      "of the SN curve file"},
        ReadErrorCase{"HistogramFile", "HISTOGRAM TIME SERIES CONVERTER\n", 4, 0,
                      "The line is the keyword END, where HISTOGRAM TIME SERIES CONVERTER (line 3) "
                      "expects the name of its data file"},
        ReadErrorCase{"ExtremeFile", "EXTREME ANALYSIS\nNO BENDING ANALYSIS\n", 4, 0,
                      "The line is the keyword NO BENDING ANALYSIS, where EXTREME ANALYSIS (line 3) "
                      "expects the name of its data file"},
        ReadErrorCase{"CompositePipeExtremeFile", "TCP EXTREME ANALYSIS\n", 4, 0,
                      "The line is the keyword END, where TCP EXTREME ANALYSIS (line 3) expects the "
                      "name of its data file"}),
    [](const auto& info) { return std::string(info.param.name); });

// A count of 0 reads no list line: the line after it is the next group.
TEST_F(KeywordLoopTest, ACountOfZeroReadsNoListLine) {
  // PRINT MODES stands directly behind the count of 0. If a list line were read there, the keyword
  // would be taken as the modes, and the read would fail or the two flags would stay unset.
  EXPECT_EQ(run_groups("MODAL DAMPING\ne.dat\n3\n0.5 0.25\n1\n1.\n3.\n7 8.5 9.5\n"
                       "MODAL DAMPING PLOT\n0\nPRINT MODES\n"),
            0);
  // ... its numbers: the data, no mode to plot, and the list and plot flags of PRINT MODES.
  EXPECT_EQ(call("MODAL_DAMPING").numbers, (Numbers{3, 0.5, 0.25, 1, 1, 3, 7, 8.5, 9.5, 0, 1, 1}));
  // The second half is a new main input in the same test, so the settings and the calls of the
  // first are removed before it.
  reset_run_state();
  fakes.calls.clear();
  EXPECT_EQ(run_with_model("STRESS TABULATION\n1 5. 5.\n1 .1 .1\n1\n0\n"
                           "TORSIONAL MOMENT IN STRESS TABULATION\n2.\n"),
            0);
  // The sixth number is the 2. of the torsional moment group, so the line behind the 0 usage
  // factors was read as a keyword.
  EXPECT_EQ(call("STRESS_TABULATION").numbers, (Numbers{1, 1, 1, 0, 0, 2, 5, 0.1}));
}

// A count whose work arrays need more memory than the run can hold (here 1 GB) is a read
// error of its line naming the count and both amounts; a count that fits reaches its analysis.
TEST_F(KeywordLoopTest, ACountBeyondTheMemoryIsAReadErrorOfItsLine) {
  // A named object and not a temporary, so that it lasts to the end of the test and covers all the
  // runs of the loop.
  const FakeMachineMemory machine(1000000000);
  // A group with a place for its count, one count that must still fit and a slightly larger one
  // that must not, with the line and the explanation of the second.
  struct Case {
    const char* what;
    std::string groups;  // %1 stands for the count
    const char* fitting;
    const char* beyond;
    int line;
    const char* detail;
  };
  // The two counts lie close on either side of the limit, so a change in the memory reckoned per
  // point or step soon shows here. Amounts are written with one decimal: 16000000 tabulation
  // points need more than the limit and still read 1.0 GB, the same as the limit itself. The
  // bitumen case varies the periods at a fixed 100000 steps, as the two counts together decide the
  // need.
  const Case cases[] = {
      {"response tabulation points", "AXI-SYMMETRICAL RESPONSE TABULATION\n7 1\n0. 1.E6 %1\n",
       "15000000", "16000000", 5, "16000000 tabulation points need 1.0 GB of memory"},
      {"helix positions", "STRESS TABULATION\n200 0. 1.E6\n21 0. 1.\n%1\n0\n", "600000",
       "700000", 6, "700000 helix positions at 200 tension levels need 1.1 GB of memory"},
      {"modal damping grid points",
       "MODAL DAMPING\ne.dat\n%1\n2 1\n1\n1.\n1.\n3 1. 1.\n", "24000000", "26000000", 5,
       "26000000 grid points need 1.0 GB of memory"},
      {"modal damping amplitude steps",
       "MODAL DAMPING\ne.dat\n101\n2 1\n1\n1.\n1.\n%1 1. 1.\n", "49000000", "51000000", 10,
       "51000000 amplitude steps need 1.0 GB of memory"},
      {"bitumen time steps",
       "HELIX BENDING BITUMEN ANALYSIS\n1 2\n360. 5 0. 1. 0. 0.\n1. 100000 %1 1. 0.\n", "80",
       "90", 6, "100000 time steps per period over 90 periods need 1.0 GB of memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts a count in place of the two characters %1 in a copy of the groups, so the case can be
    // used for both runs.
    const auto with = [&](const char* count) {
      std::string groups = c.groups;
      groups.replace(groups.find("%1"), 2, count);
      return groups;
    };
    reset_run_state();
    fakes.calls.clear();
    EXPECT_EQ(run_with_model(with(c.fitting)), 0) << log();
    // The count that fits must get as far as the services, so passing isn't just a matter of the
    // exit status.
    EXPECT_FALSE(fakes.calls.empty());
    reset_run_state();
    fakes.calls.clear();
    EXPECT_EQ(run_with_model(with(c.beyond)), 1);
    char line[80];
    std::snprintf(line, sizeof line, "     Read error in line %5d on input file\n", c.line);
    // Three lines are searched as one piece: the place, the amount needed and the amount the run
    // can hold. They must therefore follow each other without anything between.
    EXPECT_NE(log().find(std::string(line) + "     " + c.detail +
                         "\n     The run can hold 1.0 GB (the machine's memory, or the limit set "
                         "on the process)\n"),
              std::string::npos)
        << log();
    // The model named in the input has not been read, although a model is given here: the error is
    // found while the main input is read and not when the arrays are set up.
    EXPECT_EQ(fakes.find("READ_CROSS_SECTION"), nullptr);
  }
}

// The loop's own groups and those the steps' rows declare are one table: a keyword in both
// would leave one of its groups unread.
TEST(MainInputKeywords, EachKeywordNamesOneGroup) {
  const std::vector<std::string_view> keywords = MAIN_INPUT_KEYWORDS();
  // The set drops repeated keywords, so it is smaller than the list as soon as one keyword appears
  // twice.
  const std::set<std::string_view> distinct(keywords.begin(), keywords.end());
  EXPECT_EQ(distinct.size(), keywords.size());
  // These keywords show that the steps' groups are in the table. Without them, the comparison of
  // sizes would also hold for an empty list.
  for (std::string_view step_keyword : {"FATIGUE ANALYSIS", "EXTREME ANALYSIS", "PRINT MODES"})
    EXPECT_TRUE(distinct.contains(step_keyword)) << step_keyword;
}

// Calls the function directly, without a run and without the fixture, so the test sets and resets
// the settings itself.
TEST(AddFolderPath, OneBackslashBetweenFolderAndName) {
  struct Case {
    const char* folder;
    const char* name;
    const char* joined;
  };
  // A backslash at the end of the folder, at the start of the name, at both or at neither gives a
  // single one between them. Without a folder the name is unchanged. An empty name stays empty and
  // does not turn into the folder's path, so a name that was not given can still be told from one
  // that was.
  for (const Case& c : {Case{"C:\\work", "data.inp", "C:\\work\\data.inp"},
                        Case{"C:\\work\\", "\\data.inp", "C:\\work\\data.inp"},
                        Case{"C:\\work\\", "data.inp", "C:\\work\\data.inp"},
                        Case{"C:\\work", "\\data.inp", "C:\\work\\data.inp"},
                        Case{"", "data.inp", "data.inp"}, Case{"C:\\work", "", ""}}) {
    RESET_RUN_SETTINGS();
    // The folder and the name are both fields of 200 characters filled up with blanks. The blanks
    // behind the folder must not end up between the two parts.
    FOLDER_PATH = recio::fixed(c.folder, 200);
    std::string name = recio::fixed(c.name, 200);
    ADD_FOLDER_PATH(name);
    EXPECT_EQ(name, recio::fixed(c.joined, 200)) << c.folder << " + " << c.name;
  }
  // 150 characters of folder, the backslash and 100 of name make 251, more than the field of 200.
  FOLDER_PATH = recio::fixed(std::string(150, 'f'), 200);
  std::string name = recio::fixed(std::string(100, 'n'), 200);
  ADD_FOLDER_PATH(name);
  // The joined path is kept whole: the name grows beyond its 200 characters instead of losing its
  // end, and no blanks are added behind it.
  EXPECT_EQ(name, std::string(150, 'f') + "\\" + std::string(100, 'n'));
  // The folder is a global and this test has no fixture to clean up after it, so the long path is
  // removed here before other tests run in the same process.
  RESET_RUN_SETTINGS();
}

}  // namespace
