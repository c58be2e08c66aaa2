#pragma once
// A formatted sequential file on a file descriptor, with its own read and write buffers.
// Records end in LF. A write marks the file to end after the last written record; the cut
// is made at the next rewind, read or close, so that a write after a read or a rewind ends
// the file there.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "platform/large_block.hpp"

namespace recio {

// Whether the first bytes of a file are those of a text saved as UTF-16 (a text editor's
// "Unicode"): a byte-order mark FF FE or FE FF, or the characters of its first 8 code units of
// two bytes each, one of them 0 and the other not (NULs every other byte, as ASCII text saved as
// UTF-16 little- or big-endian holds). A head shorter than 4 bytes without such a mark is none.
bool is_utf16_text_start(std::string_view head);

// Takes the first record off text as read_record reads it (ending at LF, CR LF or a lone CR;
// a last record needs no line end) and returns it without its line end. text must not be
// empty.
std::string_view take_record(std::string_view& text);

class SequentialFile {
 public:
  SequentialFile() = default;
  SequentialFile(const SequentialFile&) = delete;
  SequentialFile& operator=(const SequentialFile&) = delete;

  // standard: one of the process's standard streams (never positioned, cut or closed).
  // flush_each_record: hand every record to the OS at once (screen and error streams).
  void attach(int fd, bool standard, bool flush_each_record);
  // The file attached stands at its start: its first read, and the first after a rewind,
  // pass over a UTF-8 byte-order mark (EF BB BF) that the file begins with, which editors and
  // spreadsheets saving "UTF-8 with BOM" put there and no one sees. A write before it stops
  // it (the file is no longer read from its start). A byte-order mark elsewhere is text.
  // A file whose start is a text saved as UTF-16 (is_utf16_text_start) is read as none: that
  // read, and every one after it until a rewind, gives kUtf16Text.
  void mark_file_start() {
    at_file_start_ = !standard_;
    utf16_ = false;
  }

  // Appends text to the current record; end_record ends it with LF.
  int write_text(std::string_view text, bool end_record);
  // Reads the next record into line (its capacity is reused). 0, kEnd or an error number;
  // kInputRecordTooLong for a record longer than max_length, whose rest the next read skips.
  int read_record(std::string& line, size_t max_length);
  // Appends every byte not yet read to text, in one go, and leaves the file at its end (the
  // next read gives kEnd). 0, kEnd when nothing was left to read, or kReadError.
  // Text: std::string or LargeVector<char> (a whole input file read at once, whose room is
  // not filled before the read fills it).
  template <class Text>
  int read_rest(Text& text);
  // Appends at most max_bytes (above 0) of the rest of the file to text, at least one byte
  // unless the file is at its end (kEnd); 0 or kReadError.
  int read_part(std::string& text, size_t max_bytes);
  // Back to the file's start (mark_file_start).
  int rewind();
  int flush();
  // Ends an unfinished record, flushes, cuts after the last written record, closes the fd
  // unless it is a standard stream.
  int close();
  // As close(), but the fd stays open: its owner takes it back.
  int detach();

 private:
  int settle_for_read();
  int settle_for_write();
  int apply_truncation();
  int write_all(const char* data, size_t size);
  ssize_t fill();
  // Fills the buffer when all of it has been read: 0 with bytes to read, kEnd at the file's end
  // (noted) or kReadError.
  int fill_when_read();
  int skip_rest_of_record();
  // Before a read: writes what is pending, skips what is left of a record cut short and an
  // LF that belongs to the last record's CR.
  int prepare_record_read();
  // Steps over the line end at rbuf_[rpos_] (an LF, or a CR with the LF that may follow).
  void step_over_line_end();
  // The first read of the file from its start: fills the buffer and steps over a byte-order
  // mark at its head. 0, kEnd (an empty file), kReadError, or kUtf16Text for a file saved as
  // UTF-16.
  int pass_over_byte_order_mark();

  int fd_ = -1;
  bool standard_ = false;
  bool flush_each_record_ = false;

  std::string wbuf_;
  size_t write_block_ = size_t{1} << 16;  // the buffer is written when it holds this much
  bool truncate_pending_ = false;
  bool line_open_ = false;  // a non-advancing write left its record unfinished

  std::unique_ptr<char[]> rbuf_;
  size_t rpos_ = 0;
  size_t rlen_ = 0;
  bool at_end_ = false;
  bool tail_unterminated_ = false;  // the last record read had no line end (end of file)
  bool skip_lf_ = false;            // the last record ended at a CR that closed the buffer
  bool skip_record_rest_ = false;   // the last record was too long and is not yet read to its end
  bool at_file_start_ = false;      // nothing read or written since the file's start (mark_file_start)
  bool utf16_ = false;              // the file's start is a text saved as UTF-16: no read takes it
};

}  // namespace recio
