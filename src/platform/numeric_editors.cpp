#include "platform/numeric_editors.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/powers_of_ten.hpp"
#include "platform/thread_kept.hpp"

namespace recio::detail {
namespace {

constexpr int kMaxDigits = 520;  // the edit-list parser keeps d of F, E and G below this

void stars(std::string& out, int w) { out.append(static_cast<size_t>(w), '*'); }

// The blanks that nX edits left before a field.
void blanks(std::string& out, int n) {
  if (n > 0) out.append(static_cast<size_t>(n), ' ');
}

// Inf and NaN: "Infinity" when it fits, else "Inf"; a minus sign for -Inf; asterisks when
// even the short form does not fit. Returns false: the field holds no number.
bool edit_inf_nan(std::string& out, double x, int w) {
  const bool nan = std::isnan(x);
  const bool neg = !nan && std::signbit(x);
  if (w < 3 || (neg && w == 3)) {
    stars(out, w);
    return false;
  }
  const char* text = nan ? "NaN" : (w > (neg ? 8 : 7) ? "Infinity" : "Inf");
  const int len = static_cast<int>(std::strlen(text)) + (neg ? 1 : 0);
  out.append(static_cast<size_t>(w - len), ' ');
  if (neg) out.push_back('-');
  out.append(text);
  return false;
}

// The fast paths below round a value scaled by a power of ten in double arithmetic. The
// scaled value has a relative error of at most two units in the last place (the power of
// ten is correctly rounded, the product rounded once); a result
// is taken only when the scaled value lies clearly off the half-way point between two
// integers, so that the exact value rounds the same way. Otherwise, and outside their
// ranges, the editors take the exact digits of std::to_chars.

// 10^k, k = -308..308, correctly rounded (platform/powers_of_ten.hpp), at index k + 308.
[[gnu::always_inline]] inline const double* powers_of_ten() { return kPowersOfTen + kPowersOfTenBelow; }

// The decimal digits of v written backwards from end (as many as v has; at least one).
void write_digits(uint64_t v, char* end) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (v > UINT32_MAX) {
    const unsigned pair = static_cast<unsigned>(v % 100) * 2;
    v /= 100;
    *--end = kPairs[pair + 1];
    *--end = kPairs[pair];
  }
  // The last ten digits or fewer in 32 bits, whose division by 100 is cheaper; a pair at a
  // time, copied as two bytes.
  uint32_t w = static_cast<uint32_t>(v);
  while (w >= 100) {
    const uint32_t q = w / 100;
    end -= 2;
    std::memcpy(end, kPairs + 2 * (w - 100 * q), 2);
    w = q;
  }
  if (w >= 10) {
    end -= 2;
    std::memcpy(end, kPairs + 2 * w, 2);
  } else {
    *--end = static_cast<char>('0' + w);
  }
}

// ax (finite, > 0) times 10^k, |k| <= 308.
[[gnu::always_inline]] inline double scaled_by_ten_to(double ax, int k) { return ax * powers_of_ten()[k]; }

// The integer nearest to the scaled value s (0 <= s < 2^52), when the exact value it stands
// for rounds to it whatever its error; false near a half-way point.
[[gnu::always_inline]] inline bool nearest_integer(double s, uint64_t& n) {
  // For s >= 0 the conversion drops the fraction: floor(s), without a call of the library
  // (a signed conversion, one instruction, since s lies below 2^52).
  const int64_t whole = static_cast<int64_t>(s);
  const double frac = s - static_cast<double>(whole);
  const double margin = s * 0x1p-48 + 0x1p-60;
  if (std::fabs(frac - 0.5) <= margin) return false;
  n = static_cast<uint64_t>(whole) + (frac > 0.5 ? 1 : 0);
  return true;
}

// ax (within 1e-290..1e290) rounded to n <= 9 significant digits: the n digits as the integer
// v (10^(n-1) <= v < 10^n) and the exponent e of the form 0.d1d2...dn * 10^e. False where
// the exact digits are needed.
[[gnu::always_inline]] inline bool significant_digits_fast(double ax, int n, uint32_t& digits, int& e) {
  if (n > 9 || !(ax >= 1e-290 && ax <= 1e290)) return false;
  static constexpr uint64_t kTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                      100000000, 1000000000, 10000000000};
  static constexpr double kTenReal[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
  // floor(log10(ax)) is k or k + 1, since ax (a normal number here) lies in [2^b, 2^(b+1)).
  uint64_t bits = 0;
  std::memcpy(&bits, &ax, sizeof bits);
  const int b = static_cast<int>(bits >> 52) - 1023;
  // floor(b log10(2)) as an integer product: the same as the floor of the double product
  // 0.30102999566398120 b for every exponent of a double.
  int k = (b * 78913) >> 18;
  double s = scaled_by_ten_to(ax, n - 1 - k);
  if (s >= kTenReal[n]) {
    ++k;
    s = scaled_by_ten_to(ax, n - 1 - k);
  }
  uint64_t v = 0;
  if (!nearest_integer(s, v)) return false;
  if (v == kTen[n]) {  // rounded up into the next decade
    v = kTen[n - 1];
    ++k;
  }
  if (v < kTen[n - 1]) {
    // Just below a power of ten: one digit short. Scale by one more and try again.
    --k;
    s = scaled_by_ten_to(ax, n - 1 - k);
    if (!nearest_integer(s, v)) return false;
    if (v == kTen[n]) {
      v = kTen[n - 1];
      ++k;
    }
    if (v < kTen[n - 1] || v >= kTen[n]) return false;
  }
  digits = static_cast<uint32_t>(v);
  e = k + 1;
  return true;
}

// round_significant for n <= 9 significant digits of an ax within 1e-290..1e290.
bool round_significant_fast(double ax, int n, char* digits, int& e) {
  uint32_t v = 0;
  if (!significant_digits_fast(ax, n, v, e)) return false;
  write_digits(v, digits + n);
  return true;
}

// Rounds ax (finite, > 0) to n significant digits. Writes the n digits and returns the
// exponent e of the form 0.d1d2...dn * 10^e.
int round_significant(double ax, int n, char* digits) {
  int fast_e = 0;
  if (round_significant_fast(ax, n, digits, fast_e)) return fast_e;
  char buf[kMaxDigits + 16];
  const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, n - 1);
  const char* p = buf;
  int k = 0;
  while (p < r.ptr && *p != 'e') {
    if (*p != '.') digits[k++] = *p;
    ++p;
  }
  int e = 0;
  std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, e);
  return e + 1;
}

// Appends `lead` blanks, a number made of an optional sign, integer digits (possibly none:
// the optional leading zero), a point, and the tail (fraction and exponent), right-justified
// in w, then `trailing` blanks, with one append. The leading zero is written only when there
// is room for it. Returns false, appending nothing, when the number does not fit in w.
bool put_number(std::string& out, int w, bool neg, const char* ints, int nints, const char* tail,
                int ntail, int trailing, int lead) {
  int nblanks = w - (neg ? 1 : 0) - nints - 1 - ntail;
  if (nblanks < 0 || w == 1 || (w == 2 && neg)) return false;
  const bool lead_zero = nints == 0 && nblanks > 0;
  if (lead_zero) --nblanks;
  // The characters after the blanks, into p.
  const auto number = [&](char* p) {
    if (neg) *p++ = '-';
    if (lead_zero) *p++ = '0';
    // A form without integer digits passes no digits at all (a null pointer, which memcpy
    // must not be given even for no bytes).
    if (nints > 0) std::memcpy(p, ints, static_cast<size_t>(nints));
    p += nints;
    *p++ = '.';
    if (ntail > 0) std::memcpy(p, tail, static_cast<size_t>(ntail));
  };
  const size_t total = static_cast<size_t>(lead + w + trailing);
  // A field of the usual widths (up to 64 characters) is put together among blanks on the
  // stack. Its digits are copied 32 bytes at a time, which the compiler makes a few moves of
  // instead of a call: the callers' buffers hold 32 bytes beyond any start of their digits,
  // the bytes copied past the digits are overwritten by what follows them, and the blanks
  // after the number are put back over the last of them.
  char field[64 + 32];
  if (total <= 64 && nints <= 32 && ntail <= 32) {
    std::memset(field, ' ', sizeof field);
    char* p = field + lead + nblanks;
    if (neg) *p++ = '-';
    if (lead_zero) *p++ = '0';
    if (nints > 0) std::memcpy(p, ints, 32);
    p += nints;
    *p++ = '.';
    std::memcpy(p, tail, 32);
    std::memset(field + lead + w, ' ', 32);
    out.append(field, total);
    return true;
  }
  const size_t start = out.size();
  out.resize(start + total, ' ');
  number(out.data() + start + lead + nblanks);
  return true;
}

// Exponent part of Ew.d: E+dd, or +ddd without the letter above 99. Returns its length,
// or 0 when three digits are not enough.
int exponent_text(int e, char* p) {
  const int a = e < 0 ? -e : e;
  if (a > 999) return 0;
  int k = 0;
  if (a <= 99) p[k++] = 'E';
  p[k++] = e < 0 ? '-' : '+';
  if (a > 99) p[k++] = static_cast<char>('0' + a / 100);
  p[k++] = static_cast<char>('0' + a / 10 % 10);
  p[k++] = static_cast<char>('0' + a % 10);
  return k;
}

// 0.d1...dn form with exponent e, as Ew.d writes it, after `lead` blanks. False: asterisks.
bool put_exponent_form(std::string& out, int w, bool neg, const char* digits, int d, int e, int lead) {
  char tail[kMaxDigits + 8];
  // The callers' digits lie in a buffer of kMaxDigits: a few are copied as 32 bytes (a few
  // moves instead of a call), of which those past the digits are not used.
  if (d <= 32) {
    std::memcpy(tail, digits, 32);
  } else {
    std::memcpy(tail, digits, static_cast<size_t>(d));
  }
  const int ne = exponent_text(e, tail + d);
  if (ne == 0 || !put_number(out, w, neg, nullptr, 0, tail, d + ne, 0, lead)) {
    blanks(out, lead);
    stars(out, w);
    return false;
  }
  return true;
}

// The text std::to_chars writes for ax (finite, >= 0) in fixed form with d decimals
// ("0.500", "12", "3.25"), for d <= 17 and ax * 10^d below 2^50, into buf (48 characters or more).
bool fixed_digits_fast(double ax, int d, char* buf, int& len) {
  if (d > 17 || !(ax < 1e15)) return false;
  const double s = ax * powers_of_ten()[d];
  uint64_t v = 0;
  if (!(s < 0x1p50) || !nearest_integer(s, v)) return false;
  // The digits are moved 24 bytes at a time (a few moves instead of a call; at most 18
  // digits a part): text and buf hold 24 bytes beyond any start, and what is moved past the
  // digits lies beyond len.
  char text[48];
  static constexpr uint64_t kPowers[] = {10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull,
                                         10000000ull, 100000000ull, 1000000000ull, 10000000000ull,
                                         100000000000ull, 1000000000000ull, 10000000000000ull,
                                         100000000000000ull, 1000000000000000ull, 10000000000000000ull,
                                         100000000000000000ull};
  int n = 1;
  while (n <= 17 && v >= kPowers[n - 1]) ++n;
  const int width = n > d ? n : d + 1;  // at least one integer digit
  std::memset(text, '0', 24);
  write_digits(v, text + width);
  const int ints = width - d;
  std::memcpy(buf, text, 24);
  len = ints;
  if (d > 0) {
    buf[len++] = '.';
    std::memcpy(buf + len, text + ints, 24);
    len += d;
  }
  return true;
}

}  // namespace

bool edit_integer(std::string& out, int32_t v, int w) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  const int len = static_cast<int>(r.ptr - buf);
  if (w == 0) {
    out.append(buf, static_cast<size_t>(len));
  } else if (len > w) {
    stars(out, w);
    return false;
  } else {
    out.append(static_cast<size_t>(w - len), ' ');
    out.append(buf, static_cast<size_t>(len));
  }
  return true;
}

namespace {

// fixed_field for d <= 9 decimals of an |x| below 10^9, whose digits the double arithmetic
// decides, and a field of up to 64 characters with its blanks, put together on the stack and
// appended once. False where fixed_field's general steps must write it (nothing appended).
[[gnu::always_inline]] inline bool fixed_field_fast(std::string& out, double x, int w, int d,
                                                    int trailing, int lead) {
  static constexpr uint64_t kTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                      100000000, 1000000000};
  const double ax = std::fabs(x);
  if (d > 9 || !(ax < 1e9) || lead + w + trailing > 64) return false;
  const double scaled = ax * powers_of_ten()[d];
  uint64_t v = 0;
  if (!(scaled < 0x1p50) || !nearest_integer(scaled, v)) return false;
  const uint64_t ints = v / kTen[d];
  const uint32_t fraction = static_cast<uint32_t>(v - ints * kTen[d]);
  int nints = 0;  // a zero integer part has no digits (a leading zero where there is room)
  while (nints < 10 && ints >= kTen[nints]) ++nints;
  const bool neg = std::signbit(x);
  int nblanks = w - (neg ? 1 : 0) - nints - 1 - d;
  if (nblanks < 0 || w == 1 || (w == 2 && neg)) return false;
  const bool lead_zero = nints == 0 && nblanks > 0;
  if (lead_zero) --nblanks;
  char field[64 + 16];
  std::memset(field, ' ', 64);
  char* p = field + lead + nblanks;
  if (neg) *p++ = '-';
  if (lead_zero) *p++ = '0';
  if (nints > 0) write_digits(ints, p + nints);
  p += nints;
  *p++ = '.';
  // The fraction's d digits with its leading zeros, the blanks after them put back.
  if (d > 0) {
    std::memset(p, '0', 9);
    write_digits(fraction, p + d);
    std::memset(p + d, ' ', 9);
  }
  out.append(field, static_cast<size_t>(lead + w + trailing));
  return true;
}

// fixed_field in its general steps: more decimals, larger values, and the exact digits of
// std::to_chars where the double arithmetic cannot decide them.
[[gnu::noinline]] bool fixed_field_general(std::string& out, double x, int w, int d, int trailing, int lead) {
  // Up to 309 integer digits, the point and d decimals.
  char buf[320 + kMaxDigits];
  int len = 0;
  if (!fixed_digits_fast(std::fabs(x), d, buf, len)) {
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, d);
    len = static_cast<int>(r.ptr - buf);
  }
  const int nints = d > 0 ? len - d - 1 : len;
  const bool zero_int = nints == 1 && buf[0] == '0';
  return put_number(out, w, std::signbit(x), zero_int ? buf + 1 : buf, zero_int ? 0 : nints,
                    buf + nints + (d > 0 ? 1 : 0), d, trailing, lead);
}

// `lead` blanks, Fw.d of a finite x, then `trailing` blanks; false, appending nothing, when x
// does not fit in w.
bool fixed_field(std::string& out, double x, int w, int d, int trailing, int lead) {
  return fixed_field_fast(out, x, w, d, trailing, lead) || fixed_field_general(out, x, w, d, trailing, lead);
}

}  // namespace

bool edit_fixed(std::string& out, double x, int w, int d, int lead) {
  if (!std::isfinite(x)) {
    blanks(out, lead);
    return edit_inf_nan(out, x, w);
  }
  if (!fixed_field(out, x, w, d, 0, lead)) {
    blanks(out, lead);
    stars(out, w);
    return false;
  }
  return true;
}

namespace {

// Ew.d of a finite, non-zero x with 1 to 9 digits and an exponent of two digits, after `lead`
// blanks, in a field put together on the stack and appended once: the layouts' usual case,
// without the general form's steps. False, appending nothing, where the general form must
// write it (digits that need the exact value, a wider exponent, asterisks, a long field).
bool exponent_field_fast(std::string& out, double x, int w, int d, int lead) {
  if (d < 1 || d > 9 || lead < 0 || lead + w > 64) return false;
  uint32_t v = 0;
  int e = 0;
  if (!significant_digits_fast(std::fabs(x), d, v, e) || e < -99 || e > 99) return false;
  const bool neg = std::signbit(x);
  // Sign, point, d digits and E+dd; a leading zero where a blank is left for it.
  const int blanks_before = w - (neg ? 1 : 0) - d - 5;
  if (blanks_before < 0) return false;
  char field[64 + 16];
  std::memset(field, ' ', 64);
  char* p = field + lead + (blanks_before > 0 ? blanks_before - 1 : 0);
  if (neg) *p++ = '-';
  if (blanks_before > 0) *p++ = '0';
  *p++ = '.';
  write_digits(v, p + d);
  p += d;
  const int a = e < 0 ? -e : e;
  p[0] = 'E';
  p[1] = e < 0 ? '-' : '+';
  p[2] = static_cast<char>('0' + a / 10);
  p[3] = static_cast<char>('0' + a % 10);
  out.append(field, static_cast<size_t>(lead + w));
  return true;
}

// Ew.d in the general form: exact digits where they are needed, exponents of three digits,
// asterisks, an Infinity or a NaN.
[[gnu::noinline]] bool exponent_field(std::string& out, double x, int w, int d, int lead) {
  if (!std::isfinite(x)) {
    blanks(out, lead);
    return edit_inf_nan(out, x, w);
  }
  char digits[kMaxDigits];
  int e = 0;
  if (x == 0) {
    std::memset(digits, '0', static_cast<size_t>(d));
  } else {
    e = round_significant(std::fabs(x), d, digits);
  }
  return put_exponent_form(out, w, std::signbit(x), digits, d, e, lead);
}

}  // namespace

bool edit_exponent(std::string& out, double x, int w, int d, int lead) {
  if (x != 0 && exponent_field_fast(out, x, w, d, lead)) return true;
  return exponent_field(out, x, w, d, lead);
}

namespace {

// 10^k computed as gfortran computes it, by repeated multiplication in type T.
template <class T>
T power_of_ten_product(int k) {
  T r = 1;
  for (int i = 0; i < (k >= 0 ? k : -k); ++i) r *= 10;
  return k >= 0 ? r : T(1) / r;
}

// The same, the values for k = -1..64 kept in a table.
template <class T>
T power_of_ten(int k) {
  static const auto table = [] {
    static T p[66];
    for (int j = -1; j <= 64; ++j) p[j + 1] = power_of_ten_product<T>(j);
    return p;
  }();
  return k >= -1 && k <= 64 ? table[k + 1] : power_of_ten_product<T>(k);
}

// gfortran's choice for Gw.d of m = |x| > 0: 0 for the exponent form, else mid, which
// gives the fixed form with d + 1 - mid decimals. The boundaries 0.1 and 10^k, reduced by
// half a unit of the d-th digit, are computed in T (rounded there), not exactly; the lower
// one through a double product, as gfortran does.
// The boundaries of general_mid for d digits, each computed in T as gfortran computes it.
template <class T>
struct GeneralBounds {
  explicit GeneralBounds(int d) : digits(d) {
    exp_d = power_of_ten<T>(d);
    r_sc = T(1) - T(0.5) / exp_d;
    volatile T lower_bound = static_cast<T>(0.1 * static_cast<double>(r_sc));
    lower = static_cast<T>(lower_bound);
    for (int mid = 0; mid <= d + 1; ++mid) {
      volatile T temp = power_of_ten<T>(mid - 1) * r_sc;
      bounds.push_back(static_cast<T>(temp));
    }
  }
  int digits;
  T exp_d, r_sc, lower;
  std::vector<T> bounds;  // at mid = 0..d+1
};

// The bounds of d digits, kept for the small d that free-format output and most layouts use.
template <class T>
const GeneralBounds<T>& general_bounds(int d) {
  constexpr int kKept = 40;
  static const auto table = [] {
    std::vector<GeneralBounds<T>> t;
    for (int k = 0; k <= kKept; ++k) t.emplace_back(k);
    return t;
  }();
  if (d <= kKept) return table[static_cast<size_t>(d)];
  GeneralBounds<T>& other = thread_kept<GeneralBounds<T>, struct OtherBounds>(kKept + 1);
  if (other.digits != d) other = GeneralBounds<T>(d);
  return other;
}

// floor(log10(m)) or one less, for a finite m > 0 of type T (normal or not), from its
// binary exponent.
template <class T>
int decade_estimate(T m) {
  int b = 0;
  if constexpr (sizeof(T) == 4) {
    uint32_t bits = 0;
    std::memcpy(&bits, &m, sizeof bits);
    b = static_cast<int>(bits >> 23) - 127;
  } else {
    uint64_t bits = 0;
    std::memcpy(&bits, &m, sizeof bits);
    b = static_cast<int>(bits >> 52) - 1023;
  }
  // A subnormal value reads as the lowest exponent: below any bound, so no matter.
  return ((b * 78913) >> 18) - 1;
}

// The bounds ascend, so mid is the first index from 1 on whose bound lies above m (gfortran
// finds it by bisection, taking an m between the lower limit and the first bound as above
// that bound): taken from the decade of m and moved to it, a step or two.
template <class T>
int general_mid(T m, int d) {
  const GeneralBounds<T>& g = general_bounds<T>(d);
  if (m < g.lower || T(0.5) >= g.exp_d - m) return 0;
  const T* const bounds = g.bounds.data();
  int mid = std::clamp(decade_estimate(m) + 2, 1, d + 1);
  while (mid > 1 && m < bounds[mid - 1]) --mid;
  while (mid <= d && !(m < bounds[mid])) ++mid;
  return mid;
}

template <class T>
bool general(std::string& out, T x, int w, int d, int lead) {
  if (!std::isfinite(x)) {
    blanks(out, lead);
    return edit_inf_nan(out, x, w);
  }
  const T m = std::fabs(x);
  int decimals = d - 1;  // zero: F(w-4).(d-1)
  if (m != 0) {
    const int mid = general_mid<T>(m, d);
    if (mid == 0) return edit_exponent(out, x, w, d, lead);
    decimals = d + 1 - mid;
  }
  if (w - 4 <= 0 || !fixed_field(out, x, w - 4, decimals, 4, lead)) {
    blanks(out, lead);
    stars(out, w);
    return false;
  }
  return true;
}

}  // namespace

bool edit_general(std::string& out, float x, int w, int d, int lead) {
  return general<float>(out, x, w, d, lead);
}
bool edit_general(std::string& out, double x, int w, int d, int lead) {
  return general<double>(out, x, w, d, lead);
}

void edit_text(std::string& out, std::string_view s, int w) {
  if (w == 0) {
    out.append(s);
  } else if (s.size() >= static_cast<size_t>(w)) {
    out.append(s.substr(0, static_cast<size_t>(w)));
  } else {
    out.append(static_cast<size_t>(w) - s.size(), ' ');
    out.append(s);
  }
}

namespace {

// gfortran's list-directed real: G editing with n significant digits and scale factor 1:
// fixed form (field w-b, then b blanks) where Gw.d would choose it, else one digit before
// the point and an exponent of at least ed digits, right-justified in w.
template <class T>
bool free_float(std::string& out, T x, int n, int w, int b, int ed) {
  if (!std::isfinite(x)) return edit_inf_nan(out, x, w);
  const T m = std::fabs(x);
  const int mid = m == 0 ? n : general_mid<T>(m, n);
  if (mid != 0) {
    if (!fixed_field(out, x, w - b, m == 0 ? n - 1 : n + 1 - mid, b, 0)) {
      stars(out, w - b);
      out.append(static_cast<size_t>(b), ' ');
    }
    return true;
  }
  char digits[24];
  const int e = round_significant(static_cast<double>(m), n, digits) - 1;
  const int a = e < 0 ? -e : e;
  const int nd = a > 99 ? 3 : ed;
  // Sign, the first digit, the point, n - 1 digits, E, the exponent's sign and digits,
  // right-justified among the blanks of the field.
  const int k = (std::signbit(x) ? 1 : 0) + n + 3 + nd;
  char field[32];
  std::memset(field, ' ', sizeof field);
  char* p = field + (w - k);
  if (std::signbit(x)) *p++ = '-';
  *p++ = digits[0];
  *p++ = '.';
  std::memcpy(p, digits + 1, static_cast<size_t>(n - 1));
  p += n - 1;
  *p++ = 'E';
  *p++ = e < 0 ? '-' : '+';
  for (int i = nd - 1, v = a; i >= 0; --i, v /= 10) p[i] = static_cast<char>('0' + v % 10);
  out.append(field, static_cast<size_t>(w));
  return true;
}

}  // namespace

void free_integer(std::string& out, int32_t v) { edit_integer(out, v, 11); }
bool free_real(std::string& out, float x) { return free_float<float>(out, x, 9, 16, 4, 2); }
bool free_double(std::string& out, double x) { return free_float<double>(out, x, 17, 25, 5, 3); }

}  // namespace recio::detail
