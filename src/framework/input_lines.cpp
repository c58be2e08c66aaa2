// Next non-comment line of a text file: RECOLIN (80 columns) and RECOLINE (1000 columns).
#include "framework/input_lines.hpp"

#include <algorithm>
#include <string>

#include "framework/input_line_buffer.hpp"
#include "framework/padded_copy.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// These widths also go to the reader as its counted columns, so a record with 80 blanks before its
// text is a blank line to RECOLIN but not to RECOLINE.
constexpr size_t kShortLine = 80;
constexpr size_t kLongLine = 1000;

// The block names the file open on the unit, never the unit.
void write_line_reader_message(std::string_view routine, int status, int unit, int line_counter,
                               int error_code, int message_unit) {
  if (message_unit < 0) return;
  const std::string file(recio::trim_right(recio::unit_file_name(unit)));
  // The callers come here only with a nonzero status, so anything but -2 is a failed read, the one
  // case where error_code has been set.
  if (status == -2) {
    recio::write(message_unit,
                 R"f((/,5X,'** Error in routine ',A,' **',/,5X,'End of file detected',/,)f"
                 R"f(5X,'File name.....: ',A,/,5X,'Line number...: ',I5))f",
                 routine, file, line_counter);
  } else {
    recio::write(message_unit,
                 R"f((/,5X,'** Error in routine ',A,' **',/,5X,'Read error ',/,)f"
                 R"f(5X,'File name.....: ',A,/,5X,'Line number...: ',I5))f",
                 routine, file, line_counter);
    // A line beyond the record limit and a file saved as UTF-16 are named as such; another
    // failure gives its code.
    if (const std::string why = input_line_buffer::failed_read_text(error_code); !why.empty())
      recio::write(message_unit, "(5X,A)", why);
    else
      recio::write(message_unit, "(5X,'Error code....: ',I5)", error_code);
  }
}

}  // namespace

void RECOLIN(std::string& line, int& line_counter, int unit, int& status, int message_unit) {
  // Done before the read, so that the text has its 80 characters after a failure too.
  if (line.size() < kShortLine) line.resize(kShortLine, ' ');
  int error_code = 0;
  status = input_line_buffer::read_data_line(unit, line_counter, kShortLine, error_code);
  if (status != 0) {
    std::fill(line.begin(), line.end(), ' ');
    write_line_reader_message("RECOLIN", status, unit, line_counter, error_code, message_unit);
    return;
  }
  // The kept line is a view into the shared buffer and has to be copied out before the next read
  // overwrites it; at 80 characters or fewer it always fits.
  copy_padded(line, input_line_buffer::kept_line());
}

void RECOLINE(std::string& line, int& line_counter, int unit, int& status, int message_unit) {
  // Blanking on entry covers the failure return below. The text is never resized, so its length
  // limits what is handed back.
  std::fill(line.begin(), line.end(), ' ');
  int error_code = 0;
  status = input_line_buffer::read_data_line(unit, line_counter, kLongLine, error_code);
  if (status != 0) {
    write_line_reader_message("RECOLINE", status, unit, line_counter, error_code, message_unit);
    return;
  }
  copy_padded(line, input_line_buffer::kept_line());
}

// Both views point into the shared buffer. A read that fails or meets the end of the file empties
// them, so take what is needed before reading on.
std::string_view WHOLE_INPUT_LINE() { return input_line_buffer::whole_line(); }
std::string_view WHOLE_INPUT_RECORD() { return input_line_buffer::record_line(); }

// Also ends the life of views handed out earlier and sets the stored error code back to 0.
void RESET_INPUT_LINES() { input_line_buffer::reset(); }
