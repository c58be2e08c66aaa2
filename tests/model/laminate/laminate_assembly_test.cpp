// A laminate's arrays, the layout of its programme and the outcome of its solution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "laminate_fixture.hpp"
#include "model/laminate/laminate_operations.hpp"
#include "model/laminate/laminate_solve_failure.hpp"
#include "model/laminate/laminate_utilities.hpp"

namespace {

using namespace laminate_test;

TEST(LaminateAssembly, OnePlyHasOneConstraintFixingItsRigidTranslation) {
  const Laminate lam = solved(0.1, {{fibre_ply(), 30.0, 0.002}});
  EXPECT_EQ(lam.QP_MATRIX.ld(), 6);
  EXPECT_EQ(lam.QP_MATRIX.cols(), 6);
  EXPECT_EQ(lam.CONSTRAINT_MATRIX.ld(), 1);
  EXPECT_EQ(lam.MULTIPLIERS.size(), 1);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(lam.CONSTRAINT_MATRIX(1, k), k == 1 ? 1.0 : 0.0);
  EXPECT_EQ(lam.CONSTRAINT_VECTOR(1), 0.0);
  EXPECT_NEAR(lam.PLIES(1).COEFFICIENTS(1), 0.0, 1e-15);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(lam.PLIES(1).COEFFICIENTS(k), lam.SOLUTION(k));
}

// Rows 1 to 3 join ply 1 at its outer radius to ply 2 at its inner radius; after the
// solution the total displacement amplitudes (modes plus the particular r^2 part) agree.
TEST(LaminateAssembly, InterfaceRowsMakeTheDisplacementsContinuous) {
  const Laminate lam = solved(0.1, {{fibre_ply(), 55.0, 0.002}, {orthotropic(), -20.0, 0.003}});
  ASSERT_EQ(lam.CONSTRAINT_MATRIX.ld(), 4);
  for (int k = 2; k <= 12; ++k) EXPECT_EQ(lam.CONSTRAINT_MATRIX(4, k), 0.0);
  EXPECT_EQ(lam.CONSTRAINT_MATRIX(4, 1), 1.0);
  const double r = lam.PLYINS(1).ROUT;
  double d1[18], d2[18];
  PLY_DISPLACEMENT_MODES(lam.PLIES(1), lam.PLYINS(1), r, d1);
  PLY_DISPLACEMENT_MODES(lam.PLIES(2), lam.PLYINS(2), r, d2);
  for (int j = 0; j < 3; ++j) {
    double u1 = lam.PLIES(1).C_PARTICULAR(j + 1) * r * r;
    double u2 = lam.PLIES(2).C_PARTICULAR(j + 1) * r * r;
    for (int k = 0; k < 6; ++k) {
      u1 += d1[k * 3 + j] * lam.PLIES(1).COEFFICIENTS(k + 1);
      u2 += d2[k * 3 + j] * lam.PLIES(2).COEFFICIENTS(k + 1);
    }
    EXPECT_NEAR(u1, u2, 1e-12 * r * r) << "displacement " << j + 1;
  }
}

TEST(LaminateAssembly, TouchingPliesOfOneMaterialAndAngleNeedNoParticularJump) {
  Laminate lam;
  set_plies(lam, 0.1, {{fibre_ply(), 40.0, 0.002}, {fibre_ply(), 40.0, 0.002}});
  ASSERT_EQ(LAMINATE_INIT_PLIES(lam), 0);
  LAMINATE_ASSEMBLE(lam);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(lam.CONSTRAINT_VECTOR(row), 0.0);
}

// Allocating again for another ply count sizes every array for it, so a laminate is never
// assembled past the end of an array; the same count keeps the contents.
TEST(LaminateAssembly, AllocationFollowsThePlyCount) {
  Laminate lam = solved(0.1, cross_wound(fibre_ply(), 55.0, 1, 0.002));
  const double kept = lam.QP_MATRIX(7, 7);
  LAMINATE_ALLOCATE(lam, 2);
  EXPECT_EQ(lam.QP_MATRIX(7, 7), kept);
  LAMINATE_ALLOCATE(lam, 3);
  EXPECT_EQ(lam.NPLY, 3);
  EXPECT_EQ(lam.PLIES.size(), 3);
  EXPECT_EQ(lam.QP_MATRIX.ld(), 18);
  EXPECT_EQ(lam.CONSTRAINT_MATRIX.ld(), 7);
  EXPECT_EQ(lam.CONSTRAINT_MATRIX.cols(), 18);
  EXPECT_EQ(lam.MULTIPLIERS.size(), 7);
  LAMINATE_FREE(lam);
  EXPECT_EQ(lam.NPLY, 3);
  EXPECT_EQ(lam.PLIES.size(), 0);
  EXPECT_EQ(lam.QP_MATRIX.ld(), 0);
  LAMINATE_ALLOCATE(lam, 0);
  EXPECT_EQ(lam.CONSTRAINT_MATRIX.ld(), 0);
}

TEST(LaminateAssembly, FailedSolutionIsReportedWithQlsCode) {
  Laminate lam;
  set_plies(lam, 0.1, cross_wound(fibre_ply(), 55.0, 1, 0.002));
  ASSERT_EQ(LAMINATE_INIT_PLIES(lam), 0);
  LAMINATE_ASSEMBLE(lam);
  // Ask ply 1's rigid translation to be 0 and 1 at once.
  for (int k = 1; k <= 12; ++k) lam.CONSTRAINT_MATRIX(1, k) = k == 1 ? 1.0 : 0.0;
  lam.CONSTRAINT_VECTOR(1) = 1.0;
  EXPECT_GT(LAMINATE_SOLVE(lam), 10);

  const std::vector<std::pair<int, std::string>> texts = {
      {0, ""},
      {1, "TOO MANY ITERATIONS"},
      {2, "ACCURACY INSUFFICIENT TO SATISFY CONVERGENCE CRITERION"},
      {3, ""},
      {5, "LENGTH OF A WORKING ARRAY IS TOO SHORT"},
      {10, ""},
      {13, "THE CONSTRAINTS ARE INCONSISTENT:: 13"}};
  for (const auto& [ifail, text] : texts) EXPECT_EQ(LAMINATE_SOLVE_FAILURE_TEXT(ifail), text) << ifail;
}

}  // namespace
