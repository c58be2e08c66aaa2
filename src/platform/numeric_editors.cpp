#include "platform/numeric_editors.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

namespace recio::detail {
namespace {

constexpr int kMaxDigits = 520;  // the edit-list parser keeps d of F, E and G below this

void stars(std::string& out, int w) { out.append(static_cast<size_t>(w), '*'); }

// Inf and NaN: "Infinity" when it fits, else "Inf"; a minus sign for -Inf; asterisks when
// even the short form does not fit.
void edit_inf_nan(std::string& out, double x, int w) {
  const bool nan = std::isnan(x);
  const bool neg = !nan && std::signbit(x);
  if (w < 3 || (neg && w == 3)) {
    stars(out, w);
    return;
  }
  const char* text = nan ? "NaN" : (w > (neg ? 8 : 7) ? "Infinity" : "Inf");
  const int len = static_cast<int>(std::strlen(text)) + (neg ? 1 : 0);
  out.append(static_cast<size_t>(w - len), ' ');
  if (neg) out.push_back('-');
  out.append(text);
}

// Rounds ax (finite, > 0) to n significant digits. Writes the n digits and returns the
// exponent e of the form 0.d1d2...dn * 10^e.
int round_significant(double ax, int n, char* digits) {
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

// Appends a number made of an optional sign, integer digits (possibly none: the optional
// leading zero), a point, and the tail (fraction and exponent), right-justified in w.
// The leading zero is written only when there is room for it.
void put_number(std::string& out, int w, bool neg, const char* ints, int nints, const char* tail,
                int ntail) {
  int nblanks = w - (neg ? 1 : 0) - nints - 1 - ntail;
  if (nblanks < 0 || w == 1 || (w == 2 && neg)) {
    stars(out, w);
    return;
  }
  const bool lead_zero = nints == 0 && nblanks > 0;
  if (lead_zero) --nblanks;
  out.append(static_cast<size_t>(nblanks), ' ');
  if (neg) out.push_back('-');
  if (lead_zero) out.push_back('0');
  out.append(ints, static_cast<size_t>(nints));
  out.push_back('.');
  out.append(tail, static_cast<size_t>(ntail));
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

// 0.d1...dn form with exponent e, as Ew.d writes it.
void put_exponent_form(std::string& out, int w, bool neg, const char* digits, int d, int e) {
  char tail[kMaxDigits + 8];
  std::memcpy(tail, digits, static_cast<size_t>(d));
  const int ne = exponent_text(e, tail + d);
  if (ne == 0) {
    stars(out, w);
    return;
  }
  put_number(out, w, neg, nullptr, 0, tail, d + ne);
}

}  // namespace

void edit_integer(std::string& out, int32_t v, int w) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  const int len = static_cast<int>(r.ptr - buf);
  if (w == 0) {
    out.append(buf, static_cast<size_t>(len));
  } else if (len > w) {
    stars(out, w);
  } else {
    out.append(static_cast<size_t>(w - len), ' ');
    out.append(buf, static_cast<size_t>(len));
  }
}

void edit_fixed(std::string& out, double x, int w, int d) {
  if (!std::isfinite(x)) {
    edit_inf_nan(out, x, w);
    return;
  }
  // Up to 309 integer digits, the point and d decimals.
  char buf[320 + kMaxDigits];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, d);
  const int len = static_cast<int>(r.ptr - buf);
  const int nints = d > 0 ? len - d - 1 : len;
  const bool zero_int = nints == 1 && buf[0] == '0';
  put_number(out, w, std::signbit(x), zero_int ? buf + 1 : buf, zero_int ? 0 : nints, buf + nints + (d > 0 ? 1 : 0), d);
}

void edit_exponent(std::string& out, double x, int w, int d) {
  if (!std::isfinite(x)) {
    edit_inf_nan(out, x, w);
    return;
  }
  char digits[kMaxDigits];
  int e = 0;
  if (x == 0) {
    std::memset(digits, '0', static_cast<size_t>(d));
  } else {
    e = round_significant(std::fabs(x), d, digits);
  }
  put_exponent_form(out, w, std::signbit(x), digits, d, e);
}

namespace {

// 10^k computed as gfortran computes it, by repeated multiplication in type T.
template <class T>
T power_of_ten(int k) {
  T r = 1;
  for (int i = 0; i < (k >= 0 ? k : -k); ++i) r *= 10;
  return k >= 0 ? r : T(1) / r;
}

// gfortran's choice for Gw.d of m = |x| > 0: 0 for the exponent form, else mid, which
// gives the fixed form with d + 1 - mid decimals. The boundaries 0.1 and 10^k, reduced by
// half a unit of the d-th digit, are computed in T (rounded there), not exactly; the lower
// one through a double product, as gfortran does.
template <class T>
int general_mid(T m, int d) {
  const T exp_d = power_of_ten<T>(d);
  const T r_sc = T(1) - T(0.5) / exp_d;
  volatile T temp = static_cast<T>(0.1 * static_cast<double>(r_sc));
  if (m < temp || T(0.5) >= exp_d - m) return 0;
  int mid = 0;
  int low = 0;
  int high = d + 1;
  int lbound = 0;
  int ubound = d + 1;
  while (low <= high) {
    mid = (low + high) / 2;
    temp = power_of_ten<T>(mid - 1) * r_sc;
    if (m < temp) {
      ubound = mid;
      if (ubound == lbound + 1) break;
      high = mid - 1;
    } else if (m > temp) {
      lbound = mid;
      if (ubound == lbound + 1) {
        ++mid;
        break;
      }
      low = mid + 1;
    } else {
      ++mid;
      break;
    }
  }
  return mid;
}

template <class T>
void general(std::string& out, T x, int w, int d) {
  if (!std::isfinite(x)) {
    edit_inf_nan(out, x, w);
    return;
  }
  const T m = std::fabs(x);
  int decimals = d - 1;  // zero: F(w-4).(d-1)
  if (m != 0) {
    const int mid = general_mid<T>(m, d);
    if (mid == 0) {
      edit_exponent(out, x, w, d);
      return;
    }
    decimals = d + 1 - mid;
  }
  if (w - 4 <= 0) {
    stars(out, w);
    return;
  }
  const size_t start = out.size();
  edit_fixed(out, x, w - 4, decimals);
  if (out[start] == '*') {
    out.resize(start);
    stars(out, w);
  } else {
    out.append(4, ' ');
  }
}

}  // namespace

void edit_general(std::string& out, float x, int w, int d) { general<float>(out, x, w, d); }
void edit_general(std::string& out, double x, int w, int d) { general<double>(out, x, w, d); }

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
void free_float(std::string& out, T x, int n, int w, int b, int ed) {
  if (!std::isfinite(x)) {
    edit_inf_nan(out, x, w);
    return;
  }
  const T m = std::fabs(x);
  const int mid = m == 0 ? n : general_mid<T>(m, n);
  if (mid != 0) {
    edit_fixed(out, x, w - b, m == 0 ? n - 1 : n + 1 - mid);
    out.append(static_cast<size_t>(b), ' ');
    return;
  }
  char digits[24];
  const int e = round_significant(static_cast<double>(m), n, digits) - 1;
  char buf[48];
  int k = 0;
  if (std::signbit(x)) buf[k++] = '-';
  buf[k++] = digits[0];
  buf[k++] = '.';
  std::memcpy(buf + k, digits + 1, static_cast<size_t>(n - 1));
  k += n - 1;
  buf[k++] = 'E';
  buf[k++] = e < 0 ? '-' : '+';
  const int a = e < 0 ? -e : e;
  const int nd = a > 99 ? 3 : ed;
  for (int i = nd - 1, v = a; i >= 0; --i, v /= 10) buf[k + i] = static_cast<char>('0' + v % 10);
  k += nd;
  out.append(static_cast<size_t>(w - k), ' ');
  out.append(buf, static_cast<size_t>(k));
}

}  // namespace

void free_integer(std::string& out, int32_t v) { edit_integer(out, v, 11); }
void free_real(std::string& out, float x) { free_float<float>(out, x, 9, 16, 4, 2); }
void free_double(std::string& out, double x) { free_float<double>(out, x, 17, 25, 5, 3); }

}  // namespace recio::detail
