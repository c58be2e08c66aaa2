// Reading a short-term fatigue damage file back.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fatigue/files/sfd_file.hpp"
#include "framework/padded_copy.hpp"

SfdReader::SfdReader(int unit, std::string_view name, int message_unit)
    : in_(unit, name, reader::MessageUnits{message_unit, -1, false}) {}

int SfdReader::open() { return in_.open(); }

namespace {

// The most values a record line holds: those of a result with the short-term uncertainty.
constexpr int kSfdMostValues = 4;

// Whether a line of `given` values is a record of n values as the writers write it: n, or a
// result written with the short-term uncertainty's mean and deviation after its two values,
// which a run without the assessment passes over.
bool record_of(size_t given, int n) {
  return given == static_cast<size_t>(n) || (n == 2 && given == kSfdMostValues);
}

// The most words a line may have (as InputFile::words counts them).
constexpr size_t kMostWords = 50;

// The words of a line of values between blanks or tabs (a comma refused before): the first
// kSfdMostValues of them in `kept`; returns the count of all, one more than kMostWords at the
// most. A line of every record is read so, without a list of its words.
size_t record_words(std::string_view line, std::string_view (&kept)[kSfdMostValues]) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  size_t count = 0, i = 0;
  while (i < line.size() && count <= kMostWords) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size()) break;
    size_t end = i;
    while (end < line.size() && !blank(line[end])) ++end;
    if (count < kSfdMostValues) kept[count] = line.substr(i, end - i);
    ++count;
    i = end;
  }
  return count;
}

}  // namespace

int SfdReader::read_values(float* values, int n) {
  std::fill(values, values + n, 0.0f);
  try {
    next_line();
    // The file holds every value it is read for: a blank or short line is a damaged file, or
    // one written without the values this run asks for (the short-term uncertainty), not zeros.
    if (n > 0) in_.check_not_blank("values of its record");
    // The file is read as the program writes it: numbers between blanks, with a decimal point.
    // A comma, or a value more or fewer than its record holds, is a file changed by hand,
    // whose values would no longer be those of the record.
    const std::string_view line = in_.whole();
    if (const size_t comma = line.find(','); comma != std::string_view::npos)
      throw reader::ReadError{0, {"Column " + std::to_string(comma + 1) +
                                  " holds a comma: the values of the file stand between blanks"}};
    std::string_view words[kSfdMostValues];
    const size_t count = record_words(line, words);
    if (count > kMostWords)
      throw reader::ReadError{0, {"The line has more than " + std::to_string(kMostWords) + " words"}};
    if (!record_of(count, n)) {
      reader::check_value_count(count, static_cast<size_t>(n));
      throw reader::ReadError{0, {"The line gives " + std::to_string(count) +
                                  " values; its record holds " + std::to_string(n)}};
    }
    for (size_t k = 0; k < count; ++k) {
      float value = 0.0f;
      reader::InputFile::word_values(words[k], value);
      if (k < static_cast<size_t>(n)) values[k] = value;
    }
  } catch (const reader::ReadError& e) {
    reason_ = e.detail.empty() ? std::string() : e.detail.front();
    return SFD_READ_FAILED;
  }
  return SFD_READ_OK;
}

int SfdReader::read_leading_value(float& value) { return read_values(&value, 1); }

void SfdReader::next_line() {
  const int status = in_.next_status();
  if (status == reader::LINE_READ_ERROR) throw reader::ReadError{0, {reader::InputFile::failed_line_text()}};
  if (status != reader::LINE_READ) throw reader::ReadError{};
}

std::string SfdReader::failure() const {
  std::string text = "Read error in line " + std::to_string(in_.line_number());
  return reason_.empty() ? text : text + ": " + reason_;
}

int SfdReader::read_result(std::string& identifier, float* values, int n) {
  try {
    next_line();
  } catch (const reader::ReadError& e) {
    reason_ = e.detail.empty() ? std::string() : e.detail.front();
    return SFD_READ_FAILED;
  }
  identifier_line_ = in_.line_number();
  identifier.assign(80, ' ');
  copy_padded(identifier, in_.kept());
  return read_values(values, n);
}

bool SfdReader::at_end() {
  for (;;) {
    const int status = in_.next_status(true);
    if (status == reader::LINE_END_OF_FILE) return true;
    if (status != reader::LINE_READ || !in_.whole().empty()) return false;
  }
}
