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
    // Pieces of 64 KiB, each record written once its line end is read (records end at LF
    // alone, as take() and WRITE_HELD_MESSAGES split them).
    constexpr size_t kPiece = size_t{1} << 16;
    std::string text;
    while (recio::read_part(unit_, text, kPiece) == recio::kOk) {
      const size_t last_end = text.rfind('\n');
      if (last_end == std::string::npos) continue;
      WRITE_HELD_MESSAGES(unit, std::string_view(text).substr(0, last_end + 1));
      text.erase(0, last_end + 1);
    }
    WRITE_HELD_MESSAGES(unit, text);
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
