// The lines after a file's END, which no reader reads: counted in one pass over the rest of the
// file and warned of in one block.
#include <string>

#include "framework/input_line_buffer.hpp"
#include "framework/reader/input_file.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace reader {

void write_lines_after_end_block(const MessageUnits& messages, std::string_view heading,
                                 std::string_view file_name, int end_line, int first_line,
                                 int count) {
  const std::string end = "END in line " + std::to_string(end_line);
  const std::string what =
      count == 1 ? "1 line that is neither blank nor a comment follows " + end +
                       ": this line, which is not read"
                 : std::to_string(count) + " lines that are neither blank nor comments follow " +
                       end + ", from this line on: none of them is read";
  messages.screen_first([&](int unit) {
    recio::write(unit, "(/,5X,A,/,5X,A)", heading,
                 count == 1 ? "Line after END not read" : "Lines after END not read");
    recio::write(unit, "(5X,'File name.....: ',A,/,5X,'Line number...: ',I5)",
                 recio::trim_right(file_name), first_line);
    recio::write(unit, "(5X,A,/)", what);
  });
}

bool InputFile::warn_lines_after_end() {
  // The records go through the line readers' own buffer, one at a time, as the reader's reads
  // took them (its columns for the comment test); the line counter of the file stays END's.
  const size_t columns = kept_.size() == 80 ? 80 : 1000;
  int line = line_counter_;
  int first = 0;
  int count = 0;
  for (;;) {
    int error_code = 0;
    const int rc = input_line_buffer::read_data_line(unit_, line, columns, error_code);
    if (rc == -2) break;
    if (rc == 0 && input_line_buffer::whole_line().empty()) continue;  // a blank line
    if (first == 0) first = line;
    ++count;
    // A record too long is skipped by the next read; any other failure ends the file here.
    if (rc == -1 && error_code != recio::kInputRecordTooLong) break;
  }
  if (count == 0) return false;
  first_after_end_ = first;
  write_lines_after_end_block(messages_, warning_heading_, name_, line_counter_, first, count);
  return true;
}

}  // namespace reader
