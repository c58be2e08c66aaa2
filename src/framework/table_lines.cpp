// Tables of lines up to a line "END": NATLIN counts them, RATLIN and RATLINE read them.
#include <algorithm>
#include <string>

#include "framework/input_line_buffer.hpp"
#include "framework/input_lines.hpp"
#include "framework/padded_copy.hpp"
#include "platform/units.hpp"

namespace {

enum class Store { None, Short, Long };

constexpr size_t kShortTableLine = 80;
constexpr size_t kLongTableLine = 1000;

// For Store::Short an element below 80 characters is first widened with blanks, so one of 10
// becomes 80 while one of 120 keeps its length. For Store::Long nothing is widened here.
void store_line(std::string& element, std::string_view line, Store store) {
  if (store == Store::Short && element.size() < kShortTableLine) element.resize(kShortTableLine, ' ');
  copy_padded(element, line);
}

void read_table(std::string_view routine, int unit, std::string* lines, int max_lines, Store store,
                int& n_lines, int& line_counter, int message_unit, int& status) {
  n_lines = 0;
  line_counter = 0;
  // Counting uses the short width too, so NATLIN reads its lines with the same column limit as
  // RATLIN.
  const size_t columns = store == Store::Long ? kLongTableLine : kShortTableLine;
  for (;;) {
    int error_code = 0;
    const int rc = input_line_buffer::read_data_line(unit, line_counter, columns, error_code);
    // On a failed read n_lines keeps the number of lines taken before it, and the message is
    // written only for a positive message_unit.
    if (rc == -1) {
      status = -1;
      if (message_unit > 0) {
        recio::write(message_unit,
                     R"f((/,5X,'** Error in ',A,' **',/,5X,'Read error in line ',I5,' of text file'))f",
                     routine, line_counter);
        if (const std::string why = input_line_buffer::failed_read_text(error_code); !why.empty())
          recio::write(message_unit, "(5X,A)", why);
      }
      return;
    }
    // This result closes the table just as an END line does: status becomes 0 and the lines read
    // so far count.
    if (rc == -2) break;
    const std::string_view line = input_line_buffer::kept_line();
    if (input_line_buffer::is_end_line(line)) break;
    if (store != Store::None) {
      // The caller's array has room for max_lines lines: a longer table is an error, never
      // a write past the array.
      if (n_lines >= max_lines) {
        // The limit is tested after the END check and before the store. With max_lines 3, three
        // lines and END succeed, while a fourth line fails with n_lines still 3.
        status = -1;
        if (message_unit > 0) {
          recio::write(message_unit,
                       R"f((/,5X,'** Error in ',A,' **',/,5X,'Table of more than ',I5,)f"
                       R"f(' lines: line ',I5,' of text file'))f",
                       routine, std::max(max_lines, 0), line_counter);
        }
        return;
      }
      store_line(lines[n_lines], line, store);
    }
    ++n_lines;
  }
  status = 0;
}

}  // namespace

// The null array and the limit 0 are harmless because Store::None skips both the limit test and
// the store.
void NATLIN(int unit, int& n_lines, int& line_counter, int message_unit, int& status) {
  read_table("NATLIN", unit, nullptr, 0, Store::None, n_lines, line_counter, message_unit, status);
}

void RATLIN(int unit, std::string* lines, int max_lines, int& n_lines, int& line_counter,
            int message_unit, int& status) {
  read_table("RATLIN", unit, lines, max_lines, Store::Short, n_lines, line_counter, message_unit,
             status);
}

void RATLINE(int unit, std::string* lines, int max_lines, int& n_lines, int& line_counter,
             int message_unit, int& status) {
  read_table("RATLINE", unit, lines, max_lines, Store::Long, n_lines, line_counter, message_unit,
             status);
}
