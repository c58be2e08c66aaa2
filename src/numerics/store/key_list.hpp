#pragma once
// The identifiers of a time-series store's key file, in record order: the file's text as read
// (each identifier, as RATLIN stores it, cut to 80 columns, without its leading and trailing
// blanks and its trailing commas, a spreadsheet row's empty cells, is a piece of it), where each
// one lies, and the index of the identifiers that the run asks for. The read costs a few passes over the file's bytes and no copy of them or of
// the places found (its arrays are not filled before it fills them); a list read again reuses
// its storage. What it holds beyond the text follows the identifiers met, whatever the layout
// of the file (its line ends, comment lines, padding): its arrays have room for the file's
// records, counted first, and the index of the read is sized for the identifiers found.
//
// The file's rules, checked as it is read: no identifier defined twice (blank lines aside,
// which name no series anyone can ask for), and `time`, in any letter case, only as the
// first identifier (the time axis).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/large_block.hpp"
#include "platform/work_array.hpp"

// Statuses of READ_KEY_LIST.
inline constexpr int KEY_LIST_READ = 0;
inline constexpr int KEY_LIST_UNREADABLE = -1;       // the file cannot be read
inline constexpr int KEY_IDENTIFIER_TWICE = -2;      // an identifier on two lines
inline constexpr int KEY_TIME_NOT_FIRST = -3;        // `time` on a line after the first identifier's
inline constexpr int KEY_LIST_NO_MEMORY = -4;        // memory for the list was refused (KeyList::memory_need)
inline constexpr int KEY_LINE_TOO_LONG = -5;         // a record is longer than recio::kMaxRecordLength
inline constexpr int KEY_LIST_UTF16 = -6;            // the file is saved as UTF-16 (recio::kUtf16Text)

// What a read of a key file needed memory for when the memory was refused: "the index of the
// key file's 4000004 identifiers", and its bytes (0 when not known).
struct KeyListMemoryNeed {
  std::string what;
  uint64_t bytes = 0;
};

class KeyList {
 public:
  int size() const { return size_; }
  // Identifier k (1-based), without trailing blanks.
  std::string_view operator()(int k) const {
    const size_t i = static_cast<size_t>(k - 1);
    return std::string_view(text_.data() + begin_.data()[i], length_.data()[i]);
  }
  // Position (1-based) of the identifier equal to text as blank-padded texts (letter case
  // significant; the first of equal blank ones), 0 when none is. An identifier asked for at
  // the read is found by its index, any other by a scan of the list.
  int find(std::string_view text) const;
  // The line of the key file that holds identifier k (1-based).
  int line(int k) const;
  // The record of that line from its first character to the identifier's end (its indent
  // kept, tabs as blanks): where a message counts the identifier's columns.
  std::string_view record(int k) const;
  // The line of the key file of its first blank identifier (a blank line, which names a series
  // too), 0 when it has none.
  int first_blank_line() const { return first_blank_line_; }
  // After KEY_IDENTIFIER_TWICE: the line of the identifier's first definition.
  int earlier_line() const { return earlier_line_; }
  // After KEY_IDENTIFIER_TWICE or KEY_TIME_NOT_FIRST: the identifier at fault.
  const std::string& faulty_identifier() const { return faulty_identifier_; }
  // The lines after the key file's END that are neither blank nor comments (a record too long
  // to read counts as one), which give no identifier: their number, the first of them, and the
  // line of END (all 0 when the file has none such, or no END).
  int lines_after_end() const { return lines_after_end_; }
  int first_line_after_end() const { return first_line_after_end_; }
  int end_line() const { return end_line_; }
  // After KEY_LIST_NO_MEMORY: what needed the memory.
  const KeyListMemoryNeed& memory_need() const { return memory_need_; }

 private:
  friend void READ_KEY_LIST(int unit, KeyList& list, int& line_counter, int& status,
                            std::span<const std::string> asked);
  // What an allocation under way in a read is for, and the read that notes it there.
  struct Allocation;
  static void read(int unit, KeyList& list, int& line_counter, int& status,
                   std::span<const std::string> asked, Allocation& allocation);
  void clear();

  recio::LargeVector<char> text_;        // the file as read, tabs made blanks
  recio::WorkArray<uint32_t> begin_;     // where identifier k starts in text_
  recio::WorkArray<uint16_t> length_;    // its length (80 at most)
  int size_ = 0;                         // identifiers held
  // From identifier first on, identifier k lies on line k + offset (comment lines make
  // breaks); sorted by first.
  std::vector<std::pair<int, int>> line_offsets_;
  // The identifiers asked for at the read that the list holds: their hashes and positions,
  // sorted by hash.
  std::vector<std::pair<uint64_t, int>> asked_;
  int first_blank_line_ = 0;
  int earlier_line_ = 0;
  int lines_after_end_ = 0;
  int first_line_after_end_ = 0;
  int end_line_ = 0;
  std::string faulty_identifier_;
  KeyListMemoryNeed memory_need_;
};

// Reads the data lines of the key file on unit up to "END" (or the end of the file) into
// list, as NATLIN and RATLIN read a table, checks the key file's rules and indexes the
// identifiers asked for (trailing blanks aside; those the list lacks are left out). The file
// is read whole with as few reads as it can and left at its end (the unit is for closing
// then). status KEY_LIST_READ, or after a fault of the file (list then empty; no message: the
// caller reports it) KEY_LIST_UNREADABLE (the file cannot be read), KEY_LIST_UTF16 (it is saved
// as UTF-16), KEY_LINE_TOO_LONG (a record
// is longer than recio::kMaxRecordLength), KEY_IDENTIFIER_TWICE (list.earlier_line() the line of the first
// definition), KEY_TIME_NOT_FIRST, or KEY_LIST_NO_MEMORY (an allocation that the file's size,
// lines or identifiers decide was refused, the machine's memory or a limit of the process used
// up: list.memory_need() says what it was for). line_counter: the records up to the end line,
// as a line-by-line read counts them; after a fault, the line at fault (1 after
// KEY_LIST_NO_MEMORY). The lines after END are counted (lines_after_end), not read as
// identifiers.
void READ_KEY_LIST(int unit, KeyList& list, int& line_counter, int& status,
                   std::span<const std::string> asked = {});

// Drops the index that the reads keep for the next (tests): the next read starts with the
// smallest, as the first read of a process does.
void reset_key_list_index();
