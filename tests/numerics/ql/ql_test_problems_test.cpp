// Standard convex test problems (Hock and Schittkowski, "Test Examples for Nonlinear
// Programming Codes", 1981) with their published optima; the multipliers are checked
// against the optimality conditions, not against the solver's own bookkeeping.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "hs_problems.hpp"
#include "ql_fixture.hpp"

namespace {

using qltest::Qp;
using qltest::hs35;
using qltest::hs51;
using qltest::hs51_objective;
using qltest::hs76;

struct Published {
  std::string name;
  std::function<Qp()> make;
  std::vector<double> x_star;
  double f_star;    // optimum of x'Cx/2 + D'x plus the constant below
  double constant;  // constant term of the published objective
};

Qp hs21() {
  Qp qp(1, 0, 2);
  qp.set_c({0.02, 0.0, 0.0, 2.0});
  qp.set_row(1, {10.0, -1.0}, -10.0);
  qp.xl = {2.0, -50.0};
  qp.xu = {50.0, 50.0};
  return qp;
}

Qp hs28() {  // singular Hessian: solved through the diagonal safeguard
  Qp qp(1, 1, 3);
  qp.set_c({2, 2, 0, 2, 4, 2, 0, 2, 2});
  qp.set_row(1, {1, 2, 3}, -1.0);
  return qp;
}

Qp hs48() {
  Qp qp(2, 2, 5);
  qp.set_c({2, 0, 0, 0, 0, 0, 2, -2, 0, 0, 0, -2, 2, 0, 0, 0, 0, 0, 2, -2, 0, 0, 0, -2, 2});
  qp.d = {-2, 0, 0, 0, 0};
  qp.set_row(1, {1, 1, 1, 1, 1}, -5.0);
  qp.set_row(2, {0, 0, 1, -2, -2}, 3.0);
  return qp;
}

Qp hs53() {
  Qp qp = hs51_objective(3);
  qp.set_row(1, {1, 3, 0, 0, 0}, 0.0);
  qp.set_row(2, {0, 0, 1, 1, -2}, 0.0);
  qp.set_row(3, {0, 1, 0, 0, -1}, 0.0);
  qp.xl.assign(5, -10.0);
  qp.xu.assign(5, 10.0);
  return qp;
}

// Linear costs with small quadratic terms, ramping constraints between periods (two-sided,
// as two rows each) and demand constraints: 15 variables, 29 inequalities, bounds.
Qp hs118() {
  Qp qp(29, 0, 15);
  const double lin[3] = {2.3, 1.7, 2.2}, quad[3] = {0.0001, 0.0001, 0.00015};
  for (int i = 1; i <= 15; ++i) {
    qp.C(i, i) = 2.0 * quad[(i - 1) % 3];
    qp.d[i - 1] = lin[(i - 1) % 3];
  }
  int row = 0;
  for (int j = 1; j <= 4; ++j) {
    for (int off = 0; off < 3; ++off) {
      const int now = 3 * j + off + 1, before = 3 * j - 3 + off + 1;
      const double up = off == 1 ? 14.0 : 13.0;
      ++row;  // 0 <= x(now) - x(before) + 7
      qp.A(row, now) = 1.0, qp.A(row, before) = -1.0, qp.b[row - 1] = 7.0;
      ++row;  // x(now) - x(before) + 7 <= up
      qp.A(row, now) = -1.0, qp.A(row, before) = 1.0, qp.b[row - 1] = up - 7.0;
    }
  }
  const double demand[5] = {60, 50, 70, 85, 100};
  for (int k = 0; k < 5; ++k) {
    ++row;
    for (int i = 1; i <= 3; ++i) qp.A(row, 3 * k + i) = 1.0;
    qp.b[row - 1] = -demand[k];
  }
  qp.xl = {8, 43, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  qp.xu = {21, 57, 16, 90, 120, 60, 90, 120, 60, 90, 120, 60, 90, 120, 60};
  return qp;
}

const std::vector<Published>& published() {
  static const std::vector<Published> problems = {
      {"HS21", hs21, {2.0, 0.0}, -99.96, -100.0},
      {"HS35", hs35, {4.0 / 3.0, 7.0 / 9.0, 4.0 / 9.0}, 1.0 / 9.0, 9.0},
      {"HS76", hs76, {3.0 / 11.0, 23.0 / 11.0, 0.0, 6.0 / 11.0}, -103.0 / 22.0, 0.0},
      {"HS28", hs28, {0.5, -0.5, 0.5}, 0.0, 0.0},
      {"HS48", hs48, {1, 1, 1, 1, 1}, 0.0, 1.0},
      {"HS51", hs51, {1, 1, 1, 1, 1}, 0.0, 6.0},
      {"HS118", hs118, {8, 49, 3, 1, 56, 0, 1, 63, 6, 3, 70, 12, 5, 77, 18}, 664.82045, 0.0},
      {"HS53", hs53, {-33.0 / 43, 11.0 / 43, 27.0 / 43, -5.0 / 43, 11.0 / 43}, 176.0 / 43.0, 6.0},
  };
  return problems;
}

// Relative error with an absolute floor of 1 for values near zero.
double rel(double got, double want) {
  return std::fabs(got - want) / std::max(1.0, std::fabs(want));
}

TEST(QlTestProblems, ReachPublishedOptimaWithOptimalMultipliers) {
  for (const Published& p : published()) {
    SCOPED_TRACE(p.name);
    Qp qp = p.make();
    const std::vector<double> c_before = qp.c;
    const qltest::Result r = qltest::solve(qp);
    ASSERT_EQ(r.ifail, 0);
    for (int i = 0; i < qp.n; ++i) EXPECT_LT(rel(r.x[i], p.x_star[i]), 1e-10) << "x" << i + 1;
    EXPECT_LT(rel(qltest::objective(qp, r.x) + p.constant, p.f_star), 1e-10);
    EXPECT_LT(qltest::kkt_error(qp, r.x, r.u), 1e-10);
    EXPECT_TRUE(qltest::c_unchanged_but_last(c_before, r.c_after));
    EXPECT_EQ(c_before.back(), r.c_after.back());
  }
}

// The known multipliers of the problems whose active sets are regular.
TEST(QlTestProblems, MultipliersOfRegularActiveSets) {
  {
    Qp qp = hs21();
    const qltest::Result r = qltest::solve(qp);
    // Only the lower bound of x1 is active: C x = (0.04, 0).
    EXPECT_NEAR(r.u[1 + 0], 0.04, 1e-12);
    for (int k : {0, 2, 3, 4}) EXPECT_EQ(r.u[k], 0.0) << k;
    EXPECT_EQ(r.iwar[0], 2);
  }
  {
    Qp qp = hs35();
    const qltest::Result r = qltest::solve(qp);
    EXPECT_NEAR(r.u[0], 2.0 / 9.0, 1e-14);
    for (int k = 1; k < 7; ++k) EXPECT_EQ(r.u[k], 0.0) << k;
    EXPECT_EQ(r.iwar[0], 1);
    EXPECT_NEAR(r.war[qp.mmax + 0], 2.0 / 9.0, 1e-14);
  }
}

// x1 >= 2, x2 >= 1 and x1 + x2 >= 3 all hold with equality at the optimum (2, 1) of |x|^2/2:
// the multipliers are not unique. The iteration takes up the third constraint first (the
// largest scaled violation at the origin), then the first; the second stays inactive.
TEST(QlTestProblems, RedundantActiveConstraintsGiveTheIterationsMultipliers) {
  Qp qp(3, 0, 2);
  qp.set_c({1, 0, 0, 1});
  qp.set_row(1, {1, 0}, -2.0);
  qp.set_row(2, {0, 1}, -1.0);
  qp.set_row(3, {1, 1}, -3.0);
  const qltest::Result r = qltest::solve(qp);
  ASSERT_EQ(r.ifail, 0);
  EXPECT_NEAR(r.x[0], 2.0, 1e-14);
  EXPECT_NEAR(r.x[1], 1.0, 1e-14);
  EXPECT_NEAR(r.u[0], 1.0, 1e-14);
  EXPECT_EQ(r.u[1], 0.0);
  EXPECT_NEAR(r.u[2], 1.0, 1e-14);
  EXPECT_EQ(r.iwar[0], 3);
  EXPECT_EQ(r.iwar[1], 1);
  EXPECT_LT(qltest::kkt_error(qp, r.x, r.u), 1e-14);
}

// Random strictly convex problems shaped like a contact model (as many constraints as
// variables, some equalities, bounds, about half of the inequalities active): every
// solution must satisfy the optimality conditions, with C restored bit for bit.
TEST(QlTestProblems, RandomProblemsSatisfyOptimality) {
  std::mt19937 gen(20261214);
  std::uniform_real_distribution<double> uni(-1.0, 1.0);
  int solved = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 2 + trial % 19;
    const int m = n + (trial % 3) - 1;
    const int me = trial % 4 == 0 ? std::min(2, m) : 0;
    Qp qp(m, me, n);
    // C = S (L L' + 0.1 I) S with random L; S scales some variables by 1e-3.
    std::vector<double> l(static_cast<size_t>(n) * n), sc(n, 1.0);
    for (double& v : l) v = uni(gen);
    if (trial % 5 == 4)
      for (int i = 0; i < n; i += 2) sc[i] = 1.0e-3;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        double s = i == j ? 0.1 : 0.0;
        for (int k = 0; k < n; ++k) s += l[(i - 1) * n + k] * l[(j - 1) * n + k];
        qp.C(i, j) = sc[i - 1] * s * sc[j - 1];
      }
    for (double& v : qp.d) v = 3.0 * uni(gen);
    for (int k = 1; k <= m; ++k) {
      for (int i = 1; i <= n; ++i) qp.A(k, i) = uni(gen);
      qp.b[k - 1] = uni(gen);
    }
    for (int i = 0; i < n; ++i) {
      if (trial % 2) {
        qp.xl[i] = -1.0 - std::fabs(uni(gen));
        qp.xu[i] = 1.0 + std::fabs(uni(gen));
      }
    }
    SCOPED_TRACE("trial " + std::to_string(trial));
    const std::vector<double> c_before = qp.c;
    const qltest::Result r = qltest::solve(qp);
    EXPECT_TRUE(qltest::c_unchanged_but_last(c_before, r.c_after));
    if (r.ifail != 0) continue;  // random constraints may be inconsistent
    ++solved;
    EXPECT_LT(qltest::kkt_error(qp, r.x, r.u), 1e-9);
  }
  EXPECT_GT(solved, 250);
}

}  // namespace

namespace {

// Degenerate random problems: some constraints are exact combinations of others (sums,
// scaled copies, duplicates, a row repeating a bound), with right-hand sides that make
// them active together at one point. The multipliers are not unique, but must satisfy
// the optimality conditions.
TEST(QlTestProblems, DegenerateRandomProblemsSatisfyOptimality) {
  std::mt19937 gen(777);
  std::uniform_real_distribution<double> uni(-1.0, 1.0);
  int solved = 0;
  const int trials = 400;
  for (int trial = 0; trial < trials; ++trial) {
    const int n = 2 + trial % 9;
    const int base = std::max(1, n - 1 - trial % 2);
    const int m = base + 1 + trial % 4;
    Qp qp(m, trial % 5 == 0 ? 1 : 0, n);
    for (int i = 1; i <= n; ++i) {
      qp.C(i, i) = 1.0 + std::fabs(uni(gen));
      qp.d[i - 1] = 4.0 * uni(gen);
    }
    // Base rows pass through a common point p; the others are combinations of them.
    std::vector<double> p(n);
    for (double& v : p) v = uni(gen);
    for (int k = 1; k <= m; ++k) {
      if (k <= base) {
        for (int i = 1; i <= n; ++i) qp.A(k, i) = uni(gen);
      } else {
        const int k1 = 1 + (k + trial) % base, k2 = 1 + (k * 7 + trial) % base;
        const double w1 = 0.5 + std::fabs(uni(gen)),
                     w2 = (trial % 3 == 0) ? 0.0 : std::fabs(uni(gen));
        for (int i = 1; i <= n; ++i) qp.A(k, i) = w1 * qp.A(k1, i) + w2 * qp.A(k2, i);
      }
      double ap = 0.0;
      for (int i = 1; i <= n; ++i) ap += qp.A(k, i) * p[i - 1];
      qp.b[k - 1] = -ap;
    }
    if (trial % 2) {  // bounds through p as well
      qp.xl[0] = p[0];
      if (n > 2) qp.xu[n - 1] = p[n - 1];
    }
    if (trial % 6 == 1 && m > base) {  // a row repeating the lower bound of x1
      for (int i = 1; i <= n; ++i) qp.A(m, i) = i == 1 ? 2.0 : 0.0;
      qp.b[m - 1] = -2.0 * p[0];
    }
    SCOPED_TRACE("trial " + std::to_string(trial));
    const std::vector<double> c_before = qp.c;
    const qltest::Result r = qltest::solve(qp);
    EXPECT_TRUE(qltest::c_unchanged_but_last(c_before, r.c_after));
    if (r.ifail != 0) continue;
    ++solved;
    EXPECT_LT(qltest::kkt_error(qp, r.x, r.u), 1e-9);
  }
  EXPECT_GT(solved, trials * 9 / 10);
}

}  // namespace
