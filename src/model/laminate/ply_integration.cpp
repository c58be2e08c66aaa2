// The strain energy of a ply through its thickness, as a quadratic form in the coefficients
// of its homogeneous solutions, and the set-up of every ply of a laminate.
#include "model/laminate/laminate_operations.hpp"
#include "model/laminate/laminate_utilities.hpp"
#include "model/laminate/ply_state_steps.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "numerics/kit/quadrature.hpp"
#include "platform/array1.hpp"

// Reduces a ply's strain energy to the matrix K_PLY and the vector F_PLY by summing over points
// through the wall, and prepares a laminate's plies in turn. At a point, the strain modes and the
// particular strain are multiplied by C_CYLINDER to give stresses, then by the strain modes again
// to give energies. PLY_INIT has to come first, since it fills the stiffness and solutions read
// here.
void PLY_INTEGRATE(Ply& ply, const PlyIn& in) {
  int npoints = 5;
  double xg[64], wg[64];
  GAUSS_LEGENDRE(npoints, xg, wg);
  // Maps the points from [-1, 1] to the wall: radii 100 and 110 give mid = 105 and h = 5.
  const double mid = (in.RIN + in.ROUT) * 0.5;
  const double h = (in.ROUT - in.RIN) * 0.5;
  // LAMINATE_ASSEMBLE integrates again, so sums left from an earlier call would be counted twice.
  ply.K_PLY.fill(0.0);
  ply.F_PLY.fill(0.0);
  const PlyMatrix& c = ply.C_CYLINDER;
  for (int i = 0; i < npoints; ++i) {
    const double r = xg[i] * h + mid;
    const double wr = wg[i] * r;
    double wm_store[36], ep[6];
    PLY_STRAIN_MODES(ply, in, r, wm_store);
    PLY_PARTICULAR_STRAIN(ply, in, r, ep);
    const recio::Mat1View<double> wm(wm_store, 6, 6);
    // S = C WM and sp = C ep.
    double s_store[36], sp[6];
    const recio::Mat1View<double> s(s_store, 6, 6);
    for (int row = 1; row <= 6; ++row) {
      for (int col = 1; col <= 6; ++col) {
        double sum = 0.0;
        for (int k = 1; k <= 6; ++k) sum += c(row, k) * wm(k, col);
        s(row, col) = sum;
      }
      double sum = 0.0;
      for (int k = 1; k <= 6; ++k) sum += c(row, k) * ep[k - 1];
      sp[row - 1] = sum;
    }
    for (int col = 1; col <= 6; ++col) {
      for (int row = 1; row <= 6; ++row) {
        double sum = 0.0;
        for (int k = 1; k <= 6; ++k) sum += wm(k, row) * s(k, col);
        ply.K_PLY(row, col) += wr * sum;
      }
      double sum = 0.0;
      for (int k = 1; k <= 6; ++k) sum += wm(k, col) * sp[k - 1];
      // Subtracted because the energy's linear term is written as -F_PLY' a.
      ply.F_PLY(col) -= wr * sum;
    }
  }
  for (int col = 1; col <= 6; ++col) {
    // Pi is the integral of sin² or cos² around the circle, and h the scale of the radius mapping.
    for (int row = 1; row <= 6; ++row) ply.K_PLY(row, col) *= kPiSingle * h;
    ply.F_PLY(col) *= kPiSingle * h;
  }
}

int LAMINATE_INIT_PLIES(Laminate& lam) {
  for (int i = 1; i <= lam.NPLY; ++i) {
    if (!PLY_INIT(lam.PLIES(i), lam.PLYINS(i))) return i;
    PLY_INTEGRATE(lam.PLIES(i), lam.PLYINS(i));
  }
  return 0;
}
