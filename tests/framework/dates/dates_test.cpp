/*
 * Checks the date and clock routines against tables of exact results. Dates travel as text in two
 * forms, digits (20261213) and month names (13-DEC-2026), and are written into strings whose
 * length the caller fixes. Outputs are therefore preset with question marks or 99, which show
 * whether a field was written, blanked or left alone. Clock texts come from a fake system with a
 * fixed time, except in the last test, which reads the real clock and can check only the form.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../support/fake_system_services.hpp"
#include "framework/dates.hpp"

namespace {

// For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
// is the empty string.
std::string trimmed(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

TEST(DayNumber, FormulaAsWritten) {
  EXPECT_EQ(DAY_NUMBER(1, 1, 2000), 2451545);
  EXPECT_EQ(DAY_NUMBER(1, 3, 1900), 2415080);
  EXPECT_EQ(DAY_NUMBER(28, 2, 2100), 2488128);
  // Outside 1900-03-01 .. 2100-02-28 the formula is off by whole days (the Julian day
  // number of 1 March 2100 is 2488129).
  EXPECT_EQ(DAY_NUMBER(1, 3, 2100), 2488130);
}

// FORMAT answers 1 for digits, 2 for a month name and -1 for neither; DIF is date1 minus date2 in
// days. 20240301 against 01-MAR-2023 gives 366 because 29 February 2024 lies between them.
TEST(DateOperation, ResultsOfEachOperation) {
  const struct {
    const char* op;
    const char* date1;
    const char* date2;
    int result;
  } cases[] = {
      {"JULIAN", "20000101", "", 2451545},
      {"DIF", "01-MAR-2024", "28-FEB-2024", 2},
      {"dif", "01-mar-2024", "28-feb-2024", 2},
      {"DIF", "20240301", "01-MAR-2023", 366},
      {"FORMAT", "13-dec-2026", "", 2},
      {"FORMAT", "20261213", "", 1},
      {"FORMAT", "2026121", "", -1},
      {"FORMAT", "20261232", "", -1},
      {"FORMAT", "20261300", "", -1},
      {"FORMAT", "20261301", "", -1},
      {"FORMAT", "13-XYZ-2026", "", -1},
      {"FORMAT", "2026AB13", "", -1},
      {"FORMAT", " 5-MAR-2026", "", 2},
      {"FORMAT", "20261213 and more", "", 1},
      {"DIF", "20261213", "garbage", -1},
      {"WHAT", "20261213", "", -1},
  };
  for (const auto& c : cases) {
    std::string date2 = std::string(c.date2) + std::string(11, ' ');
    int result = 99;
    DATE_OPERATION(c.op, c.date1, date2, result);
    EXPECT_EQ(result, c.result) << c.op << " " << c.date1 << " " << c.date2;
  }
}

// LONG needs room for 11 characters and SHORT for 8. One character less gives -1 and a field of
// blanks, which trimmed turns into the empty text of the table.
TEST(DateOperation, LongAndShortForms) {
  const struct {
    const char* op;
    const char* date1;
    size_t length;
    int result;
    const char* date2;
  } cases[] = {
      {"LONG", "20261213", 11, 0, "13-DEC-2026"},
      {"LONG", "20261213", 10, -1, ""},
      {"long", " 5-MAR-2026", 12, 0, "05-MAR-2026"},
      {"SHORT", "13-DEC-2026", 8, 0, "20261213"},
      {"SHORT", "13-DEC-2026", 7, -1, ""},
      {"SHORT", "20260105", 9, 0, "20260105"},
  };
  for (const auto& c : cases) {
    std::string date2(c.length, '?');
    int result = 99;
    DATE_OPERATION(c.op, c.date1, date2, result);
    EXPECT_EQ(result, c.result) << c.op << " " << c.date1;
    EXPECT_EQ(date2.size(), c.length);
    EXPECT_EQ(trimmed(date2), c.date2) << c.op << " " << c.date1;
  }
}

// Both arguments refer to one string, so the input has to be taken in before the output overwrites
// it.
TEST(DateOperation, TheOutputMayBeTheInput) {
  std::string date = "20261213   ";
  int result = 99;
  DATE_OPERATION("LONG", date, date, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(date, "13-DEC-2026");
  DATE_OPERATION("SHORT", date, date, result);
  EXPECT_EQ(date, "20261213   ");
}

// An unknown month name becomes month 00, as in 20260013, and that text is refused on the way
// back.
TEST(ConvertDate, BetweenDigitAndNameForms) {
  const struct {
    const char* in;
    size_t length;
    const char* out;
  } cases[] = {
      {"261213", 9, "13-DEC-26"},
      {"20261213", 11, "13-DEC-2026"},
      {"05-MAR-26", 6, "260305"},
      {"13-DEC-2026", 8, "20261213"},
      {" 5-MAR-2026", 8, "20260305"},
      {"13-XYZ-2026", 8, "20260013"},
      {"20261213 rest", 11, "13-DEC-2026"},
      // Not recognised, OUT too short, or no month of that number: OUT stays as it was.
      {"261213", 8, "????????"},
      {"20261213", 10, "??????????"},
      {"2026121", 11, "???????????"},
      {"20261313", 11, "???????????"},
      {"20260013", 11, "???????????"},
      {"X", 11, "???????????"},
  };
  for (const auto& c : cases) {
    std::string out(c.length, '?');
    CONVERT_DATE(c.in, out);
    EXPECT_EQ(out, c.out) << c.in;
  }
  std::string longer(12, '?');
  CONVERT_DATE("05-MAR-26", longer);
  EXPECT_EQ(longer, "260305??????") << "the other characters are left as they were";
}

TEST(ClockTexts, FromTheSystemClock) {
  FakeSystemServices fake;
  UseFake use(fake);
  std::string digits(10, '?');
  TODAY_DIGITS(digits);
  EXPECT_EQ(digits, "20261213  ");
  std::string text(12, '?');
  TODAY_TEXT(text);
  EXPECT_EQ(text, "13-DEC-2026 ");
  std::string short_text(10, '?');
  TODAY_TEXT(short_text);
  EXPECT_EQ(short_text, std::string(10, ' '));
  std::string now(10, '?');
  NOW_TEXT(now);
  EXPECT_EQ(now, "09:05:07  ");
  int t = 0;
  CPU_CENTISECONDS(t);
  EXPECT_EQ(t, 1234);
  // The value passed in is subtracted from the CPU time: the fake's 1234 gives 1234 from a start
  // of 0 and 234 from a start of 1000.
  t = 1000;
  CPU_CENTISECONDS(t);
  EXPECT_EQ(t, 234);
}

TEST(ClockTexts, TheLinuxClockGivesWellFormedTexts) {
  std::string digits(8, ' ');
  TODAY_DIGITS(digits);
  // Three blanks bring the eight digits to 11 characters, the length of the month-name form.
  std::string check = digits + "   ";
  int result = 0;
  DATE_OPERATION("FORMAT", check, check, result);
  EXPECT_EQ(result, 1) << digits;
  std::string now(8, ' ');
  NOW_TEXT(now);
  EXPECT_EQ(now[2], ':');
  EXPECT_EQ(now[5], ':');
}

}  // namespace
