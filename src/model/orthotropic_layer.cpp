/*
 * Builds the stiffness of an orthotropic wall and recovers strains and stresses from its degrees
 * of freedom. Both directions go through TUBE_TRANSFER_MATRIX, called with the same radii and
 * cylinder-axis stiffness, so a stress result agrees with the stiffness only when the caller
 * passes the same layer data to each. Work matrices are local, and results go only to the caller's
 * arrays.
 */
#include "model/orthotropic_layer.hpp"

#include "model/matrix4.hpp"
#include "model/orthotropic_stiffness.hpp"
#include "model/tube_transfer_matrix.hpp"
#include "numerics/kit/array_ops.hpp"
#include "numerics/kit/quadrature.hpp"
#include "platform/array1.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {

// Both the degrees of freedom and the strain components number four, so one size serves every
// matrix here.
constexpr int N = 4;
constexpr int kGaussPoints = 5;

}  // namespace

void LAYER_STIFFNESS_GAUSS(double ri, double ro, const double* cc, double* k) {
  recio::Mat1View<double> kv(k, N);
  for (int j = 1; j <= N; ++j)
    for (int i = 1; i <= N; ++i) kv(i, j) = 0.0;
  const double half = (ro - ri) * 0.5;
  const double mid = (ro + ri) * 0.5;
  int points = kGaussPoints;
  double xg[64];
  double wg[64];
  GAUSS_LEGENDRE(points, xg, wg);

  double trm[N * N];
  double trmt[N * N];
  double c_trm[N * N];
  double energy[N * N];  // TRM^T CC TRM
  for (int p = 0; p < points; ++p) {
    // Maps a point of [-1, 1] onto the wall: radii 100 and 110 give half 5 and mid 105, so a point
    // at 0 lies at r = 105.
    const double r = xg[p] * half + mid;
    TUBE_TRANSFER_MATRIX(r, ri, ro, cc, trm);
    transpose4(trm, trmt);
    MATRIX_PRODUCT_D(cc, trm, c_trm, N, N, N);
    MATRIX_PRODUCT_D(trmt, c_trm, energy, N, N, N);
    const recio::Mat1View<const double> e(energy, N);
    // Only r varies over the wall; the constant 2 pi and the interval factor half are applied
    // once, after the sum.
    const double weight = wg[p] * r;
    for (int j = 1; j <= N; ++j)
      for (int i = 1; i <= N; ++i) kv(i, j) = kv(i, j) + weight * e(i, j);
  }
  for (int j = 1; j <= N; ++j)
    for (int i = 1; i <= N; ++i) kv(i, j) = kv(i, j) * kTwoPiSingle * half;
}

void ORTHO_LAYER_STIFFNESS(double angle, double e11, double e22, double e33, double g23,
                           double p12, double p13, double p23, double ri, double ro, double* k) {
  double cc[N * N];
  ORTHO_PLY_STIFFNESS(e11, e22, e33, g23, p12, p13, p23, angle, cc);
  LAYER_STIFFNESS_GAUSS(ri, ro, cc, k);
}

void ORTHO_WALL_STRESS(double ri, double ro, double r, const double* cc, const double* u,
                       double* sig, double* eps) {
  double trm[N * N];
  TUBE_TRANSFER_MATRIX(r, ri, ro, cc, trm);
  // The strains come first, because the stress product reads eps.
  MATRIX_PRODUCT_D(trm, u, eps, N, N, 1);
  MATRIX_PRODUCT_D(cc, eps, sig, N, N, 1);
}

void PLY_MATERIAL_AXES(double angle, const double* sig, const double* eps, double* sigl,
                       double* epsl) {
  double tp[N * N];
  double tpt[N * N];
  // Stresses into material axes by TP(-angle), the inverse of TP(angle); strains by the
  // transpose of TP(angle), the rotation that keeps the strain energy, so that the material
  // law holds between the two in the material's own axes.
  PLY_TRANSFORMATION_MATRIX(-angle, tp);
  // tp is used twice: the stress must be turned before tp is refilled for the strain.
  MATRIX_PRODUCT_D(tp, sig, sigl, N, N, 1);
  PLY_TRANSFORMATION_MATRIX(angle, tp);
  transpose4(tp, tpt);
  MATRIX_PRODUCT_D(tpt, eps, epsl, N, N, 1);
}

void ORTHO_PLY_STRESS(double ri, double ro, double r, double angle, double e11, double e22,
                      double e33, double g23, double p12, double p13, double p23, const double* u,
                      double* sig, double* eps, double* sigl, double* epsl) {
  double cc[N * N];
  ORTHO_PLY_STIFFNESS(e11, e22, e33, g23, p12, p13, p23, angle, cc);
  // Fills sig and eps, which the turn into material axes then reads.
  ORTHO_WALL_STRESS(ri, ro, r, cc, u, sig, eps);
  PLY_MATERIAL_AXES(angle, sig, eps, sigl, epsl);
}
