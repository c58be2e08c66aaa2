#pragma once
// The lines of a trace: what a run's result was made with, one quantity a line,
// "<quantity> = <values>", for a later run that reads the trace back and compares it with the
// values it holds itself. A value is an INTEGER, a REAL, a DOUBLE or a text, written in the
// shortest text that reads back to it (a text without trailing blanks, its tabs as blanks). A
// trace's values are compared as this run holds its own: a number read as the type of the value
// it is compared with, so that two texts of one REAL ("1.15", "1.150") are one value, and a text
// word by word.
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

using TraceValue = std::variant<int, float, double, std::string>;

struct TraceLine {
  // "<source>: <what>", the names of several values in brackets after it.
  std::string quantity;
  std::vector<TraceValue> values;
  // Its values include a check sum (TraceCheckSum's text), which only a trace of this kind of
  // check sum can be compared with.
  bool check_sum = false;
  // Bit k set: number k of the values is written but matches any value of its kind (a number
  // any number, a text any words), a value that the result provably does not depend on under
  // the others (a reference strength without its correction, a value that the run does not
  // use).
  unsigned long long free_values = 0;
  // The values as the inputs give them, where the run takes some of them otherwise (a value it
  // does not use, as 0) in a line that cannot match any there (a check sum over them); empty
  // where the values above are the inputs' own. A trace's line of these matches too: a trace of
  // an earlier build holds them so, as does that of a run that used them.
  std::vector<TraceValue> given_values = {};
};

// "<quantity> = <values>", or "<quantity> =" without values.
std::string TRACE_LINE_TEXT(const TraceLine& line);

// Whether the text of a trace line (as TRACE_LINE_TEXT writes it) is a line of the quantity:
// it begins with the quantity and " =" follows.
bool IS_LINE_OF(std::string_view text, std::string_view quantity);

// The quantity without the names of its values ("conditions: short-term uncertainty
// assessment" of "... assessment (switch, samples, seed offset)"), by which a trace's line is
// found whichever values a switch gives it.
std::string_view TRACE_QUANTITY_KEY(std::string_view quantity);

// Whether the values' text (what follows "<quantity> =") gives the values held, or the values as
// given (TraceLine::given_values): the words of each value in turn (a number one word, a text its
// words), each number read whole as the type of the value held and equal to it (a free number:
// any number), each word of a text the same (a free text: any words, none or more); no word more.
bool TRACE_VALUES_MATCH(const TraceLine& held, std::string_view text);

// The number of fields of an aggregate record, each counted once whatever its type. A trace's
// guards (a static_assert beside its lines) count the fields of the records it follows, so that
// a new field fails to build until it is traced or named there as not traced, with the reason.
namespace trace_fields {
struct AnyField {
  template <class T>
  operator T() const;  // never defined: only unevaluated initializations use it
};
template <class T, class... F>
consteval size_t count() {
  if constexpr (requires { T{F{}..., AnyField{}}; }) {
    return count<T, F..., AnyField>();
  } else {
    return sizeof...(F);
  }
}
}  // namespace trace_fields
template <class T>
inline constexpr size_t TRACE_FIELD_COUNT = trace_fields::count<T>();

// A 64-bit check sum of the bytes added, in the order they are added: the published XXH64 (seed
// 0), which takes 32 bytes a step in four lanes of 8. It streams: the sum is that of the bytes,
// whatever their split into calls of add, so a writer or a reader adds each value as it passes.
// A value of 8 bytes or less is copied into the pending stripe inline; a block goes through the
// lanes in place. Its text is 16 hexadecimal digits.
namespace trace_sum {
inline constexpr unsigned long long kPrime1 = 0x9e3779b185ebca87ULL;
inline constexpr unsigned long long kPrime2 = 0xc2b2ae3d27d4eb4fULL;
inline constexpr unsigned long long kPrime3 = 0x165667b19e3779f9ULL;
inline constexpr unsigned long long kPrime4 = 0x85ebca77c2b2ae63ULL;
inline constexpr unsigned long long kPrime5 = 0x27d4eb2f165667c5ULL;
}  // namespace trace_sum
class TraceCheckSum {
 public:
  TraceCheckSum& add(const void* data, size_t n) {
    if (n <= kStripe - pending_) {
      // Within the pending stripe (every value of 8 bytes or less but where it completes one).
      std::memcpy(stripe_ + pending_, data, n);
      pending_ += n;
      total_ += n;
      if (pending_ == kStripe) take_pending_stripe();
      return *this;
    }
    return add_block(static_cast<const unsigned char*>(data), n);
  }
  TraceCheckSum& add(int v) { return add(&v, sizeof v); }
  TraceCheckSum& add(float v) { return add(&v, sizeof v); }
  TraceCheckSum& add(double v) { return add(&v, sizeof v); }
  // Its length, then its characters, so that two texts never run into one.
  TraceCheckSum& add(std::string_view text);
  // The values' bytes in order (numbers as one block; texts each as add of a text).
  template <class T>
  TraceCheckSum& add(std::span<const T> values) {
    if constexpr (std::is_arithmetic_v<T>) {
      return add(values.data(), values.size_bytes());
    } else {
      for (const T& v : values) add(v);
      return *this;
    }
  }
  std::string text() const;

 private:
  static constexpr size_t kStripe = 32;
  TraceCheckSum& add_block(const unsigned char* data, size_t n);
  void take_pending_stripe();

  unsigned long long lanes_[4] = {trace_sum::kPrime1 + trace_sum::kPrime2, trace_sum::kPrime2, 0ULL,
                                  0ULL - trace_sum::kPrime1};
  unsigned long long total_ = 0;  // bytes added
  size_t pending_ = 0;            // bytes of stripe_ not yet taken by the lanes
  unsigned char stripe_[kStripe] = {};
};
