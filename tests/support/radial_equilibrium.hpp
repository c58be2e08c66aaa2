#pragma once
// An independent numerical solution of the radial equilibrium of a cylindrically
// anisotropic tube wall, the oracle of the tube transfer matrix and the layer stiffness.
//
// Stress-strain law in cylinder axes: sigma = C eps with eps = (du/dr, u/r, ez, r phi)
// (radial, hoop, axial, engineering hoop-axial shear) and C a symmetric 4 by 4 matrix by
// columns. Radial equilibrium d(sigma_r)/dr + (sigma_r - sigma_theta)/r = 0 becomes
//   C11 u'' + C11 u'/r - C22 u/r^2 = -(C13 - C23) ez / r - (2 C14 - C24) phi,
// solved here by Chebyshev collocation on [r1, r2] with u(r1), u(r2) given: spectral
// accuracy, no closed form. Clenshaw-Curtis weights integrate over the wall.
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

struct RadialSolution {
  std::vector<double> r;       // collocation radii, from r2 down to r1
  std::vector<double> u;       // radial displacement
  std::vector<double> du;      // du/dr
  std::vector<double> weight;  // quadrature weights of the integral over [r1, r2]
};

namespace radial_equilibrium_detail {

// Solves a x = y (n by n, rows stored row by row) by Gaussian elimination with pivoting.
inline std::vector<double> solve(std::vector<double> a, std::vector<double> y, int n) {
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::abs(a[i * n + k]) > std::abs(a[p * n + k])) p = i;
    if (p != k) {
      for (int j = 0; j < n; ++j) std::swap(a[k * n + j], a[p * n + j]);
      std::swap(y[k], y[p]);
    }
    for (int i = k + 1; i < n; ++i) {
      const double f = a[i * n + k] / a[k * n + k];
      for (int j = k; j < n; ++j) a[i * n + j] -= f * a[k * n + j];
      y[i] -= f * y[k];
    }
  }
  std::vector<double> x(n);
  for (int i = n - 1; i >= 0; --i) {
    double s = y[i];
    for (int j = i + 1; j < n; ++j) s -= a[i * n + j] * x[j];
    x[i] = s / a[i * n + i];
  }
  return x;
}

}  // namespace radial_equilibrium_detail

// u_dof: radial displacement at r1, at r2, axial strain ez, twist phi.
inline RadialSolution solve_radial_equilibrium(const double* cc, double r1, double r2,
                                               const double* u_dof, int n = 32) {
  using radial_equilibrium_detail::solve;
  const double pi = std::numbers::pi;
  auto c = [cc](int i, int j) { return cc[(j - 1) * 4 + (i - 1)]; };
  const int m = n + 1;
  const double half = 0.5 * (r2 - r1);
  const double mid = 0.5 * (r2 + r1);
  std::vector<double> x(m), r(m);
  for (int j = 0; j < m; ++j) {
    x[j] = std::cos(pi * j / n);
    r[j] = mid + half * x[j];
  }
  // Chebyshev differentiation matrix (with respect to r), rows stored row by row.
  std::vector<double> d(m * m, 0.0);
  auto cj = [n](int j) { return (j == 0 || j == n) ? 2.0 : 1.0; };
  for (int i = 0; i < m; ++i) {
    double diag = 0.0;
    for (int j = 0; j < m; ++j) {
      if (i == j) continue;
      const double v = cj(i) / cj(j) * (((i + j) % 2) ? -1.0 : 1.0) / (x[i] - x[j]);
      d[i * m + j] = v / half;
      diag -= v;
    }
    d[i * m + i] = diag / half;
  }
  std::vector<double> d2(m * m, 0.0);
  for (int i = 0; i < m; ++i)
    for (int k = 0; k < m; ++k)
      for (int j = 0; j < m; ++j) d2[i * m + j] += d[i * m + k] * d[k * m + j];

  std::vector<double> a(m * m, 0.0), y(m, 0.0);
  const double ez = u_dof[2], phi = u_dof[3];
  for (int i = 1; i < n; ++i) {
    for (int j = 0; j < m; ++j)
      a[i * m + j] = c(1, 1) * d2[i * m + j] + c(1, 1) * d[i * m + j] / r[i];
    a[i * m + i] -= c(2, 2) / (r[i] * r[i]);
    y[i] = -(c(1, 3) - c(2, 3)) * ez / r[i] - (2.0 * c(1, 4) - c(2, 4)) * phi;
  }
  a[0] = 1.0;  // r = r2
  y[0] = u_dof[1];
  a[n * m + n] = 1.0;  // r = r1
  y[n] = u_dof[0];

  RadialSolution s;
  s.r = r;
  s.u = solve(a, y, m);
  s.du.assign(m, 0.0);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j) s.du[i] += d[i * m + j] * s.u[j];
  // Clenshaw-Curtis weights on [-1, 1] (n even), scaled to [r1, r2].
  s.weight.assign(m, 0.0);
  for (int j = 0; j < m; ++j) {
    const double theta = pi * j / n;
    double sum = 0.0;
    for (int k = 1; k <= n / 2; ++k) {
      const double bk = (k == n / 2) ? 1.0 : 2.0;
      sum += bk / (4.0 * k * k - 1.0) * std::cos(2.0 * k * theta);
    }
    const double end_factor = (j == 0 || j == n) ? 1.0 : 2.0;
    s.weight[j] = end_factor / n * (1.0 - sum) * half;
  }
  return s;
}
