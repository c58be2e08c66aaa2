// Reading a short-term fatigue damage file back.
#include <algorithm>
#include <span>
#include <string>

#include "fatigue/files/sfd_file.hpp"
#include "framework/padded_copy.hpp"

SfdReader::SfdReader(int unit, std::string_view name, int message_unit)
    : in_(unit, name, reader::MessageUnits{message_unit, -1, false}) {}

int SfdReader::open() { return in_.open(); }

int SfdReader::read_values(float* values, int n) {
  std::fill(values, values + n, 0.0f);
  try {
    in_.next();
    // The file holds every value it is read for: a blank or short line is a damaged file, or
    // one written without the values this run asks for (the short-term uncertainty), not zeros.
    if (n > 0) in_.check_not_blank("values of its record");
    in_.values(std::span<float>(values, static_cast<size_t>(n)));
  } catch (const reader::ReadError& e) {
    reason_ = e.detail.empty() ? std::string() : e.detail.front();
    return SFD_READ_FAILED;
  }
  return SFD_READ_OK;
}

int SfdReader::read_leading_value(float& value) { return read_values(&value, 1); }

std::string SfdReader::failure() const {
  std::string text = "Read error in line " + std::to_string(in_.line_number());
  return reason_.empty() ? text : text + ": " + reason_;
}

int SfdReader::read_result(std::string& identifier, float* values, int n) {
  if (in_.next_status() != reader::LINE_READ) {
    reason_.clear();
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
