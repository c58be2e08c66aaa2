#pragma once
// The axi-symmetric response of a series of axial forces by interpolation: the model is
// solved at a few equidistant tensions spanning the series (AXSYRESP, no torsional moment),
// and each state's record is interpolated linearly between the two tabulated solutions that
// bracket its tension (the first and last segments continued beyond the ends). Records as
// axsyresp_records.hpp says; the ring part, when the model has one, is interpolated as well.
// AXSYRESP_IP_FILE writes the records to the response file; an analysis that takes each
// state's record once works them out as it goes instead (AxsyrespInterpolatedRecords), so
// that the series' records are never held, in memory or in a file.
#include <cstdint>
#include <vector>

#include "axisym/axsyresp_records.hpp"

// The tabulation tensions of a series t (nt >= 1 values) for npts requested points:
// max(npts, 2) points from the smallest to the largest value; a series whose spread is
// below 1e-6 of its mean (single-precision constants, strict test) is tabulated from
// mean / 1.1 to mean x 1.1 instead, ascending for a positive mean and descending for a
// negative one.
void AXSYRESP_IP_TENSIONS(int npts, int nt, const double* t, std::vector<double>& tensions);

// The memory the interpolation needs per tabulation point for the current model: the point's
// tension and its record's values (DOUBLE).
uint64_t AXSYRESP_IP_POINT_BYTES();

class AxsyrespInterpolation {
 public:
  // Solves the model at the tabulation tensions of the series t (nt >= 1 values, read until
  // the object goes or solves again) for npts requested points. A series whose tabulation
  // tensions do not differ (all zero) is solved state by state instead, each run of equal
  // tensions once, all of them here. False after a failed solve: the solver's lines and the
  // groups "** Error in routine AXSYRESP_IP_FILE **" and "** Error in Axis-symmetrical
  // analysis **" on listing_unit (layout /, 5X, A). A series of REAL values gives the records
  // of its values widened to DOUBLE, without a copy of them.
  bool solve(int npts, int nt, const double* t, int listing_unit);
  bool solve(int npts, int nt, const float* t, int listing_unit);

  // The record of state j (1..nt of the last solve), the layout's values in record order,
  // valid until the next call. States taken in ascending order cost the least.
  const double* record(int j);

  const AxsyrespRecordLayout& layout() const { return layout_; }
  int states() const { return nt_; }  // nt of the last solve

 private:
  // The tension of state j.
  double tension(int j) const { return t_ != nullptr ? t_[j - 1] : double(t_real_[j - 1]); }
  // The solves for the grid of the last solve's series.
  bool solve_grid(int listing_unit);

  AxsyrespRecordLayout layout_;
  const double* t_ = nullptr;
  const float* t_real_ = nullptr;
  int nt_ = 0;
  std::vector<double> grid_;
  // Distinct tensions: the values of each record at each tabulation tension, the point index
  // running fastest. Otherwise: the record of each run of equal tensions, one after another.
  std::vector<double> table_;
  bool distinct_ = true;
  std::vector<double> rec_;  // the last record interpolated
  int state_ = 1;            // not distinct: the state whose run is run_
  int run_ = 0;
};
