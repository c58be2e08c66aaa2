// The capacity curve file: the writer's exact layout (against the layout of the file format
// and against what gfortran writes with the same edit lists), the round trip through the
// readers, their listing, and each way a file can fail to give a curve.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "../../support/gfortran_program.hpp"
#include "capacity/curves/capacity_curve_file.hpp"
#include "capacity/curves/capacity_curve_print.hpp"
#include "../capacity_test_folder.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kCurveUnit = 99;

class CapacityCurveFile : public CapacityTestFolder {
 protected:
  // Writes the curve to a file of that name through the writer; returns its status.
  static int write_curve(const std::string& name, int nt, int nuf, const std::vector<double>& uf,
                         const std::vector<double>& eff, const std::vector<double>& tru,
                         const std::vector<double>& curvature) {
    EXPECT_EQ(recio::open_unit(kCurveUnit, name), 0);
    int status = -9;
    WRITE_CAPACITY_CURVE_FILE(curvature.data(), nt, nuf, uf.data(), eff.data(), tru.data(),
                              kCurveUnit, kListing, status);
    recio::close_unit(kCurveUnit);
    return status;
  }

  static int read_cc(const std::string& name, int print_switch = 0) {
    int status = -9;
    READ_CC_CAPACITY_CURVE_DATAFILE(name, print_switch, kListing, status);
    EXPECT_FALSE(recio::unit_is_open(CAPACITY_CURVE_READ_UNIT));
    return status;
  }
};

// The curve of three tension levels and two usage factors of the file format's description.
const std::vector<double> kUf = {0.5, 1.0};
const std::vector<double> kEff = {0.0, 5.0e5, 1.0e6};
const std::vector<double> kTrue = {1.2e5, 6.2e5, 1.12e6};
const std::vector<double> kCurvature = {0.08, 0.05, 0.0, 0.16, 0.12, 0.03};

const char* const kCurveText =
    "**\n"
    "** Number of tension levels\n"
    "           3\n"
    "** Number of usage factors\n"
    "           2\n"
    "**\n"
    "**   Capacity curve - allowable curvature\n"
    "**   ------------------------------------\n"
    "**\n"
    "**   Effective   True        Usage factor  \n"
    "**   tension     tension \n"
    "                             0.5000       1.000    \n"
    "**\n"
    "      0.000      0.1200E+06  0.8000E-01  0.1600    \n"
    "     0.5000E+06  0.6200E+06  0.5000E-01  0.1200    \n"
    "     0.1000E+07  0.1120E+07   0.000      0.3000E-01\n";

TEST_F(CapacityCurveFile, TheWriterWritesTheFileLineForLine) {
  EXPECT_EQ(write_curve("curve.dat", 3, 2, kUf, kEff, kTrue, kCurvature), 0);
  EXPECT_EQ(file_text("curve.dat"), kCurveText);
  EXPECT_EQ(listing(), "");
}

TEST_F(CapacityCurveFile, OneTensionLevelOrOneUsageFactorWritesNothing) {
  EXPECT_EQ(write_curve("one_level.dat", 1, 2, kUf, kEff, kTrue, kCurvature), 0);
  EXPECT_EQ(file_text("one_level.dat"), "");
  EXPECT_EQ(write_curve("one_factor.dat", 3, 1, kUf, kEff, kTrue, kCurvature), 0);
  EXPECT_EQ(file_text("one_factor.dat"), "");
}

TEST_F(CapacityCurveFile, AFailedWriteIsAnError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ASSERT_EQ(recio::open_unit(kCurveUnit, "/dev/full"), 0);
  int status = 0;
  // Enough rows to fill the output buffer, so that a write (not only the close) fails.
  const int nt = 3000;
  std::vector<double> eff(nt, 1.0), tru(nt, 1.0), curvature(2 * nt, 0.5);
  WRITE_CAPACITY_CURVE_FILE(curvature.data(), nt, 2, kUf.data(), eff.data(), tru.data(),
                            kCurveUnit, kListing, status);
  recio::close_unit(kCurveUnit);
  EXPECT_EQ(status, -1);
  EXPECT_NE(listing().find("     ** Error in routine WRITE_CAPACITY_CURVE_FILE **\n"
                           "     Write error on capacity curve file\n"
                           "     File name.....: /dev/full\n"),
            std::string::npos)
      << listing();
}

// Twenty usage factors make rows of 22 numbers: the 21st and 22nd continue on a line of their
// own that begins with the 2 blanks of the repeated group, as gfortran writes it.
TEST_F(CapacityCurveFile, LongRowsBreakAsGfortranBreaksThem) {
  if (!have_gfortran()) GTEST_SKIP() << "no gfortran here";
  const int nt = 3, nuf = 20;
  std::vector<double> uf(nuf), eff(nt), tru(nt), curvature(nt * nuf);
  for (int i = 1; i <= nt; ++i) {
    eff[i - 1] = (i - 2) * 12345.6;
    tru[i - 1] = (i - 2) * 12345.6 + 99999.5;
    for (int j = 1; j <= nuf; ++j) curvature[(j - 1) * nt + i - 1] = (j - 10) * 0.0123 * i;
  }
  for (int j = 1; j <= nuf; ++j) uf[j - 1] = j * 0.05;
  ASSERT_EQ(write_curve("ours.dat", nt, nuf, uf, eff, tru, curvature), 0);
  const char* const program = R"(program curve
  implicit none
  integer :: nt, nuf, i, j
  double precision :: uf(20), eff(3), tru(3), c(3, 20)
  nt = 3
  nuf = 20
  do i = 1, nt
    eff(i) = (i - 2) * 12345.6d0
    tru(i) = (i - 2) * 12345.6d0 + 99999.5d0
    do j = 1, nuf
      c(i, j) = (j - 10) * 0.0123d0 * i
    end do
  end do
  do j = 1, nuf
    uf(j) = j * 0.05d0
  end do
  open(10, file='theirs.dat', status='replace')
  write(10, '(A,/,A)') '**', '** Number of tension levels'
  write(10, *) nt
  write(10, '(A)') '** Number of usage factors'
  write(10, *) nuf
  write(10, '(A,/,A,/,A,/,A)') '**', '**   Capacity curve - allowable curvature', &
      '**   ------------------------------------', '**'
  write(10, '(A,/,A)') '**   Effective   True        Usage factor  ', '**   tension     tension '
  write(10, '(27X,20(2X,G10.4))') uf
  write(10, '(A)') '**'
  do i = 1, nt
    write(10, '(3X,20(2X,G10.4))') eff(i), tru(i), (c(i, j), j = 1, nuf)
  end do
  close(10)
end program curve
)";
  const GfortranRun run = run_gfortran(folder_->path(), "curve", program);
  ASSERT_TRUE(run.ok) << run.failure;
  EXPECT_EQ(file_text("ours.dat"), file_text("theirs.dat"));
}

TEST_F(CapacityCurveFile, AWrittenCurveReadsBackToTheDigitsItWasWrittenWith) {
  ASSERT_EQ(write_curve("curve.dat", 3, 2, kUf, kEff, kTrue, kCurvature), 0);
  ASSERT_EQ(read_cc("curve.dat"), 0);
  const CapacityCurveData& c = CC_CAPACITY_CURVE_DATA;
  ASSERT_EQ(c.NT, 3);
  ASSERT_EQ(c.NUF, 2);
  EXPECT_EQ(c.NPOL, 100);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(c.EFFECTIVE_TENSION(i), kEff[i - 1]);
    EXPECT_EQ(c.TRUE_TENSION(i), kTrue[i - 1]);
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(c.ALLOWABLE_CURVATURE(i, j), kCurvature[(j - 1) * 3 + i - 1]);
  }
  // The cross-section curve is normalised by its effective tension.
  EXPECT_EQ(c.TNORM, 1.0e-6);
  EXPECT_EQ(c.CNORM, 1.0 / 0.16);
  EXPECT_EQ(listing(), "");  // print switch 0
}

TEST_F(CapacityCurveFile, TheHelixElementReaderUsesAndPrintsTheTrueTension) {
  ASSERT_EQ(write_curve("element.dat", 3, 2, kUf, kEff, kTrue, kCurvature), 0);
  int status = -9;
  READ_HE_CAPACITY_CURVE_DATAFILE("element.dat", 1, kListing, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(HE_CAPACITY_CURVE_DATA.TNORM, 1.0 / 1.12e6);
  EXPECT_EQ(CC_CAPACITY_CURVE_DATA.NT, 0);
  const std::vector<std::string> lines = listing_->lines();
  ASSERT_EQ(lines.size(), 130u);
  const std::vector<std::string> head = {
      "",
      "",
      "     ----------------------------------------------------------",
      "     Capacity curve input file.: element.dat",
      "     Tension representation....:  True tension on helix element",
      "     ----------------------------------------------------------",
      "",
      "     Capacity curve - allowable curvature",
      "     ------------------------------------",
      "",
      "     True                 Usage factor  ",
      "     tension   ",
      "                 0.5000       1.000    ",
      "",
      "     0.1200E+06  0.8000E-01  0.1600    ",
      "     0.6200E+06  0.5000E-01  0.1200    ",
      "     0.1120E+07   0.000      0.3000E-01",
      "",
      "     Normalised polar capacity curve - allowable polar radius ",
      "     --------------------------------------------------------",
      "",
      "     Polar        Usage factor  ",
      "     angle     ",
      "                  0.000      0.5000       1.000    ",
      ""};
  for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
  // 100 polar angles from 0.01 d (d = 90/99 degrees) to 90 degrees less 0.01 d; row 1 zero.
  EXPECT_EQ(lines[25].substr(0, 27), "     0.9091E-02   0.000    ");
  EXPECT_EQ(lines[124].substr(0, 27), "      89.99       0.000    ");
  const std::vector<std::string> tail = {
      "", "", "     Tension normalisation factor....: 0.892857E-06",
      "     Curvature normalisation factor..:  6.25000    ", ""};
  for (size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(lines[125 + i], tail[i]) << i;
}

TEST_F(CapacityCurveFile, PrintingTheCurveWithBothTensions) {
  PRINT_CAPACITY_CURVE(kCurvature.data(), 3, 2, kUf.data(), kEff.data(), kTrue.data(),
                       PRINT_BOTH_TENSIONS, kListing);
  PRINT_CAPACITY_CURVE(kCurvature.data(), 0, 2, kUf.data(), kEff.data(), kTrue.data(),
                       PRINT_BOTH_TENSIONS, kListing);  // nothing
  EXPECT_EQ(listing(),
            "\n"
            "     Capacity curve - allowable curvature\n"
            "     ------------------------------------\n"
            "\n"
            "     Effective   True        Usage factor  \n"
            "     tension     tension \n"
            "                                0.5000       1.000    \n"
            "\n"
            "      0.000      0.1200E+06  0.8000E-01  0.1600    \n"
            "     0.5000E+06  0.6200E+06  0.5000E-01  0.1200    \n"
            "     0.1000E+07  0.1120E+07   0.000      0.3000E-01\n");
}

// Numbers after a row's values are warned of at their column, and the curve is the one
// without them.
TEST_F(CapacityCurveFile, CommentsAndCommasAreReadAndExtraNumbersWarnedOf) {
  write_file("curve.dat",
             "  ** a curve with comments of every kind\n"
             "3\n"
             "   ! the usage factors\n"
             "2\n"
             "0.5, 1.0\n"
             "' rows\n"
             "0 0 0.1 0.2 99 99\n"
             "500 600 0.05 0.1\n"
             "1000 1100 0 0\n"
             "\n"
             "** blank and comment lines after the rows\n");
  ASSERT_EQ(read_cc("curve.dat"), 1);
  EXPECT_TRUE(listing_has("\n     ** Warning in routine READ_CC_CAPACITY_CURVE_DATAFILE **\n"
                          "     Value not used\n     File name.....: curve.dat\n"
                          "     Line number...:     7\n     The text 99 99 from column 13 on is not "
                          "used: the line gives more than the 4 values read\n"))
      << listing();
  EXPECT_EQ(CC_CAPACITY_CURVE_DATA.ALLOWABLE_CURVATURE(1, 2), 0.2);
  EXPECT_EQ(CC_CAPACITY_CURVE_DATA.TRUE_TENSION(3), 1100.0);
  EXPECT_EQ(CC_CAPACITY_CURVE_DATA.ALLOWABLE_CURVATURE(3, 2), 0.0);
}

TEST_F(CapacityCurveFile, AMissingFileGivesTheOpenErrorBlock) {
  EXPECT_EQ(read_cc("nowhere.dat"), -1);
  EXPECT_EQ(listing(),
            "\n"
            "     ** Error in routine READ_CC_CAPACITY_CURVE_DATAFILE **\n"
            "     File open Error\n"
            "     File name.....: nowhere.dat\n"
            "     Error code....:    -1\n"
            "     System reason.: No such file or directory\n"
            "     Folder searched: " + std::filesystem::current_path().string() + " (the run's folder)\n");
  EXPECT_EQ(CC_CAPACITY_CURVE_DATA.NUF, 0);
}

// Each file fails at the line named, with the read-error block after whatever the line
// reader has written; the curve is left empty.
TEST_F(CapacityCurveFile, FilesThatCannotGiveACurveFailAtTheirLine) {
  struct Case {
    const char* what;
    const char* text;
    int line;
    const char* detail;  // a line the listing must hold besides the block
  };
  const std::vector<Case> cases = {
      {"one tension level", "** c\n1\n2\n", 2, ""},
      {"one usage factor", "3\n** c\n1\n", 3,
       "The number of usage factors must be 2 to 100; the line gives 1"},
      {"a blank count line", "\n2\n", 1,
       "The line is blank; it must give the number of tension levels"},
      // A value left out has no default: a usage factor read as 0 would put the riser at three
      // times its capacity within it.
      {"a usage factor left out", "2\n2\n0.67\n0 0 1 2\n5 5 0 1\n", 3,
       "The line gives 1 value; 2 are needed: the usage factor 2 is missing"},
      {"a curvature left out", "2\n2\n0.5 1\n0 0 1 2\n5 5 0\n", 5,
       "The line gives 3 values; 4 are needed: the allowable curvature at usage factor 2 is "
       "missing"},
      {"a true tension left out by an empty cell", "2\n2\n0.5 1\n0,,1 2\n5 5 0 1\n", 4,
       "The cell at column 3 is empty: the true tension is missing"},
      {"a row ended by a slash", "2\n2\n0.5 1\n0 0 1 2\n5 / 0 1\n", 5,
       "The line gives 1 value; 4 are needed: the true tension is missing"},
      {"a word for a number", "2\n2\n0.5 1\n0 0 1 2\n5 x 0 1\n", 5,
       "The value x cannot be read as a number"},
      {"a usage factor that is NaN", "2\n2\n0.5 NaN\n0 0 1 2\n5 5 0 1\n", 3,
       "The value NaN is not a finite number"},
      {"a tension beyond the range", "2\n2\n0.5 1\n0 0 1 2\n1e999 5 0 1\n", 5,
       "The value 1e999 is beyond the range of the number it is read into"},
      {"an infinite curvature", "2\n2\n0.5 1\n0 0 1 Inf\n5 5 0 1\n", 4,
       "The value Inf is not a finite number"},
      // The curve's plot and result interface files hold it as 4-byte reals.
      {"a curvature beyond a real", "2\n2\n0.5 1\n0 0 1 2\n5 5 0.5 1e300\n", 5,
       "The value 1e300 is beyond the range of the 4-byte reals it is stored in"},
      {"a usage factor beyond a real", "2\n2\n0.5 -4e38\n0 0 1 2\n5 5 0 1\n", 3,
       "The value -4e38 is beyond the range of the 4-byte reals it is stored in"},
      {"the end of the file before the last row", "2\n2\n0.5 1\n0 0 1 2\n", 5,
       "     ** Error in routine RECOLINE **"},
      {"usage factors in falling order", "2\n2\n1 0.5\n0 0 2 1\n5 5 1 0.5\n", 3,
       "The usage factors must increase; 0.5 follows 1"},
      {"more usage factors than there is room for", "2\n101\n", 2,
       "The number of usage factors must be 2 to 100; the line gives 101"},
      // The scales of the polar form: the largest tension and the largest curvature.
      {"no effective tension above 0", "2\n2\n0.5 1\n-5 0 1 2\n0 5 0 1\n", 5,
       "The largest effective tension must be above 0; the line gives 0"},
      {"no allowable curvature above 0", "2\n2\n0.5 1\n0 0 0 0\n5 5 0 0\n", 5,
       "The largest allowable curvature must be above 0; every one the file gives is 0"},
      // Each row keeps the curves apart or on each other; from one level to the next they run
      // together, and no utilisation lies between them: first next to the tension axis, between
      // the last two rows.
      {"curves that run together", "3\n2\n0.5 1\n0 0 1 1\n5 5 0.5 0.5\n10 10 0 0\n", 5,
       "the curves of usage factors 1 (0.5) and 2 (1) meet\n     between the rows of lines 5 and 6"},
      // An extra row, or any line that is no comment or blank line, after the counted rows.
      {"a row beyond the count", "2\n2\n0.5 1\n0 0 1 2\n5 5 0 1\n\n** end\n9 9 0 0\n", 8,
       "The line is beyond the 2 tension levels that the file gives"},
      {"an END after the rows", "2\n2\n0.5 1\n0 0 1 2\n5 5 0 1\nEND\n", 6,
       "The line is beyond the 2 tension levels that the file gives"},
  };
  for (const Case& c : cases) {
    write_file("bad.dat", c.text);
    new_listing();
    EXPECT_EQ(read_cc("bad.dat"), -1) << c.what;
    const std::string block = "\n     ** Error in routine READ_CC_CAPACITY_CURVE_DATAFILE **\n"
                              "     File name.....: bad.dat\n"
                              "     Read error in line " +
                              std::string(c.line < 10 ? "    " : "   ") + std::to_string(c.line) +
                              " on cross section capacity file\n";
    EXPECT_NE(listing().find(block), std::string::npos) << c.what << "\n" << listing();
    EXPECT_NE(listing().find(c.detail), std::string::npos) << c.what << "\n" << listing();
    EXPECT_EQ(CC_CAPACITY_CURVE_DATA.NUF, 0) << c.what;
  }
}

// The cross-section curve's true tension at low effective tension is negative below the end
// cap of an outside pressure: that curve reads, an element curve over the true tension not.
TEST_F(CapacityCurveFile, ANegativeTrueTensionIsReadIntoTheCrossSectionCurveOnly) {
  write_file("curve.dat", "2\n2\n0.5 1\n0 -3.079E+04 1 2\n5 5 0 1\n");
  ASSERT_EQ(read_cc("curve.dat"), 0) << listing();
  EXPECT_EQ(CC_CAPACITY_CURVE_DATA.TRUE_TENSION(1), -3.079e4);
  int status = 0;
  READ_HE_CAPACITY_CURVE_DATAFILE("curve.dat", 0, kListing, status);
  EXPECT_EQ(status, -1);
  EXPECT_NE(listing().find("     Read error in line     4 on helix element capacity file\n"
                           "     Negative true tension\n"),
            std::string::npos)
      << listing();
}

// A curve kept in memory as its file holds it has, value for value, what a read of the file
// gives, also where the file's four digits round (and for a negative tension).
TEST_F(CapacityCurveFile, ACurveRoundedToTheFileEqualsTheCurveReadFromIt) {
  const int nt = 3, nuf = 2;
  std::vector<double> uf = {0.66666, 1.0}, eff = {0.0, 166666.67, 333333.33},
                      tru = {-30790.123, 135876.54, 302543.21},
                      curvature = {0.0123456, 0.00987654, 1.0e-7, 0.0234567, 0.0198765, 0.00456789};
  ASSERT_EQ(write_curve("curve.dat", nt, nuf, uf, eff, tru, curvature), 0);
  ASSERT_EQ(read_cc("curve.dat"), 0) << listing();
  round_to_curve_file(curvature.data(), nt, nuf, uf.data(), eff.data(), tru.data());
  const CapacityCurveData& c = CC_CAPACITY_CURVE_DATA;
  EXPECT_EQ(uf[0], 0.6667);
  for (int j = 1; j <= nuf; ++j) EXPECT_EQ(c.USAGE_FACTORS(j), uf[j - 1]) << j;
  for (int i = 1; i <= nt; ++i) {
    EXPECT_EQ(c.EFFECTIVE_TENSION(i), eff[i - 1]) << i;
    EXPECT_EQ(c.TRUE_TENSION(i), tru[i - 1]) << i;
    for (int j = 1; j <= nuf; ++j)
      EXPECT_EQ(c.ALLOWABLE_CURVATURE(i, j), curvature[(j - 1) * nt + i - 1]) << i << " " << j;
  }
}

TEST_F(CapacityCurveFile, TheHelixElementReaderNamesItselfAndItsFile) {
  write_file("bad.dat", "1\n");
  int status = 0;
  READ_HE_CAPACITY_CURVE_DATAFILE("bad.dat", 1, kListing, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(listing(),
            "\n"
            "     ** Error in routine READ_HE_CAPACITY_CURVE_DATAFILE **\n"
            "     File name.....: bad.dat\n"
            "     Read error in line     1 on helix element capacity file\n"
            "     The number of tension levels must be 2 to 10000; the line gives 1\n");
}

}  // namespace
