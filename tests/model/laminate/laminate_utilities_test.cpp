// The free-standing laminate helpers: rotation, modes and their derivatives, the vector
// product, the quadratic-programme call, the growth of the laminate array and the ply
// results of a layer of the cross section.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "data/model/tcp_laminate_data.hpp"
#include "data/reset_run_state.hpp"
#include "laminate_fixture.hpp"
#include "model/laminate/laminate_operations.hpp"
#include "model/laminate/laminate_utilities.hpp"

namespace {

using namespace laminate_test;

TEST(LaminateUtilities, RotationAtZeroIsTheIdentityAndAHalfTurnChangesNoStiffness) {
  double t[36];
  PLY_ROTATION_MATRIX(0.0, t);
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t[j * 6 + i], i == j ? 1.0 : 0.0);
  PlyIn in_a, in_b;
  Ply a, b;
  const Material m = fibre_ply();
  PLYIN_SET(in_a, 1, 25.0 * kDegree, 1.0, 1.1, m.e11, m.e22, m.e33, m.g12, m.g23, m.g13, m.p12, m.p23, m.p13);
  in_b = in_a;
  in_b.ANGLE += 180.0 * kDegree;
  ASSERT_TRUE(PLY_INIT(a, in_a) && PLY_INIT(b, in_b));
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(a.C_CYLINDER(i, j), b.C_CYLINDER(i, j), 1e-5 * m.e33);
}

// The derivative modes are the radial derivatives of the displacement modes (central
// differences), and at the inner radius the displacement modes are the mode vectors.
TEST(LaminateUtilities, ModesAndTheirRadialDerivatives) {
  PlyIn in;
  Ply ply;
  const Material m = orthotropic();
  PLYIN_SET(in, 1, 35.0 * kDegree, 0.5, 0.6, m.e11, m.e22, m.e33, m.g12, m.g23, m.g13, m.p12, m.p23, m.p13);
  ASSERT_TRUE(PLY_INIT(ply, in));
  double d[18], e[18];
  PLY_DISPLACEMENT_MODES(ply, in, in.RIN, d);
  PLY_DERIVATIVE_MODES(ply, in, in.RIN, e);
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(d[(j - 1) * 3 + i - 1], ply.MODES(i, j)) << i << "," << j;
  for (double r : {0.5, 0.55, 0.6}) {
    const double h = 1e-6;
    double up[18], down[18];
    PLY_DISPLACEMENT_MODES(ply, in, r + h, up);
    PLY_DISPLACEMENT_MODES(ply, in, r - h, down);
    PLY_DERIVATIVE_MODES(ply, in, r, e);
    for (int k = 0; k < 18; ++k) EXPECT_NEAR(e[k], (up[k] - down[k]) / (2.0 * h), 1e-7) << k;
  }
}

TEST(LaminateUtilities, CrossProduct) {
  const std::vector<std::array<std::array<double, 3>, 3>> cases = {
      {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}},
      {{{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}}},
      {{{2, 4, 6}, {1, 2, 3}, {0, 0, 0}}}};
  for (const auto& c : cases) {
    double out[3];
    CROSS_PRODUCT(c[0].data(), c[1].data(), out);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], c[2][i]);
  }
}

// min x1^2 + x2^2 + x3^2 subject to x1 + x2 + x3 = 3 and x1 - x2 >= 1: the solution
// (1.5, 0.5, 1) of the Lagrange conditions 2x = u1 a1 + u2 a2 with u1 = 2, u2 = 1.
TEST(LaminateUtilities, QlSolveReturnsSolutionAndConstraintMultipliers) {
  double c[9] = {2, 0, 0, 0, 2, 0, 0, 0, 2};
  const double d[3] = {0, 0, 0};
  const double a[6] = {1, 1, 1, -1, 1, 0};  // rows (1 1 1) and (1 -1 0), by columns
  const double b[2] = {-3, -1};
  const double xl[3] = {-1e10, -1e10, -1e10}, xu[3] = {1e10, 1e10, 1e10};
  double x[3], u[2];
  int ifail = -1;
  QL_SOLVE(2, 1, 3, c, d, a, b, xl, xu, x, u, ifail);
  EXPECT_EQ(ifail, 0);
  EXPECT_NEAR(x[0], 1.5, 1e-12);
  EXPECT_NEAR(x[1], 0.5, 1e-12);
  EXPECT_NEAR(x[2], 1.0, 1e-12);
  EXPECT_NEAR(u[0], 2.0, 1e-12);
  EXPECT_NEAR(u[1], 1.0, 1e-12);
}

TEST(LaminateUtilities, GrowingKeepsTheLaminatesThere) {
  std::vector<Laminate> laminates;
  LAMINATES_GROW(laminates);
  ASSERT_EQ(laminates.size(), 1u);
  EXPECT_EQ(laminates[0].NPLY, 0);
  EXPECT_EQ(laminates[0].PLIES.size(), 0);
  laminates[0] = solved(0.1, cross_wound(fibre_ply(), 55.0, 1, 0.002));
  LAMINATES_GROW(laminates);
  laminates[1] = solved(0.2, {{orthotropic(), 10.0, 0.004}});
  const double first = LAMINATE_MOMENT(laminates[0]), second = LAMINATE_MOMENT(laminates[1]);
  LAMINATES_GROW(laminates);
  ASSERT_EQ(laminates.size(), 3u);
  EXPECT_EQ(LAMINATE_MOMENT(laminates[0]), first);
  EXPECT_EQ(LAMINATE_MOMENT(laminates[1]), second);
  EXPECT_EQ(laminates[2].NPLY, 0);
}

// A ply layer's point results, times the curvature, are taken off the four accumulators
// (radial, hoop, axial, hoop-axial shear).
TEST(LaminateUtilities, PointStressStrainOfAPlyLayer) {
  reset_run_state();
  TCP_LAMINATE_DATA.LAMINATES.push_back(solved(0.1, cross_wound(fibre_ply(), 55.0, 1, 0.002)));
  TCP_LAMINATE_DATA.LAMINATE_INDEX(4) = 1;
  TCP_LAMINATE_DATA.PLY_INDEX(4) = 2;
  const Laminate& lam = TCP_LAMINATE_DATA.LAMINATES[0];
  const double r = 0.103, theta = 0.8;
  double s[6], t[6], sm[6], tm[6];
  PLY_STRAIN(lam.PLIES(2), lam.PLYINS(2), r, theta, s);
  PLY_STRESS(lam.PLIES(2), lam.PLYINS(2), r, theta, t);
  PLY_MATERIAL_STRAIN(lam.PLIES(2), lam.PLYINS(2), r, theta, sm);
  PLY_MATERIAL_STRESS(lam.PLIES(2), lam.PLYINS(2), r, theta, tm);

  double s4[4] = {1, 2, 3, 4}, t4[4] = {5, 6, 7, 8}, sm4[4] = {9, 10, 11, 12}, tm4[4] = {13, 14, 15, 16};
  PLY_POINT_STRESS_STRAIN(4, r, theta, 0.0, s4, t4, sm4, tm4);
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(s4[e], 1.0 + e);
    EXPECT_EQ(tm4[e], 13.0 + e);
  }
  PLY_POINT_STRESS_STRAIN(4, r, theta, 1.0, s4, t4, sm4, tm4);
  const int c[4] = {0, 1, 2, 5};
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(s4[e], 1.0 + e - s[c[e]]);
    EXPECT_EQ(t4[e], 5.0 + e - t[c[e]]);
    EXPECT_EQ(sm4[e], 9.0 + e - sm[c[e]]);
    EXPECT_EQ(tm4[e], 13.0 + e - tm[c[e]]);
  }
  reset_run_state();
}

}  // namespace
