/*
 * Computes, step by step, the stress of a helix element whose sliding is resisted by a bitumen
 * interlayer. The differential equation for the interlayer state becomes a recurrence whose three
 * coefficients are worked out once per call, as the time step is constant. Each step then needs
 * only the state and forcing of the step before, so the steps must run in time order. No state
 * outlives a call, and each helix position starts afresh from 0.
 */
#include "bending/bitumen/helix_bitumen_bstress.hpp"

#include <cmath>

#include "bending/kernels/helix_component_check.hpp"
#include "bending/kernels/helix_routine_errors.hpp"
#include "data/model/model_limits.hpp"
#include "model/helix/helix_component_section.hpp"
#include "model/helix/helix_element_view.hpp"
#include "model/helix_bending_stress.hpp"
#include "model/helix_curvature_angles.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

namespace {

// Interlayers with a viscosity at most this are elastic.
constexpr double kElasticViscosity = 1e-12;

// The interlayer law of one call: u(i) = e u(i-1) + q f(i) + p f(i-1).
struct InterlayerLaw {
  double e = 0.0, q = 0.0, p = 0.0;
};

// With ratio = 1, tau = 2 and dt = 1, e is 0.368, lag 0.316, q 0.184 and p 0.132. In general q + p
// = (1 - e) / (1 + ratio), so a constant forcing settles at f / (1 + ratio), the elastic answer.
InterlayerLaw interlayer_law(double ratio, double tau, double dt, bool viscous) {
  InterlayerLaw law;
  const double one_k = 1.0 + ratio;
  if (!viscous) {
    law.q = 1.0 / one_k;
    return law;
  }
  law.e = std::exp(-one_k * dt / tau);
  const double lag = tau * (1.0 - law.e) / (one_k * one_k * dt);
  law.q = 1.0 / one_k - lag;
  law.p = lag - law.e / one_k;
  return law;
}

}  // namespace

void HELIX_BITUMEN_BSTRESS(int nt, const double* curv2, const double* curv3, double x2, double x3,
                           double& apos, int ilay, int iht, double dt, double k, double c,
                           double* tsb2, double* tsf, double* tcurv, double* tcaxis, int listing_unit,
                           int& ierr) {
  ierr = HELIX_BITUMEN_BSTRESS_FAILED;
  if (!HELIX_ROUTINE_ARGUMENTS_OK("HELIX_BITUMEN_BSTRESS", ilay, iht, layer_type::HELIX_BEAM, nt,
                                  kLoadCaseCountLabel, listing_unit))
    return;
  const bool viscous = c > kElasticViscosity;
  // Only the viscous law divides by dt, so an elastic interlayer accepts any time step. The
  // negated test also catches a NaN.
  if (viscous && !(dt > 0.0)) {
    HELIX_ROUTINE_ERROR_HEADING(listing_unit, "HELIX_BITUMEN_BSTRESS");
    recio::write(listing_unit, R"f((/,5X,'Impossible time step ',/,/,5X,'Time step ..........: ',E14.6))f",
                 dt);
    return;
  }
  const HelixElementView s = helix_view_with_layer_geometry(ilay, iht);
  const double alpha = s.alpha;
  const double sin_a = std::sin(alpha);
  const double cos_a = std::cos(alpha);
  const double r = s.rc;
  const double e = s.e;
  const double ea = s.area * e;
  const double length = r / sin_a;
  const double ratio = k * length * length / ea;
  const double tau = c * length * length / ea;
  const double g = length * length * cos_a * cos_a * sin_a;
  const InterlayerLaw law = interlayer_law(ratio, tau, dt, viscous);

  apos = ANGLE_WRAP_2PI_D(apos);
  double u = 0.0;       // state of the step before
  double f_prev = 0.0;  // forcing of the step before
  recio::for_each_checking_stops(0, nt, [&](int i) {
    double axis = 0.0, kappa = 0.0, phi = 0.0;
    HELIX_SIGNED_CURVATURE_ANGLE(curv2[i], curv3[i], apos, axis, kappa, phi);
    tcaxis[i] = axis;
    HELIX_BENDING_STRESS(kappa, alpha, phi, e, x2, x3, tsb2[i]);
    const double f = g * kappa;
    // Uses f_prev before it is replaced on the next line; in the other order the step would see
    // its own forcing twice.
    u = law.e * u + law.q * f + law.p * f_prev;
    f_prev = f;
    // For an elastic interlayer with ratio 3, the first term cancels a quarter of the second,
    // leaving three quarters of the full-stick stress.
    tsf[i] = (e * sin_a * u / r - e * r * cos_a * cos_a * kappa) * std::sin(phi);
    tcurv[i] = kappa;
  });
  ierr = HELIX_BITUMEN_BSTRESS_OK;
}
