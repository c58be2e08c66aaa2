#include "framework/input_line_buffer.hpp"

#include <cstring>
#include <string>

#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace input_line_buffer {
namespace {

std::string record;          // the last record as read (line end removed)
std::string_view kept;       // data line within the counted columns
std::string_view whole;      // data line over the whole record
int failure = 0;             // the error code of the last failed read

size_t first_nonblank(std::string_view text) {
  const size_t i = text.find_first_not_of(' ');
  return i == std::string_view::npos ? text.size() : i;
}

std::string_view without_trailing_blanks(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Without trailing blanks, nor the empty cells after its last word (a spreadsheet row's
// trailing commas): a keyword, a name or an END row padded with them reads as the row without
// them, and a row of empty cells alone is a blank line.
std::string_view without_trailing_cells(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == ',')) --n;
  return n == 0 ? std::string_view() : text.substr(0, n);
}

bool is_comment(std::string_view adjusted) {
  if (adjusted.empty()) return false;
  if (adjusted[0] == '\'' || adjusted[0] == '!') return true;
  return adjusted.size() >= 2 && adjusted[0] == '*' && adjusted[1] == '*';
}

}  // namespace

void blank_tabs(char* text, size_t size) {
  char* const end = text + size;
  for (char* p = text; p < end; ++p) {
    p = static_cast<char*>(std::memchr(p, '\t', static_cast<size_t>(end - p)));
    if (p == nullptr) return;
    *p = ' ';
  }
}

std::string failed_read_text(int error_code) {
  if (error_code == recio::kUtf16Text)
    return "The file is saved as UTF-16 (what an editor may call \"Unicode\"), which is not read "
           "as text: save it as UTF-8";
  if (error_code != recio::kInputRecordTooLong) return {};
  return "The line is longer than " + std::to_string(recio::kMaxRecordLength) +
         " characters, the most that a line of an input file may hold";
}

bool data_line_of(std::string_view record, size_t columns, std::string_view& kept) {
  const std::string_view counted = record.substr(0, columns);
  const std::string_view adjusted = counted.substr(first_nonblank(counted));
  if (is_comment(adjusted)) return false;
  kept = without_trailing_cells(adjusted);
  return true;
}

int read_data_line(int unit, int& line_counter, size_t columns, int& error_code) {
  kept = whole = std::string_view();
  for (;;) {
    ++line_counter;
    const int rc = recio::read_record(unit, record);
    if (rc == recio::kEnd) return -2;
    if (rc != recio::kOk) {
      error_code = failure = rc;
      return -1;
    }
    // A CR ends a record as the LF does: the record layer drops it before an LF only, so
    // a last line "END<CR>" without its LF must still read "END".
    if (!record.empty() && record.back() == '\r') record.pop_back();
    blank_tabs(record.data(), record.size());
    if (!data_line_of(record, columns, kept)) continue;
    // A record within the counted columns is its kept line, as most are.
    whole = record.size() <= columns ? kept
                                     : without_trailing_cells(std::string_view(record).substr(first_nonblank(record)));
    return 0;
  }
}

std::string whole_line_of(std::string record) {
  if (!record.empty() && record.back() == '\r') record.pop_back();
  blank_tabs(record.data(), record.size());
  std::string_view line;
  if (!data_line_of(record, record.size(), line)) return {};
  return std::string(line);
}

int failed_read_code() { return failure; }

std::string_view kept_line() { return kept; }
std::string_view whole_line() { return whole; }
std::string_view record_line() {
  return whole.data() == nullptr ? std::string_view() : std::string_view(record);
}

bool is_end_line(std::string_view line) {
  const std::string_view t = without_trailing_blanks(line);
  if (t.size() != 3) return false;
  auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
  return up(t[0]) == 'E' && up(t[1]) == 'N' && up(t[2]) == 'D';
}

void reset() {
  std::string().swap(record);
  kept = whole = std::string_view();
  failure = 0;
}

}  // namespace input_line_buffer
