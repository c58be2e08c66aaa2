/*
 * Builds the moment-curvature curve of a cross section by adding the curves of its slipping
 * components to a base stiffness. HELIX_LAYER_MOMENT_CURVATURE first lays a curvature grid that
 * follows the slip curvatures, then has HELIX_COMPONENT_MOMENT_CURVATURE tabulate each component
 * on its own grid and interpolates that table onto the common one. The tables take their
 * partial-slip stiffness from HELIX_SLIP_STIFFNESS.
 */
#include "model/helix_moment_curvature.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "numerics/kit/grids.hpp"
#include "numerics/kit/interpolation.hpp"
#include "numerics/kit/sorting.hpp"
#include "platform/array1.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {

constexpr double kSlipping = 1e-12;                // a component slips when K1 is above this
constexpr double kNoContribution = 1.0000000031710769e-30;
constexpr double kSlipRangeTop = kHalfPiSingle;  // top of a slip range, per K1
constexpr double kBeyondOneRange = 1.100000023841858;
constexpr double kBeyondKmax = 1.0099999904632568;
constexpr double kSlipAngleFactor = 1.7835987864890663;
constexpr int kStraightPoints = 10;  // grid of a cross section that does not slip
constexpr int kComponentPoints = 100;

// Leaves out every grid point that does not lie above the point before it, moving the rest
// down; returns the number kept.
int keep_ascending(int np, recio::Vec1View<double> kap) {
  // The first point stays as it is. Since kept never passes i, the points can be moved down in
  // place: 0, 1, 1, 2 becomes 0, 1, 2 and gives 3.
  int kept = 1;
  for (int i = 2; i <= np; ++i) {
    if (kap(i) > kap(kept)) {
      ++kept;
      kap(kept) = kap(i);
    }
  }
  return kept;
}

}  // namespace

void HELIX_SLIP_STIFFNESS(double s, double k1, double k2, double k, double& sk) {
  if (k1 <= kNoContribution) {
    sk = 0.0;
  } else if (k1 >= k) {
    sk = s;
  } else if (k2 < k) {
    sk = 0.0;
  } else {
    // Past this point k > k1 > 0, so the acos argument lies between 0 and 1. At k = (pi/2) k1 the
    // acos is about 0.8807 and a about pi/2, which brings the stick fraction down to about 0.
    const double a = kSlipAngleFactor * std::acos(k1 / k);
    sk = s * (1.0 - 2.0 * (a - 0.5 * std::sin(2.0 * a)) / kPiSingle);
  }
}

void HELIX_COMPONENT_MOMENT_CURVATURE(double s, double k1, double k2, int m, double* pkc,
                                      double* psc, double* pmc) {
  recio::Vec1View<double> kc(pkc, m), sc(psc, m), mc(pmc, m);
  if (k1 <= kNoContribution) {
    EQUIDISTANT_GRID_D(0.0, 1.0, m, pkc);
    for (int i = 1; i <= m; ++i) {
      sc(i) = 0.0;
      mc(i) = 0.0;
    }
    return;
  }
  kc(1) = 0.0;
  kc(2) = k1;
  sc(1) = s;
  sc(2) = s;
  if (m >= 4) {
    // Point 2 is K1 and point m - 1 is K2, so m = 100 gives 97 steps between them.
    const double dk = (k2 - k1) / static_cast<double>(m - 3);
    for (int i = 3; i <= m - 1; ++i) {
      kc(i) = kc(i - 1) + dk;
      HELIX_SLIP_STIFFNESS(s, k1, k2, kc(i), sc(i));
    }
  }
  // Set before the integration so that the slip range ends at exactly zero stiffness, whatever the
  // formula or the summed steps gave at K2.
  sc(m - 1) = 0.0;
  sc(m) = 0.0;
  kc(m) = 5.0 * k2;
  mc(1) = 0.0;
  mc(2) = k1 * s;
  // Moments from K1 on: the stick moment plus the running integral of the stiffness.
  if (m >= 4) {
    // The integral runs over points 2 to m - 1 and its results start at point 3, so mc(2) keeps
    // the stick moment that the loop below adds to each of them.
    CUMULATIVE_TRAPEZOID_D(kc.data() + 1, sc.data() + 1, m - 2, mc.data() + 2);
    for (int i = 3; i <= m - 1; ++i) mc(i) = mc(2) + mc(i);
  }
  mc(m) = mc(m - 1);
}

void HELIX_LAYER_MOMENT_CURVATURE(int n, const double* ps, const double* pk1, const double* pk2,
                                  double ei0, double kmax, int& np, double* pkap, double* pstf,
                                  double* pmom) {
  if (n < 1) return;
  recio::Vec1View<const double> s(ps, n), k1(pk1, n), k2(pk2, n);

  // The slip curvatures, in component order.
  std::vector<double> slip;
  slip.reserve(static_cast<size_t>(n));
  for (int l = 1; l <= n; ++l)
    if (k1(l) > kSlipping) slip.push_back(k1(l));
  int m = static_cast<int>(slip.size());

  if (m == 0) {
    np = kStraightPoints;
    recio::Vec1View<double> kap(pkap, np), stf(pstf, np), mom(pmom, np);
    EQUIDISTANT_GRID_D(0.0, kmax, np, pkap);
    for (int i = 1; i <= np; ++i) {
      stf(i) = ei0;
      mom(i) = kap(i) * ei0;
    }
    return;
  }

  // The slip curvatures that the grid resolves: those up to KMAX, at least the smallest.
  SORT_INSERTION_D(m, slip.data());
  recio::Vec1View<const double> ck(slip.data(), m);
  int within = 0;
  while (within < m && ck(within + 1) <= kmax) ++within;
  // With sorted slip curvatures 1, 2, 5 and kmax 3 this keeps two; with kmax 0.5 it still keeps
  // the first, so the grid has a slip range to follow.
  m = std::min(m, std::max(within, 1));

  recio::Vec1View<double> kap(pkap, np);
  auto top = [&](int j) { return kSlipRangeTop * ck(j); };
  if (m == 1) {
    EQUIDISTANT_GRID_D(0.0, top(1), np - 1, pkap);
    kap(np) = kmax > top(1) ? kmax : kBeyondOneRange * top(1);
  } else {
    // The last range takes the remainder of the division, less one point held back for the end of
    // the grid. Each later range starts at index p * (j - 1): with np = 300 and m = 3 the ranges
    // fill 1..100, 100..199 and 200..299, and point 300 is set separately.
    const int p = np / m;
    EQUIDISTANT_GRID_D(0.0, top(1), p, pkap);
    for (int j = 2; j <= m - 1; ++j) EQUIDISTANT_GRID_D(top(j - 1), top(j), p, &kap(p * (j - 1)));
    EQUIDISTANT_GRID_D(top(m - 1), top(m), np - p * (m - 1), &kap(p * (m - 1)));
    kap(np) = kmax > top(m) ? kmax : kBeyondKmax * kmax;
  }
  // Joints can hold the same curvature twice (points 199 and 200 in that example), and the last
  // point can fall below the top of the last range. Both are dropped before the stiffness and
  // moment are filled.
  np = keep_ascending(np, kap);

  recio::Vec1View<double> stf(pstf, np), mom(pmom, np);
  for (int i = 1; i <= np; ++i) {
    stf(i) = ei0;
    mom(i) = kap(i) * ei0;
  }
  std::array<double, kComponentPoints> kc{}, sc{}, mc{};
  // This runs over every component, including those whose slip curvature lies above kmax and got
  // no range in the grid.
  for (int l = 1; l <= n; ++l) {
    HELIX_COMPONENT_MOMENT_CURVATURE(s(l), k1(l), k2(l), kComponentPoints, kc.data(), sc.data(),
                                     mc.data());
    for (int i = 1; i <= np; ++i) {
      double value = 0.0;
      TABLE_INTERP_D(kc.data(), sc.data(), kComponentPoints, kap(i), value);
      stf(i) += value;
      TABLE_INTERP_D(kc.data(), mc.data(), kComponentPoints, kap(i), value);
      mom(i) += value;
    }
  }
}
