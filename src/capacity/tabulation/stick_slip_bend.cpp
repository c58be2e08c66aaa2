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

double STICK_SLIP_STRESS(double a, double b, double sa, double sb, double kappa,
                         const StickSlipBend& bend) {
  const double k = bend.curvature;
  const double slip_slope = (sb - sa - bend.slope_drop * (k - a)) / (b - a);
  const double stick_slope = slip_slope + bend.slope_drop;
  if (kappa <= k) return sa + stick_slope * (kappa - a);
  return sa + stick_slope * (k - a) + slip_slope * (kappa - k);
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
  return {upper, STICK_SLIP_STRESS(a, b, sa, sb, kappa, bend) / target - 1.0};
}
