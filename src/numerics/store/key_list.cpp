#include "numerics/store/key_list.hpp"

#include <algorithm>
#include <cstring>

#include "framework/input_line_buffer.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/sequential_file.hpp"
#include "platform/units.hpp"

namespace {

constexpr size_t kIdentifierColumns = 80;

}  // namespace

int KeyList::find(std::string_view text) const {
  return index_.find(recio::trim_right(text), [this](int i) { return (*this)(i + 1); });
}

// The file is read whole into the list's own text and its identifiers are moved forward
// within it: each one starts no later than its record did, so nothing is overwritten
// before it is read, and no second copy of the file is made.
void READ_KEY_LIST(int unit, KeyList& list, int& line_counter, int& status) {
  list.text_.clear();
  list.end_.clear();
  list.index_.clear();
  list.first_blank_line_ = 0;
  line_counter = 0;
  const int rc = recio::read_rest(unit, list.text_);
  bool failed = rc != recio::kOk && rc != recio::kEnd;
  input_line_buffer::blank_tabs(list.text_.data(), list.text_.size());
  list.end_.reserve(static_cast<size_t>(std::count(list.text_.begin(), list.text_.end(), '\n')) + 1);
  std::string_view rest(list.text_);
  size_t used = 0;
  while (!failed) {
    ++line_counter;
    if (rest.empty()) break;
    const std::string_view record = recio::take_record(rest);
    if (record.size() > recio::kMaxRecordLength) {
      failed = true;
      break;
    }
    std::string_view line;
    if (!input_line_buffer::data_line_of(record, kIdentifierColumns, line)) continue;
    if (input_line_buffer::is_end_line(line)) break;
    if (line.empty() && list.first_blank_line_ == 0) list.first_blank_line_ = line_counter;
    if (!line.empty()) std::memmove(list.text_.data() + used, line.data(), line.size());
    used += line.size();
    list.end_.push_back(static_cast<uint32_t>(used));
  }
  if (failed) {
    line_counter = std::max(line_counter, 1);
    list.text_.clear();
    list.end_.clear();
    status = -1;
    return;
  }
  list.text_.resize(used);
  list.index_.build(list.size(), [&list](int i) { return list(i + 1); });
  status = 0;
}
