#pragma once
// The lines of a trace: what a run's result was made with, one quantity a line,
// "<quantity> = <values>", for a later run that reads the trace back and compares it with the
// values it holds itself. A value is an INTEGER, a REAL, a DOUBLE or a text, written in the
// shortest text that reads back to it (a text without trailing blanks, its tabs as blanks). A
// trace's values are compared as this run holds its own: a number read as the type of the value
// it is compared with, so that two texts of one REAL ("1.15", "1.150") are one value, and a text
// word by word.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using TraceValue = std::variant<int, float, double, std::string>;

struct TraceLine {
  // "<source>: <what>", the names of several values in brackets after it.
  std::string quantity;
  std::vector<TraceValue> values;
};

// "<quantity> = <values>", or "<quantity> =" without values.
std::string TRACE_LINE_TEXT(const TraceLine& line);

// Whether the text of a trace line (as TRACE_LINE_TEXT writes it) is a line of the quantity:
// it begins with the quantity and " =" follows.
bool IS_LINE_OF(std::string_view text, std::string_view quantity);

// Whether the values' text (what follows "<quantity> =") gives the values held: the words of
// each value in turn (a number one word, a text its words), each number read whole as the type
// of the value held and equal to it, each word of a text the same; no word more.
bool TRACE_VALUES_MATCH(const std::vector<TraceValue>& held, std::string_view text);

// A 64-bit FNV-1a check sum of the bytes added, in the order they are added; its text is 16
// hexadecimal digits.
class TraceCheckSum {
 public:
  TraceCheckSum& add(const void* data, size_t n);
  TraceCheckSum& add(int v) { return add(&v, sizeof v); }
  TraceCheckSum& add(double v) { return add(&v, sizeof v); }
  // Its length, then its characters, so that two texts never run into one.
  TraceCheckSum& add(std::string_view text);
  template <class T>
  TraceCheckSum& add(std::span<const T> values) {
    for (const T& v : values) add(v);
    return *this;
  }
  std::string text() const;

 private:
  unsigned long long h_ = 0xcbf29ce484222325ULL;
};
