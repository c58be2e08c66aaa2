// What each keyword of the fatigue data file stores: the defaults, the values and switches
// of every keyword, the counts kept within their tables, the hot-spot forms, the load cases
// and the lines read whole.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "../../support/gfortran_program.hpp"
#include "fatigue_input_fixture.hpp"
#include "platform/fixed_text.hpp"

namespace {

using Check = std::function<void(const FatigueInputData&)>;

// One row of a table of accepted files. The check runs only after the read has ended with status
// 0, so it may look at values that the set-up after "END" derives (NHOT, NPOS, HELIX_SURFACE_AREA)
// as well as at those stored straight from the lines.
struct KeywordCase {
  const char* lines;  // put in front of "END" of a complete file
  // Written as a generic lambda in the rows; auto& becomes a reference to const data, so a check
  // cannot change the run state. An ASSERT inside it leaves only the lambda, and the loop goes on
  // to the next row.
  Check check;
};

// Degrees to radians wholly in single precision. Several checks compare with EXPECT_EQ, so a
// product taken in double and rounded afterwards could miss by the last bit.
float rad(float degrees) { return degrees * 0.017453292f; }

TEST_F(FatigueInputTest, AFileOfEndAloneKeepsTheDefaultsAndHasNoCases) {
  // Values that an earlier read could have left are set back at the start.
  FATIGUE_INPUT_DATA.NCASE = 3;
  // The planted 3 differs from the default 1, and the 5.0 below from the default 1.0e12, so a
  // start that skipped the reset would show in the checks.
  FATIGUE_INPUT_DATA.STRESS_METHOD = 3;
  FATIGUE_INPUT_DATA.TIME_WINDOW_END = 5.0f;
  EXPECT_EQ(read("END\n"), -1);
  EXPECT_TRUE(has_block(printed(), {"     ** Error in READ_FATIGUE_INPUT **",
                                    "     File name.....: fatigue.dat",
                                    "     Read error in line     1 on input file",
                                    "     No fatigue cases specified: the data end with no FATIGUE LOAD CASES,"}))
      << printed_text();
  // Back to 0 from the planted 3. A leftover count would also have hidden the error of a file
  // without cases.
  EXPECT_EQ(f().NCASE, 0);
  EXPECT_EQ(f().STRESS_METHOD, 1);
  EXPECT_EQ(f().TIME_WINDOW_START, 0.0f);
  // The value that stands for a window with no end given; the rows of ANALYSIS TIME WINDOW without
  // a second value expect it too.
  EXPECT_EQ(f().TIME_WINDOW_END, 1.0e12f);
  // These two counts size the results when the file gives none: 16 positions round the helix and 8
  // points on a circular section.
  EXPECT_EQ(f().NHEPOS, 16);
  EXPECT_EQ(f().NCIRCHOT, 8);
  EXPECT_EQ(f().STRESS_SCALING, 1.0e-6f);
  EXPECT_EQ(f().ACCUMULATION_TIME, 31536000.0f);
  EXPECT_EQ(f().FRICTION_STRESS_MODEL, 2);
  EXPECT_EQ(f().CYCLE_COUNTING_METHOD, 3);
  EXPECT_EQ(f().COMPONENT_STATISTICS, 1);
  EXPECT_EQ(f().SCF_CLASSES, 1);
  EXPECT_EQ(f().AXISYM_RESPONSE_MODE, 1);
  // The tables are sized only in the set-up of a read that succeeds, so a failed one leaves them
  // empty.
  EXPECT_TRUE(f().DAMAGE_TABLE.empty());
}

// Each row's lines go through fatigue_file, which supplies the 30 mm wire of layer 2 and one load
// case. The derived values expected below, such as 8 hot-spots, a radius of 0.015 and an area of
// pi times 0.03, come from that wire and not from the row.
TEST_F(FatigueInputTest, EachKeywordStoresItsValues) {
  // Rows of one keyword cover its accepted values and its fallbacks. For the cycle counting method
  // 1 and 10 are kept, while 0, 4 and 11 are replaced by 3 without an error. The row of the two
  // generic output keywords can only show that the line after each is used up and the read goes
  // on.
  const KeywordCase cases[] = {
      {"ANALYSIS TIME WINDOW\n100.0\n",
       [](auto& d) {
         EXPECT_EQ(d.TIME_WINDOW_START, 100.0f);
         // With one value on the line only the start is set and the end stays open; the flag
         // records that the keyword was given.
         EXPECT_EQ(d.TIME_WINDOW_END, 1.0e12f);
         EXPECT_EQ(d.TIME_WINDOW_FLAG, 1);
       }},
      {"analysis time window\n100.0, 3700.0\n",
       [](auto& d) { EXPECT_EQ(d.TIME_WINDOW_END, 3700.0f); }},
      {"CYCLE DISTRIBUTION\n1000\n",
       [](auto& d) {
         EXPECT_EQ(d.NCLASS, 1000);
         // Mode 2 goes with a line that gives no upper limit, and also with one that is not above
         // 0, as the row "20 -5" further down shows. A positive upper limit gives mode 1 and fixed
         // class limits.
         EXPECT_EQ(d.CLASS_LIMIT_MODE, 2);
         EXPECT_EQ(d.CYCLE_DISTRIBUTION, 1);
       }},
      {"CYCLE DISTRIBUTION\n20 100.0\n",
       [](auto& d) {
         // 20 classes have 21 limits, both ends included. The ASSERT keeps the loop below from
         // indexing past a shorter vector.
         ASSERT_EQ(d.CLASS_LIMITS.size(), 21u);
         // The limits spread evenly from 0 to the 100.0 of the line: 100 / 20 = 5 per class, so
         // limit 1 is 5 and limit 20 is 100.
         for (size_t i = 0; i < 21; ++i) EXPECT_FLOAT_EQ(d.CLASS_LIMITS[i], 5.0f * i);
         EXPECT_EQ(d.CLASS_LIMIT_MODE, 1);
       }},
      {"CYCLE DISTRIBUTION\n20 -5\n", [](auto& d) { EXPECT_EQ(d.CLASS_LIMIT_MODE, 2); }},
      {"CYCLE COUNTING METHOD\n0\n", [](auto& d) { EXPECT_EQ(d.CYCLE_COUNTING_METHOD, 3); }},
      {"CYCLE COUNTING METHOD\n4\n", [](auto& d) { EXPECT_EQ(d.CYCLE_COUNTING_METHOD, 3); }},
      {"CYCLE COUNTING METHOD\n11\n", [](auto& d) { EXPECT_EQ(d.CYCLE_COUNTING_METHOD, 3); }},
      {"CYCLE COUNTING METHOD\n10\n", [](auto& d) { EXPECT_EQ(d.CYCLE_COUNTING_METHOD, 10); }},
      {"CYCLE COUNTING METHOD\n1\n", [](auto& d) { EXPECT_EQ(d.CYCLE_COUNTING_METHOD, 1); }},
      {"MEAN STRESS CORRECTION\n5 1100.0\n",
       [](auto& d) {
         // The switch records that the keyword was given and the method what is applied. A method
         // number outside the accepted ones, here 5, sets the first and leaves the second at 0,
         // with no read error.
         EXPECT_EQ(d.MEAN_STRESS_SWITCH, 1);
         EXPECT_EQ(d.MEAN_STRESS_METHOD, 0);
       }},
      {"MEAN STRESS CORRECTION\n-1 1100.0\n", [](auto& d) { EXPECT_EQ(d.MEAN_STRESS_METHOD, 0); }},
      {"CYCLE COUNTING METHOD\n10\nMEAN STRESS CORRECTION\n2 1100.0\n",
       [](auto& d) {
         // The file asks for counting method 10 before the correction, so the 3 expected below
         // must come from the correction overriding a value already read.
         EXPECT_EQ(d.MEAN_STRESS_METHOD, 2);
         EXPECT_EQ(d.MEAN_STRESS_REFERENCE, 1100.0f);
         EXPECT_EQ(d.CYCLE_COUNTING_METHOD, 3);  // a mean stress correction counts by method 3
       }},
      {"HELIX ELEMENT POSITIONS\n1\n", [](auto& d) { EXPECT_EQ(d.NHEPOS, 1); }},
      {"HELIX ELEMENT POSITIONS\n50\n", [](auto& d) { EXPECT_EQ(d.NHEPOS, 50); }},
      {"HELIX ELEMENT POSITIONS\n4\n",
       [](auto& d) {
         // A count alone spreads the positions evenly from 0: 360 / 4 = 90 degrees apart, kept in
         // radians.
         const float expected[] = {0.0f, rad(90.0f), rad(180.0f), rad(270.0f)};
         // EXPECT_FLOAT_EQ allows a few units in the last place, because a count computes its
         // angles as parts of the full circle while the expected ones come from degrees.
         for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(d.hepos[i], expected[i]);
       }},
      {"HELIX ELEMENT POSITION SPECIFICATION\n3\n10 20 30\n",
       [](auto& d) {
         EXPECT_EQ(d.NHEPOS, 3);
         // Compared exactly: 30 degrees is no multiple of 360 / 3 = 120, so the angle is the plain
         // single precision product of its degrees.
         EXPECT_EQ(d.hepos[2], 30.0f * 0.017453292f);
       }},
      {"CIRCULAR ELEMENT HOTSPOT SPECIFICATION\n2\n45 225\n",
       [](auto& d) {
         EXPECT_EQ(d.NCIRCHOT, 2);
         // NCIRCHOT is the setting of the keyword, NHOT the number of points the set-up made from
         // it. They agree here because the wire is circular and no HOTSPOT SPECIFICATION replaces
         // its points.
         EXPECT_EQ(d.NHOT, 2);
         // The points lie on the wire's radius 0.03 / 2 = 0.015. At 45 degrees x2 is 0.0106066, at
         // 225 degrees x3 is -0.0106066. The tolerance of 1e-8 covers the reader's single
         // precision against the double used here.
         EXPECT_NEAR(d.x2[0], 0.015 * std::cos(std::numbers::pi / 4), 1e-8);
         EXPECT_NEAR(d.x3[1], -0.015 * std::sin(std::numbers::pi / 4), 1e-8);
       }},
      {"CIRCULAR ELEMENT HOTSPOTS\n1\n", [](auto& d) { EXPECT_EQ(d.NHOT, 1); }},
      {"HELIX FATIGUE STRESS SPECIFICATION\npipe 0.1 2.1E11\n",
       [](auto& d) {
         EXPECT_EQ(d.HELIX_STRESS_SPEC, 2);
         // The form PIPE or TUBE gives only a diameter and a modulus, so the stress ratio is taken
         // as 1.
         EXPECT_EQ(d.AXIAL_STRESS_RATIO, 1.0);
         // Equal to the double 0.1, which a value read in single precision would not be.
         EXPECT_EQ(d.BENDING_DIAMETER, 0.1);
         EXPECT_EQ(d.ELASTIC_MODULUS, 2.1e11);
       }},
      {"HELIX FATIGUE STRESS SPECIFICATION\nequivalent tube 1.5 0.1 2.1E11\n",
       [](auto& d) {
         // PIPE and TUBE are interchangeable and may be in lower case; the word EQUIVALENT is what
         // selects form 1 with its three values.
         EXPECT_EQ(d.HELIX_STRESS_SPEC, 1);
         EXPECT_EQ(d.AXIAL_STRESS_RATIO, 1.5);
       }},
      {"HELIX FATIGUE STRESS SPECIFICATION\n1.5 0.1 2.1E11\n",
       [](auto& d) {
         // Three values with no word in front are read as the equivalent form.
         EXPECT_EQ(d.HELIX_STRESS_SPEC, 1);
         EXPECT_EQ(d.ELASTIC_MODULUS, 2.1e11);
       }},
      // The word of a form ends at a blank, a tab or a comma, as values are separated.
      {"HELIX FATIGUE STRESS SPECIFICATION\nTUBE,0.1, 2.1E11\n",
       [](auto& d) {
         EXPECT_EQ(d.HELIX_STRESS_SPEC, 2);
         EXPECT_EQ(d.BENDING_DIAMETER, 0.1);
         EXPECT_EQ(d.ELASTIC_MODULUS, 2.1e11);
       }},
      {"HELIX FATIGUE STRESS SPECIFICATION\nEquivalent \tPipe, 1.5,0.1,2.1E11\n",
       [](auto& d) {
         // A blank and a tab stand between the two words and a comma after them; the form must
         // still be recognised and the comma must not count as an empty first value.
         EXPECT_EQ(d.HELIX_STRESS_SPEC, 1);
         EXPECT_EQ(d.AXIAL_STRESS_RATIO, 1.5);
         EXPECT_EQ(d.BENDING_DIAMETER, 0.1);
       }},
      {"HOTSPOT SPECIFICATION\nCIRCULAR,8,0.2\n",
       [](auto& d) {
         EXPECT_EQ(d.NHOT, 8);
         // Half of the 0.2 on the line: the diameter given here replaces that of the wire, whose
         // points would lie at 0.015.
         EXPECT_EQ(d.x2[0], 0.1f);
       }},
      {"HELIX MODEL\n4,5.0E5\n", [](auto& d) { EXPECT_EQ(d.SPECIFIED_AXIAL_FORCE, 5.0e5f); }},
      {"CYCLE DISTRIBUTION\n20,100.0\n", [](auto& d) { EXPECT_EQ(d.CLASS_LIMIT_MODE, 1); }},
      {"EQUIVALENT TUBE MODEL\nZERO\n",
       [](auto& d) {
         EXPECT_EQ(d.STRESS_METHOD, 2);
         // The tube model switches off the friction model, whose default is 2. EQUIV_TUBE_FRICTION
         // is a separate switch that only a friction stress above 0 sets; ZERO, a blank line and
         // -1 all leave it at 0.
         EXPECT_EQ(d.FRICTION_STRESS_MODEL, 0);
         EXPECT_EQ(d.EQUIV_TUBE_FRICTION, 0);
         // Tube models have one position, although NHEPOS keeps its default of 16.
         EXPECT_EQ(d.NPOS, 1);
       }},
      {"EQUIVALENT TUBE MODEL\n\n", [](auto& d) { EXPECT_EQ(d.EQUIV_TUBE_FRICTION, 0); }},
      {"EQUIVALENT TUBE MODEL\n25.0\n",
       [](auto& d) {
         EXPECT_EQ(d.EQUIV_TUBE_FRICTION, 1);
         EXPECT_EQ(d.FRICTION_STRESS_RANGE, 25.0f);
       }},
      {"EQUIVALENT TUBE MODEL\n-1\n", [](auto& d) { EXPECT_EQ(d.EQUIV_TUBE_FRICTION, 0); }},
      {"FULL SLIP TUBE MODEL\n", [](auto& d) { EXPECT_EQ(d.STRESS_METHOD, 2); }},
      {"FULL STICK TUBE MODEL\n",
       [](auto& d) {
         // Method 3 is the full stick tube; the full slip tube shares method 2 with the equivalent
         // tube.
         EXPECT_EQ(d.STRESS_METHOD, 3);
         EXPECT_EQ(d.FRICTION_STRESS_MODEL, 0);
       }},
      {"HELIX MODEL\n2\n",
       [](auto& d) {
         // The model number k is split into two settings: 2 gives friction model 2 with contact
         // option 0, and 3 gives friction model 1 with contact option 2. Only k = 4 takes a second
         // value from the line, the axial force, and it has contact option 1.
         EXPECT_EQ(d.FRICTION_STRESS_MODEL, 2);
         EXPECT_EQ(d.CONTACT_FORCE_OPTION, 0);
       }},
      {"HELIX MODEL\n3\n",
       [](auto& d) {
         EXPECT_EQ(d.FRICTION_STRESS_MODEL, 1);
         EXPECT_EQ(d.CONTACT_FORCE_OPTION, 2);
       }},
      {"HELIX MODEL\n4 5.0E5\n",
       [](auto& d) {
         EXPECT_EQ(d.CONTACT_FORCE_OPTION, 1);
         EXPECT_EQ(d.SPECIFIED_AXIAL_FORCE, 5.0e5f);
       }},
      {"FULL STICK TUBE MODEL\nHELIX MODEL\n7\n",
       [](auto& d) {
         // The later keyword decides: HELIX MODEL takes the stress method back from 3 to 1, which
         // also brings back the 16 positions. A model number of 7 is no read error and means no
         // friction.
         EXPECT_EQ(d.STRESS_METHOD, 1);
         EXPECT_EQ(d.FRICTION_STRESS_MODEL, 0);
         EXPECT_EQ(d.NPOS, 16);
       }},
      {"LOCAL HELIX RESPONSE EXPORT\nriser_response\n0.25\n",
       [](auto& d) {
         EXPECT_EQ(d.HELIX_RESPONSE_EXPORT, 1);
         // The stored name is compared without its trailing blanks.
         EXPECT_EQ(recio::trim_right(d.HELIX_RESPONSE_NAME), "riser_response");
         EXPECT_EQ(d.HELIX_SURFACE_AREA, 0.25f);
       }},
      // The component's own area: pi d of the 30 mm wire.
      {"LOCAL HELIX RESPONSE EXPORT\nriser_response\nstructural\n",
       [](auto& d) {
         // Taken in double and rounded to single precision once, so that it can be compared
         // exactly: pi times 0.03 is about 0.0942478.
         EXPECT_EQ(d.HELIX_SURFACE_AREA, static_cast<float>(std::numbers::pi * 0.03));
       }},
      {"LOCAL HELIX RESPONSE EXPORT\n\n\\\n",
       [](auto& d) {
         // A blank name line gives the default name, and a backslash on the area line asks for the
         // component's own area, like the word STRUCTURAL.
         EXPECT_EQ(recio::trim_right(d.HELIX_RESPONSE_NAME), "helix_response");
         EXPECT_EQ(d.HELIX_SURFACE_AREA, static_cast<float>(std::numbers::pi * 0.03));
       }},
      // A blank area line stands for the component's area too, never for 0.
      {"LOCAL HELIX RESPONSE EXPORT\nname\n\n",
       [](auto& d) {
         EXPECT_EQ(d.HELIX_SURFACE_AREA, static_cast<float>(std::numbers::pi * 0.03));
       }},
      {"DEBUG FATIGUE STRESS PLOT FILE\n2\n1 3 5\n2 1 4\n",
       [](auto& d) {
         EXPECT_EQ(d.NDEBUG_PLOT, 2);
         // One flat list with three numbers per plot, in the order of the lines: plot i, counted
         // from 0, begins at element 3 * i.
         EXPECT_EQ(d.DEBUG_PLOT_LIST, (std::vector<float>{1, 3, 5, 2, 1, 4}));
       }},
      {"DEBUG FATIGUE STRESS PLOT FILE\n0\n",
       [](auto& d) {
         // With a count of 0 no lines of numbers follow. The next line is "END" and must be taken
         // as a keyword again.
         EXPECT_EQ(d.NDEBUG_PLOT, 0);
         EXPECT_TRUE(d.DEBUG_PLOT_LIST.empty());
       }},
      {"GENERIC OUTPUT FILE\nresults, not used\nGENERIC FATIGUE OUTPUT FILE\n0.5\n",
       [](auto& d) { EXPECT_EQ(d.NCASE, 1); }},
      {"FATIGUE STRESS EXPORT\nFATIGUE STRESS COMPONENT STATISTICS\nPRINT SHORT-TERM CYCLE "
       "DISTRIBUTION\nSORTED RESULT SUMMARY\nNOMINAL STRESS CYCLE DISTRIBUTION CLASSES\n",
       [](auto& d) {
         EXPECT_EQ(d.STRESS_EXPORT, 1);
         // The statistics switch goes from its default 1 to 2, and SCF_CLASSES below is the one
         // that its keyword turns off, from 1 to 0.
         EXPECT_EQ(d.COMPONENT_STATISTICS, 2);
         EXPECT_EQ(d.PRINT_CYCLE_DISTRIBUTION, 1);
         EXPECT_EQ(d.SORTED_SUMMARY, 1);
         EXPECT_EQ(d.SCF_CLASSES, 0);
       }},
      {"DEBUG FATIGUE STRESS EXPORT\n", [](auto& d) { EXPECT_EQ(d.STRESS_EXPORT, 2); }},
      {"LOW PASS FILTERING\n10.0\n",
       [](auto& d) {
         // Low pass is type 1, high pass 2 and band pass 3. The first has its single period in
         // FILTER_PERIOD, while the band has a pair of its own in BAND_PERIODS.
         EXPECT_EQ(d.FILTER_TYPE, 1);
         EXPECT_EQ(d.FILTER_PERIOD, 10.0f);
       }},
      {"HIGH PASS FILTERING\n20.0\n", [](auto& d) { EXPECT_EQ(d.FILTER_TYPE, 2); }},
      {"BAND PASS FILTERING\n5.0 25.0\n",
       [](auto& d) {
         EXPECT_EQ(d.FILTER_TYPE, 3);
         EXPECT_EQ(d.BAND_PERIODS[1], 25.0f);
       }},
      {"ZERO MEAN CURVATURE\nREMOVE EQUAL STRESSES\nMEAN CROSSING TRUNCATION\n"
       "ZERO STRESS CRITERION\n0.5\n",
       [](auto& d) {
         // The first three keywords take no value line. If one of them used up the line after it,
         // the next keyword would be lost and its switch would stay off.
         EXPECT_EQ(d.ZERO_MEAN_CURVATURE, 1);
         EXPECT_EQ(d.REMOVE_EQUAL_STRESSES, 1);
         EXPECT_EQ(d.MEAN_CROSSING_TRUNCATION, 1);
         EXPECT_EQ(d.ZERO_STRESS_CRITERION, 0.5f);
       }},
      {"STRESS CONVERSION FACTOR\n1.0\nCURVATURE CONVERSION FACTOR\n2.0\nTENSION CONVERSION "
       "FACTOR\n1000.0\nTHICKNESS REFERENCE CONVERSION FACTOR\n0.001\nFATIGUE DAMAGE "
       "ACCUMULATION TIME\n3600.0\n",
       [](auto& d) {
         // All five values differ from their defaults, which are 1.0e-6 for stress, 31536000 for
         // the time and 1 for the other three, so a factor stored in the wrong field shows up.
         EXPECT_EQ(d.STRESS_SCALING, 1.0f);
         EXPECT_EQ(d.CURVATURE_SCALING, 2.0f);
         EXPECT_EQ(d.TENSION_SCALING, 1000.0f);
         EXPECT_EQ(d.THICKNESS_REF_SCALING, 0.001f);
         EXPECT_EQ(d.ACCUMULATION_TIME, 3600.0f);
       }},
      {"AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n20\n",
       [](auto& d) {
         EXPECT_EQ(d.NINTERP, 20);
         EXPECT_EQ(d.RESPONSE_INTERPOLATION, 1);
       }},
      {"AXIS SYMMETRICAL RESPONSE INTERPOLATION\n7\n",
       [](auto& d) {
         // The keyword may be spelled with a blank instead of the hyphen.
         EXPECT_EQ(d.NINTERP, 7);
         EXPECT_EQ(d.RESPONSE_INTERPOLATION, 1);
       }},
      {"CONTACT PRESSURE FATIGUE LOADING\nHELIX MODEL\n0\n",
       [](auto& d) {
         EXPECT_EQ(d.CONTACT_PRESSURE_LOADING, 1);
         // HELIX MODEL 0 comes after the contact pressure keyword and would by itself leave no
         // friction.
         EXPECT_EQ(d.FRICTION_STRESS_MODEL, 2);  // contact pressure loading needs friction
       }},
  };
  for (const KeywordCase& c : cases) {
    SCOPED_TRACE(c.lines);
    // Without a new run a row could pass on what the row before left behind, and the text printed
    // on a failure would hold the messages of earlier rows too.
    fresh_run();
    // A failed read ends the whole table here, since the check would otherwise look at incomplete
    // data.
    ASSERT_EQ(read(fatigue_file(c.lines)), 0) << printed_text();
    c.check(f());
  }
}

// The four reads share one run. Each must replace the points of the one before, with counts going
// from 8 to 4, 2 and 1, so hot-spots left over from a larger set would show.
TEST_F(FatigueInputTest, HotspotSpecificationForms) {
  // Circular: REAL angles and products, so the third of 8 points is not exactly on the axis.
  ASSERT_EQ(read(fatigue_file("HOTSPOT SPECIFICATION\nCircular 8 0.2\n")), 0) << printed_text();
  EXPECT_EQ(f().NHOT, 8);
  EXPECT_EQ(f().x2[0], 0.1f);
  EXPECT_EQ(f().x3[0], 0.0);
  // The third point is at 2 * 360 / 8 = 90 degrees. The cosine of the single precision pi/2 is
  // -4.371139e-08, times the radius 0.1 gives the value here; in double it would be about 6e-18.
  EXPECT_EQ(f().x2[2], static_cast<double>(-4.371139e-09f));
  EXPECT_EQ(f().x3[2], 0.1f);

  ASSERT_EQ(read(fatigue_file("HOTSPOT SPECIFICATION\nrectangular 0.02 0.006\n")), 0);
  EXPECT_EQ(f().NHOT, 4);
  // Half the width and half the thickness, 0.01 and 0.003, with the signs in the order the reader
  // stores them: the two corners at positive x3 first, and positive x2 first in each pair. The
  // constants are single precision, as the stored products are.
  const double corners[4][2] = {{0.01f, 0.003f}, {-0.01f, 0.003f}, {0.01f, -0.003f},
                                {-0.01f, -0.003f}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(f().x2[i], corners[i][0]) << i;
    EXPECT_EQ(f().x3[i], corners[i][1]) << i;
  }

  ASSERT_EQ(read(fatigue_file("HOTSPOT SPECIFICATION\nGENERAL\n2\n0.01 0.0\n-0.01 0.002\n")), 0);
  EXPECT_EQ(f().NHOT, 2);
  EXPECT_EQ(f().x3[1], 0.002);  // DOUBLE as read

  // With no word the line is the count of the general form. The exponent letter D of Fortran is
  // accepted: 0.5D-2 is 0.005.
  ASSERT_EQ(read(fatigue_file("HOTSPOT SPECIFICATION\n1\n0.5D-2 0.25\n")), 0);
  EXPECT_EQ(f().NHOT, 1);
  EXPECT_EQ(f().x2[0], 0.005);
  // The hot-spots given by coordinates are listed with them.
  EXPECT_TRUE(has_block(printed(), {"     Hotspots for fatigue damage calculation",
                                    "     ---------------------------------------", "",
                                    "     Hotspot     Hotspot     Hotspot   ",
                                    "     number      X2-coord    X3-coord  ", " ",
                                    "       1         0.5000E-02  0.2500    "}))
      << printed_text();
}

// The circular form against gfortran computing the points in REAL from the same line.
TEST_F(FatigueInputTest, CircularHotspotsMatchGfortran) {
  // The expected values come only from the compiled program, so without a compiler there is
  // nothing to compare with and the test is skipped, not failed.
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not available";
  // The program parses the same count and diameter by a list-directed read and keeps the order of
  // the REAL operations, (0.5 * d) first and then the cosine or sine, because another grouping
  // could change the last bit. The format ES26.17E3 prints 18 significant digits, enough to get
  // each double back exactly.
  const GfortranRun run = run_gfortran(std::filesystem::current_path(), "circle", R"f90(
program circle
  character(80) :: line
  integer :: n, i
  real :: d, a
  line = ' 7 0.0137'
  read (line, *) n, d
  do i = 1, n
    a = real(i - 1) * 6.2831855 / real(n)
    write (*, '(2ES26.17E3)') dble((0.5 * d) * cos(a)), dble((0.5 * d) * sin(a))
  end do
end program
)f90");
  ASSERT_TRUE(run.ok) << run.failure;
  ASSERT_EQ(read(fatigue_file("HOTSPOT SPECIFICATION\nCIRCULAR 7 0.0137\n")), 0) << printed_text();
  ASSERT_EQ(f().NHOT, 7);
  std::vector<double> theirs;
  for (const std::string& line : text_lines(run.output)) {
    double a = 0, b = 0;
    // Each output line must hold one point. The pairs are stored one after the other, so point i
    // has its x2 at 2 * i and its x3 at 2 * i + 1.
    ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf", &a, &b), 2) << line;
    theirs.push_back(a);
    theirs.push_back(b);
  }
  // 7 points of two values; checked first because the loop below reads up to index 13.
  ASSERT_EQ(theirs.size(), 14u);
  for (size_t i = 0; i < 7; ++i) {
    // Exact equality is meant: both sides are single precision results widened to double, so one
    // differing rounding step is a failure.
    EXPECT_EQ(f().x2[i], theirs[2 * i]) << i;
    EXPECT_EQ(f().x3[i], theirs[2 * i + 1]) << i;
  }
}

// Values are read from the whole line, however long: 50 angles on one line all count.
TEST_F(FatigueInputTest, FiftyAnglesOnOneLineAreAllRead) {
  std::string angles;
  // Angles from 0.25 to 49 * 7 + 0.25 = 343.25 degrees. The quarter is exact in binary, so reading
  // the degrees adds no rounding.
  for (int i = 0; i < 50; ++i) angles += std::to_string(i * 7) + ".25 ";
  // Guards the test itself: the text is 333 characters long, and a shorter one would no longer
  // show that long lines are read whole.
  ASSERT_GT(angles.size(), 200u);
  ASSERT_EQ(read(fatigue_file("HELIX ELEMENT POSITION SPECIFICATION\n50\n" + angles +
                              "\nCIRCULAR ELEMENT HOTSPOT SPECIFICATION\n50\n" + angles + "\n")),
            0)
      << printed_text();
  EXPECT_EQ(f().NHEPOS, 50);
  // The last angle shows that the end of the line was reached. It is no multiple of 360 / 50 = 7.2
  // degrees, so it is converted from its degrees and can be compared exactly.
  EXPECT_EQ(f().hepos[49], 343.25f * 0.017453292f);
  EXPECT_EQ(f().HOTANG[49], 343.25f * 0.017453292f);
  EXPECT_EQ(f().NHOT, 50);
}

// Positions and hot-spots given by the list of the angles that their count spreads evenly hold
// the same angles, bit for bit, as the count gives them: one value, however it is given. An
// angle off that spacing is taken from its degrees.
TEST_F(FatigueInputTest, EvenlySpreadAnglesGivenByTheirListAreThoseOfTheirCount) {
  ASSERT_EQ(read(fatigue_file("HELIX ELEMENT POSITIONS\n16\nCIRCULAR ELEMENT HOTSPOTS\n12\n")), 0)
      << printed_text();
  // This must be a copy: f() returns a reference to the one global data set, which the second read
  // overwrites, and with a reference the comparison below would hold trivially.
  const FatigueInputData counted = f();
  std::string positions, hotspots;
  // 360 / 16 = 22.5 and 360 / 12 = 30 degrees, the spacings that the two counts above produce.
  for (int i = 0; i < 16; ++i) positions += std::to_string(22.5 * i) + " ";
  for (int i = 0; i < 12; ++i) hotspots += std::to_string(30 * i) + " ";
  ASSERT_EQ(read(fatigue_file("HELIX ELEMENT POSITION SPECIFICATION\n16\n" + positions +
                              "\nCIRCULAR ELEMENT HOTSPOT SPECIFICATION\n12\n" + hotspots + "\n")),
            0)
      << printed_text();
  // Exact equality with no tolerance. The list must give the values computed from the count, not
  // those of degrees times a rounded factor.
  EXPECT_EQ(f().hepos, counted.hepos);
  EXPECT_EQ(f().HOTANG, counted.HOTANG);
  // 5.5 degrees is no multiple of 360 / 3, 480 degrees is 4 of them.
  ASSERT_EQ(read(fatigue_file("HELIX ELEMENT POSITION SPECIFICATION\n3\n5.5 120 480\n")), 0) << printed_text();
  EXPECT_EQ(f().hepos[0], rad(5.5f));
  // 120 degrees is one step of 360 / 3, or 2.0943951, and 480 is four steps, or 8.3775804. An
  // angle beyond the full circle is kept as given and not brought back below 360.
  EXPECT_NEAR(f().hepos[1], 2.0943951, 1e-6);
  EXPECT_NEAR(f().hepos[2], 8.3775804, 1e-6);
}

// One file with every way to give cases, to show that the groups add up in file order and that the
// contact pressure keyword works only on what follows it: the group before it has three lines per
// case, those after it four.
TEST_F(FatigueInputTest, LoadCasesOfEachGroup) {
  const std::string cases =
      "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n1.2\n"
      "FATIGUE LOAD CASES\nKy_A\nkz_a\nte_a\nEnd Fatigue Load Cases\n"
      "CONTACT PRESSURE FATIGUE LOADING\n"
      "FATIGUE LOAD CASES\nky_b\nzero\nte_b\ncp_b\nEND FATIGUE LOAD CASES\n"
      "CASE\nky_c\nkz_c\nte_c\ncp_c\n"
      "LOCAL HELIX FATIGUE LOAD CASES\nrange A\n3 5\nrange B\n2 1\n"
      "END LOCAL HELIX FATIGUE LOAD CASES\n"
      "END\n";
  ASSERT_EQ(read(cases), 0) << printed_text();
  // 1 + 1 + 1 from the first three groups, 3 from the range 3 to 5 and none from the range 2 to 1,
  // whose last number is below its first.
  ASSERT_EQ(f().NCASE, 6);
  // An identifier as it is stored, filled with blanks to 80 characters. The text must not be
  // longer than that, because the subtraction is unsigned.
  const auto id = [](const std::string& text) { return text + std::string(80 - text.size(), ' '); };
  // Identifiers keep their upper and lower case, although keywords are matched without regard to
  // it, as the "End Fatigue Load Cases" above.
  EXPECT_EQ(f().YCURV_ID[0], id("Ky_A"));
  EXPECT_EQ(f().CPRESS_ID[0], id(""));  // before contact pressure loading: three lines
  EXPECT_EQ(f().ZCURV_ID[1], id("zero"));
  EXPECT_EQ(f().CPRESS_ID[1], id("cp_b"));
  EXPECT_EQ(f().CPRESS_ID[2], id("cp_c"));  // a single case reads its fourth line too
  // The number in a generated name is that of the range in the file, not the position among all
  // cases: the fourth case of this file is named case3.
  const char* const local[][4] = {{"case3_hcurv2", "case3_hcurv3", "case3_haxf", "case3_ecpress"},
                                  {"case4_hcurv2", "case4_hcurv3", "case4_haxf", "case4_ecpress"},
                                  {"case5_hcurv2", "case5_hcurv3", "case5_haxf", "case5_ecpress"}};
  for (size_t c = 0; c < 3; ++c) {
    // Three cases come before the range, so its first one has index 3.
    EXPECT_EQ(f().YCURV_ID[3 + c], id(local[c][0]));
    EXPECT_EQ(f().ZCURV_ID[3 + c], id(local[c][1]));
    EXPECT_EQ(f().TENSION_ID[3 + c], id(local[c][2]));
    EXPECT_EQ(f().CPRESS_ID[3 + c], id(local[c][3]));
  }
  // The listing shows the three series of each case, not the contact pressure.
  EXPECT_TRUE(has_block(printed(), {"", "     Fatigue load case number.....:    2",
                                    "     Y-curvature identifier ......: ky_b",
                                    "     Z-curvature identifier.......: zero",
                                    "     Tension identifier...........: te_b", ""}))
      << printed_text();
}

// The listing numbers the cases in full up to the most the data allow, 10000.
TEST_F(FatigueInputTest, TheLastOfTheMostCasesIsNumberedInFull) {
  // The range 2 to 10000 gives 9999 cases, which with the one of fatigue_file makes 10000.
  // Starting at 2 also makes the listed number and the number in the name agree, case 9999 being
  // case9999.
  ASSERT_EQ(read(fatigue_file("LOCAL HELIX FATIGUE LOAD CASES\nall\n2 10000\n"
                              "END LOCAL HELIX FATIGUE LOAD CASES\n")),
            0)
      << printed_text();
  ASSERT_EQ(f().NCASE, 10000);
  // Four digits fill the field of the number; the five of the last case must widen it, not be cut
  // or replaced by asterisks.
  EXPECT_TRUE(has_block(printed(), {"", "     Fatigue load case number.....: 9999",
                                    "     Y-curvature identifier ......: case9999_hcurv2"}));
  EXPECT_TRUE(has_block(printed(), {"", "     Fatigue load case number.....: 10000",
                                    "     Y-curvature identifier ......: case10000_hcurv2"}));
}

TEST_F(FatigueInputTest, LocalHelixCasesSwitchOnContactPressureWithoutEntries) {
  ASSERT_EQ(read(fatigue_file("LOCAL HELIX FATIGUE LOAD CASES\nEND LOCAL HELIX FATIGUE LOAD "
                              "CASES\n")),
            0);
  // The group's opening line is enough to switch on the contact pressure, with no range in it; the
  // one case counted below is that of fatigue_file.
  EXPECT_EQ(f().CONTACT_PRESSURE_LOADING, 1);
  EXPECT_EQ(f().NCASE, 1);
}

// The four columns are force, friction, axial stress and bending stress at the X3 of the first
// line. Only the last is converted, by dividing it by X3: in the third row 0.6 / 0.002 is about
// 300.
TEST_F(FatigueInputTest, TabulatedResponseIsKeptPerUnitX3) {
  const std::string table =
      "TABULATED AXIS-SYMMETRICAL RESPONSE\n3 0.002\n0.0 10.0 100.0 0.2\n"
      "1.0E5 20.0 200.0 0.4\n2.0E5 30.0 300.0 0.6\n";
  ASSERT_EQ(read(fatigue_file(table)), 0) << printed_text();
  const AretabTable& t = ARETAB_TABLE;
  ASSERT_EQ(t.NTAB, 3);
  EXPECT_EQ(t.TENSION, (std::vector<double>{0.0, 1.0e5, 2.0e5}));
  EXPECT_EQ(t.AFRIC, (std::vector<double>{10.0, 20.0, 30.0}));
  EXPECT_EQ(t.ASTRESS, (std::vector<double>{100.0, 200.0, 300.0}));
  // Divided by the REAL 0.002 of the line.
  EXPECT_EQ(t.BSTRESS[2], 0.6 / static_cast<double>(0.002f));
  // An imported table changes the response mode from its default 1 to 2.
  EXPECT_EQ(f().AXISYM_RESPONSE_MODE, 2);

  // Falling forces are a table too; an X3 of 0 gives no bending stress.
  ASSERT_EQ(read(fatigue_file("IMPORT TABULATED AXIS-SYMMETRICAL RESPONSE\n2 0\n5 1 2 3\n"
                              "4 1 2 3\n")),
            0);
  // No division by the X3 of 0 takes place, so the values are exact zeros and not infinities.
  // There are two of them, so the three rows of the earlier table are gone.
  EXPECT_EQ(ARETAB_TABLE.BSTRESS, (std::vector<double>{0.0, 0.0}));
}

// Values that must be above 0 by their meaning, and values that are not finite numbers, are
// read errors of their line, named in the error block.
TEST_F(FatigueInputTest, ValuesThatCannotBeUsedAreReadErrorsOfTheirLine) {
  const std::string element = "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n";
  const std::string cases = "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\nEND\n";
  struct Case {
    const char* name;
    std::string text;
    int line;
    const char* detail;
  };
  // Besides the line number, the rows fix how a value is quoted: one out of range is printed as
  // the number that was read (-3.15e7 becomes -3.15e+07), while one that cannot be read is
  // repeated as it stands in the file.
  const Case rows[] = {
      {"no stress concentration", element + "0.0\n" + cases, 4,
       "The stress concentration factor must be above 0; the line gives 0"},
      {"negative stress concentration", element + "-1.2\n" + cases, 4,
       "The stress concentration factor must be above 0; the line gives -1.2"},
      {"stress concentration not a number", element + "NaN\n" + cases, 4,
       "The value NaN is not a finite number"},
      {"no accumulation time", fatigue_file("FATIGUE DAMAGE ACCUMULATION TIME\n0\n"), 11,
       "The fatigue damage accumulation time must be above 0; the line gives 0"},
      {"negative accumulation time", fatigue_file("FATIGUE DAMAGE ACCUMULATION TIME\n-3.15e7\n"), 11,
       "The fatigue damage accumulation time must be above 0; the line gives -3.15e+07"},
      {"accumulation time beyond a real", fatigue_file("FATIGUE DAMAGE ACCUMULATION TIME\n1e300\n"),
       11, "The value 1e300 is beyond the range of the number it is read into"},
      {"criterion infinite", fatigue_file("ZERO STRESS CRITERION\n-Inf\n"), 11,
       "The value -Inf is not a finite number"},
      // A word that is not wholly a number, not its leading digits.
      {"a layer number with letters after it",
       "FATIGUE ANALYSIS HELIX ELEMENT\n2x Armour wire\nwire-air\n1.0\n" + cases, 2,
       "The value 2x cannot be read as an integer"},
      {"a helix model with letters after it", fatigue_file("HELIX MODEL\n4x 5.0E5\n"), 11,
       "The value 4x cannot be read as an integer"},
      {"a form without its values", fatigue_file("HOTSPOT SPECIFICATION\nCIRCULAR\n"), 11,
       "The line gives 0 values; 2 are needed: the number of hot-spots is missing"},
      {"an angle beyond the count",
       fatigue_file("CIRCULAR ELEMENT HOTSPOT SPECIFICATION\n2\n0 90 180\n"), 12,
       "The line gives more angles than the count, 2"},
      // A keyword is never a value or a name: the error names it, the group and its line.
      {"a keyword where the not used name of an output stands",
       fatigue_file("GENERIC OUTPUT FILE\nSORTED RESULT SUMMARY\n"), 11,
       "The line is the keyword SORTED RESULT SUMMARY, where GENERIC OUTPUT FILE (line 10) "
       "expects a file name (not used)"},
      {"a keyword where the helix model stands", fatigue_file("HELIX MODEL\nEND\n"), 11,
       "The line is the keyword END, where HELIX MODEL (line 10) expects the helix model number k"},
  };
  for (const Case& c : rows) {
    SCOPED_TRACE(c.name);
    fresh_run();
    // An EXPECT, so that one failing row does not hide the rest of the table.
    EXPECT_EQ(read(c.text), -1);
    char line[64];
    // The number is right-aligned in five places as in the printed block, for example "line
    // 11". The detail must follow on the very next line.
    std::snprintf(line, sizeof line, "     Read error in line %5d on input file", c.line);
    EXPECT_TRUE(has_block(printed(), {line, std::string("     ") + c.detail})) << printed_text();
  }
}

// A value that a keyword's line leaves out is a read error naming it, unless it has a default:
// then it takes the default, whatever an earlier appearance of the keyword gave.
TEST_F(FatigueInputTest, AValueLeftOutIsAReadErrorUnlessItHasADefault) {
  struct ErrorCase {
    const char* lines;  // after the element and the load cases: the keyword at line 10
    int line;
    const char* detail;
  };
  const ErrorCase errors[] = {
      {"MEAN STRESS CORRECTION\n1\n", 11,
       "The line gives 1 value; 2 are needed: the reference strength is missing"},
      {"BAND PASS FILTERING\n10.0\n", 11,
       "The line gives 1 value; 2 are needed: the second filter period is missing"},
      {"LOW PASS FILTERING\n\n", 11, "The line is blank; it must give the filter period"},
      {"HELIX ELEMENT POSITION SPECIFICATION\n3\n10 20\n", 12,
       "The line gives 2 values; 3 are needed: the angle 3 is missing"},
      {"HOTSPOT SPECIFICATION\nRECTANGULAR 0.012\n", 11,
       "The line gives 1 value; 2 are needed: the thickness of the section is missing"},
      {"HOTSPOT SPECIFICATION\nGENERAL\n2\n0.006 0.002\n-0.006\n", 14,
       "The line gives 1 value; 2 are needed: the x3 of the hot-spot is missing"},
      {"HELIX FATIGUE STRESS SPECIFICATION\nTUBE 0.1\n", 11,
       "The line gives 1 value; 2 are needed: the modulus of elasticity is missing"},
      {"TABULATED AXI-SYMMETRIC RESPONSE\n2 0.002\n0 0 0 0\n1.0E6 0 10.0\n", 13,
       "The line gives 3 values; 4 are needed: the stress from the bending stiffness is "
       "missing"},
      {"AXIS-SYMMETRICAL RESPONSE TABULATION\n0.0 1.0E6\n", 11,
       "The line gives 2 values; 3 are needed: the number of points is missing"},
      {"DEBUG FATIGUE STRESS PLOT FILE\n1\n1,,1\n", 12,
       "The cell at column 3 is empty: the position number is missing"},
      {"LOCAL HELIX FATIGUE LOAD CASES\nrange\n3\n", 12,
       "The line gives 1 value; 2 are needed: the last case number is missing"},
  };
  for (const ErrorCase& c : errors) {
    SCOPED_TRACE(c.lines);
    fresh_run();
    EXPECT_EQ(read(fatigue_file(c.lines)), -1);
    char line[64];
    std::snprintf(line, sizeof line, "     Read error in line %5d on input file", c.line);
    EXPECT_TRUE(has_block(printed(), {line, std::string("     ") + c.detail})) << printed_text();
  }
  // Each keyword given twice, the second time with a blank or short line.
  const KeywordCase defaults[] = {
      {"ANALYSIS TIME WINDOW\n100.0 3700.0\nANALYSIS TIME WINDOW\n200.0\n",
       [](auto& d) {
         EXPECT_EQ(d.TIME_WINDOW_START, 200.0f);
         // The end is open again; keeping the 3700 of the first appearance would mix the values of
         // two lines.
         EXPECT_EQ(d.TIME_WINDOW_END, 1.0e12f);
       }},
      {"ANALYSIS TIME WINDOW\n100.0 3700.0\nANALYSIS TIME WINDOW\n\n",
       [](auto& d) {
         // A blank line is accepted, since both values have defaults, and the window still counts
         // as given.
         EXPECT_EQ(d.TIME_WINDOW_START, 0.0f);
         EXPECT_EQ(d.TIME_WINDOW_FLAG, 1);
       }},
      {"CYCLE COUNTING METHOD\n10\nCYCLE COUNTING METHOD\n\n",
       [](auto& d) { EXPECT_EQ(d.CYCLE_COUNTING_METHOD, 3); }},
      {"ZERO STRESS CRITERION\n5.0\nZERO STRESS CRITERION\n\n",
       [](auto& d) { EXPECT_EQ(d.ZERO_STRESS_CRITERION, 0.0f); }},
      {"STRESS CONVERSION FACTOR\n1.0\nSTRESS CONVERSION FACTOR\n\n",
       [](auto& d) { EXPECT_EQ(d.STRESS_SCALING, 1.0e-6f); }},
      {"TENSION CONVERSION FACTOR\n1000.0\nTENSION CONVERSION FACTOR\n\n"
       "CURVATURE CONVERSION FACTOR\n2.0\nCURVATURE CONVERSION FACTOR\n\n"
       "THICKNESS REFERENCE CONVERSION FACTOR\n0.001\nTHICKNESS REFERENCE CONVERSION FACTOR\n\n",
       [](auto& d) {
         // The default is 1 for these three factors, unlike the 1.0e-6 of the stress factor above.
         EXPECT_EQ(d.TENSION_SCALING, 1.0f);
         EXPECT_EQ(d.CURVATURE_SCALING, 1.0f);
         EXPECT_EQ(d.THICKNESS_REF_SCALING, 1.0f);
       }},
      {"FATIGUE DAMAGE ACCUMULATION TIME\n3600.0\nFATIGUE DAMAGE ACCUMULATION TIME\n\n",
       [](auto& d) { EXPECT_EQ(d.ACCUMULATION_TIME, 31536000.0f); }},
      // (A second position or hot-spot count is a definition too many.)
      {"HELIX ELEMENT POSITIONS\n\nCIRCULAR ELEMENT HOTSPOTS\n\n",
       [](auto& d) {
         EXPECT_EQ(d.NHEPOS, 16);
         EXPECT_EQ(d.NCIRCHOT, 8);
       }},
      {"LOCAL HELIX RESPONSE EXPORT\nlocal\n2.5\nLOCAL HELIX RESPONSE EXPORT\n\n\n",
       [](auto& d) {
         EXPECT_EQ(recio::trim_right(d.HELIX_RESPONSE_NAME), "helix_response");
         // The component's own area (pi d of the 30 mm wire), never the earlier 2.5.
         EXPECT_EQ(d.HELIX_SURFACE_AREA, static_cast<float>(std::numbers::pi * 0.03));
       }},
  };
  for (const KeywordCase& c : defaults) {
    SCOPED_TRACE(c.lines);
    fresh_run();
    ASSERT_EQ(read(fatigue_file(c.lines)), 0) << printed_text();
    c.check(f());
  }
}

// The main input file holds the other data groups: lines that are no keyword, blank ones
// among them, are passed over; in a file of its own they are warned and fail the read.
TEST_F(FatigueInputTest, LinesThatAreNoKeyword) {
  // Lines as the other groups of a main input might have them, with blank lines and file names, in
  // front of a complete set of fatigue data. None of them may be taken for a keyword or end the
  // read.
  const std::string main_input =
      "CROSS SECTION DATA\nmodel.csd\n\nFATIGUE ANALYSIS\n\nsn.lib\nconditions.inp\n" +
      fatigue_file();
  // Flag 0 marks the main input. The next read leaves the flag at 1, a file of its own, and that
  // alone turns unknown lines into a failure.
  EXPECT_EQ(read(main_input, 0), 0) << printed_text();
  EXPECT_EQ(printed_text().find("Warning"), std::string::npos);

  EXPECT_EQ(read(fatigue_file("unknown group\n\n")), -1);
  const std::vector<std::string> lines = printed();
  // The identifier is printed in upper case over a field of 80 characters: 13 for the two words
  // and 67 blanks. A blank line would leave nothing to see there, so its line number carries a
  // remark.
  EXPECT_TRUE(has_block(lines, {"", "     ** Warning in READ_FATIGUE_INPUT **",
                                "     Unknown data group identifier : UNKNOWN GROUP" +
                                    std::string(67, ' '),
                                "     File name.....: fatigue.dat", "     Line number...:    10",
                                "", "     ** Warning in READ_FATIGUE_INPUT **",
                                "     Unknown data group identifier : " + std::string(80, ' '),
                                "     File name.....: fatigue.dat",
                                "     Line number...:    11 (a blank line)", "",
                                "     ** Error in READ_FATIGUE_INPUT **",
                                "     File name.....: fatigue.dat",
                                "     Lines with an unknown data group identifier: 10, 11"}))
      << printed_text();
  // The successful read before this one, in the same run, had sized this table, so it is empty
  // only because the failed read cleared it and did not reach the sizing.
  EXPECT_TRUE(f().DAMAGE_TABLE.empty());
}

}  // namespace
