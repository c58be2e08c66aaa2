/*
 * Checks the values of a capacity-curve file as they are read and turns a broken rule into a
 * ReadError with a readable reason. The counts, usage factors and rows are checked one after
 * another, and the extent of the whole curve once its rows are known. The functions hold no state:
 * the caller passes the row before and, for curves that meet, the line of each row. Most
 * comparisons are written so that a NaN fails them too.
 */
#include "capacity/curves/capacity_curve_rules.hpp"

#include <string>

#include "framework/reader/input_file.hpp"

namespace {

const char* tension_name(PolarTension basis) {
  return basis == PolarTension::Effective ? "effective tension" : "true tension";
}

// "allowable curvature at usage factor 2", as the reader names the value of the line.
std::string curvature_name(size_t j) { return "allowable curvature at usage factor " + std::to_string(j); }

}  // namespace

void check_curve_count(int count, int most, std::string_view what) {
  reader::check_bound(count >= 2 && count <= most, what, count, "2 to " + std::to_string(most));
}

void check_usage_factors(std::span<const double> uf) {
  for (size_t j = 0; j < uf.size(); ++j) {
    reader::check_bound(uf[j] > 0.0, "usage factor " + std::to_string(j + 1), uf[j], "above 0");
    // Equal factors are refused as well: 0.5 followed by 0.5 throws. The negated form also catches
    // a NaN.
    if (j > 0 && !(uf[j] > uf[j - 1]))
      throw reader::ReadError{0, {"The usage factors must increase; " + reader::value_text(uf[j]) +
                                  " follows " + reader::value_text(uf[j - 1])}};
  }
}

void check_curve_row(std::span<const double> row, std::span<const double> before,
                     PolarTension basis) {
  // Effective tension stands at index 0 of a row and true tension at index 1; only the one of the
  // basis has to increase.
  const size_t level = basis == PolarTension::Effective ? 0 : 1;
  if (basis == PolarTension::True && row[1] < 0.0) throw reader::ReadError{0, {"Negative true tension"}};
  if (!before.empty() && !(row[level] > before[level]))
    throw reader::ReadError{0, {"The " + std::string(tension_name(basis)) + "s must increase; " +
                                reader::value_text(row[level]) + " follows " +
                                reader::value_text(before[level])}};
  // Usage factor j has its curvature at row[j + 1], behind the two tensions. A row of 4 values
  // thus gives j = 1 and 2, read from row[2] and row[3].
  for (size_t j = 1; j + 1 < row.size(); ++j) {
    const double c = row[j + 1];
    reader::check_bound(c >= 0.0, curvature_name(j), c, "0 or more");
    // For j = 1 the value before is the true tension, not a curvature, so the comparison starts at
    // j = 2. Equal curvatures pass here; curves that meet are reported by refuse_meeting_curves.
    if (j > 1 && c < row[j])
      throw reader::ReadError{
          0,
          {"The " + curvature_name(j) + ", " + reader::value_text(c) + ", is below that at usage factor " +
               std::to_string(j - 1) + ", " + reader::value_text(row[j]) + ":",
           "the curve of each usage factor must lie outside that of the one before it"}};
  }
}

void refuse_row_beyond_count(int nt) {
  throw reader::ReadError{
      0, {"The line is beyond the " + std::to_string(nt) + " tension levels that the file gives"}};
}

void check_curve_extent(double largest_tension, double largest_curvature, PolarTension basis) {
  reader::check_bound(largest_tension > 0.0, "largest " + std::string(tension_name(basis)),
                      largest_tension, "above 0");
  // The row check has already refused negative curvatures, so a largest value not above 0 means
  // that all are 0, as the message says.
  if (!(largest_curvature > 0.0))
    throw reader::ReadError{
        0, {"The largest allowable curvature must be above 0; every one the file gives is 0"}};
}

void refuse_meeting_curves(const PolarCurveFault& fault, std::span<const double> uf,
                           std::span<const int> row_lines) {
  // A negative factor becomes a huge size_t here and is caught by the range test against uf.size()
  // below.
  const size_t j = static_cast<size_t>(fault.factor);
  const auto row_line = [&](int row) { return row_lines[static_cast<size_t>(row - 1)]; };
  // The error is one of the first row's line, where the fault names a row of the curve.
  const int line = fault.first_row >= 1 && static_cast<size_t>(fault.first_row) <= row_lines.size()
                       ? row_line(fault.first_row)
                       : 0;
  // Without a valid factor and valid rows only the general message can be given; the code after
  // this indexes uf and row_lines and relies on this test.
  if (j < 1 || j > uf.size() || fault.first_row < 1 ||
      static_cast<size_t>(fault.last_row) > row_lines.size())
    throw reader::ReadError{
        0,
        {"The curve cannot be used: the curves of two usage factors meet, and each must lie",
         "outside that of the one before it"},
        line};
  const std::string rows = "between the rows of lines " + std::to_string(line) + " and " +
                           std::to_string(row_line(fault.last_row));
  // Factor 1 has no curve before it, and naming factor j - 1 would read in front of uf, so it gets
  // its own message.
  if (j == 1)
    throw reader::ReadError{0,
                            {"The curve cannot be used: the curve of usage factor 1 (" +
                                 reader::value_text(uf[0]) + ") reaches zero load",
                             rows + ", and it must lie outside it"},
                            line};
  const auto factor = [&](size_t k) {
    return std::to_string(k) + " (" + reader::value_text(uf[k - 1]) + ")";
  };
  throw reader::ReadError{0,
                          {"The curve cannot be used: the curves of usage factors " + factor(j - 1) +
                               " and " + factor(j) + " meet",
                           rows + ", and each must lie outside that of the one before it"},
                          line};
}
