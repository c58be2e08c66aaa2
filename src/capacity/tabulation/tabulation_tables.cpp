/*
 * Reads allowable curvatures out of stress tables, refuses values that are not finite, and lists
 * tables in blocks. A table is one run of numbers, column after column, with one column per
 * tension level; the interpolation and the search for a bad value both rely on that layout.
 * Interpolation passes an undefined curvature on without complaint, so the curvature check belongs
 * after it, and the table check before a table is interpolated or listed. The two listings differ
 * only in their heading and share one block writer. Nothing is kept between calls.
 */
#include "capacity/tabulation/tabulation_tables.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "framework/analysis_failure.hpp"
#include "framework/number_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/result_reals.hpp"
#include "numerics/kit/interpolation.hpp"
#include "platform/array1.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

// A table in blocks of five columns: per block the heading, the block's column values (an
// empty line after them only for a full block: the edit list stops before its slash when
// the values run out) and one row per row value.
void print_blocks(std::string_view heading, const double* pt, int nrow, int ncol,
                  const double* colval, const double* rowval, int unit) {
  if (nrow < 1 || ncol < 1) return;
  recio::Mat1View<const double> t(pt, nrow, ncol);
  std::vector<double> row;
  // Columns count from 1. With ncol = 12 the blocks are 1 to 5, 6 to 10 and 11 to 12.
  for (int first = 1; first <= ncol; first += 5) {
    const int last = std::min(first + 4, ncol);
    recio::write(unit, heading);
    recio::write(unit, "(13X,5(2X,G10.4),/)",
                 std::span<const double>(colval + first - 1, static_cast<size_t>(last - first + 1)));
    for (int r = 1; r <= nrow; ++r) {
      // Starts the row afresh with its row value. At most five table values follow, so the six
      // fields of the format hold it on one line.
      row.assign(1, rowval[r - 1]);
      for (int c = first; c <= last; ++c) row.push_back(t(r, c));
      recio::write(unit, "(3X,6(2X,G10.4))", std::span<const double>(row));
    }
  }
}

}  // namespace

void INTERPOLATE_COLUMNS_NONNEG(const double* y, int m, int n, const double* pt, double xv,
                                double* out) {
  if (m < 1) return;
  recio::Mat1View<const double> t(pt, n, m);
  for (int k = 1; k <= m; ++k) {
    // The stresses are the abscissae here. With stresses 100 and 300 at curvatures 0 and 0.1, xv =
    // 200 gives 0.05, while xv = 50 gives -0.025, which becomes 0 below.
    TABLE_INTERP_D(&t(1, k), y, n, xv, out[k - 1]);
    // Not-a-number fails this comparison and +infinity is not below 0, so both stay in the result
    // for REQUIRE_ALLOWABLE_CURVATURES to find.
    if (out[k - 1] < 0.0) out[k - 1] = 0.0;
  }
}

void REQUIRE_ALLOWABLE_CURVATURES(const double* curvature, int n, int ilay, int iht,
                                  double usage_factor, std::string_view levels_place) {
  // A negative n counts as an empty range, which passes.
  const double* bad = std::find_if(curvature, curvature + std::max(n, 0),
                                   [](double c) { return !std::isfinite(c); });
  if (bad == curvature + std::max(n, 0)) return;
  std::vector<std::string> detail = {
      "Allowable curvature not defined: equal stresses at two neighbouring curvature levels",
      "Layer number...............: " + full_int_text(ilay, 2)};
  if (iht > 0) detail.push_back("Helix component number.....: " + full_int_text(iht, 2));
  // The offset of the first bad value, counted from 1, is its tension level, since there is one
  // curvature per level.
  detail.push_back("Tension level..............: " + full_int_text(bad - curvature + 1, 4));
  detail.push_back("Specified utilization......: " + recio::internal_write("(G10.4)", usage_factor));
  if (!levels_place.empty()) detail.push_back("Curvature levels...........: " + std::string(levels_place));
  throw AnalysisFailure{std::move(detail)};
}

void REQUIRE_FINITE_TABLE(const double* t, int ncurv, int nt, const double* cgrid,
                          const double* tgrid, std::string_view quantity, int ilay, int iht) {
  // Each count is widened before the product, so a large table does not overflow int. An empty
  // table gives 0 and returns below, before the divisions by ncurv.
  const size_t count = static_cast<size_t>(std::max(ncurv, 0)) * static_cast<size_t>(std::max(nt, 0));
  const double* bad = std::find_if(t, t + count, [](double v) { return !std::isfinite(v); });
  if (bad == t + count) [[likely]] return;
  // With ncurv = 21, offset 43 is row 1 and column 2 counted from 0, which the message gives as
  // curvature level 2 and tension level 3.
  const int row = static_cast<int>((bad - t) % ncurv);
  const int column = static_cast<int>((bad - t) / ncurv);
  const auto level = [](int k, int n, double value) {
    return std::to_string(k + 1) + " of " + std::to_string(n) + ", " + reader::value_text(value);
  };
  std::vector<std::string> where = {result_place("Layer number", ilay)};
  if (iht > 0) where.push_back(result_place("Helix component", iht));
  where.push_back(result_place("Curvature level", level(row, ncurv, cgrid[row])));
  where.push_back(result_place("Tension level", level(column, nt, tgrid[column])));
  throw result_range_failure(*bad, quantity, std::move(where));
}

void PRINT_CURVATURE_TENSION_TABLE(const double* t, int nrow, int ncol, const double* colval,
                                   const double* rowval, int unit) {
  print_blocks("(/,5X,'Curvature  / Effective tension')", t, nrow, ncol, colval, rowval, unit);
}

void PRINT_POSITION_TENSION_TABLE(const double* t, int nrow, int ncol, const double* colval,
                                  const double* rowval, int unit) {
  print_blocks("(/,5X,'Helix      Effective tension',/,5X,'position ')", t, nrow, ncol, colval,
               rowval, unit);
}
