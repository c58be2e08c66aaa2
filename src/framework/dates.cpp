/*
 * Rearranges, checks and compares calendar dates held as fixed-width text, and reads the clocks.
 * CONVERT_DATE picks the form from the length of its input and moves columns, while DATE_OPERATION
 * first has read_date split a date into checked numbers. Both go between month names and numbers
 * by the place of a name in one table. Today's date comes from the system clock as digits and
 * passes through CONVERT_DATE to become readable.
 */
#include "framework/dates.hpp"

#include <optional>

#include "framework/framework_units.hpp"
#include "framework/sys/system_services.hpp"
#include "platform/fixed_text.hpp"
#include "platform/integer_field.hpp"

namespace {

constexpr std::string_view kMonthNames = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

// Month of a three-letter name: (p + 2) / 3 for the 1-based position p of the name in the
// month text, 0 when it is not there.
int month_of_name(std::string_view name) {
  const size_t found = kMonthNames.find(name);
  // MAR is found at index 6, so p = 7 and (7 + 2) / 3 = 3; without a match p = 0, and 2 / 3 is 0
  // in integers.
  const int p = found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
  return (p + 2) / 3;
}

std::string two_digits(int n) {
  return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// Writes TEXT into OUT from the 0-based column, as far as OUT reaches.
void place(std::string& out, size_t column, std::string_view text) {
  for (size_t i = 0; i < text.size() && column + i < out.size(); ++i) out[column + i] = text[i];
}

struct Date {
  int day = 0;
  int month = 0;
  int year = 0;
  int form = 0;  // 1 ccyymmdd, 2 dd-MMM-ccyy
};

// Reads a date in either long form; nothing when it is not a valid date.
std::optional<Date> read_date(std::string text) {
  // Whatever follows the date is cut off at the first blank. A blank in the first two columns can
  // belong to a one-digit day, so it does not cut.
  const size_t blank = text.find(' ');
  if (blank != std::string::npos && blank >= 2) text.resize(blank);
  const int length = TRIMMED_LENGTH(text);
  Date date;
  std::optional<int> day, month, year;
  if (length == 11) {
    date.form = 2;
    day = recio::read_integer_field(text.substr(0, 2));
    month = month_of_name(std::string_view(text).substr(3, 3));
    year = recio::read_integer_field(text.substr(7, 4));
  } else if (length == 8) {
    date.form = 1;
    year = recio::read_integer_field(text.substr(0, 4));
    month = recio::read_integer_field(text.substr(4, 2));
    day = recio::read_integer_field(text.substr(6, 2));
  } else {
    return std::nullopt;
  }
  // A month name that is not found arrives as 0 and is turned down here, like a field that gives
  // no number.
  if (!day || !month || !year || *day < 1 || *day > 31 || *month < 1 || *month > 12)
    return std::nullopt;
  date.day = *day;
  date.month = *month;
  date.year = *year;
  return date;
}

}  // namespace

// Julian day number by integer arithmetic, in which each division must truncate by itself. (m + 9)
// / 12 is 0 for January and February and 1 from March on, so a leap day counts only after
// February. 1 January 2000 gives 1 + 30 + 734000 - 3500 + 1721014 = 2451545.
int DAY_NUMBER(int d, int m, int y) {
  return d + (275 * m) / 9 + 367 * y - (7 * (y + (m + 9) / 12)) / 4 + 1721014;
}

void TODAY_DIGITS(std::string& text) { recio::assign_fixed(text, sys::services().clock_date()); }

void TODAY_TEXT(std::string& text) {
  // Blanked first, so that a text that is too short, or a date that CONVERT_DATE turns down,
  // leaves blanks and no old content.
  text.assign(text.size(), ' ');
  if (text.size() < 11) return;
  std::string digits(8, ' ');
  TODAY_DIGITS(digits);
  CONVERT_DATE(digits, text);
}

void NOW_TEXT(std::string& text) {
  const std::string clock = recio::fixed(sys::services().clock_time(), 6);
  const std::string now = clock.substr(0, 2) + ":" + clock.substr(2, 2) + ":" + clock.substr(4, 2);
  recio::assign_fixed(text, now);
}

// Lengths 6 and 8 are digits and become dd-MMM-yy and dd-MMM-ccyy; lengths 9 and 11 go the other
// way. With another length, or an output too short for the form, the output stays as it was. Only
// the columns of the new date are written, and the input is still read meanwhile, so the two must
// not share storage.
void CONVERT_DATE(std::string_view in, std::string& out) {
  int n = TRIMMED_LENGTH(in);
  if (n < 2) return;
  // The search starts at the second column, so the leading blank of a day such as " 5" does not
  // end the date.
  const size_t blank = in.find(' ', 1);
  if (blank != std::string_view::npos && static_cast<int>(blank) < n) n = static_cast<int>(blank);
  const auto month_name = [](std::string_view digits) -> std::optional<std::string_view> {
    const std::optional<int> m = recio::read_integer_field(digits);
    if (!m || *m < 1 || *m > 12) return std::nullopt;
    return kMonthNames.substr(static_cast<size_t>(3 * (*m - 1)), 3);
  };
  const auto day_digits = [](std::string_view day) {
    std::string dd(day);
    if (dd[0] == ' ') dd[0] = '0';
    return dd;
  };
  if (n == 6 && out.size() > 8) {
    const auto name = month_name(in.substr(2, 2));
    if (!name) return;
    place(out, 0, in.substr(4, 2));
    place(out, 2, "-");
    place(out, 3, *name);
    place(out, 6, "-");
    place(out, 7, in.substr(0, 2));
  } else if (n == 8 && out.size() > 10) {
    const auto name = month_name(in.substr(4, 2));
    if (!name) return;
    place(out, 0, in.substr(6, 2));
    place(out, 2, "-");
    place(out, 3, *name);
    place(out, 6, "-");
    place(out, 7, in.substr(0, 4));
  } else if (n == 9 && out.size() >= 6) {
    place(out, 0, in.substr(7, 2));
    // A month name that is not found, lower case included, is written as 00, whereas a bad month
    // number above leaves the output untouched.
    place(out, 2, two_digits(month_of_name(in.substr(3, 3))));
    place(out, 4, day_digits(in.substr(0, 2)));
  } else if (n == 11 && out.size() > 7) {
    place(out, 0, in.substr(7, 4));
    place(out, 4, two_digits(month_of_name(in.substr(3, 3))));
    place(out, 6, day_digits(in.substr(0, 2)));
  }
}

// The second date is input for DIF and output for LONG and SHORT, which blank it before writing.
// The result is the form number, the day count or day number, or 0 for a text written; -1 reports
// a failure.
void DATE_OPERATION(std::string_view op, std::string_view date1, std::string& date2,
                    int& result) {
  std::string operation = recio::fixed(op, 20);
  UPCASE_TEXT(operation, 20);
  std::string first = recio::fixed(date1, 11);  // a copy: DATE2 may be the same variable
  UPCASE_TEXT(first, 11);
  const bool dif = recio::same_text(operation, "DIF");
  const std::optional<Date> d1 = read_date(first);
  if (!d1) {
    result = -1;
    return;
  }
  std::optional<Date> d2;
  if (dif) {
    std::string second = recio::fixed(date2, 11);
    UPCASE_TEXT(second, 11);
    d2 = read_date(second);
    if (!d2) {
      result = -1;
      return;
    }
  }
  const int day_number = DAY_NUMBER(d1->day, d1->month, d1->year);
  if (recio::same_text(operation, "FORMAT")) {
    result = d1->form;
  } else if (recio::same_text(operation, "LONG")) {
    date2.assign(date2.size(), ' ');
    if (date2.size() > 10) {
      // The year is copied as text, from column 0 of ccyymmdd or column 7 of dd-MMM-ccyy, which
      // keeps its four characters as given.
      const std::string year = recio::fixed(std::string_view(first).substr(d1->form == 1 ? 0 : 7, 4), 4);
      place(date2, 0, two_digits(d1->day));
      place(date2, 2, "-");
      place(date2, 3, kMonthNames.substr(static_cast<size_t>(3 * (d1->month - 1)), 3));
      place(date2, 6, "-");
      place(date2, 7, year);
      result = 0;
    } else {
      result = -1;
    }
  } else if (recio::same_text(operation, "SHORT")) {
    date2.assign(date2.size(), ' ');
    if (date2.size() >= 8) {
      const std::string year = recio::fixed(std::string_view(first).substr(d1->form == 1 ? 0 : 7, 4), 4);
      place(date2, 0, year);
      place(date2, 4, two_digits(d1->month));
      place(date2, 6, two_digits(d1->day));
      result = 0;
    } else {
      result = -1;
    }
  } else if (dif) {
    // Positive when the first date is the later one: 01-MAR-2000 against 28-FEB-2000 gives 2.
    result = day_number - DAY_NUMBER(d2->day, d2->month, d2->year);
  } else if (recio::same_text(operation, "JULIAN")) {
    result = day_number;
  } else {
    result = -1;
  }
}

// The argument is both the earlier reading and the result. Started from 0 at 2.5 s it becomes 250;
// passed in again at 4 s it becomes 400 - 250 = 150, the time used in between.
void CPU_CENTISECONDS(int& t) {
  const double seconds = sys::services().cpu_seconds();
  t = static_cast<int>(seconds * 100.0) - t;
}
