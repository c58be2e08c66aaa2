#include "axisym/axsyresp_ip_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "axisym/axsyresp.hpp"
#include "axisym/axsyresp_records.hpp"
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

}  // namespace

void AXSYRESP_IP_TENSIONS(int npts, int nt, const double* t, std::vector<double>& tensions) {
  const int np = npts > 2 ? npts : 2;
  double tmin = 0.0, tmax = 0.0;
  MINMAX_D(t, nt, tmin, tmax);
  const double tmean = (tmin + tmax) / 2.0;
  if (std::fabs(tmax - tmin) < std::fabs(tmean) * kNarrowSpread) {
    tmax = tmean * kWidening;
    tmin = tmean / kWidening;
  }
  tensions.resize(static_cast<std::size_t>(np));
  EQUIDISTANT_GRID_D(tmin, tmax, np, tensions.data());
}

uint64_t AXSYRESP_IP_POINT_BYTES() {
  return sizeof(double) * (1 + static_cast<uint64_t>(AXSYRESP_RECORD_LAYOUT().values()));
}

void AXSYRESP_IP_FILE(int npts, int nt, const double* t, int iunit, int& irec, int& ierr,
                      int listing_unit) {
  if (nt < 1) {
    recio::write(listing_unit, R"f((/,5X,A))f", "** Error in routine AXSYRESP_IP_FILE **");
    recio::write(listing_unit,
                 R"f((/,5X,'Impossible load case specification ',/,/,)f"
                 R"f(5X,'Number of load cases ..............: ',I8))f",
                 nt);
    ierr = -1;
    return;
  }
  const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
  const int nvalues = layout.values();
  std::vector<double> grid;
  AXSYRESP_IP_TENSIONS(npts, nt, t, grid);
  const int np = static_cast<int>(grid.size());
  bool distinct = true;
  for (int i = 1; i < np; ++i) distinct = distinct && grid[static_cast<std::size_t>(i)] != grid[static_cast<std::size_t>(i - 1)];

  std::vector<double> rec(static_cast<std::size_t>(nvalues), 0.0);
  std::vector<double> hcf(static_cast<std::size_t>(std::max(MODEL_SCALARS.nlay, 1)), 0.0);
  auto write_record = [&](int j) {
    const int code = WRITE_AXSYRESP_RECORD(iunit, irec + j, layout, rec.data());
    if (code != 0) AXSYRESP_WRITE_ERROR("AXSYRESP_IP_FILE", irec + j, iunit, code, listing_unit);
    return code == 0;
  };

  if (!distinct) {
    // No interval to interpolate over: each run of equal tensions is solved once, all of
    // them before the first record is written.
    std::vector<double> runs;
    for (int j = 1; j <= nt; ++j) {
      if (j > 1 && t[j - 1] == t[j - 2]) continue;
      if (!solve_record(t[j - 1], layout, rec, hcf, listing_unit)) {
        ierr = -1;
        return;
      }
      runs.insert(runs.end(), rec.begin(), rec.end());
    }
    std::size_t run = 0;
    for (int j = 1; j <= nt; ++j) {
      if (j > 1 && t[j - 1] != t[j - 2]) ++run;
      std::copy_n(runs.begin() + static_cast<std::ptrdiff_t>(run * rec.size()), rec.size(), rec.begin());
      if (!write_record(j)) {
        ierr = -1;
        return;
      }
    }
  } else {
    // The table: the values of each record (contact forces, displacements, ring part) at
    // each tabulation tension, the point index running fastest.
    std::vector<double> table;
    recio::assign_checking_stops(
        table, static_cast<std::size_t>(np) * static_cast<std::size_t>(nvalues), 0.0);
    for (int i = 1; i <= np; ++i) {
      recio::check_stop_request();
      if (!solve_record(grid[static_cast<std::size_t>(i - 1)], layout, rec, hcf, listing_unit)) {
        ierr = -1;
        return;
      }
      for (int v = 0; v < nvalues; ++v)
        table[static_cast<std::size_t>(v) * static_cast<std::size_t>(np) + static_cast<std::size_t>(i - 1)] =
            rec[static_cast<std::size_t>(v)];
    }
    for (int j = 1; j <= nt; ++j) {
      TABLE_INTERP_COLUMNS_D(grid.data(), table.data(), np, nvalues, t[j - 1], rec.data());
      if (!write_record(j)) {
        ierr = -1;
        return;
      }
    }
  }
  irec += nt;
  ierr = 0;
}
