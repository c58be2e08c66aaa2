#include "framework/message_capture.hpp"

#include "platform/io_status.hpp"
#include "platform/units.hpp"

MessageCapture::MessageCapture(int unit) : unit_(unit) {
  open_ = recio::open_unit(unit_, "", {.status = recio::FileStatus::Memory, .listing = true}) == recio::kOk;
}

MessageCapture::~MessageCapture() {
  if (open_) recio::close_unit(unit_);
}

namespace {

// The size of the pieces in which held messages are copied or written.
constexpr size_t kPiece = size_t{1} << 16;

// Writes the text that read_part hands over in pieces (appending each to its argument, a Text;
// false at the end) on the unit, each record once its line end is read (records end at LF
// alone, as WRITE_HELD_MESSAGES splits them). What is held between pieces holds no line end, so
// only the piece just read is searched for one: a record longer than a piece is searched once.
template <class Text, class ReadPart>
void write_pieces(int unit, ReadPart&& read_part) {
  Text text;
  const auto held = [&text] { return std::string_view(text.data(), text.size()); };
  for (size_t searched = 0; read_part(text); searched = text.size()) {
    const size_t last_end = held().substr(searched).rfind('\n');
    if (last_end == std::string_view::npos) continue;
    WRITE_HELD_MESSAGES(unit, held().substr(0, searched + last_end + 1));
    text.erase(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(searched + last_end + 1));
  }
  WRITE_HELD_MESSAGES(unit, held());
}

}  // namespace

void MessageCapture::append_to(recio::HeldText& held) {
  if (!open_) return;
  if (recio::rewind_unit(unit_) == recio::kOk) {
    std::string piece;
    while (recio::read_part(unit_, piece, kPiece) == recio::kOk) {
      held.append(piece);
      piece.clear();
    }
  }
  recio::close_unit(unit_);
  open_ = false;
}

void MessageCapture::write_held(int unit) {
  if (!open_) return;
  if (recio::rewind_unit(unit_) == recio::kOk)
    write_pieces<std::string>(unit,
                              [&](std::string& text) { return recio::read_part(unit_, text, kPiece) == recio::kOk; });
  recio::close_unit(unit_);
  open_ = false;
}

void WRITE_HELD_MESSAGES(int unit, const recio::HeldText& text) {
  size_t at = 0;
  // Read where the pieces go, their room not filled first.
  write_pieces<recio::LargeVector<char>>(unit, [&](recio::LargeVector<char>& piece) {
    return text.read_part(at, piece, kPiece);
  });
}

void WRITE_HELD_MESSAGES(int unit, std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    recio::write_line(unit, text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}
