// Report tables: matrices in blocks of columns (plain and in a given column order) and
// histograms as plot blocks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "numerics/report/histogram_plot.hpp"
#include "numerics/report/matrix_blocks.hpp"
#include "platform/units.hpp"

#include "../../support/fortran_case_label.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/unit_capture.hpp"

namespace {

using Lines = std::vector<std::string>;

// Fixture that gives a test a freshly opened capture on unit 44. The table routines get the same
// unit number, so what they print lands in the capture, and written() then hands it back for
// comparison.
class ReportTables : public ::testing::Test {
 protected:
  static constexpr int kUnit = 44;
  // BlockCountsAndClampedWidths also calls this by hand to start a new capture in the middle of a
  // test. emplace destroys a capture still held before it opens the next one on the same unit.
  void SetUp() override {
    out_.emplace(kUnit);
    ASSERT_EQ(out_->open_status(), 0);
  }
  void TearDown() override { out_.reset(); }
  // The unit is closed before its lines are read back, so a test makes this call after its last
  // print. Printing again afterwards needs a new SetUp().
  Lines written() {
    out_->close();
    return out_->lines();
  }
  std::optional<UnitCapture> out_;
};

// Three columns in blocks of two give a full block and a second one holding column 3 alone, with
// the heading repeated. 9999.6 rounds to 10000 at four digits and so moves to exponent form, while
// 0.0 stays in fixed form, followed by the four blanks that stand in for an exponent.
TEST_F(ReportTables, MatrixBlockLayout) {
  // A(2, 3) by columns; values in fixed point from 0.1 to below 10^4 after rounding.
  const float a[] = {12.345f, 123000.0f, 0.012f, -0.012f, 0.0f, 9999.6f};
  int nb = 2;
  PRINT_MATRIX_BLOCKS(a, 2, 3, 2, nb, kUnit);
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(written(), (Lines{" ",
                              "      Condition  case   1    case   2  ",
                              "",
                              "          1       12.35      0.1200E-01",
                              "          2      0.1230E+06  -.1200E-01",
                              " ",
                              "      Condition  case   3  ",
                              "",
                              "          1       0.000    ",
                              "          2      0.1000E+05"}));
}

// The general numeric field on the edges of its fixed-point range, as gfortran writes G10.4.
TEST_F(ReportTables, GeneralNumericFieldEdges) {
  // Neighbouring values fall on either side of the range because rounding to four digits comes
  // first: 0.09999 keeps its exponent while 0.099996 becomes 0.1000, and -9999.4 prints as -9999.
  // while 9999.5 becomes 0.1000E+05. Negative zero keeps its sign.
  const float a[] = {0.09999f, 0.099996f, -0.1f, -9999.4f, 9999.5f, -1.5f, 1.0e-30f, -1.0e30f, -0.0f, 0.5f};
  int nb = 10;
  PRINT_MATRIX_BLOCKS(a, 1, 10, 1, nb, kUnit);
  const Lines lines = written();
  // A one-row block is a blank line, the heading, an empty line and the row. The check has to stop
  // the test here, since lines[3] is read next.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], "          1      0.9999E-01  0.1000      -.1000      -9999.      0.1000E+05"
                      "  -1.500      0.1000E-29  -.1000E+31  -0.000      0.5000    ");
}

// A case number of five digits is printed in full in its 10-character label.
TEST_F(ReportTables, SortedColumnsCarryTheirCaseNumbers) {
  // Three columns are printed, but idx holds 1-based column numbers of the whole matrix, so the
  // storage must reach column 10007. Element A(i, j) sits at (i - 1) + 2 * (j - 1), which puts
  // A(2, 3) at index 5.
  std::vector<float> a(2 * 10007, 0.0f);
  a[2 * 2 + 1] = 7.5f;       // A(2, 3)
  a[2 * 10006] = 0.25f;      // A(1, 10007)
  const int idx[] = {3, 1, 10007};
  int nb = 2;
  // The labels show the numbers from idx and not the position in the table. Columns 3 and 1 fill
  // the first block in that order, and 10007 is left for the second.
  PRINT_MATRIX_BLOCKS_SORTED(a.data(), 2, 3, 2, idx, nb, kUnit);
  EXPECT_EQ(written(), (Lines{" ",
                              "      Condition  case   3    case   1  ",
                              "",
                              "          1       0.000       0.000    ",
                              "          2       7.500       0.000    ",
                              " ",
                              "      Condition  case10007 ",
                              "",
                              "          1      0.2500    ",
                              "          2       0.000    "}));
}

// Blocks over more than 9999 cases as gfortran writes them, the label of a five-digit case
// written by I0 into its 10 characters.
TEST_F(ReportTables, FiveDigitCaseLabelsAsGfortranWritesThem) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  // 10003 is 1429 blocks of 7, and the last block runs from 9997 to 10003. Labels of four and five
  // digits therefore share one heading, which the search at the end of the test relies on.
  constexpr int kCases = 10003;
  std::vector<float> a;
  // Rows run fastest, as in a Fortran array. The values are multiples of 0.5 from 1 to 5.5, exact
  // in REAL, so a difference in the text comes from the formatting and not from the arithmetic.
  for (int c = 1; c <= kCases; ++c)
    for (int i = 1; i <= 2; ++i)
      a.push_back(static_cast<float>(i) + 0.5f * static_cast<float>(c % 8));
  int nb = 7;
  PRINT_MATRIX_BLOCKS(a.data(), 2, kCases, 2, nb, kUnit);
  // The Fortran program rebuilds the matrix from the same formula instead of reading it, so nc,
  // nb, the two rows and the expression for v(c) must be changed together with their C++
  // counterparts.
  const std::string source = R"f(program blocks
  implicit none
  integer, parameter :: nc = 10003, nb = 7
  real :: v(nb)
  integer :: b, c, i, n
  character(len=10) :: lab(nb)
  do b = 1, nc, nb
    n = min(b + nb - 1, nc) - b + 1
    do c = 1, n
      lab(c) = case_label(b + c - 1)
    end do
    write(*, '(A)') ' '
    write(*, '(3X,2X,A10,100(2X,A10))') 'Condition', lab(1:n)
    write(*, '(A)') ''
    do i = 1, 2
      do c = 1, n
        v(c) = i + 0.5 * mod(b + c - 1, 8)
      end do
      write(*, '(5X,I6,4X,100(2X,G10.4))') i, v(1:n)
    end do
  end do
contains
)f" + std::string(kFortranCaseLabel) + "end program\n";
  ScratchFolder folder("matrix_blocks_gfortran");
  const GfortranRun run = run_gfortran(folder.path(), "blocks", source);
  ASSERT_TRUE(run.ok) << run.failure;
  std::string text;
  // Each captured line gets its newline back so that the text can be compared with the program's
  // whole output.
  for (const std::string& line : written()) text += line + "\n";
  EXPECT_EQ(text, run.output);
  EXPECT_NE(text.find("  case9999    case10000   case10001 "), std::string::npos);
}

// In these cases a width of 0 or -3 becomes 5 and 150 becomes 100, and the new width is returned
// through nb. The last block takes the remainder: 12 columns at width 5 give 5, 5 and 2.
TEST_F(ReportTables, BlockCountsAndClampedWidths) {
  struct Case {
    int ncol, nb_in, nb_out;
    std::vector<int> block_widths;
  } cases[] = {
      {25, 10, 10, {10, 10, 5}}, {20, 10, 10, {10, 10}}, {12, 0, 5, {5, 5, 2}},
      {12, -3, 5, {5, 5, 2}},    {150, 150, 100, {100, 50}}, {1, 1, 1, {1}},
  };
  for (const Case& c : cases) {
    for (bool sorted : {false, true}) {
      // Every pass needs its own capture because written() closes the unit. The first call
      // replaces the one the framework opened.
      SetUp();
      std::vector<float> a(static_cast<size_t>(3 * c.ncol), 1.0f);
      std::vector<int> idx(static_cast<size_t>(c.ncol));
      // The columns are listed in reverse, from ncol down to 1. All elements are 1.0, so the test
      // sees the shape of the blocks and not which column went where.
      for (int j = 0; j < c.ncol; ++j) idx[static_cast<size_t>(j)] = c.ncol - j;
      int nb = c.nb_in;
      if (sorted) {
        PRINT_MATRIX_BLOCKS_SORTED(a.data(), 3, c.ncol, 3, idx.data(), nb, kUnit);
      } else {
        PRINT_MATRIX_BLOCKS(a.data(), 3, c.ncol, 3, nb, kUnit);
      }
      EXPECT_EQ(nb, c.nb_out);
      const Lines lines = written();
      // With three rows a block takes six lines: blank, heading, empty and the rows. 25 columns at
      // width 10 thus give 18 lines.
      ASSERT_EQ(lines.size(), 6 * c.block_widths.size()) << c.ncol;
      for (size_t b = 0; b < c.block_widths.size(); ++b) {
        const std::string& heading = lines[6 * b + 1];
        const std::string& row = lines[6 * b + 3];
        // The row label takes 5 + 6 + 4 = 15 characters and a column 2 + 10 = 12, so a block of
        // ten columns is 135 characters wide.
        EXPECT_EQ(heading.size(), 15u + 12u * static_cast<size_t>(c.block_widths[b])) << c.ncol;
        EXPECT_EQ(row.size(), 15u + 12u * static_cast<size_t>(c.block_widths[b])) << c.ncol;
      }
      TearDown();
    }
  }
  // Nothing to print: nothing written, and the width is not clamped.
  SetUp();
  // A width of 0 would come back as 5 if it were clamped, so an unchanged 0 shows that the empty
  // matrix is turned away first.
  int nb = 0;
  const float a[1] = {};
  PRINT_MATRIX_BLOCKS(a, 1, 0, 1, nb, kUnit);
  PRINT_MATRIX_BLOCKS(a, 1, 1, 0, nb, kUnit);
  EXPECT_EQ(nb, 0);
  EXPECT_TRUE(written().empty());
}

// With selector 2 the curve is an outline of 2n + 2 points, and with 1 it is separate bars of 3n +
// 1 points that drop to 0 between classes. Two classes give 6 and 7 points, hence arrays of 7; no
// classes leave 2 and 1.
TEST(HistogramStepCurve, BarsAndOutline) {
  const float x[] = {0, 10, 20};
  const float c[] = {4, 2};
  float wx[7], wy[7];
  int np = 0;
  HISTOGRAM_STEP_CURVE(c, x, 2, 2, wx, wy, np);
  ASSERT_EQ(np, 6);
  EXPECT_EQ(std::vector<float>(wx, wx + 6), (std::vector<float>{0, 0, 10, 10, 20, 20}));
  EXPECT_EQ(std::vector<float>(wy, wy + 6), (std::vector<float>{0, 4, 4, 2, 2, 0}));
  HISTOGRAM_STEP_CURVE(c, x, 2, 1, wx, wy, np);
  ASSERT_EQ(np, 7);
  EXPECT_EQ(std::vector<float>(wx, wx + 7), (std::vector<float>{0, 0, 10, 10, 10, 20, 20}));
  EXPECT_EQ(std::vector<float>(wy, wy + 7), (std::vector<float>{0, 4, 4, 0, 2, 2, 0}));
  HISTOGRAM_STEP_CURVE(c, x, 0, 1, wx, wy, np);
  EXPECT_EQ(np, 1);
  HISTOGRAM_STEP_CURVE(c, x, 0, 2, wx, wy, np);
  EXPECT_EQ(np, 2);
  EXPECT_EQ(wx[1], 0.0f);
  EXPECT_EQ(wy[1], 0.0f);
}

// Reads up to the first token that is not a number, so the plot lines are compared by value and
// not by their spacing or number format.
std::vector<double> numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v;
  for (double d; in >> d;) v.push_back(d);
  return v;
}

// Both histograms take eight lines, so the second block starts at lines[8]. Trailing blanks of the
// titles are gone in the output, and the curve is the outline form with its 2n + 2 points. Status
// starts at 9 so that a 0 must have been set by the call.
TEST_F(ReportTables, HistogramPlotBlock) {
  const float x[] = {0, 10, 20};
  const float c[] = {4, 2};
  int status = 9;
  HISTO(2, x, c, "stress range   ", "number of cycles  ", "Long-term distribution   ", kUnit, kUnit, status);
  EXPECT_EQ(status, 0);
  HISTO(0, x, c, "stress range", "fatigue damage", "empty", kUnit, kUnit, status);
  EXPECT_EQ(status, 0);
  const Lines lines = written();
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "Long-term distribution");
  EXPECT_EQ(numbers(lines[1]), (std::vector<double>{1, 1, 3}));
  EXPECT_EQ(numbers(lines[2]), (std::vector<double>{6}));
  EXPECT_EQ(numbers(lines[3]), (std::vector<double>{0, 0, 10, 10, 20, 20}));
  EXPECT_EQ(numbers(lines[4]), (std::vector<double>{0, 4, 4, 2, 2, 0}));
  EXPECT_EQ(Lines(lines.begin() + 5, lines.begin() + 8),
            (Lines{"Long-term distribution", "stress range", "number of cycles"}));
  // No classes: a curve of two points, both (X(1), 0).
  EXPECT_EQ(lines[8], "empty");
  EXPECT_EQ(numbers(lines[10]), (std::vector<double>{2}));
  EXPECT_EQ(numbers(lines[11]), (std::vector<double>{0, 0}));
  EXPECT_EQ(numbers(lines[12]), (std::vector<double>{0, 0}));
  EXPECT_EQ(Lines(lines.begin() + 13, lines.end()), (Lines{"empty", "stress range", "fatigue damage"}));
}

}  // namespace
