// The strain field of a ply through its thickness: displacement modes, their radial
// derivatives and the strain amplitudes they give, and the particular strain.
#include <cmath>

#include "model/laminate/laminate_utilities.hpp"
#include "model/laminate/ply_state_steps.hpp"
#include "platform/array1.hpp"

// Fills one column per mode. Because r is scaled by RIN, at r = RIN the logarithm is 0 and each
// power is 1, so the result there is MODES itself. Both radii must be positive for the logarithm.
void PLY_DISPLACEMENT_MODES(const Ply& ply, const PlyIn& in, double r, double* d) {
  const recio::Mat1View<double> dm(d, 3, 6);
  const double rho = r / in.RIN;
  const double log_rho = std::log(rho);
  for (int i = 1; i <= 3; ++i) {
    dm(i, 1) = ply.MODES(i, 1);
    dm(i, 2) = log_rho * ply.MODES(i, 1) + ply.MODES(i, 2);
  }
  for (int j = 3; j <= 6; ++j) {
    const double p = std::pow(rho, ply.EXPONENTS(j));
    for (int i = 1; i <= 3; ++i) dm(i, j) = p * ply.MODES(i, j);
  }
}

void PLY_DERIVATIVE_MODES(const Ply& ply, const PlyIn& in, double r, double* e) {
  const recio::Mat1View<double> em(e, 3, 6);
  const double rho = r / in.RIN;
  for (int i = 1; i <= 3; ++i) {
    em(i, 1) = 0.0;
    // Only the logarithm in mode 2 varies with r, and d ln(r/RIN)/dr = 1/r, so column 2 of MODES
    // drops out.
    em(i, 2) = ply.MODES(i, 1) / r;
  }
  for (int j = 3; j <= 6; ++j) {
    const double k = ply.EXPONENTS(j);
    // The chain rule brings in 1/RIN: k = 2, RIN = 50 and r = 60 give (2/50) 1.2 = 0.048.
    const double f = (k / in.RIN) * std::pow(rho, k - 1.0);
    for (int i = 1; i <= 3; ++i) em(i, j) = f * ply.MODES(i, j);
  }
}

void PLY_STRAIN_MODES(const Ply& ply, const PlyIn& in, double r, double* wm) {
  double d[18], e[18];
  PLY_DISPLACEMENT_MODES(ply, in, r, d);
  PLY_DERIVATIVE_MODES(ply, in, r, e);
  const recio::Mat1View<double> dm(d, 3, 6), em(e, 3, 6), w(wm, 6, 6);
  for (int j = 1; j <= 6; ++j) {
    const double hoop = (dm(1, j) - dm(2, j)) / r;
    w(1, j) = em(1, j);
    w(2, j) = hoop;
    // The modes leave this component at zero; PLY_PARTICULAR_STRAIN supplies it as -r.
    w(3, j) = 0.0;
    w(4, j) = hoop + em(2, j);
    w(5, j) = em(3, j);
    w(6, j) = -dm(3, j) / r;
  }
}

void PLY_PARTICULAR_STRAIN(const Ply& ply, const PlyIn&, double r, double* ep) {
  // These are the rows of PLY_STRAIN_MODES applied to displacements (c1, c2, c3) r^2: the fourth
  // is (c1 - c2) r + 2 c2 r = (c1 + c2) r. The two functions must keep the same row order and
  // signs.
  const double c1 = ply.C_PARTICULAR(1), c2 = ply.C_PARTICULAR(2), c3 = ply.C_PARTICULAR(3);
  ep[0] = 2.0 * c1 * r;
  ep[1] = (c1 - c2) * r;
  ep[2] = -r;
  ep[3] = (c1 + c2) * r;
  ep[4] = 2.0 * c3 * r;
  ep[5] = -c3 * r;
}
