// List-directed input from a text: values separated by blanks, tabs or commas, r*c repeats,
// r* and empty fields as null values, a slash ending the list.
#include "platform/list_input.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/io_status.hpp"

namespace recio {
namespace {

// The largest repeat count gfortran takes; a larger one is a bad value.
constexpr size_t kMaxRepeat = 200000000;

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool ends_token(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether the three characters of text from `at` are digits after one blank and a word of one
// to three digits (a sign before them allowed), which a blank, a comma or the text's start
// begins: a group of digits as blanks group them.
[[gnu::noinline, gnu::cold]] bool three_digits_after_a_group(std::string_view text, size_t at) {
  if (at < 2 || text[at - 1] != ' ' || !is_digit(text[at]) || !is_digit(text[at + 1]) || !is_digit(text[at + 2]))
    return false;
  size_t from = at - 1;
  while (from > 0 && is_digit(text[from - 1])) --from;
  const size_t digits = at - 1 - from;
  if (from > 0 && (text[from - 1] == '+' || text[from - 1] == '-')) --from;
  return digits >= 1 && digits <= 3 && (from == 0 || text[from - 1] == ' ' || text[from - 1] == ',');
}

// Case-insensitive comparison with a lower-case word.
bool equals_word(std::string_view s, std::string_view lower) {
  if (s.size() != lower.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

int parse_int(std::string_view tok, int32_t& out) {
  size_t p = 0;
  bool negative = false;
  if (p < tok.size() && (tok[p] == '+' || tok[p] == '-')) negative = tok[p++] == '-';
  if (p == tok.size()) return kListSyntax;
  int64_t v = 0;
  const int64_t limit = negative ? 2147483648LL : 2147483647LL;
  bool overflow = false;
  for (; p < tok.size(); ++p) {
    if (!is_digit(tok[p])) return kListSyntax;
    if (!overflow) {
      v = v * 10 + (tok[p] - '0');
      if (v > limit) overflow = true;
    }
  }
  if (overflow) return kInputConversion;
  out = static_cast<int32_t>(negative ? -v : v);
  return kOk;
}

template <class T>
int convert_real(const char* first, const char* last, T& out) {
  T v{};
  const auto r = std::from_chars(first, last, v, std::chars_format::general);
  if (r.ec == std::errc() && r.ptr == last) {
    out = v;
    return kOk;
  }
  if (r.ec != std::errc::result_out_of_range) return kListSyntax;
  // Overflow gives an infinity and underflow a zero or subnormal, as the C library rounds.
  const std::string copy(first, last);
  if constexpr (sizeof(T) == sizeof(float)) {
    out = std::strtof(copy.c_str(), nullptr);
  } else {
    out = std::strtod(copy.c_str(), nullptr);
  }
  return kOk;
}

// The value of a decimal number, its digits m (significant ones without leading zeros)
// times 10^power, when one operation of T gives it exactly: at most kDigits significant
// digits, exact in T, and a power of ten up to kPower, exact in T too, so that their product
// or quotient, rounded once, is the correctly rounded value of the number, as from_chars
// gives it. False (out untouched) for any other.
template <class T>
bool exact_real(bool negative, uint64_t m, int significant, int power, T& out) {
  constexpr int kDigits = sizeof(T) == sizeof(float) ? 7 : 15;
  constexpr int kPower = sizeof(T) == sizeof(float) ? 10 : 22;
  static constexpr T kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (significant > kDigits) return false;
  if (m == 0) {
    out = negative ? -T(0) : T(0);
    return true;
  }
  if (power < -kPower || power > kPower) return false;
  const T v = power >= 0 ? static_cast<T>(m) * kPowers[power] : static_cast<T>(m) / kPowers[-power];
  out = negative ? -v : v;
  return true;
}

// Any real notation: optional sign, digits with an optional point, an optional exponent
// with E, D or Q or just a signed exponent; "inf", "infinity" and "nan" in any case.
template <class T>
int parse_real(std::string_view tok, T& out) {
  const size_t n = tok.size();
  size_t p = 0;
  const bool plus = n > 0 && tok[0] == '+';
  if (n > 0 && (tok[0] == '+' || tok[0] == '-')) ++p;
  const std::string_view word = tok.substr(p);
  if (equals_word(word, "inf") || equals_word(word, "infinity") || equals_word(word, "nan")) {
    return convert_real(tok.data() + (plus ? 1 : 0), tok.data() + n, out);
  }
  // The digits are taken as they are checked: m holds the significant ones (the first 19),
  // scale the power of ten of the last one, for the exact conversion of a short number.
  size_t digits = 0;
  uint64_t m = 0;
  int significant = 0;
  int scale = 0;
  const auto take = [&](char c) {
    if (m == 0 && c == '0') return;  // a leading zero
    if (++significant <= 19) m = 10 * m + static_cast<uint64_t>(c - '0');
  };
  while (p < n && is_digit(tok[p])) take(tok[p++]), ++digits;
  if (p < n && tok[p] == '.') {
    ++p;
    while (p < n && is_digit(tok[p])) take(tok[p++]), ++digits, --scale;
  }
  if (digits == 0) return kListSyntax;
  const size_t mantissa_end = p;
  bool plain = !plus;  // from_chars takes the token as it stands
  int exponent = 0;
  if (p < n) {
    const char c = tok[p];
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q') {
      if (c != 'e' && c != 'E') plain = false;
      ++p;
    } else if (c == '+' || c == '-') {
      plain = false;
    } else {
      return kListSyntax;
    }
    const bool below = p < n && tok[p] == '-';
    if (p < n && (tok[p] == '+' || tok[p] == '-')) ++p;
    size_t exp_digits = 0;
    for (; p < n && is_digit(tok[p]); ++p, ++exp_digits)
      if (exponent < 100000) exponent = 10 * exponent + (tok[p] - '0');
    if (exp_digits == 0 || p != n) return kListSyntax;
    if (below) exponent = -exponent;
  }
  if (exact_real(tok[0] == '-', m, significant, exponent + scale, out)) return kOk;
  if (plain) return convert_real(tok.data(), tok.data() + n, out);

  // Rewrite as mantissa 'e' exponent for the converter.
  std::string long_buf;
  char small[96];
  char* buf = small;
  if (n + 2 > sizeof small) {
    long_buf.resize(n + 2);
    buf = long_buf.data();
  }
  size_t len = 0;
  const size_t start = plus ? 1 : 0;
  std::memcpy(buf, tok.data() + start, mantissa_end - start);
  len = mantissa_end - start;
  if (mantissa_end < n) {
    buf[len++] = 'e';
    size_t e = mantissa_end;
    if (!(tok[e] == '+' || tok[e] == '-')) ++e;  // skip the exponent letter
    std::memcpy(buf + len, tok.data() + e, n - e);
    len += n - e;
  }
  return convert_real(buf, buf + len, out);
}

// Stores the value; finite is cleared when a real stored is NaN or an infinity.
int store(const ListTarget& t, size_t index, std::string_view tok, bool& finite) {
  switch (t.kind()) {
    case ListTarget::Kind::Int: return parse_int(tok, static_cast<int32_t*>(t.data())[index]);
    case ListTarget::Kind::Real: {
      float& v = static_cast<float*>(t.data())[index];
      const int status = parse_real(tok, v);
      finite = std::isfinite(v);
      return status;
    }
    case ListTarget::Kind::Double: {
      double& v = static_cast<double*>(t.data())[index];
      const int status = parse_real(tok, v);
      finite = std::isfinite(v);
      return status;
    }
  }
  return kListSyntax;
}

// Position of the next scalar slot among the targets.
struct Cursor {
  std::span<const ListTarget> targets;
  size_t target = 0;
  size_t element = 0;

  Cursor(std::span<const ListTarget> t, size_t skip) : targets(t) {
    while (target < targets.size() && skip >= targets[target].count()) {
      skip -= targets[target].count();
      ++target;
    }
    element = skip;
  }
  void advance() {
    if (++element >= targets[target].count()) {
      element = 0;
      ++target;
      while (target < targets.size() && targets[target].count() == 0) ++target;
    }
  }
};

// A target served by a null value: it keeps what it holds.
void note_null(ListScanState& state) {
  state.first_null = std::min(state.first_null, state.taken);
  ++state.nulls;
  ++state.taken;
}

}  // namespace

ListReadResult scan_list(std::string_view text, std::span<const ListTarget> targets,
                         ListScanState& state) {
  size_t total = 0;
  for (const ListTarget& t : targets) total += t.count();
  Cursor cursor(targets, state.taken);
  std::string_view not_finite;
  std::string_view token;  // the value being read
  size_t p = 0;
  size_t repeats_left = 0;
  bool grouped_digits = false;
  const auto finish = [&](ListOutcome outcome, int iostat) {
    ListReadResult result;
    result.outcome = outcome;
    result.iostat = iostat;
    result.values_taken = state.taken;
    result.not_finite = not_finite;
    result.values_wanted = total;
    result.values_given = state.taken - state.nulls;
    result.first_left_out = std::min(state.first_null, state.taken < total ? state.taken : total);
    result.end = p;
    result.repeats_left = repeats_left;
    result.grouped_digits = grouped_digits;
    if (outcome == ListOutcome::Bad) {
      result.bad_value = token;
      result.bad_kind = targets[cursor.target].kind();
    }
    return result;
  };

  const size_t n = text.size();
  for (;;) {
    if (state.taken >= total) return finish(ListOutcome::AllRead, kOk);
    while (p < n && is_blank(text[p])) ++p;
    if (p == n) return finish(ListOutcome::RanOut, kEnd);
    const char c = text[p];
    if (c == ',') {
      ++p;
      if (state.value_open) {
        state.value_open = false;  // the separator after a value
      } else {
        cursor.advance();  // nothing between two separators: a null value
        note_null(state);
      }
      continue;
    }
    if (c == '/') {
      ++p;
      return finish(ListOutcome::AllRead, kOk);
    }

    size_t q = p;
    while (q < n && !ends_token(text[q])) ++q;
    // Digits grouped by blanks: three digits one blank after a value of one to three digits.
    if (__builtin_expect(q - p == 3, 0)) grouped_digits |= three_digits_after_a_group(text, p);
    std::string_view tok = text.substr(p, q - p);
    token = tok;
    p = q;

    size_t repeat = 1;
    bool null_value = false;
    if (const void* star = std::memchr(tok.data(), '*', tok.size())) {
      const size_t s = static_cast<const char*>(star) - tok.data();
      if (s == 0) return finish(ListOutcome::Bad, kListSyntax);
      repeat = 0;
      for (size_t i = 0; i < s; ++i) {
        if (!is_digit(tok[i])) return finish(ListOutcome::Bad, kListSyntax);
        repeat = repeat * 10 + static_cast<size_t>(tok[i] - '0');
        if (repeat > kMaxRepeat) return finish(ListOutcome::Bad, kListSyntax);
      }
      if (repeat == 0) return finish(ListOutcome::Bad, kListSyntax);
      tok.remove_prefix(s + 1);
      null_value = tok.empty();
    }
    size_t k = 0;
    for (; k < repeat && state.taken < total; ++k) {
      if (!null_value) {
        bool finite = true;
        const int status = store(targets[cursor.target], cursor.element, tok, finite);
        if (status != kOk) return finish(ListOutcome::Bad, status);
        if (!finite && not_finite.empty()) not_finite = tok;
      }
      cursor.advance();
      if (null_value) {
        note_null(state);
      } else {
        ++state.taken;
      }
    }
    repeats_left = null_value ? 0 : repeat - k;
    state.value_open = true;
  }
}

ListReadResult read_list_items(std::string_view text, std::span<const ListTarget> targets) {
  ListScanState state;
  return scan_list(text, targets, state);
}

}  // namespace recio
