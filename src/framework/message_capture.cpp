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

void MessageCapture::write_held(int unit) {
  if (!open_) return;
  if (recio::rewind_unit(unit_) == recio::kOk) {
    std::string record;
    size_t written = 0;
    int status = recio::kOk;
    while ((status = recio::read_record(unit_, record)) == recio::kOk) {
      recio::write_line(unit, record);
      ++written;
    }
    // A record longer than a read keeps (a message that shows a line of nearly that length
    // whole): the rest is taken as one text, from the record after those written.
    if (status != recio::kEnd && recio::rewind_unit(unit_) == recio::kOk) {
      std::string text;
      recio::read_rest(unit_, text);
      std::string_view rest = text;
      for (; written > 0 && !rest.empty(); --written) {
        const size_t end = rest.find('\n');
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      }
      WRITE_HELD_MESSAGES(unit, rest);
    }
  }
  recio::close_unit(unit_);
  open_ = false;
}

void WRITE_HELD_MESSAGES(int unit, std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    recio::write_line(unit, text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}
