#pragma once
// The messages that a routine writes on a unit, held in memory (no file system sees them) and
// handed on in pieces: what a data read before the run's analyses writes, which
// the log gets in the turn of the step that reads the data. The unit writes as the log does (a listing: a
// value too wide for its field is written in full), so the text is what the log would hold.
#include <string>
#include <string_view>

#include "platform/held_text.hpp"

class MessageCapture {
 public:
  // Connects the unit (closing what it held) to memory, as a listing.
  explicit MessageCapture(int unit);
  // Closes the unit (what was not taken is dropped).
  ~MessageCapture();
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

  // The unit to hand the routine; -1 when memory could not be had (the routine then writes
  // nothing).
  int unit() const { return open_ ? unit_ : -1; }
  // Appends everything written so far to `held`, 64 KiB at a time; the unit is closed. For
  // messages that wait beyond the unit's use (a read's, until its step's turn).
  void append_to(recio::HeldText& held);
  // Writes everything written so far on `unit`, record by record (as WRITE_HELD_MESSAGES),
  // holding no more of it at a time than a record and 64 KiB; the capture's unit is closed.
  // For messages that wait a while: held so, many warnings cost no copy of their text.
  void write_held(int unit);

 private:
  int unit_;
  bool open_ = false;
};

// Writes held messages (records that each end in a line end, as a capture's unit holds them)
// on the unit, record by record.
void WRITE_HELD_MESSAGES(int unit, std::string_view text);
// The same for messages held as a HeldText (MessageCapture::append_to), read 64 KiB at a time.
void WRITE_HELD_MESSAGES(int unit, const recio::HeldText& text);
