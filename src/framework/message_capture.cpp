#include "framework/message_capture.hpp"

#include "platform/io_status.hpp"
#include "platform/units.hpp"

MessageCapture::MessageCapture(int unit) : unit_(unit) {
  open_ = recio::open_unit(unit_, "", {.status = recio::FileStatus::Memory, .listing = true}) == recio::kOk;
}

MessageCapture::~MessageCapture() {
  if (open_) recio::close_unit(unit_);
}

std::string MessageCapture::take() {
  std::string text;
  if (!open_) return text;
  if (recio::rewind_unit(unit_) == recio::kOk) recio::read_rest(unit_, text);
  recio::close_unit(unit_);
  open_ = false;
  return text;
}

void WRITE_HELD_MESSAGES(int unit, std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    recio::write_line(unit, text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}
