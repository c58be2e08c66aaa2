#include "capacity/tabulation/tabulation_tables.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "numerics/kit/interpolation.hpp"
#include "platform/array1.hpp"
#include "platform/unheld_fields.hpp"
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
  for (int first = 1; first <= ncol; first += 5) {
    const int last = std::min(first + 4, ncol);
    recio::write(unit, heading);
    recio::write(unit, "(13X,5(2X,G10.4),/)",
                 std::span<const double>(colval + first - 1, static_cast<size_t>(last - first + 1)));
    for (int r = 1; r <= nrow; ++r) {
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
    TABLE_INTERP_D(&t(1, k), y, n, xv, out[k - 1]);
    if (out[k - 1] < 0.0) out[k - 1] = 0.0;
  }
}

bool ALLOWABLE_CURVATURES_DEFINED(const double* curvature, int n, int ilay, int iht,
                                  double usage_factor, int listing_unit) {
  const double* bad = std::find_if(curvature, curvature + std::max(n, 0),
                                   [](double c) { return !std::isfinite(c); });
  if (bad == curvature + std::max(n, 0)) return true;
  const recio::IntegerAsterisksKept layer_numbers;  // layer numbers above 99 show as "**"
  recio::write(listing_unit,
               R"f((/,5X,'Allowable curvature not defined: equal stresses at two neighbouring ',)f"
               R"f('curvature levels',/,5X,'Layer number...............: ',I2))f",
               ilay);
  if (iht > 0) recio::write(listing_unit, "(5X,'Helix component number.....: ',I2)", iht);
  recio::write(listing_unit,
               "(5X,'Tension level..............: ',I4,/,5X,'Specified utilization......: ',G10.4)",
               static_cast<int>(bad - curvature) + 1, usage_factor);
  return false;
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
