#pragma once
// An open-addressing table of the positions of a list of texts, keyed by the texts
// themselves (trailing blanks trimmed): built in one pass with one allocation (kept for the
// next build), nothing copied per entry. The list is given by a function text(i) of the
// 0-based position; the first of equal texts keeps its slot.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/large_block.hpp"

class PositionIndex {
 public:
  template <class Text>
  void build(int n, const Text& text) {
    size_t size = 16;
    while (size < 2 * static_cast<size_t>(n)) size *= 2;
    slots_.assign(size, Slot{});
    const size_t mask = size - 1;
    for (int i = 0; i < n; ++i) {
      const std::string_view key = text(i);
      const uint64_t h = hash(key);
      size_t at = h & mask;
      while (slots_[at].position != 0 && !holds(slots_[at], static_cast<uint32_t>(h), key, text))
        at = (at + 1) & mask;
      if (slots_[at].position == 0) slots_[at] = {static_cast<uint32_t>(h), i + 1};
    }
  }
  // 1-based position of the trimmed text wanted, verified against text() as it is now; 0
  // when the index knows no such element.
  template <class Text>
  int find(std::string_view wanted, const Text& text) const {
    if (slots_.empty()) return 0;
    const uint64_t h = hash(wanted);
    const size_t mask = slots_.size() - 1;
    for (size_t at = h & mask; slots_[at].position != 0; at = (at + 1) & mask) {
      if (holds(slots_[at], static_cast<uint32_t>(h), wanted, text)) return slots_[at].position;
    }
    return 0;
  }
  void clear() { slots_.clear(); }

  static uint64_t hash(std::string_view trimmed) { return std::hash<std::string_view>{}(trimmed); }

 private:
  struct Slot {
    uint32_t hash = 0;     // low bits of the text's hash
    int32_t position = 0;  // 1-based position in the list, 0 for an empty slot
  };
  template <class Text>
  static bool holds(const Slot& slot, uint32_t h, std::string_view key, const Text& text) {
    return slot.hash == h && text(slot.position - 1) == key;
  }

  recio::LargeVector<Slot> slots_;  // a power of two, at least twice n
};
