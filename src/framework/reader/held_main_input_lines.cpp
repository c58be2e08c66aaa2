#include "framework/reader/held_main_input_lines.hpp"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace reader {

namespace {

// The size of the pieces in which records are written to the file and read back.
constexpr size_t kPiece = size_t{1} << 16;

// A record: its fixed part, then the identifier's bytes and the note's.
struct RecordHead {
  int32_t line;
  int32_t count;
  uint8_t blank;
  uint8_t silenced;
  uint64_t identifier_size;
  uint64_t note_size;
};

// Appends the line's record to `to`, whole or not at all (a refused allocation leaves `to` as
// it was).
void append_record(std::string& to, const MainInputLine& line, bool silenced) {
  const RecordHead head{line.line, line.count, line.blank ? uint8_t{1} : uint8_t{0},
                        silenced ? uint8_t{1} : uint8_t{0}, line.identifier.size(), line.note.size()};
  to.reserve(to.size() + sizeof head + line.identifier.size() + line.note.size());
  to.append(reinterpret_cast<const char*>(&head), sizeof head);
  to.append(line.identifier);
  to.append(line.note);
}

// Takes the record that begins at `at` in bytes into line, moving `at` past it; false when
// bytes do not hold it whole.
bool take_record(std::string_view bytes, size_t& at, MainInputLine& line, bool& silenced) {
  if (bytes.size() - at < sizeof(RecordHead)) return false;
  RecordHead head;
  std::memcpy(&head, bytes.data() + at, sizeof head);
  const size_t body = static_cast<size_t>(head.identifier_size + head.note_size);
  if (bytes.size() - at - sizeof head < body) return false;
  const char* identifier = bytes.data() + at + sizeof head;
  line.line = head.line;
  line.count = head.count;
  line.blank = head.blank != 0;
  line.identifier.assign(identifier, static_cast<size_t>(head.identifier_size));
  line.note.assign(identifier + head.identifier_size, static_cast<size_t>(head.note_size));
  silenced = head.silenced != 0;
  at += sizeof head + body;
  return true;
}

}  // namespace

void HeldMainInputLines::add(const MainInputLine& line, bool silenced) {
  if (blank_run_given_) {
    append_record(pending_, blank_run_line(), blank_run_.silenced);
    blank_run_given_ = false;
  }
  if (line.blank && line.identifier.empty() && line.note.empty()) {
    blank_run_ = {line.line, line.count, silenced};
    blank_run_given_ = true;
  } else {
    append_record(pending_, line, silenced);
  }
  if (pending_.size() < kPiece) return;
  // Refused, the records stay in pending_ for the next piece.
  file_.append(pending_);
  pending_.clear();
}

bool HeldMainInputLines::lengthen_blank_run(int line, bool silenced) {
  if (!blank_run_given_ || blank_run_.silenced != silenced || blank_run_.line + blank_run_.count != line) return false;
  ++blank_run_.count;
  return true;
}

bool HeldMainInputLines::next(Cursor& at, MainInputLine& line, bool& silenced) const {
  while (at.in_file) {
    if (take_record(at.text, at.taken, line, silenced)) return true;
    at.text.erase(0, at.taken);
    at.taken = 0;
    if (!file_.read_part(at.file_at, at.text, kPiece)) at.in_file = false;
  }
  return take_record(pending_, at.pending_at, line, silenced);
}

}  // namespace reader
