// The fatigue parameter summary in the listing: the whole summary of a helix
// element with most options, and the lines that each choice of element, model
// and option prints or leaves out. The G fields are as gfortran writes them.
#include <string>
#include <vector>

#include "fatigue/input/fatigue_parameter_summary.hpp"
#include "fatigue_input_fixture.hpp"

namespace {

using Lines = std::vector<std::string>;

// One data file switches on most options at once, and its listing is checked in two blocks, head
// and tail. The listing of the SN curve comes between them and is left to other checks. No option
// in the data sets the accumulation time, the cycle counting method, the zero stress criterion or
// the stress, tension and curvature factors, so the head also pins the values the program uses
// when these are not given.
TEST_F(FatigueInputTest, SummaryOfAHelixElementWithItsOptions) {
  // Adjacent literals join into one string, so "HELIX ELEMENT " and "POSITIONS" form a single
  // keyword line. Several numbers come back changed in the listing: the diameter 0.03 gives the
  // surface area pi x 0.03 = 0.09425, and the conversion factor 0.001 turns the curve's Tref of
  // 25.0 into 0.025.
  const std::string data =
      "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-tc\n1.2\n"
      "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\n"
      "THICKNESS REFERENCE CONVERSION FACTOR\n0.001\nHELIX ELEMENT "
      "POSITIONS\n4\n"
      "LOCAL HELIX RESPONSE EXPORT\nriser\nSTRUCTURAL\nFATIGUE STRESS EXPORT\n"
      "CYCLE DISTRIBUTION\n50 400.0\nANALYSIS TIME WINDOW\n100.0 3700.0\n"
      "MEAN STRESS CORRECTION\n3 1100.0\nBAND PASS FILTERING\n5.0 25.0\n"
      "HELIX MODEL\n4 5.0E5\nHELIX FATIGUE STRESS SPECIFICATION\npipe 0.03 "
      "2.1E11\nEND\n";
  // The ASSERT ends the test when the data is rejected, since there would be no complete summary
  // to compare. The message then carries all that was printed.
  ASSERT_EQ(read(data), 0) << printed_text();
  const Lines lines = printed();
  // Blanks count, also at the end of a line: a G field in fixed form leaves four blanks where the
  // exponent would stand, as after 400.0, while 0.09425 lies below 0.1 and takes the exponent form
  // without them. The literal with \xF8 is split because a hex escape runs on through every hex
  // digit, and the "de" that follows would be read as part of it.
  const Lines head = {
      " ",
      "",
      "",
      "     Helix element for fatigue analysis",
      "     ----------------------------------",
      "",
      "     Helix layer number......................:   2",
      "     Helix element identifier................: Armour wire",
      "",
      "",
      "     Fatigue stress output and storage",
      "     ---------------------------------",
      "",
      "     Fatigue stress file storage.............: Yes",
      "     Stress component statistics.............: No",
      "     Helix response file storage.............: Yes",
      "     Helix response file identifier..........: riser",
      "     Helix element surface area .............:   0.9425E-01",
      "     Storage of cycle distribution...........: Yes",
      "     Number of classes.......................:   50",
      "     Upper class limit.......................:    400.0    ",
      "",
      "",
      "     Fatigue analysis parameters",
      "     ---------------------------",
      "",
      "     Fatigue accumulation time...............:  31536000.    ",
      "     Time window , lower value...............:  100.00000    ",
      "     Time window, upper values...............:  3700.0000    ",
      "     Cycle counting method...................: RFC, Amzallag",
      "     Zero stress criterion...................:  0.00000    ",
      "     Stress scaling factor ..................: 0.100000E-05",
      "     Tension scaling factor .................:  1.00000    ",
      "     Curvature scaling factor ...............:  1.00000    ",
      "     Thickness ref scaling factor............: 0.100000E-02",
      "",
      "",
      "     Stress time series filtering",
      "     ----------------------------",
      "",
      "",
      "     Stress filtering........................: Band pass",
      "     Filtering period........................:  5.00000    ",
      "     Filtering period........................:  25.0000    ",
      " ",
      "",
      "",
      "     Stress calculation methodology",
      "     ------------------------------",
      "",
      "     Stress calculation method...............: Helix model",
      "     Friction stress model...................: Stick/slip model",
      "     Contact force model.....................: Constant, user specified "
      "axial force",
      "     Specified axial force...................:  500000.    ",
      "     Removal of equal stresses...............: Not applied",
      "     Mean crossing truncation................: Not applied",
      "     Mean stress correction..................: Corretion specified",
      "     Mean stress correction method...........: S\xF8"
      "derberg method",
      "     SMYS for mean stress correction.........:  1100.    ",
  };
  // has_block gives only true or false, so the printed text is added to show where the listing
  // differs. With EXPECT the tail is still checked when the head fails.
  EXPECT_TRUE(has_block(lines, head)) << printed_text();
  // After the SN curve's own listing: its Tref and k, then the factors with the
  // reference scaled to the model's units and TCF = (0.03 / 0.025)^0.25.
  const Lines tail = {
      "     Thickness correction reference, Tref ...:  25.0000    ",
      "     Thickness correction exponent, k .......: 0.250000    ",
      "",
      "",
      "     Stress calculation parameters",
      "     -----------------------------",
      "",
      "",
      "     Stress consentration factor, SCF .......:  1.20000    ",
      "     Thickness correction reference, Tref ...: 0.250000E-01",
      "     Thickness correction exponent, k .......: 0.250000    ",
      "     Thickness correction factor, TCF .......:  1.04664    ",
      "     Resulting stress correction factor SF ..:  1.25596    ",
      "",
      "",
      "     Helix fatigue stress specification",
      "     ----------------------------------",
      "",
      "     Bending stress diameter.................: 0.300000E-01",
      "     Modulus of elasticity...................: 0.210000E+12",
      "",
      "",
      "     Helix positions for fatigue damage calculation",
      "     -----------------------------------------------",
      "",
      "     Position      Position",
      "     number          (deg) ",
      " ",
      "       1          0.000    ",
      "       2          90.00    ",
      "       3          180.0    ",
      "       4          270.0    ",
      "",
      "",
      "     Hotspots for fatigue damage calculation",
  };
  // The factors multiply: TCF = 1.2^0.25 = 1.04664 and SF = 1.2 x 1.04664 = 1.25596. The four
  // positions start at 0 and stand 360 / 4 = 90 degrees apart, so the last is at 270. The block
  // stops at the hotspot heading, and what is listed below it is not compared.
  EXPECT_TRUE(has_block(lines, tail)) << printed_text();
}

// One row of the table below: a file to read, what its listing must hold and what it must not.
// Either list may be empty when a row is there only for the other.
struct SummaryCase {
  std::string data;                   // a complete fatigue data file
  Lines shown;                        // consecutive lines of the summary
  // Searched as a part of each line, with upper and lower case distinct. "Helix element" thus
  // rules out the title, the identifier and the surface area line together, but not "Helix
  // response file storage".
  std::vector<const char *> left_out; // texts that no line of the listing holds
};

const char *const kCylinder = "FATIGUE ANALYSIS CYLINDER\n1\nwire-air\n1.0\n";
// The SCF of 1.2 differs from 1, so it can be told apart in the listing. The first test names the
// curve wire-tc and gets a thickness correction; with wire-air the listing says it is not applied,
// and SF stays at 1.2.
const char *const kWire =
    "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n1.2\n";
const char *const kCase =
    "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\n";

// The order is element, load cases, options, END. The options must end with a newline, or END
// would be glued to their last line; an empty string is fine, as the load case block ends with its
// own.
std::string file_of(const char *element, const std::string &more) {
  // One operand has to be a std::string, because two C strings cannot be added with +.
  return element + std::string(kCase) + more + "END\n";
}

TEST_F(FatigueInputTest, SummaryLinesOfEachChoice) {
  // The shown lines must be consecutive, so the same file appears in several rows when the lines
  // of interest stand in different sections, as the wire element without options does. In the
  // table rows the last column is divided by the 0.5 given after the row count: 1.0 is listed as
  // 2.0 and 2.0 as 4.0. Correction method 0 takes a strength of 1100.0 but prints no strength
  // line, method 1 prints it as SMTS and method 3 as SMYS.
  const std::vector<SummaryCase> cases = {
      {file_of(kCylinder, ""),
       {"     Cylinder element for fatigue analysis",
        "     -------------------------------------", "",
        "     Cylinder layer number...................:   1"},
       {"Helix positions", "Tabulated axis-symmetrical response",
        "Helix element"}},
      {file_of(kCylinder, ""),
       {"     Stress calculation method...............: "
        "Cylinder,axis-symmetrical and bending"},
       {}},
      {file_of(kWire, "FULL SLIP TUBE MODEL\n"),
       {"     Stress calculation method...............: Full slip tube model",
        "     Removal of equal stresses...............: Not applied"},
       {"Helix positions", "Friction stress model"}},
      {file_of(kWire, "EQUIVALENT TUBE MODEL\n25.0\n"),
       {"     Stress calculation method...............: Equivalent tube model",
        "     Friction stress range...................:  25.0000    "},
       {}},
      {file_of(kWire, "FULL STICK TUBE MODEL\n"),
       {"     Stress calculation method...............: Full stick tube model"},
       {}},
      {file_of(kWire, "HELIX MODEL\n0\n"),
       {"     Friction stress model...................: Not included"},
       {"Contact force model"}},
      {file_of(kWire, "HELIX MODEL\n3\n"),
       {"     Friction stress model...................: Stick/slip model",
        "     Contact force model.....................: Constant, maximum "
        "axial force"},
       {}},
      {file_of(kWire, ""),
       {"     Contact force model.....................: Updated, instantaneous "
        "axial force",
        "     Removal of equal stresses...............: Not applied",
        "     Mean crossing truncation................: Not applied",
        "     Mean stress correction..................: Correction not "
        "specified"},
       {"Stress time series filtering", "Helix fatigue stress specification"}},
      {file_of(kWire,
               "MEAN STRESS CORRECTION\n0 1100.0\nREMOVE EQUAL STRESSES\n"
               "MEAN CROSSING TRUNCATION\n"),
       {"     Removal of equal stresses...............: Applied",
        "     Mean crossing truncation................: Applied",
        "     Mean stress correction..................: Corretion specified",
        "     Mean stress correction method...........: No corretion"},
       {"for mean stress correction"}},
      {file_of(kWire, "MEAN STRESS CORRECTION\n1 1100.0\n"),
       {"     Mean stress correction method...........: Goodman method",
        "     SMTS for mean stress correction.........:  1100.    "},
       {}},
      {file_of(kWire, "MEAN STRESS CORRECTION\n2 1100.0\n"),
       {"     Mean stress correction method...........: Gerber method"},
       {}},
      {file_of(kWire, "LOW PASS FILTERING\n10.0\n"),
       {"     Stress filtering........................: Low pass",
        "     Filtering period........................:  10.0000    ", " "},
       {}},
      {file_of(kWire, "HIGH PASS FILTERING\n10.0\n"),
       {"     Stress filtering........................: High pass"},
       {}},
      {file_of(kWire, "CYCLE COUNTING METHOD\n10\n"),
       {"     Cycle counting method...................: Narrow band cycle "
        "counting"},
       {}},
      {file_of(kWire, "CYCLE COUNTING METHOD\n1\n"),
       {"     Cycle counting method...................: RFC, Downing & Soice, "
        "method 1"},
       {}},
      {file_of(kWire, "CYCLE COUNTING METHOD\n2\n"),
       {"     Cycle counting method...................: RFC, Downing & Soice, "
        "method 2"},
       {}},
      {file_of(kWire, "CYCLE DISTRIBUTION\n20\n"),
       {"     Upper class limit.......................: Largest cycle"},
       {}},
      {file_of(kWire, "DEBUG FATIGUE STRESS EXPORT\nFATIGUE STRESS COMPONENT "
                      "STATISTICS\n"),
       {"     Fatigue stress file storage.............: Extended storage",
        "     Stress component statistics.............: Yes",
        "     Helix response file storage.............: No",
        "     Storage of cycle distribution...........: No"},
       {}},
      {file_of(kWire, ""),
       {"     Fatigue stress file storage.............: No storage",
        "     Stress component statistics.............: No",
        "     Helix response file storage.............: No",
        "     Storage of cycle distribution...........: No"},
       {}},
      {file_of(kWire, ""),
       {"     Stress consentration factor, SCF .......:  1.20000    ",
        "     Thickness correction....................: Not applied",
        "     Resulting stress correction factor SF ..:  1.20000    "},
       {"Thickness correction factor"}},
      {file_of(kWire, "HELIX FATIGUE STRESS SPECIFICATION\n1.5 0.1 2.1E11\n"),
       {"     Helix fatigue stress specification",
        "     ----------------------------------", "",
        "     Axial stress/tension ratio..............:  1.50000    ",
        "     Bending stress diameter.................: 0.100000    ",
        "     Modulus of elasticity. .................: 0.210000E+12"},
       {}},
      // A table of the file is listed with the helix model and the tube models.
      {file_of(kWire,
               "FULL SLIP TUBE MODEL\nTABULATED AXI-SYMMETRIC RESPONSE\n2 0.5\n"
               "0.0 10.0 100.0 1.0\n1.0E5 20.0 200.0 2.0\n"),
       {"     Tabulated axis-symmetrical response",
        "     -----------------------------------", "",
        "     Effective         Friction  Stress from   Stress from ",
        "     axial force       force     axial stiff.  bending stif", " ",
        "      0.00000       10.0000       100.000       2.00000    ",
        "      100000.       20.0000       200.000       4.00000    "},
       {}},
      {file_of(kCylinder,
               "TABULATED AXI-SYMMETRIC RESPONSE\n2 0.5\n0.0 10.0 100.0 1.0\n"
               "1.0E5 20.0 200.0 2.0\n"),
       {},
       {"Tabulated axis-symmetrical response"}},
  };
  for (const SummaryCase &c : cases) {
    // The rows have no names, so the data itself identifies the failing one in every message of
    // this pass.
    SCOPED_TRACE(c.data);
    // Each row needs a listing of its own. The last row forbids the tabulated response heading
    // that the row before it prints, and would fail on lines left over from there.
    fresh_run();
    // A rejected file ends the whole test, and the rows after it are not run.
    ASSERT_EQ(read(c.data), 0) << printed_text();
    const Lines lines = printed();
    EXPECT_TRUE(has_block(lines, c.shown)) << printed_text();
    // Every text is tried on every line, and a failure prints the line that holds it.
    for (const char *text : c.left_out)
      for (const std::string &line : lines)
        EXPECT_EQ(line.find(text), std::string::npos) << line;
  }
}

// The helix fatigue driver prints the summary again on its own unit.
TEST_F(FatigueInputTest, SummaryOnAnotherUnitAndNoneOnANegativeOne) {
  ASSERT_EQ(read(fatigue_file()), 0);
  // The unit number must be the one passed to the print call below.
  UnitCapture other(33);
  PRINT_FATIGUE_PARAMETERS(33);
  // Called before the lines are fetched, so other text added to the end of unit 33 would show up
  // in lines.back().
  PRINT_FATIGUE_PARAMETERS(-1);
  const Lines lines = other.lines();
  // Guards the accesses below: lines[3] and back() are undefined on a listing that is too short.
  ASSERT_GT(lines.size(), 40u);
  // Index 3 because a blank and two empty lines come before the title, as in the head of the first
  // test.
  EXPECT_EQ(lines[3], "     Helix element for fatigue analysis");
  // Sixteen positions stand 360 / 16 = 22.5 degrees apart, so the last is at 15 x 22.5 = 337.5. On
  // this unit the summary ends with the positions, without the hotspot heading that follows them
  // in the first test.
  EXPECT_EQ(lines.back(), "      16          337.5    ");
}

} // namespace
