#include "platform/sequential_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "platform/io_status.hpp"
#include "platform/line_ends.hpp"
#include "platform/stop_request.hpp"

namespace recio {
namespace {
constexpr size_t kBufferSize = 1 << 16;
// A read that a signal interrupts is made again, unless the run is asked to stop: then it gives
// up (-1, errno EINTR), so that a read waiting on a keyboard or a pipe ends. A request made
// just before the read is seen before it waits.
ssize_t read_file_bytes(int fd, char* to, size_t size) {
  for (;;) {
    if (stop_pending()) {
      errno = EINTR;
      return -1;
    }
    const ssize_t n = ::read(fd, to, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}
// The block written doubles with every full block, from kBufferSize up to this size: the
// system's cost per byte written falls with the size of the write, and a small file keeps a
// small buffer.
constexpr size_t kLargestWriteBlock = size_t{1} << 18;
}

void SequentialFile::attach(int fd, bool standard, bool flush_each_record) {
  fd_ = fd;
  standard_ = standard;
  flush_each_record_ = flush_each_record;
  wbuf_.clear();
  // A unit moved from its memory file to its file at the release keeps its buffer. Without
  // memory for a new one, the buffer grows as records come.
  try {
    wbuf_.reserve(kBufferSize);
  } catch (const std::bad_alloc&) {
  }
  write_block_ = kBufferSize;
  truncate_pending_ = false;
  line_open_ = false;
  rpos_ = rlen_ = 0;
  at_end_ = false;
  tail_unterminated_ = false;
  skip_lf_ = false;
  skip_record_rest_ = false;
  at_file_start_ = false;
  utf16_ = false;
}

int SequentialFile::write_all(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno == ENOSPC ? kDiskFull : kWriteError;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return kOk;
}

int SequentialFile::flush() {
  if (wbuf_.empty()) return kOk;
  const int status = write_all(wbuf_.data(), wbuf_.size());
  wbuf_.clear();
  return status;
}

int SequentialFile::apply_truncation() {
  if (!truncate_pending_) return kOk;
  truncate_pending_ = false;
  const off_t here = ::lseek(fd_, 0, SEEK_CUR);
  if (here < 0 || ::ftruncate(fd_, here) != 0) return kWriteError;
  return kOk;
}

// Before a read: finish and flush what was written, and cut the file after it. The first
// failure is the status (the later ones follow from it).
int SequentialFile::settle_for_read() {
  int status = kOk;
  if (line_open_) {
    // The unfinished record's line end, without a growth of the buffer: a close allocates
    // nothing (the exit handlers close the units).
    if (wbuf_.size() < wbuf_.capacity()) {
      status = write_text({}, true);
    } else {
      status = flush();
      if (const int s = write_all("\n", 1); s != kOk && status == kOk) status = s;
      line_open_ = false;
      truncate_pending_ = true;
    }
  }
  if (const int s = flush(); s != kOk && status == kOk) status = s;
  if (!standard_) {
    if (const int s = apply_truncation(); s != kOk && status == kOk) status = s;
  }
  return status;
}

// Before a write: give back read-ahead bytes so the write lands at the current record.
int SequentialFile::settle_for_write() {
  at_end_ = false;
  if (rpos_ < rlen_ && !standard_) {
    if (::lseek(fd_, -static_cast<off_t>(rlen_ - rpos_), SEEK_CUR) < 0) return kWriteError;
  }
  rpos_ = rlen_ = 0;
  // A last line read without its line end gets one, so the new record stays apart.
  if (tail_unterminated_) wbuf_.push_back('\n');
  tail_unterminated_ = false;
  // A record ended at a CR that closed the read buffer: the write goes behind its LF.
  if (skip_lf_ && !standard_) {
    char c = 0;
    const off_t here = ::lseek(fd_, 0, SEEK_CUR);
    if (here >= 0 && ::pread(fd_, &c, 1, here) == 1 && c == '\n' && ::lseek(fd_, 1, SEEK_CUR) < 0) {
      return kWriteError;
    }
  }
  skip_lf_ = false;
  skip_record_rest_ = false;  // the write lands where the reading of a too long record stopped
  return kOk;
}

int SequentialFile::write_text(std::string_view text, bool end_record) {
  at_file_start_ = false;
  if (rlen_ != 0 || at_end_ || tail_unterminated_ || skip_lf_ || skip_record_rest_) {
    if (const int s = settle_for_write(); s != kOk) return s;
  }
  // The buffer has room for what goes through it before any of it goes in, so that a refused
  // growth writes nothing of the record: it is written whole or not at all. Refused, the buffer
  // goes to the file first and the record takes its room.
  // A short record and its line end within the room, as nearly every record: nothing to weigh.
  const bool long_text = text.size() >= kBufferSize;
  if (long_text || wbuf_.size() + text.size() >= wbuf_.capacity()) {
    const size_t adding = (long_text ? 0 : text.size()) + (end_record ? 1 : 0);
    if (wbuf_.size() + adding > wbuf_.capacity()) {
      try {
        wbuf_.reserve(std::max(wbuf_.size() + adding, 2 * wbuf_.capacity()));
      } catch (const std::bad_alloc&) {
        if (adding > wbuf_.capacity()) throw;
        if (const int s = flush(); s != kOk) return s;
      }
    }
  }
  if (long_text) {
    // A long record goes to the file as it stands, not through the buffer.
    if (const int s = flush(); s != kOk) return s;
    if (const int s = write_all(text.data(), text.size()); s != kOk) return s;
  } else {
    wbuf_.append(text);
  }
  if (end_record) wbuf_.push_back('\n');
  line_open_ = !end_record;
  truncate_pending_ = true;
  if (flush_each_record_) return flush();
  if (wbuf_.size() >= write_block_) {
    const int status = flush();
    if (write_block_ < kLargestWriteBlock) {
      // Room for a block and a record shorter than kBufferSize: the buffer never grows on
      // its own. The block doubles only with its room; refused, the buffer keeps its block,
      // and the record written stays written.
      const size_t block = std::min(2 * write_block_, kLargestWriteBlock);
      try {
        wbuf_.reserve(block + kBufferSize);
        write_block_ = block;
      } catch (const std::bad_alloc&) {
      }
    }
    return status;
  }
  return kOk;
}

// Refills the read buffer: the byte count, 0 at the end of the file, -1 on a read error.
ssize_t SequentialFile::fill() {
  // Not zero-filled: every read writes the bytes it hands on.
  if (!rbuf_) rbuf_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  const ssize_t n = read_file_bytes(fd_, rbuf_.get(), kBufferSize);
  rpos_ = 0;
  rlen_ = n > 0 ? static_cast<size_t>(n) : 0;
  return n;
}

std::string_view take_record(std::string_view& text) {
  const size_t len = line_end_offset(text.data(), text.size());
  const std::string_view record = text.substr(0, len);
  size_t next = len;
  if (next < text.size()) next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
  text.remove_prefix(next);
  return record;
}

int SequentialFile::prepare_record_read() {
  if (utf16_) [[unlikely]]
    return kUtf16Text;
  if (at_end_) return kEnd;
  if (!wbuf_.empty() || truncate_pending_ || line_open_) {
    if (const int s = settle_for_read(); s != kOk) return s;
  }
  if (skip_record_rest_) {
    if (const int s = skip_rest_of_record(); s != kOk) return s;
  }
  if (skip_lf_) {
    // The last record ended at a CR that closed the buffer: an LF right behind it belongs
    // to that line end.
    skip_lf_ = false;
    if (rpos_ == rlen_ && fill() < 0) return kReadError;
    if (rpos_ < rlen_ && rbuf_[rpos_] == '\n') ++rpos_;
  }
  return kOk;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool is_utf16_text_start(std::string_view head) {
  if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) return true;
  // Up to 8 code units, whole ones, each of one byte 0 and one not, the 0 on the same side; a
  // text of one byte a character fails at its first unit.
  const size_t n = std::min<size_t>(head.size(), 16) & ~size_t{1};
  if (n < 4 || (head[0] == '\0') == (head[1] == '\0')) return false;
  const bool big = head[0] == '\0';
  for (size_t i = 2; i < n; i += 2)
    if ((head[i] == '\0') != big || (head[i + 1] == '\0') == big) return false;
  return true;
}

int SequentialFile::fill_when_read() {
  if (rpos_ < rlen_) return kOk;
  const ssize_t n = fill();
  if (n < 0) return kReadError;
  if (n == 0) {
    at_end_ = true;
    return kEnd;
  }
  return kOk;
}

int SequentialFile::pass_over_byte_order_mark() {
  at_file_start_ = false;
  if (const int s = fill_when_read(); s != kOk) return s;
  const std::string_view head(rbuf_.get() + rpos_, rlen_ - rpos_);
  if (head.starts_with(kByteOrderMark)) {
    rpos_ += kByteOrderMark.size();
  } else if (is_utf16_text_start(head)) [[unlikely]] {
    utf16_ = true;
    return kUtf16Text;
  }
  return kOk;
}

template <class Text>
int SequentialFile::read_rest(Text& text) {
  if (const int s = prepare_record_read(); s != kOk) return s;
  // Read whole from its start, the text loses a byte-order mark at its head once it is in: the
  // file goes into the text in as few reads as before, a file without one costs a comparison.
  const bool from_file_start = at_file_start_;
  at_file_start_ = false;
  const size_t start = text.size();
  text.insert(text.end(), rbuf_.get() + rpos_, rbuf_.get() + rlen_);
  rpos_ = rlen_ = 0;
  // The file's size, when known, sizes the text at once.
  struct stat st {};
  const off_t here = ::lseek(fd_, 0, SEEK_CUR);
  if (here >= 0 && ::fstat(fd_, &st) == 0 && st.st_size > here)
    text.reserve(text.size() + static_cast<size_t>(st.st_size - here));
  for (;;) {
    // Straight into the room reserved; past it (or when the size was not known) through the
    // read buffer, so that the read which finds the end grows nothing.
    const size_t have = text.size();
    ssize_t n;
    if (text.capacity() > have) {
      text.resize(text.capacity());
      n = read_file_bytes(fd_, text.data() + have, text.size() - have);
      text.resize(have + (n > 0 ? static_cast<size_t>(n) : 0));
    } else {
      n = fill();
      text.insert(text.end(), rbuf_.get(), rbuf_.get() + rlen_);
      rpos_ = rlen_ = 0;
    }
    if (n < 0) return kReadError;
    if (n == 0) break;
  }
  at_end_ = true;
  if (from_file_start) {
    const std::string_view head(text.data() + start, text.size() - start);
    if (head.starts_with(kByteOrderMark)) {
      text.erase(text.begin() + static_cast<std::ptrdiff_t>(start),
                 text.begin() + static_cast<std::ptrdiff_t>(start + kByteOrderMark.size()));
    } else if (is_utf16_text_start(head)) [[unlikely]] {
      // None of it is text the reads take.
      text.resize(start);
      utf16_ = true;
      return kUtf16Text;
    }
  }
  if (text.size() == start) return kEnd;
  tail_unterminated_ = text.back() != '\n' && text.back() != '\r';
  return kOk;
}
template int SequentialFile::read_rest(std::string&);

int SequentialFile::read_part(std::string& text, size_t max_bytes) {
  if (const int s = prepare_record_read(); s != kOk) return s;
  if (at_file_start_) [[unlikely]] {
    if (const int s = pass_over_byte_order_mark(); s != kOk) return s;
  }
  if (const int s = fill_when_read(); s != kOk) return s;
  const size_t taken = std::min(max_bytes, rlen_ - rpos_);
  text.append(rbuf_.get() + rpos_, taken);
  rpos_ += taken;
  return kOk;
}
template int SequentialFile::read_rest(LargeVector<char>&);

// CR LF is one line end. When the buffer ends at the CR, the next read looks for the LF
// (reading ahead now could wait on a keyboard or pipe for a line not yet typed).
void SequentialFile::step_over_line_end() {
  if (rbuf_[rpos_++] != '\r') return;
  if (rpos_ == rlen_) {
    skip_lf_ = true;
  } else if (rbuf_[rpos_] == '\n') {
    ++rpos_;
  }
}

// Reads on to the end of a record that was too long to keep, without keeping it.
int SequentialFile::skip_rest_of_record() {
  skip_record_rest_ = false;
  for (;;) {
    if (rpos_ == rlen_) {
      const ssize_t n = fill();
      if (n < 0) return kReadError;
      if (n == 0) {
        tail_unterminated_ = true;  // it was the last line, without a line end
        return kOk;
      }
    }
    rpos_ += line_end_offset(rbuf_.get() + rpos_, rlen_ - rpos_);
    if (rpos_ < rlen_) {
      step_over_line_end();
      return kOk;
    }
  }
}

// A record ends at LF, at CR LF, or at a lone CR, as gfortran reads formatted files; a last
// record needs no line end.
int SequentialFile::read_record(std::string& line, size_t max_length) {
  line.clear();
  if (const int s = prepare_record_read(); s != kOk) return s;
  if (at_file_start_) [[unlikely]] {
    if (const int s = pass_over_byte_order_mark(); s != kOk) return s;
  }
  bool got_any = false;
  for (;;) {
    if (rpos_ == rlen_) {
      const ssize_t n = fill();
      if (n < 0) return kReadError;
      if (n == 0) {
        if (!got_any) {
          at_end_ = true;
          return kEnd;
        }
        tail_unterminated_ = true;  // a last line without a line end
        return kOk;
      }
    }
    const char* p = rbuf_.get() + rpos_;
    const size_t len = line_end_offset(p, rlen_ - rpos_);
    if (line.size() + len > max_length) {
      // Too long to keep: nothing of it is handed back, and the reading stops here, so an
      // endless record ends too. The rest of an unfinished record waits for the next read.
      line.clear();
      rpos_ += len;
      if (rpos_ < rlen_) {
        step_over_line_end();
      } else {
        skip_record_rest_ = true;
      }
      return kInputRecordTooLong;
    }
    line.append(p, len);
    rpos_ += len;
    if (rpos_ < rlen_) {
      step_over_line_end();
      return kOk;
    }
    got_any = true;
  }
}

int SequentialFile::rewind() {
  int status = settle_for_read();
  rpos_ = rlen_ = 0;
  at_end_ = false;
  tail_unterminated_ = false;
  skip_lf_ = false;
  skip_record_rest_ = false;
  mark_file_start();
  if (!standard_ && ::lseek(fd_, 0, SEEK_SET) < 0 && status == kOk) status = kReadError;
  return status;
}

int SequentialFile::detach() {
  if (fd_ < 0) return kOk;
  const int status = settle_for_read();
  fd_ = -1;
  rpos_ = rlen_ = 0;
  return status;
}

int SequentialFile::close() {
  if (fd_ < 0) return kOk;
  int status = settle_for_read();
  if (!standard_ && ::close(fd_) != 0 && status == kOk) status = kWriteError;
  fd_ = -1;
  rpos_ = rlen_ = 0;
  return status;
}

}  // namespace recio
