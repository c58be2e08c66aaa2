// The solver core on its own: the set-up (diagonal safeguard, factor, layout), the
// iteration's discrete decisions (which constraint enters, ties, drops, limits) and the
// restoring of G on every exit.
#include "numerics/ql/ql_core.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "ql_fixture.hpp"

namespace {

using qltest::Qp;

struct CoreRun {
  std::vector<double> x, w, bneg;
  std::vector<int> iact;
  int nact = -1, info = -99;
  double diag = -1.0;
};

// Calls the core directly (no fix-up of G(NMAX,NMAX)), G being qp.c.
CoreRun run_core(Qp& qp, int maxit, bool factorise = true) {
  CoreRun r;
  const int lw = 3 * qp.nmax * qp.nmax / 2 + 10 * qp.nmax + qp.m;
  r.w.assign(lw, 0.0);
  r.x.assign(qp.n, -3.0);
  r.iact.assign(qp.n, 0);
  r.bneg.assign(std::max(qp.m, 1), 0.0);
  for (int k = 0; k < qp.m; ++k) r.bneg[k] = -qp.b[k];
  QL_CORE(qp.n, qp.m, qp.me, qp.mmax, qp.m + qp.n, qp.m + 2 * qp.n, qp.nmax, factorise, qp.a.data(),
          r.bneg.data(), qp.d.data(), qp.c.data(), qp.xl.data(), qp.xu.data(), r.x.data(), r.nact,
          r.iact.data(), maxit, 1.0e-15, r.info, r.diag, r.w.data(), lw);
  return r;
}

TEST(QlCoreSetup, DiagonalShiftEstimate) {
  struct Case {
    const char* what;
    std::vector<double> rows;  // row-major 2x2
    double diag;
  };
  const Case cases[] = {
      {"identity needs nothing", {1, 0, 0, 1}, 0.0},
      {"diag(1,0): 1e-15 doubled", {1, 0, 0, 0}, 2.0e-15},
      {"diag(1,1e-15) as the driver leaves it", {1, 0, 0, 1.0e-15}, 0.0},
      {"indefinite [[1,2],[2,1]]: 1 doubled", {1, 2, 2, 1}, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Qp qp(0, 0, 2);
    qp.set_c({c.rows[0], c.rows[1], c.rows[2], c.rows[3]});
    const std::vector<double> g_before = qp.c;
    const CoreRun r = run_core(qp, 400);
    EXPECT_EQ(r.info, 0);
    EXPECT_EQ(r.diag, c.diag);
    EXPECT_EQ(qp.c, g_before);
  }
}

TEST(QlCoreSetup, FailedPivotRaisesTheShiftUntilTheFactorisationPasses) {
  // Singular, with every 2x2 minor estimate negative: the first factorisation fails at the
  // last column and the shift comes from the failed pivot.
  Qp qp(0, 0, 3);
  qp.set_c({2, 2, 0, 2, 4, 2, 0, 2, 2});
  const std::vector<double> g_before = qp.c;
  const CoreRun r = run_core(qp, 400);
  EXPECT_EQ(r.info, 0);
  EXPECT_GT(r.diag, 0.0);
  EXPECT_LT(r.diag, 1.0e-13);
  EXPECT_EQ(qp.c, g_before);
}

TEST(QlCoreSetup, NonFiniteMatrixStopsTheFactorisationRounds) {
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    Qp qp(1, 0, 2);
    qp.set_c({1, bad, bad, 1});
    qp.set_row(1, {1, 1}, -1.0);
    std::vector<double> g_before = qp.c;
    const qltest::Result r = qltest::solve(qp);
    EXPECT_EQ(r.ifail, 2);
    EXPECT_EQ(std::memcmp(qp.c.data(), g_before.data(), g_before.size() * sizeof(double)), 0);
  }
}

TEST(QlCoreSetup, WiderLeadingDimensionsGiveIdenticalResults) {
  Qp qp(3, 1, 4);
  qp.set_c({4, 1, 0, 1, 1, 3, 1, 0, 0, 1, 5, 2, 1, 0, 2, 6});
  qp.d = {1, -2, 3, -4};
  qp.set_row(1, {1, 1, 1, 1}, -1.0);
  qp.set_row(2, {1, -1, 0, 2}, -2.0);
  qp.set_row(3, {0, 1, -3, 1}, -0.5);
  qp.xl = {-1, -1, -1, -1};
  qp.xu = {1, 1, 1, 1};
  Qp wide = qp;
  wide.widen(7, 5);
  const qltest::Result a = qltest::solve(qp);
  const qltest::Result b = qltest::solve(wide);
  ASSERT_EQ(a.ifail, 0);
  ASSERT_EQ(b.ifail, 0);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.u, b.u);
  EXPECT_LT(qltest::kkt_error(qp, a.x, a.u), 1e-13);
}

TEST(QlCoreSetup, SuppliedFactorGivesTheSameSolution) {
  Qp qp(2, 0, 3);
  qp.set_c({4, 2, 2, 2, 4, 0, 2, 0, 2});
  qp.d = {-8, -6, -4};
  qp.set_row(1, {-1, -1, -2}, 3.0);
  qp.set_row(2, {1, 0, 0}, -1.5);
  qp.xl = {0, 0, 0};
  const qltest::Result internal = qltest::solve(qp);
  // Upper-triangular L with L'L = C, written into the upper triangle of a copy of C.
  Qp factored = qp;
  const double l11 = 2.0, l12 = 1.0, l13 = 1.0;
  const double l22 = std::sqrt(3.0), l23 = -1.0 / std::sqrt(3.0);
  const double l33 = std::sqrt(2.0 - 1.0 - 1.0 / 3.0);
  factored.C(1, 1) = l11, factored.C(1, 2) = l12, factored.C(1, 3) = l13;
  factored.C(2, 2) = l22, factored.C(2, 3) = l23, factored.C(3, 3) = l33;
  qltest::Options o;
  o.iwar1 = 0;
  const std::vector<double> before = factored.c;
  const qltest::Result supplied = qltest::solve(factored, o);
  ASSERT_EQ(internal.ifail, 0);
  ASSERT_EQ(supplied.ifail, 0);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(supplied.x[i], internal.x[i], 1e-13);
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(supplied.u[k], internal.u[k], 1e-13);
  EXPECT_EQ(factored.c, before);
}

TEST(QlCoreIteration, UpperBoundTakenUpWithItsMultiplier) {
  Qp qp(0, 0, 1);
  qp.set_c({1});
  qp.d = {-2};
  qp.xu = {1};
  const qltest::Result r = qltest::solve(qp);
  EXPECT_EQ(r.ifail, 0);
  EXPECT_EQ(r.x[0], 1.0);
  EXPECT_EQ(r.u[0], 0.0);
  EXPECT_EQ(r.u[1], 1.0);
  EXPECT_EQ(r.iwar[0], 2);
  EXPECT_EQ(r.war[0 + 0], 1.0);  // MMAX = 0: the multiplier is WAR(1)
}

TEST(QlCoreIteration, EqualitySatisfiedWithinRoundingIsNeverTakenUp) {
  // x = (0.1, 0.2) unconstrained; x1 + x2 - 0.3 = 5.6e-17 is lost in |B| + |x1| + |x2|.
  Qp qp(1, 1, 2);
  qp.set_c({1, 0, 0, 1});
  qp.d = {-0.1, -0.2};
  qp.set_row(1, {1, 1}, -0.3);
  ASSERT_NE((0.1 + 0.2) - 0.3, 0.0);
  const qltest::Result r = qltest::solve(qp);
  EXPECT_EQ(r.ifail, 0);
  EXPECT_EQ(r.x[0], 0.1);
  EXPECT_EQ(r.x[1], 0.2);
  for (double v : r.u) EXPECT_EQ(v, 0.0);
}

TEST(QlCoreIteration, TiesGoToTheFirstCandidateAndGeneralBeforeBounds) {
  struct Case {
    const char* what;
    std::vector<double> row1, row2;
    double b1, b2, xl2;
    int first, second;
  };
  // |x|^2/2 from the origin; the order of IWAR shows which constraint entered first.
  const Case cases[] = {
      {"equal violations: first row", {1, 0}, {0, 1}, -1, -1, -1e10, 1, 2},
      {"equal scaled violations: first row", {2, 0}, {0, 1}, -2, -1, -1e10, 1, 2},
      {"larger later violation wins", {1, 0}, {0, 1}, -1, -1.5, -1e10, 2, 1},
      {"bound equal to a general row: row", {1, 0}, {0, 0}, -1, 0, 1.0, 1, 2 + 2},
      {"larger bound violation wins", {1, 0}, {0, 0}, -1, 0, 1.5, 2 + 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Qp qp(2, 0, 2);
    qp.set_c({1, 0, 0, 1});
    qp.set_row(1, {c.row1[0], c.row1[1]}, c.b1);
    qp.set_row(2, {c.row2[0], c.row2[1]}, c.b2);
    qp.xl[1] = c.xl2;
    const qltest::Result r = qltest::solve(qp);
    EXPECT_EQ(r.ifail, 0);
    EXPECT_EQ(r.iwar[0], c.first);
    EXPECT_EQ(r.iwar[1], c.second);
    EXPECT_LT(qltest::kkt_error(qp, r.x, r.u), 1e-15);
  }
}

TEST(QlCoreIteration, IterationLimitCountsAcceptedCandidates) {
  // Two take-ups are needed: the counter starts at 1, so MAXIT = 2 stops at the second.
  for (int maxit : {2, 3}) {
    SCOPED_TRACE(maxit);
    Qp qp(2, 0, 2);
    qp.set_c({1, 2, 2, 1});  // indefinite: G is raised, and must come back as it was
    qp.d = {0, 0};
    qp.set_row(1, {1, 0}, -1.0);
    qp.set_row(2, {0, 1}, -1.0);
    const std::vector<double> g_before = qp.c;
    const CoreRun r = run_core(qp, maxit);
    EXPECT_EQ(qp.c, g_before);
    if (maxit == 2) {
      EXPECT_EQ(r.info, 1);
      EXPECT_EQ(r.nact, 1);
      EXPECT_EQ(r.iact[0], 1);
      EXPECT_NEAR(r.x[0], 1.0, 1e-15);
    } else {
      EXPECT_EQ(r.info, 0);
      EXPECT_EQ(r.nact, 2);
      EXPECT_NEAR(r.x[0], 1.0, 1e-15);
      EXPECT_NEAR(r.x[1], 1.0, 1e-15);
    }
  }
}

TEST(QlCoreIteration, EqualityMultiplierMayBeNegative) {
  Qp qp(2, 1, 2);
  qp.set_c({1, 0, 0, 1});
  qp.set_row(1, {1, 0}, 1.0);   // x1 = -1
  qp.set_row(2, {0, 1}, -1.0);  // x2 >= 1
  const qltest::Result r = qltest::solve(qp);
  EXPECT_EQ(r.ifail, 0);
  EXPECT_NEAR(r.x[0], -1.0, 1e-15);
  EXPECT_NEAR(r.u[0], -1.0, 1e-15);
  EXPECT_NEAR(r.u[1], 1.0, 1e-15);
}

TEST(QlCoreIteration, DependentConstraintDropsAnActiveInequality) {
  // |x - (3, 1.5)|^2/2 with x1 <= 1 (row 1) and x2 <= 1 (row 2) taken up first; at (1, 1)
  // x1 + x2 <= 1.9 (row 3) is violated and depends on both, with coefficients (1, 1) and
  // multipliers (2, 0.5): row 2 has the smaller ratio and is dropped to make room.
  Qp qp(3, 0, 2);
  qp.set_c({1, 0, 0, 1});
  qp.d = {-3, -1.5};
  qp.set_row(1, {-1, 0}, 1.0);
  qp.set_row(2, {0, -1}, 1.0);
  qp.set_row(3, {-1, -1}, 1.9);
  const qltest::Result r = qltest::solve(qp);
  ASSERT_EQ(r.ifail, 0);
  EXPECT_NEAR(r.x[0], 1.0, 1e-14);
  EXPECT_NEAR(r.x[1], 0.9, 1e-14);
  EXPECT_NEAR(r.u[0], 1.4, 1e-14);
  EXPECT_EQ(r.u[1], 0.0);
  EXPECT_NEAR(r.u[2], 0.6, 1e-14);
  EXPECT_EQ(r.iwar[0], 1);
  EXPECT_EQ(r.iwar[1], 3);
  EXPECT_LT(qltest::kkt_error(qp, r.x, r.u), 1e-14);
}

TEST(QlCoreIteration, NearlyParallelNormalShownIndependentByItsComponents) {
  // G couples x1 and x2. Rows 1 (x1 >= 100) and 2 (x1 + d x2 >= 100, d = 1.05e-15) tie at
  // the origin, so row 1 enters first and x2 goes to -90; then row 2 is violated by
  // 90 d. Its product with the free direction is not lost in beta = d but is lost in
  // gamma = |(1, d)|, so the components decide: e_2 = d exceeds the tolerance 1e-15 and the
  // row is independent. The step towards it drops row 1 on the way.
  const double d = 1.05e-15;
  Qp qp(2, 0, 2);
  qp.set_c({1, 0.9, 0.9, 1});
  qp.set_row(1, {1, 0}, -100.0);
  qp.set_row(2, {1, d}, -100.0);
  const qltest::Result r = qltest::solve(qp);
  ASSERT_EQ(r.ifail, 0);
  EXPECT_EQ(r.iwar[0], 2);
  EXPECT_EQ(r.u[0], 0.0);
  EXPECT_NEAR(r.u[1], 19.0, 1e-12);
  EXPECT_NEAR(r.x[0], 100.0, 1e-12);
  EXPECT_NEAR(r.x[1], -90.0, 1e-12);
  EXPECT_LT(qltest::kkt_error(qp, r.x, r.u), 1e-14);
}

TEST(QlCoreIteration, EqualityParallelToAnActiveInequalityIsInconsistent) {
  // x1 >= 1.5 (row 2) enters first; then x1 = 1 (row 1) is violated with a normal
  // parallel to it (lost in rounding against the free directions), and the inequality
  // cannot be dropped since its multiplier would grow.
  Qp qp(2, 1, 3);
  qp.set_c({1, 0, 0, 0, 1, 0, 0, 0, 1});
  qp.set_row(1, {1, 0, 0}, -1.0);
  qp.set_row(2, {1, 0, 0}, -1.5);
  const qltest::Result r = qltest::solve(qp);
  EXPECT_EQ(r.ifail, 11);
  EXPECT_EQ(r.iwar[0], 2);
  EXPECT_EQ(r.x[0], 1.5);
}

TEST(QlCoreIteration, BothPassesEndInconsistent) {
  Qp qp(2, 0, 1);
  qp.set_c({1});
  qp.set_row(1, {1}, -1.0);
  qp.set_row(2, {-1}, 0.0);
  const CoreRun r = run_core(qp, 600);
  EXPECT_EQ(r.info, -2);
  EXPECT_EQ(r.nact, 1);
  EXPECT_EQ(r.iact[0], 1);
  EXPECT_EQ(r.x[0], 1.0);
  EXPECT_EQ(r.w[0], 1.0);
}

}  // namespace

namespace {

// A point that is not finite is never reported as a solution: the first case meets a NaN in
// the linear term, the second a well-posed problem (C positive definite) whose rounding noise
// makes a structurally zero coefficient of an active bound slightly positive; that bound is
// then dropped with a ratio near 1e17 and the next step divides by a vanishing pivot. The
// second outcome depends on the rounding of the sums, so it pins the arithmetic as well.
Qp small_nan_problem() {
  Qp qp(1, 0, 2);
  qp.set_c({2, 1, 1, 2});
  qp.d = {std::numeric_limits<double>::quiet_NaN(), -1.0};
  qp.set_row(1, {1, 0}, -1.0);
  return qp;
}

Qp noise_driven_pivot_problem() {
  Qp qp(7, 0, 5);
  const double c[25] = {
      0x1.ddfa5686f32f5p-1,  -0x1.c05582be9810fp-3, -0x1.269f32752d954p-5, 0x1.31aa8bbf5a87dp-3,
      0x1.e7ebb419285d0p-2,  -0x1.c05582be9810fp-3, 0x1.8710ff6c96640p+0,  -0x1.d11c079c50397p-1,
      0x1.ead5cf3dab72ap-1,  -0x1.ae1da199c1858p-2, -0x1.269f32752d954p-5, -0x1.d11c079c50397p-1,
      0x1.1feb91258e3adp+0,  -0x1.97c4e93193fc8p-1, -0x1.948f2684851dbp-5, 0x1.31aa8bbf5a87dp-3,
      0x1.ead5cf3dab72ap-1,  -0x1.97c4e93193fc8p-1, 0x1.18be0e36a462ap+0,  -0x1.eb8c0497f4155p-4,
      0x1.e7ebb419285d0p-2,  -0x1.ae1da199c1858p-2, -0x1.948f2684851dbp-5, -0x1.eb8c0497f4155p-4,
      0x1.941165967751bp-1,
  };
  std::copy(c, c + 25, qp.c.begin());
  qp.d = {-0x1.6be26bbdc56f1p+1, 0x1.17fee2c020144p+1, -0x1.5467fb16c4800p+1,
          -0x1.48ab57b391440p+0, -0x1.1ddb977802ab6p+0};
  const double a[35] = {
      0x1.c7cd58f179698p-3,  0.0, 0.0, -0x1.2d13e75a524e0p-3, 0.0, 0x1.9db75af96cc50p-2,
      -0x1.05cc58df97c30p-3, -0x1.b2db2d7c8b346p-1, -0x1.bd623e594395cp-2, 0x1.e57b9b039ef10p-1,
      0.0, 0x1.f86045b5cb400p-5, 0x1.5c9478d77d0bap-1, 0.0, 0x1.a76aac97d2938p-2, 0.0,
      -0x1.00b3b86d98028p-2, 0.0, -0x1.3911975ada55cp-1, 0.0, -0x1.552f4e32ff798p-3,
      -0x1.6865af941facap-1, 0.0, -0x1.eee822184bd04p-1, 0x1.f2b4f1c6dd1a4p-2,
      0x1.5fd52df410318p-1, 0x1.a3b06ea4ed820p-4, 0.0, -0x1.ac46892f0018ap-1,
      -0x1.3213e4f91d42cp-1, 0x1.0adebc809814cp-2, -0x1.33a45ee896b20p-1, 0x1.4d5bbfdf60e90p-2,
      0x1.b23e79786ab48p-1, 0x1.980a0e55a7b34p-2,
  };
  std::copy(a, a + 35, qp.a.begin());
  qp.b = {0x1.03ec8c3d0f89cp-2,  0x1.6dbfbe8f4d480p-4, 0x1.f4d96f8b8e102p-1,
          -0x1.c69c685d7a640p-2, 0x1.3429addfa9aa0p-1, -0x1.2e6239a414300p-8,
          -0x1.21e9997903098p-1};
  qp.xl = {-0x1.412442da998b8p+0, -1.0e10, -0x1.6197aedcd9a74p+0, -0x1.8cd54414f05b8p-1, -1.0e10};
  qp.xu = {1.0e10, 0x1.a5bb4fd937616p-3, 0x1.74bf7860ce35cp-1, 0x1.081f2fe4b5e9cp-2, 1.0e10};
  return qp;
}

TEST(QlCoreIteration, NonFinitePointIsNotReportedAsSolution) {
  struct Case {
    const char* what;
    Qp qp;
  };
  Case cases[] = {
      {"NaN in D", small_nan_problem()},
      {"noise-driven zero pivot", noise_driven_pivot_problem()},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<double> c_before = c.qp.c;
    qltest::Options o;
    o.u_fill = 4.5;
    const qltest::Result r = qltest::solve(c.qp, o);
    EXPECT_EQ(r.ifail, 2);
    for (double v : r.u) EXPECT_EQ(v, 4.5);
    EXPECT_TRUE(qltest::c_unchanged_but_last(c_before, r.c_after));
  }
}

}  // namespace
