/*
 * Writes the values a run depends on as one text line per quantity, and later decides whether a
 * line read back still agrees with the values held. Writing joins the quantity and the text of
 * each value. Matching goes the other way: it cuts the line's value text into words and consumes
 * them value by value, reading each number as the type held. The check sum is separate from both:
 * added bytes collect in a 32-byte stripe, full stripes are mixed into four lanes, and the final
 * text folds lanes, length and leftover bytes into one number.
 */
#include "framework/reader/trace_lines.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>

#include "framework/reader/input_file.hpp"

namespace {

// The words of a text, split at blanks and tabs, one at a time.
class TraceWords {
 public:
  explicit TraceWords(std::string_view text) : text_(text) {}
  bool next(std::string_view& word) {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    const size_t start = at_;
    while (at_ < text_.size() && text_[at_] != ' ' && text_[at_] != '\t') ++at_;
    word = text_.substr(start, at_ - start);
    return at_ > start;
  }

 private:
  // A view, not a copy: the text must outlive this object and the words taken from it.
  std::string_view text_;
  size_t at_ = 0;
};

std::string trace_value_text(const TraceValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          std::string text = v;
          std::replace(text.begin(), text.end(), '\t', ' ');
          // For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so
          // the whole text is erased.
          text.erase(text.find_last_not_of(' ') + 1);
          return text;
        } else {
          return reader::value_text(v);
        }
      },
      value);
}

// Whether the word, read whole as a number of the type of v, is v.
template <class T>
bool trace_number_is(std::string_view word, T v) {
  T read{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), read);
  // The end test rejects a word read only in part: "1.5" against an int stops at the point. A NaN
  // held matches nothing, as it never equals itself.
  return error == std::errc() && end == word.data() + word.size() && read == v;
}

// Whether the word reads whole as a number.
bool trace_number_is_any(std::string_view word) {
  double read = 0.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), read);
  return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::string TRACE_LINE_TEXT(const TraceLine& line) {
  std::string text = line.quantity + " =";
  for (const TraceValue& v : line.values)
    if (const std::string value = trace_value_text(v); !value.empty()) text += " " + value;
  return text;
}

bool IS_LINE_OF(std::string_view text, std::string_view quantity) {
  if (!text.starts_with(quantity)) return false;
  const std::string_view rest = text.substr(quantity.size());
  return rest == " =" || rest.starts_with(" = ");
}

std::string_view TRACE_QUANTITY_KEY(std::string_view quantity) {
  if (!quantity.ends_with(')')) return quantity;
  // The last " (" counts, so "a (b) (c)" gives "a (b)".
  const size_t open = quantity.rfind(" (");
  return open == std::string_view::npos ? quantity : quantity.substr(0, open);
}

namespace {

// Whether the held values from number k on match the words from number w on, and no word is
// left: each number one word, each text its words; a free number (bit k of free_values) any
// number, a free text any words, none or more (each split tried).
bool values_match_from(const std::vector<TraceValue>& values, unsigned long long free_values, size_t k,
                       const std::vector<std::string_view>& words, size_t w) {
  for (; k < values.size(); ++k) {
    const TraceValue& value = values[k];
    // The mask has 64 bits and a shift by 64 or more is undefined, so values from number 64 on are
    // never free.
    const bool free = k < 64 && (free_values >> k & 1ULL) != 0;
    if (const auto* t = std::get_if<std::string>(&value)) {
      if (free) {
        // The end runs up to words.size() inclusive, so the text may take no word or all that are
        // left. With a free text and then 5 held, "x y 5" fails at ends 0 and 1 and matches at end
        // 2.
        for (size_t end = w; end <= words.size(); ++end)
          if (values_match_from(values, free_values, k + 1, words, end)) return true;
        return false;
      }
      // The held text is split by the same rule as the line, so its tabs and runs of blanks make
      // no difference, and an empty text uses no word.
      TraceWords own(*t);
      for (std::string_view own_word; own.next(own_word); ++w)
        if (w == words.size() || words[w] != own_word) return false;
      continue;
    }
    if (w == words.size()) return false;
    const std::string_view word = words[w++];
    const bool same = std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // Texts are handled above; this branch is there because visit compiles the lambda for
          // every alternative, and from_chars takes no string.
          if constexpr (std::is_same_v<T, std::string>) {
            return false;
          } else {
            return free ? trace_number_is_any(word) : trace_number_is(word, v);
          }
        },
        value);
    if (!same) return false;
  }
  return w == words.size();
}

}  // namespace

bool TRACE_VALUES_MATCH(const TraceLine& held, std::string_view text) {
  std::vector<std::string_view> words;
  TraceWords split(text);
  for (std::string_view word; split.next(word);) words.push_back(word);
  if (values_match_from(held.values, held.free_values, 0, words, 0)) return true;
  // The same free bits serve both lists, so a position must mean the same value in each.
  return !held.given_values.empty() && values_match_from(held.given_values, held.free_values, 0, words, 0);
}

namespace {

using trace_sum::kPrime1, trace_sum::kPrime2, trace_sum::kPrime3, trace_sum::kPrime4,
    trace_sum::kPrime5;

// The little-endian word at p, whatever the byte order of the machine.
inline unsigned long long sum_word64(const unsigned char* p) {
  unsigned long long v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::big) {
    unsigned long long r = 0;
    for (int k = 0; k < 8; ++k) r |= ((v >> (8 * k)) & 0xffULL) << (8 * (7 - k));
    return r;
  }
  return v;
}
inline unsigned long long sum_word32(const unsigned char* p) {
  // Each byte is widened before its shift, since a byte of 128 or more shifted by 24 would
  // overflow an int.
  return static_cast<unsigned long long>(p[0]) | static_cast<unsigned long long>(p[1]) << 8 |
         static_cast<unsigned long long>(p[2]) << 16 | static_cast<unsigned long long>(p[3]) << 24;
}

// One lane's step over a word.
inline unsigned long long sum_round(unsigned long long lane, unsigned long long word) {
  return std::rotl(lane + word * kPrime2, 31) * kPrime1;
}
inline unsigned long long sum_merge(unsigned long long h, unsigned long long lane) {
  return (h ^ sum_round(0, lane)) * kPrime1 + kPrime4;
}

inline void sum_stripe(unsigned long long (&lanes)[4], const unsigned char* p) {
  lanes[0] = sum_round(lanes[0], sum_word64(p));
  lanes[1] = sum_round(lanes[1], sum_word64(p + 8));
  lanes[2] = sum_round(lanes[2], sum_word64(p + 16));
  lanes[3] = sum_round(lanes[3], sum_word64(p + 24));
}

}  // namespace

void TraceCheckSum::take_pending_stripe() {
  // Needs a full stripe. Resetting the count keeps pending_ below kStripe between calls, which add
  // relies on for its free room.
  sum_stripe(lanes_, stripe_);
  pending_ = 0;
}

TraceCheckSum& TraceCheckSum::add_block(const unsigned char* data, size_t n) {
  total_ += n;
  if (pending_ > 0) {
    // add comes here only when n exceeds the free room, so the data always holds these bytes. With
    // 10 pending and 60 added, 22 fill the stripe, 32 go straight to the lanes and 6 stay pending.
    const size_t fill = kStripe - pending_;
    std::memcpy(stripe_ + pending_, data, fill);
    sum_stripe(lanes_, stripe_);
    data += fill;
    n -= fill;
    pending_ = 0;
  }
  for (; n >= kStripe; data += kStripe, n -= kStripe) sum_stripe(lanes_, data);
  std::memcpy(stripe_, data, n);
  pending_ = n;
  return *this;
}

TraceCheckSum& TraceCheckSum::add(std::string_view text) {
  // The length goes in as an int: "ab", "c" and "a", "bc" give different sums, and an empty text
  // still counts.
  add(static_cast<int>(text.size()));
  return add(text.data(), text.size());
}

std::string TraceCheckSum::text() const {
  unsigned long long h;
  // Below 32 bytes no stripe has reached the lanes, so they are left out. Nothing here changes the
  // object, so more can be added after a text is taken.
  if (total_ >= kStripe) {
    h = std::rotl(lanes_[0], 1) + std::rotl(lanes_[1], 7) + std::rotl(lanes_[2], 12) +
        std::rotl(lanes_[3], 18);
    for (const unsigned long long lane : lanes_) h = sum_merge(h, lane);
  } else {
    h = kPrime5;
  }
  h += total_;
  // The pending bytes: words of 8, one of 4, then bytes.
  const unsigned char* p = stripe_;
  size_t n = pending_;
  // 13 pending bytes, for example, go in as one word of 8, one of 4 and one single byte.
  for (; n >= 8; p += 8, n -= 8) h = std::rotl(h ^ sum_round(0, sum_word64(p)), 27) * kPrime1 + kPrime4;
  if (n >= 4) {
    h = std::rotl(h ^ sum_word32(p) * kPrime1, 23) * kPrime2 + kPrime3;
    p += 4;
    n -= 4;
  }
  for (; n > 0; ++p, --n) h = std::rotl(h ^ *p * kPrime5, 11) * kPrime1;
  h ^= h >> 33;
  h *= kPrime2;
  h ^= h >> 29;
  h *= kPrime3;
  h ^= h >> 32;
  // Sixteen digits, padded with leading zeros, and the terminating null.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", h);
  return hex;
}
