// Records measured with gfortran for the edit lists and values the program's layouts use.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/io_status.hpp"
#include "platform/layout.hpp"

namespace {

using recio::Item;
using Records = std::vector<std::string>;

// A row of the control table. `items` are consumed from left to right as the edit list calls for
// data, and `expected` has one string per record, so a slash shows up as an extra element and an
// empty record as "".
struct Case {
  const char* edit_list;
  std::vector<Item> items;
  Records expected;
};

const float kInfF = std::numeric_limits<float>::infinity();
const float kNanF = std::numeric_limits<float>::quiet_NaN();

// The status check does not stop the test, so the records come back even when it fails and the
// caller's comparison still runs. Rows that expect an error pass its code and may ignore the
// records.
Records run(const char* edit_list, const std::vector<Item>& items, int expected_status = 0) {
  Records out;
  EXPECT_EQ(recio::format_records(edit_list, items, out), expected_status) << edit_list;
  return out;
}

// Each row fixes what happens when the values end before the edit list does, or the edit list
// before the values.
TEST(FormatRecords, ControlRulesAsGfortran) {
  // A span refers to these elements without owning them, so the vectors are kept for the whole
  // test. In the table a span counts as that many separate values.
  static const std::vector<float> three{1.f, 2.f, 3.f};
  static const std::vector<float> five{1.f, 2.f, 3.f, 4.f, 5.f};
  static const std::vector<float> twenty_five = [] {
    std::vector<float> v;
    for (int i = 1; i <= 25; ++i) v.push_back(static_cast<float>(i));
    return v;
  }();
  static const std::vector<int32_t> thirteen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  // The expected rows are put together field by field, so the row with 25 values tests how records
  // are split, not how a number looks. The three blanks come from the leading 3X.
  std::string row1 = "   ";
  for (int i = 1; i <= 20; ++i) {
    row1 += "  " + recio::internal_write("(G10.4)", static_cast<float>(i));
  }
  std::string row2;
  // No three blanks here: when values remain at the end of the list, a new record starts at the
  // last inner group, 20(2X,G10.4), and the 3X before it is not run again.
  for (int i = 21; i <= 25; ++i) row2 += "  " + recio::internal_write("(G10.4)", static_cast<float>(i));

  // Output stops at the first data edit that has no value left: three reals in 5(2X,G10.4),/ never
  // reach the slash, while five use up the group and reach it, giving a second, empty record. A
  // list without an inner group restarts from its beginning, so (/,10X,10I5) repeats its empty
  // record before 11 12 13. Blanks from X count only once something follows them, even an empty
  // literal or text.
  const std::vector<Case> cases = {
      {"(/,5X,A)", {"x"}, {"", "     x"}},
      {"(/)", {}, {"", ""}},
      {"(13X,5(2X,G10.4),/)", {std::span<const float>(three)},
       {"             " "   1.000       2.000       3.000    "}},
      {"(13X,5(2X,G10.4),/)", {std::span<const float>(five)},
       {"             " "   1.000       2.000       3.000       4.000       5.000    ", ""}},
      {"(5X,'Read error in line ',I5,' on input file')", {7}, {"     Read error in line     7 on input file"}},
      {"(5X,'a',3(I3),' end')", {1, 2}, {"     a  1  2"}},
      {"(5X,'a',3(I3),' end')", {1, 2, 3}, {"     a  1  2  3 end"}},
      {"(I3,' x')", {}, {""}},
      {"(3X,20(2X,G10.4))", {std::span<const float>(twenty_five)}, {row1, row2}},
      {"(/,10X,10I5)", {std::span<const int32_t>(thirteen)},
       {"", "              1    2    3    4    5    6    7    8    9   10", "", "             11   12   13"}},
      {"(8X,'***QL: CONSTRAINT ',I5,' NOT CONSISTENT TO ',/,(10X,10I5))", {7, std::span<const int32_t>(thirteen)},
       {"        ***QL: CONSTRAINT     7 NOT CONSISTENT TO ",
        "              1    2    3    4    5    6    7    8    9   10", "             11   12   13"}},
      {"(A,5X)", {"trailing 5X"}, {"trailing 5X"}},
      {"(6X,I4,6X,A4,10(5X,F6.2,2X))", {3, "name", 1.f, 2.f}, {"         3      name       1.00         2.00"}},
      {"(A9,3X,A)", {"NORMAL  :", ""}, {"NORMAL  :   "}},
      {"(5(2X,G16.8))", {600.0f, 1.5e-9f}, {"     600.00000        0.15000000E-08"}},
      {"(A5)", {"abcdefgh"}, {"abcde"}},
      {"(A10)", {"abc"}, {"       abc"}},
      // Blank-separated items, double-quoted literals with a doubled quote, lower case.
      {"(/ / 5X \"L: \" I2 /)", {7}, {"", "", "     L:  7", ""}},
      {"(3X 2(2X a4))", {"ab", "cdef"}, {"       ab  cdef"}},
      // A blank ends a number here; gfortran would read "I2 3X" as I23 followed by X.
      {"(I2 3X 'x')", {5}, {" 5   x"}},
      {"('it''s',\"say \"\"x\"\"\")", {}, {"it'ssay \"x\""}},
      {"(A,5X,'')", {"a"}, {"a     "}},
      {"(5X,/,A)", {"x"}, {"", "x"}},
      {"('a',/)", {}, {"a", ""}},
      {"(2/,A)", {"x"}, {"", "", "x"}},
      {"(2(A,2(I2)))", {"a", 1, 2, "b", 3, 4}, {"a 1 2b 3 4"}},
      // G on an INTEGER is Iw, on a text Aw.
      {"(G10.4,G6.2)", {42, "abc"}, {"        42   abc"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.edit_list, c.items), c.expected) << c.edit_list;
  }
}

// One value, one record. The C++ type of `value` matters: 0.0005 is given as a double, which lies
// just above the tie, and 1e101 would not fit a float.
struct FieldCase {
  const char* edit_list;
  Item value;
  const char* expected;
};

// Worked cases: 12345 is a tie at four digits and goes to the even 0.1234E+05, 12355 to
// 0.1236E+05. 9999.5 rounds to 10000, too large for four digits in fixed form, so G turns to the
// exponent form. With E12.4, 1e-100 is 0.1000E-99 and keeps its letter, because the mantissa
// starts at 0.1. -Infinity needs nine columns; in eight it shortens to -Inf, and in three it
// becomes asterisks.
TEST(FormatRecords, NumericFieldsAsGfortran) {
  const std::vector<FieldCase> cases = {
      // Rounding ties to even on the exact binary value; 0.0005 is no tie.
      {"(F5.2)", 0.125f, " 0.12"},
      {"(F5.2)", 0.375f, " 0.38"},
      {"(F3.0)", 2.5f, " 2."},
      {"(F3.0)", 3.5f, " 4."},
      {"(F10.3)", 0.0005, "     0.001"},
      {"(G10.4)", 12345.0f, "0.1234E+05"},
      {"(G10.4)", 12355.0f, "0.1236E+05"},
      // G chooses its form after rounding; zero in fixed form.
      {"(G10.4)", 9999.5f, "0.1000E+05"},
      {"(G10.4)", 0.099996f, "0.1000    "},
      {"(G10.4)", 0.0f, " 0.000    "},
      {"(G12.4)", 0.0, "   0.000    "},
      {"(G14.8)", 9999.4f, " 9999.4004    "},
      {"(G16.8)", 1.5e-9f, "  0.15000000E-08"},
      {"(G10.1)", 0.0f, "    0.    "},
      // Asterisks; the optional leading zero goes when the width is exactly filled.
      {"(I2)", 100, "**"},
      {"(I2)", -10, "**"},
      {"(I4)", 12345, "****"},
      {"(I8)", 123456789, "********"},
      {"(F5.3)", -1.0f, "*****"},
      {"(F8.3)", 99999.5f, "********"},
      {"(E12.6)", -1.0f, "-.100000E+01"},
      {"(E12.6)", 1.0f, "0.100000E+01"},
      {"(F5.3)", -0.1f, "-.100"},
      {"(F5.3)", 0.1f, "0.100"},
      {"(F3.0)", 0.4f, " 0."},
      {"(F2.0)", 0.4f, "0."},
      {"(F1.0)", 0.0f, "*"},
      {"(F2.1)", 0.0f, ".0"},
      {"(G8.4)", -1234.5f, "********"},
      {"(G5.4)", 0.0f, "*****"},
      {"(G4.1)", 5.0f, "****"},
      {"(E5.1)", 5.0f, "*****"},
      // Negative zero and negatives rounding to zero keep their sign.
      {"(F8.3)", -0.0f, "  -0.000"},
      {"(F8.3)", -0.0004f, "  -0.000"},
      {"(F4.1)", -0.04f, "-0.0"},
      {"(G10.4)", -0.0f, "-0.000    "},
      {"(E10.4)", -0.0f, "-.0000E+00"},
      // Three-digit DOUBLE exponents drop the letter.
      {"(E12.6)", 1e101, "0.100000+102"},
      {"(E12.4)", 1e-100, "  0.1000E-99"},
      {"(E12.4)", 1e300, "  0.1000+301"},
      {"(G12.4)", 1e-100, "  0.1000E-99"},
      {"(G10.4)", 99999.0f, "0.1000E+06"},
      // Infinity and NaN.
      {"(G10.4)", kInfF, "  Infinity"},
      {"(G10.4)", -kInfF, " -Infinity"},
      {"(G10.4)", kNanF, "       NaN"},
      {"(F5.3)", kInfF, "  Inf"},
      {"(F5.3)", -kInfF, " -Inf"},
      {"(F3.1)", -kInfF, "***"},
      {"(E8.1)", -kInfF, "    -Inf"},
      {"(E9.1)", -kInfF, "-Infinity"},
  };
  for (const FieldCase& c : cases) {
    // Status 0 is expected for every row, the asterisk ones included: a value too wide for its
    // field is ordinary output, not an error.
    EXPECT_EQ(run(c.edit_list, {c.value}), Records{c.expected}) << c.edit_list;
  }
}

TEST(FormatRecords, ErrorsAreReported) {
  // L, ES, T, the colon and 1P are valid Fortran, yet they are rejected here: the layouts accept
  // only a part of the Fortran edit list.
  for (const char* bad : {"", "A", "(A", "(A,)", "(,A)", "(L5)", "(ES10.3)", "(T5,A)", "(I5:)", "(F10)", "(E10.0)",
                          "(X)", "(0I5)", "(F600.501)", "(A1234567)", "('open)", "(A) x", "(2'ab')", "(1P,E10.3)"}) {
    // Filled beforehand, so that the check below proves a syntax error empties the vector rather
    // than leaving old records in it.
    Records out{"stale"};
    EXPECT_EQ(recio::format_records(bad, std::vector<Item>{Item(1.0f)}, out), recio::kFormatSyntax) << bad;
    EXPECT_TRUE(out.empty()) << bad;
  }
  run("(I5)", {1.0f}, recio::kTypeMismatch);
  run("(F5.1)", {1}, recio::kTypeMismatch);
  run("(A)", {1.0}, recio::kTypeMismatch);
  run("(I5)", {"x"}, recio::kTypeMismatch);
  // With no data edit in the list, going round again would never use up the value, so an error
  // ends it. The record already written is kept, unlike after a syntax error.
  EXPECT_EQ(run("('no data')", {1}, recio::kInfiniteFormatLoop), Records{"no data"});
}

TEST(FormatRecords, RecordsVectorIsReplacedAndReused) {
  // More records than the call produces, so any left over from before would show in the
  // comparison.
  Records out{"a", "b", "c", "d"};
  ASSERT_EQ(recio::format_records("(I2,/,I2)", std::vector<Item>{1, 2}, out), 0);
  EXPECT_EQ(out, (Records{" 1", " 2"}));
  EXPECT_EQ(recio::internal_write("('case',I4)", 12345), "case****");
  // The label keeps its length of six: the three columns of I3 are followed by blanks, and no #
  // survives.
  std::string label(6, '#');
  recio::internal_write_into(label, "(I3)", 7);
  EXPECT_EQ(label, "  7   ");
  // The same edit list was used just above, so this shows that a reset does not change its result.
  recio::reset_layout_cache();
  EXPECT_EQ(recio::internal_write("(I3)", 7), "  7");
}

// Every record with items starts with a blank. An integer takes 12 columns, a float 17 and a
// double 26, whichever form the number has.
TEST(FreeFormat, RecordsAsGfortran) {
  using recio::free_format_text;
  EXPECT_EQ(free_format_text("QUELTA EXECUTION STATUS"), " QUELTA EXECUTION STATUS");
  EXPECT_EQ(free_format_text(5), "           5");
  EXPECT_EQ(free_format_text(-42, 0, 2147483647), "         -42           0  2147483647");
  EXPECT_EQ(free_format_text(1.0f), "   1.00000000    ");
  EXPECT_EQ(free_format_text(0.1f), "  0.100000001    ");
  EXPECT_EQ(free_format_text(0.09f), "   9.00000036E-02");
  // The float switches to the exponent form between 1e8 and 1e9, the double between 1e16 and 1e17.
  EXPECT_EQ(free_format_text(1e8f), "   100000000.    ");
  EXPECT_EQ(free_format_text(1e9f), "   1.00000000E+09");
  EXPECT_EQ(free_format_text(0.0f), "   0.00000000    ");
  EXPECT_EQ(free_format_text(-0.0f), "  -0.00000000    ");
  // Floats just below 1e9 are 64 apart, so this literal is already 1e9 before it is formatted.
  EXPECT_EQ(free_format_text(999999999.0f), "   1.00000000E+09");
  EXPECT_EQ(free_format_text(1.0), "   1.0000000000000000     ");
  EXPECT_EQ(free_format_text(0.1), "  0.10000000000000001     ");
  EXPECT_EQ(free_format_text(0.09), "   8.9999999999999997E-002");
  EXPECT_EQ(free_format_text(1e16), "   10000000000000000.     ");
  EXPECT_EQ(free_format_text(1e17), "   1.0000000000000000E+017");
  EXPECT_EQ(free_format_text(1e100), "   1.0000000000000000E+100");
  EXPECT_EQ(free_format_text(1e-300), "   1.0000000000000000E-300");
  EXPECT_EQ(free_format_text(-1e300), "  -1.0000000000000001E+300");
  // Neighbouring texts are joined without a blank, but a text after a number gets one, as the next
  // case shows before y= and z.
  EXPECT_EQ(free_format_text("abc", "def"), " abcdef");
  EXPECT_EQ(free_format_text("x=", 5, "y=", 2.5f, "z"), " x=           5 y=   2.50000000     z");
  EXPECT_EQ(free_format_text(" "), "  ");
  // Without items not even the leading blank is written.
  EXPECT_EQ(free_format_text(), "");
  EXPECT_EQ(free_format_text(kInfF, kNanF), "         Infinity              NaN");
  static const std::vector<double> v{1.0, 2.0};
  // A span gives the same fields as its elements passed one by one: the five blanks that end the
  // first number and the three that begin the second make eight.
  EXPECT_EQ(free_format_text(std::span<const double>(v)), "   1.0000000000000000        2.0000000000000000     ");
}

}  // namespace
