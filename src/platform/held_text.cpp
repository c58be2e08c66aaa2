/*
 * Collects text piece by piece and reads it back in parts, keeping it in an anonymous memory file
 * or, where that fails, in a string of the process. The first append picks the store; a failed
 * write later moves everything to the string. size_ counts the bytes of completed appends in
 * either store.
 */
#include "platform/held_text.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace recio {

HeldText::~HeldText() {
  if (fd_ >= 0) ::close(fd_);
}

HeldText::HeldText(HeldText&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      in_memory_(std::exchange(other.in_memory_, false)),
      text_(std::move(other.text_)),
      size_(std::exchange(other.size_, 0)) {}

HeldText& HeldText::operator=(HeldText&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    in_memory_ = std::exchange(other.in_memory_, false);
    text_ = std::move(other.text_);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void HeldText::append(std::string_view text) {
  if (text.empty()) return;
  if (fd_ < 0 && !in_memory_) {
    fd_ = ::memfd_create("held text", MFD_CLOEXEC);
    in_memory_ = fd_ < 0;
  }
  if (in_memory_) {
    text_.append(text);
    size_ += text.size();
    return;
  }
  for (size_t done = 0; done < text.size();) {
    // Writing at size_ + done leaves the descriptor's offset unused, and size_ grows only after
    // the loop, so a partly written piece stays outside what read_part returns.
    const ssize_t n = ::pwrite(fd_, text.data() + done, text.size() - done, static_cast<off_t>(size_ + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The file in memory takes no more (its memory refused): what it holds goes on in the
      // process's memory.
      std::string held;
      size_t at = 0;
      while (read_part(at, held, size_ - at)) {
      }
      // The whole piece is added, including bytes already written: with size_ 10 and 3 of 8 bytes
      // written, the loop above copies 10 and this makes 18.
      held.append(text);
      ::close(fd_);
      fd_ = -1;
      in_memory_ = true;
      text_ = std::move(held);
      size_ = text_.size();
      return;
    }
    done += static_cast<size_t>(n);
  }
  size_ += text.size();
}

template <class Text>
bool HeldText::read_part(size_t& at, Text& text, size_t max_bytes) const {
  if (at >= size_ || max_bytes == 0) return false;
  const size_t wanted = std::min(max_bytes, size_ - at);
  if (in_memory_) {
    text.insert(text.end(), text_.begin() + static_cast<std::ptrdiff_t>(at),
                text_.begin() + static_cast<std::ptrdiff_t>(at + wanted));
    at += wanted;
    return true;
  }
  const size_t before = text.size();
  text.resize(before + wanted);
  ssize_t n;
  do n = ::pread(fd_, text.data() + before, wanted, static_cast<off_t>(at));
  while (n < 0 && errno == EINTR);
  // Cuts the room made beforehand to what arrived, so a short read leaves no padding; the caller
  // continues from at.
  text.resize(before + static_cast<size_t>(std::max<ssize_t>(n, 0)));
  if (n <= 0) return false;
  at += static_cast<size_t>(n);
  return true;
}
template bool HeldText::read_part(size_t&, std::string&, size_t) const;
template bool HeldText::read_part(size_t&, LargeVector<char>&, size_t) const;

}  // namespace recio
