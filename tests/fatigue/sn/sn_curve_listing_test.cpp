// The listing of an SN curve for each curve type, and the summary of a library. Numbers are
// REAL G12.6 fields as gfortran writes them.
#include <string>
#include <vector>

#include "../fatigue_test_fixture.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/sn/sn_curve_listing.hpp"

namespace {

using Lines = std::vector<std::string>;

const std::string kBlank40(40, ' ');

// Builds the seven lines a listing opens with. The identifier is filled with blanks to a field of
// 40, so "bi" gets 38 of them. The min keeps the unsigned subtraction from wrapping for a longer
// identifier, but nothing is cut here, so callers pass the text as the listing shows it, already
// at most 40 characters.
Lines head(const std::string& id, const std::string& type) {
  return {"", "", "     Fatigue capacity data", "     ---------------------", "",
          "     SN curve identifier.....................: " + id +
              std::string(40 - std::min<size_t>(40, id.size()), ' '),
          "     SN curve type...........................: " + type};
}

// Takes the left side by value, so the shared constants such as head's result or the common rows
// can be joined again and again without being changed. The lines of b follow those of a in order,
// and chains join from left to right.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class SnCurveListing : public FatigueTest {
 protected:
  // Three floats (a, m, S) make one segment, so the table's length sets the segment count and an
  // empty table gives 0 segments. The return value is everything printed so far in the test, not
  // only this curve's lines: a test that lists twice has to skip the earlier ones.
  Lines listing(const std::vector<float>& table, int cutoff, const std::string& id) {
    PRINT_SN_CURVE(SnCurve{cutoff, static_cast<int>(table.size() / 3), table.data()}, id, kPrint);
    return printed();
  }
};

// With the switch at 0 and a lower limit of 0 there is no cut-off to show, so the listing ends
// after m. The G12.6 field turns to an exponent from 1.0E6 on, hence 0.100000E+13 for a, while 12
// and 3 print in fixed form with four trailing blanks that belong to the expected text.
TEST_F(SnCurveListing, Linear) {
  EXPECT_EQ(listing({1.0e12f, 3.0f, 0.0f}, 0, "linear"), (head("linear", "Linear") +
                Lines{"     a ......................................: 0.100000E+13",
                      "     Log(a) .................................:  12.0000    ",
                      "     m ......................................:  3.00000    "}));
}

// The same segment as the linear curve, now with the switch at 1 and a limit above 0. The cycles
// are worked out from the segment: 46.4159 cubed is 1.0E5, and 1.0E12 / 1.0E5 = 1.0E7.
TEST_F(SnCurveListing, LinearWithCutOff) {
  // Cut off at 46.4159, where the curve gives 1.0E7 cycles.
  EXPECT_EQ(listing({1.0e12f, 3.0f, 46.4158897f}, 1, "cut"), (head("cut", "Linear with cut off") +
                Lines{"     a ......................................: 0.100000E+13",
                      "     Log(a) .................................:  12.0000    ",
                      "     m ......................................:  3.00000    ",
                      "     N  - No of cycles at cut-off............: 0.100000E+08",
                      "     Sc - Stress range cut-off...............:  46.4159    "}));
}

TEST_F(SnCurveListing, BiLinearShowsTheChangeInSlope) {
  // These rows are the same with and without a cut-off, so both listings below share them. The
  // second intercept makes the segments meet at the knee: 1.0E7 times 46.4159 to the power 5 is
  // 2.15443E15, whose log10 is 15.3333.
  const Lines bi = {"     a1 .....................................: 0.100000E+13",
                    "     Log(a1).................................:  12.0000    ",
                    "     m1......................................:  3.00000    ",
                    "     N  - No of cycles at change in slope....: 0.100000E+08",
                    "     Sn - Stress range at change in slope....:  46.4159    ",
                    "     a2 .....................................: 0.215443E+16",
                    "     Log(a2).................................:  15.3333    ",
                    "     m2......................................:  5.00000    "};
  const std::vector<float> table = {1.0e12f, 3.0f, 46.4158897f, 2.15443469e15f, 5.0f, 0.0f};
  EXPECT_EQ(listing(table, 0, "bi"), head("bi", "Bi-linear") + bi);
  // Cut off: ranges below the change of slope give no damage, so that is the cut-off shown
  // (the stored limit of the last segment, 0 after a cut-off marker, is never used).
  const size_t before = printed().size();
  // The second call returns both listings, so the comparison starts at the line count taken before
  // it.
  const Lines all = listing(table, 1, "bi cut");
  EXPECT_EQ(Lines(all.begin() + static_cast<long>(before), all.end()), (head("bi cut", "Bi-linear with cut off") + bi +
                Lines{"     N  - No of cycles at cut-off............: 0.100000E+08",
                      "     Sc - Stress range cut-off...............:  46.4159    "}));
}

TEST_F(SnCurveListing, PiecewiseLinearListsEverySegment) {
  // Segments (1.0E12, 3) down to 100, (1.0E14, 4) down to 10, (1.0E16, 6): 1.0E6 cycles at
  // 100, 1.0E10 at 10.
  const Lines got = listing({1.0e12f, 3.0f, 100.0f, 1.0e14f, 4.0f, 10.0f, 1.0e16f, 6.0f, 0.0f},
                            1, std::string(50, 'x'));
  // The identifier of 50 characters appears cut to 40, without trailing blanks. The last segment
  // is still listed with its a and m although the cut-off removes its damage. The cut-off shown is
  // the limit of segment 2, not the stored 0 of segment 3: 1.0E14 / 10^4 = 1.0E10 cycles at 10,
  // the same pair that segment 2 gives as its change in slope.
  EXPECT_EQ(got, (head(std::string(40, 'x'), "Pice-wise linear with cut off") +
                     Lines{"", "     SN curve line segment no ...............:   1",
                           "     a ......................................: 0.100000E+13",
                           "     Log(a) .................................:  12.0000    ",
                           "     m ......................................:  3.00000    ",
                           "     N  - No of cycles at change in slope....: 0.100000E+07",
                           "     Sn - Stress range at change in slope....:  100.000    ",
                           "", "     SN curve line segment no ...............:   2",
                           "     a ......................................: 0.100000E+15",
                           "     Log(a) .................................:  14.0000    ",
                           "     m ......................................:  4.00000    ",
                           "     N  - No of cycles at change in slope....: 0.100000E+11",
                           "     Sn - Stress range at change in slope....:  10.0000    ",
                           "", "     SN curve line segment no ...............:   3",
                           "     a ......................................: 0.100000E+17",
                           "     Log(a) .................................:  16.0000    ",
                           "     m ......................................:  6.00000    ",
                           "     N  - No of cycles at cut-off............: 0.100000E+11",
                           "     Sc - Stress range cut-off...............:  10.0000    "}));
}

TEST_F(SnCurveListing, ACurveOfOnlyACutOffMarkerHasNoFiniteCutOff) {
  // Its one segment counts every range: the cut-off lies at 0 with infinitely many cycles,
  // which the listing says in words.
  const Lines got = listing({1.0e12f, 3.0f, 0.0f}, 1, "marker");
  // The cycles at the limit would be 1.0E12 times 0 to the power -3, which has no finite value to
  // put in a number field. Only the last two rows are compared here, so the count is taken from
  // the end.
  EXPECT_EQ(got[got.size() - 2],
            "     N  - No of cycles at cut-off............: unbounded (a cut-off at a stress range of 0)");
  EXPECT_EQ(got.back(), "     Sc - Stress range cut-off...............:  0.00000    ");
}

// An empty table gives a segment count of 0, and then not even the heading is printed.
TEST_F(SnCurveListing, NothingForNoSegment) {
  EXPECT_EQ(listing({}, 0, "none"), (Lines{}));
}

TEST_F(SnCurveListing, TheLibrarySummary) {
  // Two groups that differ in identifier and thickness line: 50 characters with "0 0" for no
  // correction, and a short name with a reference of 25 and an exponent of 0.25. The first value,
  // 12, is log10 a, so both curves have a = 1.0E12.
  write("lib.dat", "FATIGUE CAPACITY DATA\n" + std::string(50, 'y') +
                       "\n12 3 0 0\n0 0\nFATIGUE CAPACITY DATA\nthick\n12 3 0 0\n25 0.25\nEND\n");
  std::string name = "lib.dat";
  int status;
  // The print switch of 1 asks for the summary while the file is read.
  READ_SN_LIBRARY(12, kPrint, 1, name, 1, status);
  ASSERT_EQ(status, 0);
  const Lines linear = {"     a ......................................: 0.100000E+13",
                        "     Log(a) .................................:  12.0000    ",
                        "     m ......................................:  3.00000    "};
  // The summary first names the curves, with all 50 characters of the long identifier, and then
  // lists each curve in turn, where the same identifier is cut to 40. The thickness rows follow
  // the rows of their own curve.
  EXPECT_EQ(printed(), (Lines{"     -------------------------------------------------------",
                  "     ---- Fatigue Capacity Data Summary --------------------",
                  "     -------------------------------------------------------",
                  "     " + std::string(50, 'y'), "     thick"} +
                head(std::string(40, 'y'), "Linear") + linear +
                Lines{"     Thickness correction....................: Not applied"} +
                head("thick", "Linear") + linear +
                Lines{"     Thickness correction reference, Tref ...:  25.0000    ",
                      "     Thickness correction exponent, k .......: 0.250000    "}));
}

}  // namespace
