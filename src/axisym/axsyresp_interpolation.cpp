/*
 * Turns a series of axial forces into response records by solving the model at a few tensions
 * only. Both solve overloads keep a pointer to the series, set the grid and hand over to
 * solve_grid, which fills table_. A successful solve has to come before record, which reads that
 * table. When neighbouring grid tensions coincide, the table holds whole solved records instead of
 * interpolation columns, and record finds the right one with a cursor kept between calls.
 */
#include "axisym/axsyresp_interpolation.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "axisym/axsyresp.hpp"
#include "data/model/model_scalars.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/kit/grids.hpp"
#include "numerics/kit/interpolation.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

namespace {

constexpr double kNarrowSpread = 9.999999974752427e-07;  // 1e-6 of single precision
constexpr double kWidening = 1.100000023841858;          // 1.1 of single precision

// One state's record by a solve at tension t: the values in rec (layout order).
bool solve_record(double t, const AxsyrespRecordLayout& layout, std::vector<double>& rec,
                  std::vector<double>& hcf, int listing_unit) {
  // The solver fills the record in place, contact forces first and displacements k values further
  // on. Ring forces come back in hcf and are copied behind them, so hcf must hold at least ring
  // values.
  double* rcf = rec.data();
  double* x = rcf + layout.k;
  int ierr = 0;
  AXSYRESP(t, 0.0, x, rcf, hcf.data(), ierr, listing_unit);
  if (ierr != 0) {
    recio::write(listing_unit, R"f((/,5X,A))f", "** Error in routine AXSYRESP_IP_FILE **");
    recio::write(listing_unit, R"f((/,5X,A))f", "** Error in Axis-symmetrical analysis **");
    return false;
  }
  for (int i = 0; i < layout.ring; ++i) x[layout.n + i] = hcf[static_cast<std::size_t>(i)];
  return true;
}

// The tabulation tensions of a series from tmin to tmax (AXSYRESP_IP_TENSIONS).
void tension_grid(int npts, double tmin, double tmax, std::vector<double>& tensions) {
  const int np = npts > 2 ? npts : 2;
  const double tmean = (tmin + tmax) / 2.0;
  // Two forces of 100 have spread 0, below 1e-4, and give a grid from about 90.9 to 110. With mean
  // 0 the threshold is 0 and the strict test fails, so an all-zero series keeps equal ends, which
  // solve_grid handles apart.
  if (std::fabs(tmax - tmin) < std::fabs(tmean) * kNarrowSpread) {
    tmax = tmean * kWidening;
    tmin = tmean / kWidening;
  }
  tensions.resize(static_cast<std::size_t>(np));
  EQUIDISTANT_GRID_D(tmin, tmax, np, tensions.data());
}

}  // namespace

void AXSYRESP_IP_TENSIONS(int npts, int nt, const double* t, std::vector<double>& tensions) {
  double tmin = 0.0, tmax = 0.0;
  MINMAX_D(t, nt, tmin, tmax);
  tension_grid(npts, tmin, tmax, tensions);
}

uint64_t AXSYRESP_IP_POINT_BYTES() {
  return sizeof(double) * (1 + static_cast<uint64_t>(AXSYRESP_RECORD_LAYOUT().values()));
}

bool AxsyrespInterpolation::solve(int npts, int nt, const double* t, int listing_unit) {
  // tension picks the array by testing t_ for null, so each overload sets one pointer and clears
  // the other.
  t_ = t;
  t_real_ = nullptr;
  nt_ = nt;
  AXSYRESP_IP_TENSIONS(npts, nt, t, grid_);
  return solve_grid(listing_unit);
}

bool AxsyrespInterpolation::solve(int npts, int nt, const float* t, int listing_unit) {
  t_ = nullptr;
  t_real_ = t;
  nt_ = nt;
  // The extremes of the REAL values are those of the values widened (one scan rule).
  float tmin = 0.0f, tmax = 0.0f;
  MINMAX_R(t, nt, tmin, tmax);
  tension_grid(npts, tmin, tmax, grid_);
  return solve_grid(listing_unit);
}

bool AxsyrespInterpolation::solve_grid(int listing_unit) {
  layout_ = AXSYRESP_RECORD_LAYOUT();
  // The cursor goes back to the first run, since a position from an earlier series would not fit
  // the new table.
  state_ = 1;
  run_ = 0;
  const int nt = nt_;
  const std::size_t nvalues = static_cast<std::size_t>(layout_.values());
  const std::size_t np = grid_.size();
  distinct_ = true;
  for (std::size_t i = 1; i < np; ++i) distinct_ = distinct_ && grid_[i] != grid_[i - 1];

  rec_.assign(nvalues, 0.0);
  std::vector<double> hcf(static_cast<std::size_t>(std::max(MODEL_SCALARS.nlay, 1)), 0.0);
  table_.clear();
  if (!distinct_) {
    // No interval to interpolate over: each run of equal tensions is solved once.
    for (int j = 1; j <= nt; ++j) {
      if (j % recio::kStopCheckBlock == 0) recio::check_stop_request();
      // Only neighbours are compared, by the same rule with which record counts runs. The two must
      // stay alike, or run_ would select the wrong record.
      if (j > 1 && tension(j) == tension(j - 1)) continue;
      if (!solve_record(tension(j), layout_, rec_, hcf, listing_unit)) return false;
      table_.insert(table_.end(), rec_.begin(), rec_.end());
    }
    return true;
  }
  recio::assign_checking_stops(table_, np * nvalues, 0.0);
  for (std::size_t i = 0; i < np; ++i) {
    recio::check_stop_request();
    if (!solve_record(grid_[i], layout_, rec_, hcf, listing_unit)) return false;
    // With np = 5, value v = 2 at point i = 1 lands at index 11, so one quantity's values at all
    // tensions lie side by side.
    for (std::size_t v = 0; v < nvalues; ++v) table_[v * np + i] = rec_[v];
  }
  return true;
}

const double* AxsyrespInterpolation::record(int j) {
  const int nvalues = layout_.values();
  if (distinct_) {
    TABLE_INTERP_COLUMNS_D(grid_.data(), table_.data(), static_cast<int>(grid_.size()), nvalues,
                           tension(j), rec_.data());
    return rec_.data();
  }
  // The cursor only moves forward, so an earlier state restarts the count from state 1.
  if (j < state_) {
    state_ = 1;
    run_ = 0;
  }
  for (; state_ < j; ++state_)
    if (tension(state_ + 1) != tension(state_)) ++run_;
  return table_.data() + static_cast<std::size_t>(run_) * static_cast<std::size_t>(nvalues);
}
