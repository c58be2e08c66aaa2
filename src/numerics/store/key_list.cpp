#include "numerics/store/key_list.hpp"

#include "framework/input_line_buffer.hpp"
#include "platform/fixed_text.hpp"

namespace {

constexpr size_t kIdentifierColumns = 80;

}  // namespace

int KeyList::find(std::string_view text) const {
  return index_.find(recio::trim_right(text), [this](int i) { return (*this)(i + 1); });
}

void READ_KEY_LIST(int unit, KeyList& list, int& line_counter, int& status) {
  list.text_.clear();
  list.end_.clear();
  list.index_.clear();
  line_counter = 0;
  for (;;) {
    int error_code = 0;
    const int rc = input_line_buffer::read_data_line(unit, line_counter, kIdentifierColumns, error_code);
    if (rc == -1) {
      list.text_.clear();
      list.end_.clear();
      status = -1;
      return;
    }
    if (rc == -2) break;
    const std::string_view line = input_line_buffer::kept_line();
    if (input_line_buffer::is_end_line(line)) break;
    list.text_.append(line);
    list.end_.push_back(static_cast<uint32_t>(list.text_.size()));
  }
  list.index_.build(list.size(), [&list](int i) { return list(i + 1); });
  status = 0;
}
