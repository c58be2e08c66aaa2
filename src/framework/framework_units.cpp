/*
 * Keeps the framework's input unit, print unit and program name as shared state for the whole
 * process, next to the line writer that uses the print unit, the process exit and two text
 * helpers.
 */
#include "framework/framework_units.hpp"

#include <algorithm>
#include <cstdlib>

#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {
int input_unit = KEYBOARD_UNIT;
int print_unit = SCREEN_UNIT;
std::string program_name(20, ' ');
}  // namespace

void SETGET_UNITS(int mode, int& inunit, int& prunit) {
  if (mode == 1) {
    input_unit = inunit;
    print_unit = prunit;
  } else if (mode == 2) {
    inunit = input_unit;
    prunit = print_unit;
  }
}

void FRAMEWORK_PROGRAM_NAME(std::string_view op, std::string& name) {
  if (!op.empty() && (op[0] == 'P' || op[0] == 'p')) {
    if (recio::len_trim(name) > 0) program_name = recio::fixed(name, 20);
  } else {
    recio::assign_fixed(name, program_name);
  }
}

void WRITE_FRAMEWORK_LINE(int iswitch, std::string_view text) {
  if (iswitch != 0) return;
  int inunit = 0;
  int prunit = 0;
  SETGET_UNITS(2, inunit, prunit);
  recio::write(prunit, "(A)", text);
}

void EXIT_RUN(int code) {
  // Closing comes first because std::exit does not return, so nothing after it could do so.
  recio::close_all_units();
  std::exit(code);
}

void UPCASE_TEXT(std::string& text, int n) {
  // An n below 1 becomes 0 here; cast directly, a negative n would turn into a huge count.
  const size_t count = n < 1 ? 0 : std::min(static_cast<size_t>(n), text.size());
  for (size_t i = 0; i < count; ++i)
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
}

int TRIMMED_LENGTH(std::string_view text) {
  // Blanks and NULs may be mixed at the end: "AB", a NUL and a blank give 2.
  size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
  return static_cast<int>(n);
}

void reset_framework_units() {
  input_unit = KEYBOARD_UNIT;
  print_unit = SCREEN_UNIT;
  program_name.assign(20, ' ');
}
