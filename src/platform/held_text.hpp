#pragma once
// Text that waits a while, held in a file in memory that no file system sees: its pages count
// as the machine's memory but take none of the process's address space, so that a limit set on
// that (a cluster node's) does not bound the messages a run holds. It is appended to piece by
// piece and read back piece by piece, never as a whole. Where no such file can be had, the text
// is held in the process's memory instead.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/large_block.hpp"

namespace recio {

class HeldText {
 public:
  HeldText() = default;
  ~HeldText();
  HeldText(HeldText&& other) noexcept;
  HeldText& operator=(HeldText&& other) noexcept;
  HeldText(const HeldText&) = delete;
  HeldText& operator=(const HeldText&) = delete;

  // Appends the text (throws std::bad_alloc only when it is held in the process's memory and
  // that is refused).
  void append(std::string_view text);
  // Appends at most max_bytes (above 0) of the text from the offset `at` to `text`, and moves
  // `at` past them; false when nothing is left there. Into a LargeVector<char> the bytes are
  // read where they go, its room not filled first (a std::string's is).
  template <class Text>
  bool read_part(size_t& at, Text& text, size_t max_bytes) const;
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  int fd_ = -1;          // the file in memory; -1 before the first append, or where none is had
  bool in_memory_ = false;  // held in `text_` instead
  std::string text_;
  size_t size_ = 0;
};

}  // namespace recio
