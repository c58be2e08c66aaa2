#include "capacity/tcp_ply_stress_strain.hpp"

#include "bending/ortho_point_stress.hpp"
#include "numerics/kit/array_ops.hpp"

void TCP_PLY_STRESS_STRAIN(double r, double theta, const double* q, const double* tr,
                           const double* tt, const double* te, const double* u, double kappa,
                           double* sig, double* eps, double* sigp, double* epsp) {
  constexpr int N = 4;
  MATRIX_PRODUCT_D(tr, u, eps, N, N, 1);
  MATRIX_PRODUCT_D(q, eps, sig, N, N, 1);
  // A straight pipe has no bending term (and the laminate's ply states are not needed).
  if (kappa != 0.0) ADD_ORTHO_BENDING(r, theta, q, kappa, sig, eps);
  MATRIX_PRODUCT_D(tt, sig, sigp, N, N, 1);
  MATRIX_PRODUCT_D(te, eps, epsp, N, N, 1);
}
