#pragma once
// Results that files hold as 4-byte reals (the result interface file, the plot files): a value
// that such a real cannot hold (not finite, or beyond its range) is an error of the analysis
// that made it, naming the quantity and where it belongs, never an Infinity or a NaN in a file.
// The check costs a comparison per value written; the lines of the failure are made only when
// it fails.
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/analysis_failure.hpp"
#include "platform/layout.hpp"

// The failure for value v of the quantity: "The <quantity> is not a finite number" or "The
// <quantity>, <v>, is beyond the range of the 4-byte reals of the result files", then the
// lines of `where` (the layer, the condition, ...).
AnalysisFailure result_range_failure(double v, std::string_view quantity,
                                     std::vector<std::string> where);

// v written by the edit list of one field ("(G12.5)"), without the blanks of the field.
template <class T>
std::string value_text(T v, std::string_view edit_list) {
  const std::string field = recio::internal_write(edit_list, v);
  const size_t first = field.find_first_not_of(' ');
  if (first == std::string::npos) return field;
  return field.substr(first, field.find_last_not_of(' ') + 1 - first);
}

// A line that places a value: the label filled with dots to 20 characters, ": " and the value
// ("Layer number........: 3").
std::string result_place(std::string_view label, std::string_view value);
std::string result_place(std::string_view label, long long value);

// True when a 4-byte real holds v (its rounding to one is finite).
inline bool fits_result_real(double v) { return std::isfinite(static_cast<float>(v)); }

// v as the 4-byte real of a result file. Throws result_range_failure when the real cannot
// hold v; where() gives the lines that place the value.
template <class Where>
float result_real(double v, std::string_view quantity, Where&& where) {
  const float r = static_cast<float>(v);
  if (std::isfinite(r)) [[likely]] return r;
  throw result_range_failure(v, quantity, where());
}

// A place given as a label and a number ({"Layer number", 3}).
struct ResultPlace {
  std::string_view label;
  long long number;
};
std::vector<std::string> result_places(std::initializer_list<ResultPlace> places);

// As above, with the places of the value given as labels and numbers.
inline float result_real(double v, std::string_view quantity,
                         std::initializer_list<ResultPlace> places = {}) {
  const float r = static_cast<float>(v);
  if (std::isfinite(r)) [[likely]] return r;
  throw result_range_failure(v, quantity, result_places(places));
}

// The position of the first value that a 4-byte real cannot hold, -1 when it holds them all.
// Values that all fit take one pass without an early exit, four at a time, which the
// compiler makes vector code of: w - w is 0 for a finite w and NaN for any other, so the
// sums stay 0 until a value does not fit. Only then are the values searched one by one.
template <class T>
std::ptrdiff_t first_unfit_result_real(std::span<const T> values) {
  const size_t n = values.size();
  float z0 = 0.0f, z1 = 0.0f, z2 = 0.0f, z3 = 0.0f;
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const float a = static_cast<float>(values[i]), b = static_cast<float>(values[i + 1]);
    const float c = static_cast<float>(values[i + 2]), d = static_cast<float>(values[i + 3]);
    z0 += a - a;
    z1 += b - b;
    z2 += c - c;
    z3 += d - d;
  }
  for (; i < n; ++i) {
    const float a = static_cast<float>(values[i]);
    z0 += a - a;
  }
  if ((z0 + z1) + (z2 + z3) == 0.0f) [[likely]] return -1;
  for (size_t k = 0; k < n; ++k)
    if (!fits_result_real(static_cast<double>(values[k]))) return static_cast<std::ptrdiff_t>(k);
  return -1;
}

// The same check for values already held as 4-byte reals or doubles: throws for the first
// that a 4-byte real cannot hold; where(k) gives the lines that place value k (from 0).
template <class T, class Where>
void check_result_reals(std::span<const T> values, std::string_view quantity, Where&& where) {
  const std::ptrdiff_t k = first_unfit_result_real(values);
  if (k < 0) [[likely]] return;
  throw result_range_failure(static_cast<double>(values[static_cast<size_t>(k)]), quantity,
                             where(static_cast<size_t>(k)));
}

// The failure for value v of the quantity that a field of fixed columns of the file does not
// hold: "The <quantity>, <v>, is too wide for its field (<edit_list>) in the file <file>", or
// "The <quantity> is not a finite number", then the lines of `where`.
AnalysisFailure field_value_failure(double v, std::string_view quantity, std::string_view edit_list,
                                    std::string_view file, std::vector<std::string> where);

// A value that one field of fixed columns shows in a file that a later program reads by
// position (a legend "(F5.3)" of a plot file): throws field_value_failure when the field cannot
// hold it.
template <class T>
void check_field_value(T v, std::string_view edit_list, std::string_view quantity,
                       std::string_view file, std::initializer_list<ResultPlace> places = {}) {
  if (recio::fields_hold(edit_list, v)) [[likely]] return;
  throw field_value_failure(static_cast<double>(v), quantity, edit_list, file, result_places(places));
}
