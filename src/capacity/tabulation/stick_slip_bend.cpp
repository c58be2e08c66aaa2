#include "capacity/tabulation/stick_slip_bend.hpp"

#include <algorithm>
#include <cmath>

#include "bending/kernels/helix_bending_kernels.hpp"
#include "model/helix/helix_element_view.hpp"
#include "model/helix_bending_stress.hpp"
#include "model/helix_curvature_angles.hpp"
#include "model/helix_friction_stress.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/kit/pi_constants.hpp"

StickSlipBend MOST_STRESSED_ELEMENT_BEND(int ilay, int iht, int npos, double q) {
  if (npos < 4 || !(q > 0.0)) return {};
  // The position farthest from the neutral axis, at the angles the helix stress takes.
  const double step = kTwoPiSingle / (npos - 1);
  double farthest = 0.0, arc = 0.0;
  for (int k = 1; k <= npos; ++k) {
    const double psi = ANGLE_WRAP_2PI_D((k - 1) * step);
    const double away = std::fabs(std::sin(psi));
    if (away > farthest) {
      farthest = away;
      arc = FOLDED_ANGLE(psi);
    }
  }
  const HelixElementView s = helix_view_with_element_geometry(ilay, iht);
  // The element slips where its stick stress, growing with sin psi, reaches the friction of
  // its arc from the neutral point, which stops growing at the layer's slip curvature factor;
  // the first element, at the neutral point itself, slips at the critical curvature.
  const double first_slip = HELIX_CRITICAL_CURVATURE(s.alpha, q, s.e * s.area);
  const double limit_arc = std::min(arc, SLIP_CURVATURE_FACTOR(ilay));
  return {limit_arc / farthest * first_slip,
          HelixStickStressFactor(s.rc, s.alpha, s.e).factor * farthest};
}

double StickSlipLines::stress(double kappa) const {
  return at_bend + (kappa <= bend ? stick_slope : slip_slope) * (kappa - bend);
}

double StickSlipLines::curvature(double s) const {
  return bend + (s - at_bend) / (s <= at_bend ? stick_slope : slip_slope);
}

StickSlipLines STICK_SLIP_LINES(double a, double b, double sa, double sb,
                                const StickSlipBend& bend) {
  const double k = bend.curvature;
  // Both lines pass through the levels' stresses, the stick line steeper by the slope drop.
  const double slip_slope = (sb - sa - bend.slope_drop * (k - a)) / (b - a);
  const double stick_slope = slip_slope + bend.slope_drop;
  return {k, sa + stick_slope * (k - a), stick_slope, slip_slope};
}

BentStep ALLOWABLE_CURVATURE_ACROSS_BEND(const double* cgrid, const double* s, int ncurv,
                                         double target, double kappa, const StickSlipBend& bend) {
  if (ncurv < 2 || !(bend.slope_drop > 0.0) || !(cgrid[0] >= 0.0) || !(target > 0.0)) return {};
  for (int j = 1; j < ncurv; ++j)
    if (!(cgrid[j] > cgrid[j - 1])) return {};
  const double* above = std::upper_bound(cgrid, cgrid + ncurv, kappa);
  if (above == cgrid || above == cgrid + ncurv) return {};
  const int upper = static_cast<int>(above - cgrid);  // 0-based index of the step's upper level
  const double a = cgrid[upper - 1], b = cgrid[upper];
  const double sa = s[upper - 1], sb = s[upper];
  if (!(kappa > a) || !(sa < sb) || target < sa || target > sb) return {};
  if (!(bend.curvature > a && bend.curvature < b)) return {};
  const StickSlipLines lines = STICK_SLIP_LINES(a, b, sa, sb, bend);
  return {upper, lines, lines.curvature(target)};
}

bool GRID_DECIDED(double interpolated, double along_bend) {
  return std::fabs(interpolated - along_bend) > kGridDecidedDeviation * along_bend;
}

namespace {

// Past this many levels (more than a tabulation holds) the count is not looked for: a count
// one beyond it says as much.
constexpr int kMostLevelsLookedAt = 10'000'000;

// Whether n equidistant levels from first to last interpolate the stresses along the lines to
// an allowable curvature that GRID_DECIDED judges decided by them.
bool decided_with(int n, double first, double last, const StickSlipLines& lines, double along) {
  const double h = (last - first) / (n - 1);
  const double j = std::min(std::floor((along - first) / h), static_cast<double>(n - 2));
  const double a = first + j * h, b = first + (j + 1.0) * h;
  // A step without the bend lies on one line, and its chord on it.
  if (!(lines.bend > a && lines.bend < b)) return false;
  const double target = lines.stress(along), sa = lines.stress(a), sb = lines.stress(b);
  if (!(sa < sb) || target < sa || target > sb) return true;
  return GRID_DECIDED(a + (target - sa) / (sb - sa) * (b - a), along);
}

}  // namespace

int LEVELS_RESOLVING_BEND(double first, double last, const StickSlipLines& lines, double along) {
  const double span = last - first;
  // Steps no longer than either distance leave the chord within the judgement: n - 1 steps of
  // span / (n - 1).
  const double resolving =
      std::min(span / (kGridDecidedDeviation * along), span / std::fabs(along - lines.bend));
  const double most = std::min(std::floor(resolving) + 2.0, static_cast<double>(kMostLevelsLookedAt));
  for (int n = static_cast<int>(most); n >= 2; --n)
    if (decided_with(n, first, last, lines, along)) return n + 1;
  return 2;
}
