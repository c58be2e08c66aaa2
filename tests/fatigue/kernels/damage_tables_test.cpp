// Hot-spot by load-case tables and the minimum life table; the damage table against the same
// layout written by gfortran.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/fortran_case_label.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/scratch_folder.hpp"
#include "../fatigue_test_fixture.hpp"
#include "fatigue/kernels/damage_tables.hpp"

namespace {

using Lines = std::vector<std::string>;

// Ten significant digits are one more than a float needs to survive a round trip through decimal
// text, so the generated Fortran program holds the same bits as the C++ array.
std::string real_literal(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9e", static_cast<double>(v));
  return text;
}

class DamageTables : public FatigueTest {};

// A Fortran program built in the test computes and writes both tables itself, and the two outputs
// are compared as whole text, so a shift of one blank fails. The values are written into the
// source one by one, which leaves no input file to keep in step.
TEST_F(DamageTables, TheDamageAndLifeTablesAsGfortranWritesThem) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  // 3 hot-spots by 7 cases, first index fastest: a block of 5 cases and a block of 2.
  std::vector<float> a;
  // Chosen for the edges of G10.4 and of the reciprocal: 12345.6 needs the exponent form, 0.099996
  // rounds up to 0.1000 at four digits, and 2.0e-33 stays under the 1.0e-32 limit even when
  // tripled, so its life is 1.0E32, as for zero and negative damage.
  const float values[] = {0.0f, 0.5f, 1.0e-9f, 12345.6f, -0.01f, 2.0e-33f, 0.099996f};
  // The shift of 2 per hot-spot lets each hot-spot meet all seven values, in a different order.
  // For h = 1 and c = 6 the index is 8 % 7 = 1, giving 0.5 * 2 = 1.0.
  for (int c = 0; c < 7; ++c)
    for (int h = 0; h < 3; ++h) a.push_back(values[(c + 2 * h) % 7] * static_cast<float>(h + 1));
  PRINT_HOTSPOT_DAMAGE_TABLE(a.data(), 1, 7, 3, kPrint);
  // Mode 2 prints lives, the reciprocals of the damages. It must follow mode 1, since the Fortran
  // loop over mode writes the tables in that order.
  PRINT_HOTSPOT_DAMAGE_TABLE(a.data(), 2, 7, 3, kPrint);
  const std::vector<float> unchanged = a;

  std::ostringstream src;
  src << "program tables\n  implicit none\n  real :: a(3,7), v(5)\n  integer :: mode, b, c, i, n\n"
      << "  character(len=10) :: lab(5)\n";
  // Turns the flat index into Fortran's one-based pair with the hot-spot fastest: k = 7 becomes
  // a(2,3).
  for (size_t k = 0; k < a.size(); ++k)
    src << "  a(" << k % 3 + 1 << "," << k / 3 + 1 << ") = " << real_literal(a[k]) << "\n";
  // The block length n is cut at the last case: b = 1 gives 5 columns, b = 6 gives min(10, 7) - 6
  // + 1 = 2. The label is 4 + 4 + 2 = 10 characters, which fills its A10 cell.
  src << R"f(  do mode = 1, 2
    do b = 1, 7, 5
      n = min(b + 4, 7) - b + 1
      do c = 1, n
        write(lab(c), '(A,I4,2X)') 'case', b + c - 1
      end do
      write(*, '(A)') ' '
      write(*, '(3X,2X,A10,5(2X,A10))') 'Hot spot', lab(1:n)
      write(*, '(A)') ' '
      do i = 1, 3
        v(1:n) = a(i, b:b + n - 1)
        if (mode /= 1) then
          do c = 1, n
            if (v(c) > 1.0e-32) then
              v(c) = 1.0 / v(c)
            else
              v(c) = 1.0e32
            end if
          end do
        end if
        write(*, '(8X,I2,5X,5(2X,G10.4))') i, v(1:n)
      end do
    end do
  end do
end program
)f";
  ScratchFolder folder("tables_gfortran");
  const GfortranRun run = run_gfortran(folder.path(), "tables", src.str());
  ASSERT_TRUE(run.ok) << run.failure;
  EXPECT_EQ(printed_text(), run.output);
  EXPECT_EQ(a, unchanged);
  // The labels as the layout names them, and a zero damage as the life 1.0E32.
  EXPECT_EQ(printed()[1], "       Hot spot  case   1    case   2    case   3    case   4    case   5  ");
  EXPECT_NE(printed_text().find("0.1000E+33"), std::string::npos);
}

// Case numbers of five digits (up to 10000 cases) are printed in full, the cells keeping
// their width: gfortran writes the layout with the label of such a case written by I0.
TEST_F(DamageTables, FiveDigitCaseLabelsAsGfortranWritesThem) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  // The last full block, 9996 to 10000, mixes four and five digits, and two cases remain for a
  // short block. The Fortran source repeats this number as nc, so change both together.
  constexpr int kCases = 10002;
  std::vector<float> a;
  // Sums of multiples of 0.125, from 0.25 to 0.875, are exact in binary, so C++ and Fortran cannot
  // differ by rounding although each computes its own values.
  for (int c = 1; c <= kCases; ++c)
    for (int h = 1; h <= 2; ++h)
      a.push_back(0.25f * static_cast<float>(h) + 0.125f * static_cast<float>(c % 4));
  PRINT_HOTSPOT_DAMAGE_TABLE(a.data(), 1, kCases, 2, kPrint);
  const std::string source = R"f(program wide
  implicit none
  integer, parameter :: nc = 10002
  real :: v(5)
  integer :: b, c, i, n
  character(len=10) :: lab(5)
  do b = 1, nc, 5
    n = min(b + 4, nc) - b + 1
    do c = 1, n
      lab(c) = case_label(b + c - 1)
    end do
    write(*, '(A)') ' '
    write(*, '(3X,2X,A10,5(2X,A10))') 'Hot spot', lab(1:n)
    write(*, '(A)') ' '
    do i = 1, 2
      do c = 1, n
        v(c) = 0.25 * i + 0.125 * mod(b + c - 1, 4)
      end do
      write(*, '(8X,I2,5X,5(2X,G10.4))') i, v(1:n)
    end do
  end do
contains
)f" + std::string(kFortranCaseLabel) + "end program\n";
  ScratchFolder folder("wide_tables_gfortran");
  const GfortranRun run = run_gfortran(folder.path(), "wide", source);
  ASSERT_TRUE(run.ok) << run.failure;
  EXPECT_EQ(printed_text(), run.output);
  const Lines lines = printed();
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[lines.size() - 9],
            "       Hot spot  case9996    case9997    case9998    case9999    case10000 ");
  EXPECT_EQ(lines[lines.size() - 4], "       Hot spot  case10001   case10002 ");
}

// The same without gfortran; the minimum life table numbers case 1000 in full.
TEST_F(DamageTables, CaseNumbersArePrintedInFull) {
  const std::vector<float> a(10000, 0.5f);  // one hot-spot, 10000 cases
  PRINT_HOTSPOT_DAMAGE_TABLE(a.data(), 1, 10000, 1, kPrint);
  const Lines lines = printed();
  // 10000 cases make 2000 blocks, each of four lines with a single hot-spot, so the last heading
  // is third from the end.
  ASSERT_EQ(lines.size(), 4u * 2000u);
  EXPECT_EQ(lines[lines.size() - 3],
            "       Hot spot  case9996    case9997    case9998    case9999    case10000 ");
  EXPECT_EQ(lines.back(), "         1       0.5000      0.5000      0.5000      0.5000      0.5000    ");

  // The minimum life table of case 1000 of 1000.
  const std::vector<float> life(2 * 1000, 3.0f);  // one hot-spot, two positions
  const float pos[] = {0.0f, 1.5707964f};
  PRINT_MINIMUM_LIFE_TABLE(life.data(), 2, 1, 1000, pos, 1000, kPrint);
  const Lines all = printed();
  // The captured text still begins with the damage table, hence the offset by its line count; two
  // empty lines then precede the case number.
  EXPECT_EQ(all[lines.size() + 2], "     Case number......................: 1000");
}

TEST_F(DamageTables, NothingForNoCaseOrNoHotspot) {
  const float a[] = {1.0f};
  PRINT_HOTSPOT_DAMAGE_TABLE(a, 1, 0, 1, kPrint);
  PRINT_HOTSPOT_DAMAGE_TABLE(a, 1, 1, 0, kPrint);
  // The last two calls ask for case 2 of 1 and case 0, just outside either end of the valid range.
  // The array a also serves as the positions.
  PRINT_MINIMUM_LIFE_TABLE(a, 1, 1, 1, a, 2, kPrint);
  PRINT_MINIMUM_LIFE_TABLE(a, 1, 1, 1, a, 0, kPrint);
  EXPECT_EQ(printed_text(), "");
}

TEST_F(DamageTables, MinimumLifeOverThePositions) {
  // life(hot-spot, position, case) for 2 hot-spots, 3 positions, 2 cases; case 2 is printed.
  // Hot-spot 1 is smallest at position 2; hot-spot 2 has equal smallest lives at 1 and 3.
  const std::vector<float> life = {9, 9, 9, 9, 9, 9,          // case 1
                                   50, 20, 10, 40, 30, 20};  // case 2
  // Positions are passed in radians and printed in degrees.
  const float pos[] = {0.0f, 1.5707964f, 3.1415927f};
  // Case 1 holds only 9s, below the minimum of either hot-spot in case 2, so reading the wrong
  // case would show up in the summary too.
  PRINT_MINIMUM_LIFE_TABLE(life.data(), 3, 2, 2, pos, 2, kPrint);
  const Lines head = {"     Hot spot    Fatigue   ", "     number      life      ", " "};
  // Builds the lines expected for one position; the angle comes already padded to its printed
  // width.
  auto position = [&](const char* angle, const Lines& rows) {
    Lines l = {"", "", "     Case number......................:   2",
               std::string("     Helix element location (deg).....: ") + angle, "", ""};
    l.insert(l.end(), head.begin(), head.end());
    l.insert(l.end(), rows.begin(), rows.end());
    return l;
  };
  Lines expected = position("    0.000", {"       1          50.00    ", "       2          20.00    "});
  for (const Lines& p : {position("   90.000", {"       1          10.00    ", "       2          40.00    "}),
                         position("  180.000", {"       1          30.00    ", "       2          20.00    "})})
    expected.insert(expected.end(), p.begin(), p.end());
  // Hot-spot 2 has its life of 20 at both 0 and 180 degrees, and the first position is the one
  // reported. Angles here carry four significant digits, unlike the three fixed decimals in the
  // position headings.
  expected.insert(expected.end(),
                  {"", "", "     Minimum fatigue life per hot-spot",
                   "     ---------------------------------", "",
                   "     Hot spot    Fatigue     Helix loc.", "     number      life        (deg)     ", " ",
                   "       1          10.00       90.00    ", "       2          20.00       0.000    "});
  EXPECT_EQ(printed(), expected);
}

// With a single position there is no case number, no angle and no closing summary, just the column
// heading and the rows.
TEST_F(DamageTables, OnePositionPrintsOneTable) {
  const float life[] = {1.0e32f, 2.5f};
  const float pos[] = {0.3f};
  PRINT_MINIMUM_LIFE_TABLE(life, 1, 2, 1, pos, 1, kPrint);
  EXPECT_EQ(printed(), (Lines{"     Hot spot    Fatigue   ", "     number      life      ", " ",
                              "       1         0.1000E+33", "       2          2.500    "}));
}

}  // namespace
