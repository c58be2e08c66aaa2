#pragma once
// The one record buffer behind the line and table readers: reads records until a line that
// is not a comment, without allocating once the buffer has grown to the longest line.
#include <cstddef>
#include <string>
#include <string_view>

namespace input_line_buffer {

// Turns every tab of the text into a blank: in every input file a tab is a blank, which
// separates values and words and is compared as a blank in keywords. A text without a tab
// costs one memchr over it and is not written.
void blank_tabs(char* text, size_t size);

// Reads records of the unit until a data line, adding 1 to line_counter per read; its tabs
// are blanks (blank_tabs). Only the first `columns` columns of a record count (the rest is
// cut) for the left-adjusting and the comment test. Returns 0, -1 (read failed, or a record longer than
// recio::kMaxRecordLength; error_code set) or -2 (end of file).
int read_data_line(int unit, int& line_counter, size_t columns, int& error_code);

// What a failed read's error code says to a user beyond its number: for a record longer than
// recio::kMaxRecordLength, that the line is too long, with the limit; for a file saved as
// UTF-16 (recio::kUtf16Text), that it is, and to save it as UTF-8; empty for any other code.
std::string failed_read_text(int error_code);

// The error code of the last read_data_line that returned -1 (0 before any).
int failed_read_code();

// Whether a record (without its line end) is a data line, and if so the line as kept_line
// gives it; comment records give false.
bool data_line_of(std::string_view record, size_t columns, std::string_view& kept);

// The data line of a record (without its line end) as whole_line() gives it where a read takes
// the record: tabs as blanks, left-adjusted, without trailing blanks and trailing commas; empty
// for a comment. For a line read again after the reads have gone past it.
std::string whole_line_of(std::string record);

// The data line of the last successful read: left-adjusted within its first `columns`
// columns, without trailing blanks and the empty cells after its last word (trailing commas).
std::string_view kept_line();

// The same line, left-adjusted, over the whole record (not cut), without trailing blanks and
// trailing commas.
std::string_view whole_line();

// The record of the last successful read as it stands in the file (tabs as blanks, its
// indent kept), which whole_line() is part of.
std::string_view record_line();

// Whether a left-adjusted line reads "END" in any letter case (trailing blanks ignored).
bool is_end_line(std::string_view line);

void reset();

}  // namespace input_line_buffer
