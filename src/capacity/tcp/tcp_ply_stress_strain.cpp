/*
 * Carries one ply's degrees of freedom to strains, then stresses, in cylinder axes, adds any
 * bending to both, and rotates the sums into ply axes.
 */
#include "capacity/tcp/tcp_ply_stress_strain.hpp"

#include <cmath>

#include "bending/cylinder_stress/ortho_point_stress.hpp"
#include "data/model/model_scalars.hpp"
#include "numerics/kit/array_ops.hpp"

namespace {

void add_beam_bending(double r, double theta, double ea, double kappa, double* sig,
                      double* eps) {
  // With r = 0.1, kappa = 0.02 and theta = pi/2, b is 0.002; at theta = 0 it vanishes. Index 2
  // below is the axial component.
  const double b = std::sin(theta) * r * kappa;
  eps[2] += b;
  sig[2] += b * ea;
}

}  // namespace

void TCP_PLY_STRESS_STRAIN(double r, double theta, const double* q, const double* tr,
                           const double* tt, const double* te, double ea, const double* u,
                           double kappa, double* sig, double* eps, double* sigp, double* epsp) {
  constexpr int N = 4;
  MATRIX_PRODUCT_D(tr, u, eps, N, N, 1);
  MATRIX_PRODUCT_D(q, eps, sig, N, N, 1);
  // A straight pipe has no bending term (and the laminate's ply states are not needed).
  if (kappa != 0.0) {
    switch (MODEL_SCALARS.COMPOSITE_BENDING_MODEL) {
      case 0:
        add_beam_bending(r, theta, ea, kappa, sig, eps);
        break;
      case 2:
        if (!ADD_LAMINATE_BENDING(r, theta, kappa, sig, eps))
          add_beam_bending(r, theta, ea, kappa, sig, eps);
        break;
      default:
        break;
    }
  }
  // Rotated last, so that the ply-axis results include the bending added above.
  MATRIX_PRODUCT_D(tt, sig, sigp, N, N, 1);
  MATRIX_PRODUCT_D(te, eps, epsp, N, N, 1);
}
