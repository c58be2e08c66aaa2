// The state of a ply: rotations, stiffness, exponents and modes of the homogeneous
// solutions, and the particular solution of a unit bending curvature.
#include <array>
#include <cmath>

#include "model/laminate/laminate_operations.hpp"
#include "model/laminate/laminate_utilities.hpp"
#include "model/laminate/ply_state_steps.hpp"
#include "model/orthotropic_stiffness.hpp"
#include "numerics/kit/finite_values.hpp"

namespace {

using Mat3 = std::array<std::array<double, 3>, 3>;  // [row][column]

// Rows of M(k) = A k (k - 1) + B k + C0, the ply's equilibrium operator for displacement
// amplitudes proportional to r^k.
Mat3 equilibrium_operator(const PlyMatrix& c, double k) {
  const double c11 = c(1, 1), c12 = c(1, 2), c16 = c(1, 6), c22 = c(2, 2), c26 = c(2, 6);
  const double c44 = c(4, 4), c45 = c(4, 5), c55 = c(5, 5), c66 = c(6, 6);
  const Mat3 a = {{{c11, 0.0, 0.0}, {0.0, c44, c45}, {0.0, c45, c55}}};
  const Mat3 b = {{{c11, -(c12 + c44), -(c16 + c45)},
                   {c12 + c44, c44, 2.0 * c45},
                   {c16 + c45, 0.0, c55}}};
  const Mat3 c0 = {{{-(c22 + c44), c22 + c44, c26},
                    {c22 + c44, -(c22 + c44), -c26},
                    {c26, -c26, -c66}}};
  Mat3 m{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = a[i][j] * k * (k - 1.0) + b[i][j] * k + c0[i][j];
  return m;
}

double length(const std::array<double, 3>& v) {
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// Solves m x = q for a singular m by elimination with full pivoting: the last pivot is
// dropped (and any earlier one below `tiny` times the largest entry), its unknown set to 0.
// False when a dropped row leaves a right-hand side above `tiny` times the largest of q.
bool solve_singular(Mat3 m, std::array<double, 3> q, std::array<double, 3>& x) {
  constexpr double tiny = 1.0e-6;
  double scale = 0.0, qscale = 0.0;
  for (int i = 0; i < 3; ++i) {
    qscale = std::fmax(qscale, std::fabs(q[i]));
    for (int j = 0; j < 3; ++j) scale = std::fmax(scale, std::fabs(m[i][j]));
  }
  std::array<int, 3> col = {0, 1, 2};
  int rank = 0;
  for (int k = 0; k < 2; ++k) {
    int pi = k, pj = k;
    for (int i = k; i < 3; ++i)
      for (int j = k; j < 3; ++j)
        if (std::fabs(m[i][j]) > std::fabs(m[pi][pj])) pi = i, pj = j;
    if (!(std::fabs(m[pi][pj]) > tiny * scale)) break;
    std::swap(m[k], m[pi]);
    std::swap(q[k], q[pi]);
    for (auto& row : m) std::swap(row[k], row[pj]);
    std::swap(col[k], col[pj]);
    for (int i = k + 1; i < 3; ++i) {
      const double f = m[i][k] / m[k][k];
      for (int j = k; j < 3; ++j) m[i][j] -= f * m[k][j];
      q[i] -= f * q[k];
    }
    rank = k + 1;
  }
  for (int i = rank; i < 3; ++i)
    if (std::fabs(q[i]) > tiny * qscale) return false;
  std::array<double, 3> y = {0.0, 0.0, 0.0};
  for (int k = rank - 1; k >= 0; --k) {
    double s = q[k];
    for (int j = k + 1; j < rank; ++j) s -= m[k][j] * y[j];
    y[k] = s / m[k][k];
  }
  for (int k = 0; k < 3; ++k) x[col[k]] = y[k];
  return true;
}

}  // namespace

bool PLY_INIT(Ply& ply, const PlyIn& in) {
  PLY_ROTATION_MATRIX(in.ANGLE, ply.T_PLY.data());
  PLY_ROTATION_MATRIX(-in.ANGLE, ply.T_MINUS.data());
  PLY_STIFFNESS(ply, in);
  PLY_EXPONENTS_AND_MODES(ply);
  if (!all_finite(ply.EXPONENTS.data(), 6) || !all_finite(ply.MODES.data(), 18)) return false;
  return PLY_PARTICULAR_SOLUTION(ply);
}

void PLY_STIFFNESS(Ply& ply, const PlyIn& in) {
  std::array<double, 16> k4{};
  ORTHO_STIFFNESS_3D(in.E11, in.E22, in.E33, in.G12, in.P12, in.P13, in.P23, k4.data());
  PlyMatrix& cm = ply.C_MATERIAL;
  cm.fill(0.0);
  for (int j = 1; j <= 4; ++j)
    for (int i = 1; i <= 4; ++i) cm(i, j) = k4[static_cast<size_t>((j - 1) * 4 + (i - 1))];
  cm(5, 5) = in.G13;
  cm(6, 6) = in.G23;
  // C_CYLINDER = T (C_MATERIAL T'), the inner product first.
  const PlyMatrix& t = ply.T_PLY;
  PlyMatrix ct;
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) {
      double s = 0.0;
      for (int k = 1; k <= 6; ++k) s += cm(i, k) * t(j, k);
      ct(i, j) = s;
    }
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) {
      double s = 0.0;
      for (int k = 1; k <= 6; ++k) s += t(i, k) * ct(k, j);
      ply.C_CYLINDER(i, j) = s;
    }
}

void PLY_EXPONENTS_AND_MODES(Ply& ply) {
  const PlyMatrix& c = ply.C_CYLINDER;
  const double c11 = c(1, 1), c12 = c(1, 2), c16 = c(1, 6), c22 = c(2, 2), c26 = c(2, 6);
  const double c44 = c(4, 4), c45 = c(4, 5), c55 = c(5, 5), c66 = c(6, 6);
  const double a = (c44 * c55 - c45 * c45) * c11;
  const double b = (2.0 * ((-c16 - c45) * c45 + c44 * c55) + c55 * c12) * c12 +
                   (c16 * c16 - c55 * c22) * c44 + c45 * c45 * c22 +
                   ((c45 + 2.0 * c26) * c45 - c55 * (c44 + c22) - c44 * c66) * c11;
  const double cc = (c11 * c22 - c12 * c12 + (c11 - 2.0 * c12 + c22) * c44) * c66 +
                    (2.0 * c26 * (c44 + c12) - (c44 + c22) * c16) * c16 -
                    (c11 + c44) * c26 * c26;
  const double d = std::sqrt(b * b - 4.0 * a * cc);
  const double lambda1 = std::sqrt((d - b) / (2.0 * a));
  const double lambda2 = std::sqrt(-(b + d) / (2.0 * a));
  ply.EXPONENTS(1) = 0.0;
  ply.EXPONENTS(2) = 0.0;
  ply.EXPONENTS(3) = -lambda2;
  ply.EXPONENTS(4) = lambda2;
  ply.EXPONENTS(5) = -lambda1;
  ply.EXPONENTS(6) = lambda1;
  PLY_MODES(ply);
}

void PLY_MODES(Ply& ply) {
  const PlyMatrix& c = ply.C_CYLINDER;
  const double c12 = c(1, 2), c16 = c(1, 6), c22 = c(2, 2), c26 = c(2, 6);
  const double c44 = c(4, 4), c66 = c(6, 6);
  auto& modes = ply.MODES;
  modes(1, 1) = 1.0;
  modes(2, 1) = 1.0;
  modes(3, 1) = 0.0;
  const double g = c26 * c26 - c66 * (c22 + c44);
  modes(1, 2) = (c66 * (c12 + c44) - c16 * c26) / g;
  modes(2, 2) = 0.0;
  modes(3, 2) = (c26 * (c12 + c44) - c16 * (c22 + c44)) / g;
  for (int j = 3; j <= 6; ++j) {
    const Mat3 m = equilibrium_operator(c, ply.EXPONENTS(j));
    std::array<double, 3> v{};
    CROSS_PRODUCT(m[0].data(), m[1].data(), v.data());
    // Rows 1 and 2 parallel (the sine of their angle below 1e-7, whatever the unit of the
    // moduli): rows 1 and 3 span the row space instead.
    if (length(v) / (length(m[0]) * length(m[1])) < 1.0e-7)
      CROSS_PRODUCT(m[0].data(), m[2].data(), v.data());
    const double norm = length(v);
    for (int i = 1; i <= 3; ++i) modes(i, j) = v[static_cast<size_t>(i - 1)] / norm;
  }
}

bool PLY_PARTICULAR_SOLUTION(Ply& ply) {
  const PlyMatrix& c = ply.C_CYLINDER;
  const double c11 = c(1, 1), c12 = c(1, 2), c13 = c(1, 3), c16 = c(1, 6), c22 = c(2, 2);
  const double c23 = c(2, 3), c26 = c(2, 6), c36 = c(3, 6), c44 = c(4, 4), c45 = c(4, 5);
  const double c55 = c(5, 5), c66 = c(6, 6);
  const Mat3 mp = {{{4.0 * c11 - c22 - c44, c22 - 2.0 * c12 - c44, c26 - 2.0 * c16 - 2.0 * c45},
                    {2.0 * c12 + c22 + 3.0 * c44, 3.0 * c44 - c22, 6.0 * c45 - c26},
                    {2.0 * c16 + 2.0 * c45 + c26, 2.0 * c45 - c26, 4.0 * c55 - c66}}};
  const std::array<double, 3> qp = {c23 - 2.0 * c13, -c23, -c36};
  // Cofactors of the rows, the determinant expanded along the first row.
  const double k11 = mp[1][1] * mp[2][2] - mp[1][2] * mp[2][1];
  const double k12 = mp[1][2] * mp[2][0] - mp[1][0] * mp[2][2];
  const double k13 = mp[1][0] * mp[2][1] - mp[1][1] * mp[2][0];
  const double det = mp[0][0] * k11 + mp[0][1] * k12 + mp[0][2] * k13;
  // A determinant this small against the rows' lengths (its largest possible value) means
  // M(2) is singular up to rounding: its inverse would be noise.
  constexpr double singular = 1.0e-8;
  std::array<double, 3> x{};
  if (std::fabs(det) > singular * length(mp[0]) * length(mp[1]) * length(mp[2])) {
    const double k21 = mp[0][2] * mp[2][1] - mp[0][1] * mp[2][2];
    const double k22 = mp[0][0] * mp[2][2] - mp[0][2] * mp[2][0];
    const double k23 = mp[0][1] * mp[2][0] - mp[0][0] * mp[2][1];
    const double k31 = mp[0][1] * mp[1][2] - mp[0][2] * mp[1][1];
    const double k32 = mp[0][2] * mp[1][0] - mp[0][0] * mp[1][2];
    const double k33 = mp[0][0] * mp[1][1] - mp[0][1] * mp[1][0];
    // The inverse is the transposed cofactor matrix over the determinant.
    x[0] = (k11 * qp[0] + k21 * qp[1] + k31 * qp[2]) / det;
    x[1] = (k12 * qp[0] + k22 * qp[1] + k32 * qp[2]) / det;
    x[2] = (k13 * qp[0] + k23 * qp[1] + k33 * qp[2]) / det;
  } else if (!solve_singular(mp, qp, x)) {
    return false;
  }
  for (int i = 1; i <= 3; ++i) ply.C_PARTICULAR(i) = -x[static_cast<size_t>(i - 1)];
  return all_finite(ply.C_PARTICULAR.data(), 3);
}
