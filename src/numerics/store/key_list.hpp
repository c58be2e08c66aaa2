#pragma once
// The identifiers of a time-series store's key file, in record order: one block of text
// (each identifier as RATLIN stores it, cut to 80 columns, without its trailing blanks) with
// their end offsets, and the index of their positions. A list read again reuses its storage,
// so reading the key files of many conditions allocates nothing once it has grown.
#include <cstdint>
#include <string_view>

#include "numerics/store/position_index.hpp"
#include "platform/large_block.hpp"

class KeyList {
 public:
  int size() const { return static_cast<int>(end_.size()); }
  // Identifier k (1-based), without trailing blanks.
  std::string_view operator()(int k) const {
    const uint32_t begin = k == 1 ? 0 : end_[static_cast<size_t>(k - 2)];
    return std::string_view(text_).substr(begin, end_[static_cast<size_t>(k - 1)] - begin);
  }
  // Position (1-based) of the first identifier equal to text as blank-padded texts (letter
  // case significant), 0 when none is.
  int find(std::string_view text) const;
  // The line of the key file of its first blank identifier (a blank line, which names a series
  // too), 0 when it has none.
  int first_blank_line() const { return first_blank_line_; }

 private:
  friend void READ_KEY_LIST(int unit, KeyList& list, int& line_counter, int& status);
  recio::LargeText text_;
  recio::LargeVector<uint32_t> end_;
  PositionIndex index_;
  int first_blank_line_ = 0;
};

// Reads the data lines of the key file on unit up to "END" (or the end of the file) into
// list, as NATLIN and RATLIN read a table, and indexes them. The file is read whole with as
// few reads as it can and left at its end (the unit is for closing then). status 0, or -1
// when the file cannot be read or a record is longer than recio::kMaxRecordLength (list
// then empty; no message: the caller reports it). line_counter: the records up to the end
// line, as a line-by-line read counts them.
void READ_KEY_LIST(int unit, KeyList& list, int& line_counter, int& status);
