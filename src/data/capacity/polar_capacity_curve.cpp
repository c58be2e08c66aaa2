/*
 * Converts a table of allowable curvature over tension level and usage factor into polar radii on
 * one shared angle grid, then reads utilisations from it by interpolation. SET_CAPACITY_CURVE
 * copies its input into the curve and hands those copies to POLAR_CAPACITY_CURVE, which also
 * yields the two scale factors. CAPACITY_UTILIZATION applies the same stored factors to load
 * points, so points and table lie in one normalised plane. A curve therefore has to be set
 * successfully before points are evaluated against it.
 */
#include "data/capacity/polar_capacity_curve.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numerics/kit/angles.hpp"
#include "numerics/kit/interpolation.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/stop_request.hpp"

namespace {

constexpr double kEndOffset = 0.009999999776482582;  // 0.01 in single precision, widened

// Whether every column of R(levels, npol) is finite and strictly increasing; where not, the
// level and the angle (column) of the first fault.
bool columns_increase(const recio::Mat1View<double>& r, int levels, int npol, int& level, int& angle) {
  for (int k = 1; k <= npol; ++k) {
    for (int l = 1; l <= levels; ++l) {
      // The finite test is needed beside the comparison, since an infinite radius would pass as
      // larger than a finite one. Level 1 has no predecessor to compare with.
      if (std::isfinite(r(l, k)) && (l == 1 || r(l, k) > r(l - 1, k))) continue;
      level = l;
      angle = k;
      return false;
    }
  }
  return true;
}

// The rows (tension levels) of the curve t(1..nt) of polar angles between whose angles `angle`
// lies: the segment that the interpolation at that angle takes, the end segment beyond them.
void rows_around(const std::vector<double>& t, double angle, PolarCurveFault& fault) {
  const int nt = static_cast<int>(t.size());
  int segment = 1;
  // Polar angles may rise or fall along the rows, hence min and max. The walk ends at segment nt -
  // 1 at the latest: for t = {1.5, 0.9, 0.3} and angle 0.5, segment 1 does not hold it and segment
  // 2 is taken, giving rows 2 and 3.
  while (segment + 1 < nt && !(std::min(t[segment - 1], t[segment]) <= angle &&
                               angle <= std::max(t[segment - 1], t[segment])))
    ++segment;
  fault.first_row = segment;
  // With a single tension level both rows are 1.
  fault.last_row = std::min(segment + 1, nt);
}

}  // namespace

void POLAR_CAPACITY_CURVE(int nuf, int nt, const double* ptension, const double* pcurvature,
                          const double* puf, int npol, double* pradius, double* pangles,
                          double* plevels, double& tnorm, double& cnorm, int& status,
                          PolarCurveFault* fault) {
  recio::Vec1View<const double> tension(ptension, nt);
  recio::Mat1View<const double> curvature(pcurvature, nt, nuf);
  recio::Vec1View<const double> uf(puf, nuf);
  recio::Mat1View<double> radius(pradius, nuf + 1, npol);
  recio::Vec1View<double> angles(pangles, npol);
  recio::Vec1View<double> levels(plevels, nuf + 1);

  const double d = kHalfPiSingle / (npol - 1);
  for (int k = 1; k <= npol; ++k) angles(k) = (k - 1) * d;
  // The ends move inward by a hundredth of a step, so the grid stays ascending: for npol = 100, d
  // is about 0.01587 and the first angle about 0.00016.
  angles(1) = angles(1) + d * kEndOffset;
  angles(npol) = angles(npol) - d * kEndOffset;

  levels(1) = 0.0;
  for (int j = 1; j <= nuf; ++j) levels(j + 1) = uf(j);
  for (int k = 1; k <= npol; ++k) radius(1, k) = 0.0;

  // Starting from zero means that levels without a positive value leave tmax at 0, which the check
  // after the table is built turns into an unusable status.
  double tmax = 0.0;
  for (int i = 1; i <= nt; ++i) tmax = std::max(tmax, tension(i));
  double cmax = 0.0;
  for (int j = 1; j <= nuf; ++j)
    for (int i = 1; i <= nt; ++i) cmax = std::max(cmax, curvature(i, j));
  tnorm = 1.0 / tmax;
  cnorm = 1.0 / cmax;

  std::vector<double> r(static_cast<size_t>(nt));
  std::vector<double> t(static_cast<size_t>(nt));
  for (int j = 1; j <= nuf; ++j) {
    for (int i = 1; i <= nt; ++i) {
      CART_TO_POLAR_D(tension(i) * tnorm, curvature(i, j) * cnorm, r[i - 1], t[i - 1]);
    }
    // Each usage factor has its own polar angles, so its radii are resampled at the common ones;
    // only then can a column be compared and interpolated across levels.
    for (int k = 1; k <= npol; ++k) TABLE_INTERP_D(t.data(), r.data(), nt, angles(k), radius(j + 1, k));
  }

  // The reciprocals are tested too, because a positive but extremely small maximum can still have
  // an infinite reciprocal.
  const bool normalised = tmax > 0.0 && cmax > 0.0 && std::isfinite(tnorm) && std::isfinite(cnorm);
  int level = 0, angle = 0;
  status = normalised && columns_increase(radius, nuf + 1, npol, level, angle) ? POLAR_CURVE_OK
                                                                                : POLAR_CURVE_UNUSABLE;
  if (fault == nullptr || status == POLAR_CURVE_OK) return;
  *fault = PolarCurveFault{};
  if (!normalised) return;
  // Usage level l is usage factor l - 1, whose rows' polar angles locate the fault.
  fault->factor = level - 1;
  // r and t still hold the last usage factor's points, so the failing factor's are computed again.
  // The factor is at least 1, because row 1 of the table is zero and passes at every angle.
  for (int i = 1; i <= nt; ++i)
    CART_TO_POLAR_D(tension(i) * tnorm, curvature(i, fault->factor) * cnorm, r[i - 1], t[i - 1]);
  rows_around(t, angles(angle), *fault);
}

void SET_CAPACITY_CURVE(CapacityCurveData& curve, int nt, int nuf, const double* uf,
                        const double* effective, const double* true_tension,
                        const double* curvature, PolarTension basis, int& status,
                        PolarCurveFault* fault) {
  // The input arrays must not point into this curve, whose contents are replaced here before they
  // are copied.
  curve = CapacityCurveData{};
  curve.NT = nt;
  curve.NUF = nuf;
  // At least 100 angles also keeps the divisor npol - 1 of the angle step above zero.
  curve.NPOL = std::max(nt, 100);
  curve.USAGE_FACTORS.resize(nuf);
  curve.EFFECTIVE_TENSION.resize(nt);
  curve.TRUE_TENSION.resize(nt);
  curve.ALLOWABLE_CURVATURE.resize(nt, nuf);
  std::copy(uf, uf + nuf, curve.USAGE_FACTORS.data());
  std::copy(effective, effective + nt, curve.EFFECTIVE_TENSION.data());
  std::copy(true_tension, true_tension + nt, curve.TRUE_TENSION.data());
  std::copy(curvature, curvature + static_cast<size_t>(nt) * static_cast<size_t>(nuf),
            curve.ALLOWABLE_CURVATURE.data());
  curve.POLAR_ANGLES.resize(curve.NPOL);
  curve.POLAR_USAGE_LEVELS.resize(nuf + 1);
  curve.POLAR_RADIUS.resize(nuf + 1, curve.NPOL);
  // Both tension columns are kept, but the scale factor and radii follow the chosen one, so load
  // points must bring the same kind of tension.
  const double* levels =
      basis == PolarTension::Effective ? curve.EFFECTIVE_TENSION.data() : curve.TRUE_TENSION.data();
  POLAR_CAPACITY_CURVE(nuf, nt, levels, curve.ALLOWABLE_CURVATURE.data(), curve.USAGE_FACTORS.data(),
                       curve.NPOL, curve.POLAR_RADIUS.data(), curve.POLAR_ANGLES.data(),
                       curve.POLAR_USAGE_LEVELS.data(), curve.TNORM, curve.CNORM, status, fault);
  if (status != POLAR_CURVE_OK) curve = CapacityCurveData{};
}

void CAPACITY_UTILIZATION(const CapacityCurveData& curve, const double* curvature,
                          const double* tension, int n, double* util) {
  // The polar coordinates of a block of points at a time, on the stack: a long series
  // needs no work memory of its own.
  constexpr int kBlock = 512;
  double r[kBlock];
  double t[kBlock];
  // For n = 1200 the blocks hold 512, 512 and 176 points; n of zero or less does nothing.
  for (int first = 0; first < n; first += kBlock) {
    recio::check_stop_request();  // a series can run to hundreds of millions of points
    const int m = std::min(kBlock, n - first);
    for (int i = 0; i < m; ++i) {
      CART_TO_POLAR_D(std::fabs(tension[first + i]) * curve.TNORM, curvature[first + i] * curve.CNORM,
                      r[i], t[i]);
    }
    // The level count is NUF + 1 because the zero-load row belongs to the table; util + first puts
    // each block's results in its own part of the output.
    CURVE_FAMILY_INTERP_D(curve.NUF + 1, curve.NPOL, curve.POLAR_RADIUS.data(),
                          curve.POLAR_ANGLES.data(), curve.POLAR_USAGE_LEVELS.data(), m, r, t,
                          util + first);
  }
}

void CC_CAPACITY_UTILIZATION(const double* curvature, const double* tension, int n, double* util) {
  CAPACITY_UTILIZATION(CC_CAPACITY_CURVE_DATA, curvature, tension, n, util);
}

void HE_CAPACITY_UTILIZATION(const double* curvature, const double* tension, int n, double* util) {
  CAPACITY_UTILIZATION(HE_CAPACITY_CURVE_DATA, curvature, tension, n, util);
}
