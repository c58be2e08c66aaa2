// What a solved ply answers per unit bending curvature: strains and stresses at a point, in
// cylinder and in material axes, and its bending moment.
#include <cmath>

#include "model/laminate/laminate_operations.hpp"
#include "model/laminate/laminate_utilities.hpp"
#include "model/laminate/ply_state_steps.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "numerics/kit/quadrature.hpp"
#include "platform/array1.hpp"

namespace {

// out = m v, or m' v when `transposed`.
void multiply(const PlyMatrix& m, const double* v, double* out, bool transposed = false) {
  // An entry of out is written while v is still being read, so the two must be different arrays.
  for (int i = 1; i <= 6; ++i) {
    double s = 0.0;
    for (int k = 1; k <= 6; ++k) s += (transposed ? m(k, i) : m(i, k)) * v[k - 1];
    out[i - 1] = s;
  }
}

}  // namespace

void PLY_STRAIN(const Ply& ply, const PlyIn& in, double r, double theta, double* out) {
  double wm_store[36], ep[6];
  PLY_STRAIN_MODES(ply, in, r, wm_store);
  PLY_PARTICULAR_STRAIN(ply, in, r, ep);
  const recio::Mat1View<double> wm(wm_store, 6, 6);
  const double s = std::sin(theta);
  const double c = std::cos(theta);
  for (int i = 1; i <= 6; ++i) {
    double g = 0.0;
    // The coefficients scale the homogeneous solutions only; the particular strain is added once,
    // unscaled, because it belongs to the unit curvature.
    for (int j = 1; j <= 6; ++j) g += wm(i, j) * ply.COEFFICIENTS(j);
    g += ep[i - 1];
    out[i - 1] = g * ((i == 4 || i == 5) ? c : s);
  }
}

void PLY_STRESS(const Ply& ply, const PlyIn& in, double r, double theta, double* out) {
  double strain[6];
  PLY_STRAIN(ply, in, r, theta, strain);
  multiply(ply.C_CYLINDER, strain, out);
}

void PLY_MATERIAL_STRAIN(const Ply& ply, const PlyIn& in, double r, double theta, double* out) {
  double strain[6];
  PLY_STRAIN(ply, in, r, theta, strain);
  // The transpose is used, not T_MINUS: that one turns stresses, and the factor 2 of the shear
  // terms sits in other entries for strains.
  multiply(ply.T_PLY, strain, out, true);
}

void PLY_MATERIAL_STRESS(const Ply& ply, const PlyIn& in, double r, double theta, double* out) {
  double strain[6];
  PLY_MATERIAL_STRAIN(ply, in, r, theta, strain);
  // Starting from the material strain avoids turning the cylinder stress back.
  multiply(ply.C_MATERIAL, strain, out);
}

double PLY_MOMENT(const Ply& ply, const PlyIn& in) {
  int npoints = 5;
  double xg[64], wg[64];
  GAUSS_LEGENDRE(npoints, xg, wg);
  const double mid = (in.RIN + in.ROUT) * 0.5;
  const double h = (in.ROUT - in.RIN) * 0.5;
  double sum = 0.0;
  for (int i = 0; i < npoints; ++i) {
    const double r = xg[i] * h + mid;
    double stress[6];
    PLY_STRESS(ply, in, r, kHalfPiSingle, stress);  // at the greatest axial shortening
    // One r is the lever arm, the other comes from the area element. The sign turns the shortening
    // at this angle into a positive moment: an axial stress of -E r adds E r³, and the whole sum
    // becomes pi E (ROUT⁴ - RIN⁴) / 4, the bending stiffness of a plain tube.
    sum -= stress[2] * wg[i] * r * r;
  }
  // The stress was taken at its peak, sin(theta) = 1; the sin² left by stress and lever arm
  // integrates to pi.
  return kPiSingle * h * sum;
}

double LAMINATE_MOMENT(const Laminate& lam) {
  double moment = 0.0;
  // The plies share one curvature, so their moments simply add.
  for (int i = 1; i <= lam.NPLY; ++i) moment += PLY_MOMENT(lam.PLIES(i), lam.PLYINS(i));
  return moment;
}
