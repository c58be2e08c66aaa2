// Building blocks of the iteration: plane rotations, folding, drop choice and dropping.
#include "numerics/ql/ql_factor_updates.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A work array for N variables (NMAX = N) and M general constraints, with Z filled with
// distinct values so that moved columns can be recognised.
struct Work {
  int n, m;
  std::vector<double> storage;
  ql::WorkArray w;
  Work(int n_, int m_)
      : n(n_),
        m(m_),
        storage(static_cast<size_t>(3 * n_ * n_ / 2 + 10 * n_ + m_), 0.0),
        w(storage.data(), n_, n_, m_) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) w.z(i, j) = 10.0 * i + j;
  }
  std::vector<double> z_col(int j) const { return std::vector<double>(w.z_col(j), w.z_col(j) + n); }
};

TEST(QlRotation, ZeroFirstComponentExchangesWithSignChange) {
  struct Case {
    double a, b, c, s, h;
  };
  const Case cases[] = {
      {0, 3, 0, 1, 3}, {0, -2, 0, -1, 2}, {-2, 0, -1, 0, 2}, {5, 0, 1, 0, 5}, {3, 4, 0.6, 0.8, 5}};
  for (const Case& c : cases) {
    const ql::Rotation rot = ql::make_rotation(c.a, c.b);
    EXPECT_EQ(rot.c, c.c);
    EXPECT_EQ(rot.s, c.s);
    EXPECT_EQ(rot.h, c.h);
  }
  Work wk(3, 0);
  const std::vector<double> z1 = wk.z_col(1), z2 = wk.z_col(2);
  ql::rotate_z_columns(wk.w, ql::make_rotation(0.0, -7.0), 1, 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(wk.z_col(1)[i], -z2[i]);  // c*p + s*q with c = 0, s = -1
    EXPECT_EQ(wk.z_col(2)[i], z1[i]);   // c*q - s*p
  }
}

TEST(QlFold, SkipsZerosAndRotatesTheRest) {
  {
    Work wk(3, 0);
    const std::vector<double> before = wk.storage;
    double s[3] = {1.0, 0.0, 0.0};
    ql::fold_products(wk.w, 0, 3, s);
    EXPECT_EQ(wk.storage, before);  // nothing to fold: Z untouched
    EXPECT_EQ(s[0], 1.0);
  }
  {
    // (0, 0, 2): position 3 moves into 2, then 2 into 1; Z's column 3 ends up first.
    Work wk(3, 0);
    const std::vector<double> z3 = wk.z_col(3);
    double s[3] = {0.0, 0.0, 2.0};
    ql::fold_products(wk.w, 0, 3, s);
    EXPECT_EQ(s[0], 2.0);
    EXPECT_EQ(wk.z_col(1), z3);
  }
  {
    // With one active constraint, folding stops at position NACT + 2.
    Work wk(3, 0);
    const std::vector<double> z1 = wk.z_col(1);
    double s[3] = {4.0, 3.0, 0.0};
    ql::fold_products(wk.w, 1, 3, s);
    EXPECT_EQ(s[0], 4.0);
    EXPECT_EQ(s[1], 3.0);
    EXPECT_EQ(wk.z_col(1), z1);
  }
}

TEST(QlDropChoice, SmallestRatioFirstPositionOnTiesEqualitiesNever) {
  Work wk(3, 3);
  const int iact[3] = {1, 2, 3};
  const double u[3] = {2.0, 1.0, 2.0};
  const double t[3] = {2.0, 1.0, 1.0};
  for (int k = 1; k <= 3; ++k) {
    wk.w.u(k) = u[k - 1];
    wk.w.t(k) = t[k - 1];
  }
  struct Case {
    int me;
    double r;
    int position;
    double ratio;
  };
  const Case cases[] = {
      {0, -1.0, 1, 1.0},  // ratios 1, 1, 2: the tie keeps position 1
      {1, -1.0, 2, 1.0},  // constraint 1 is an equality
      {3, -1.0, 0, 0.0},  // all equalities
      {0, 1.0, 0, 0.0},   // r*T >= 0 everywhere: no multiplier decreases
  };
  for (const Case& c : cases) {
    const ql::Problem pb{3,       3,       c.me,    3,       3,       true,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    const ql::DropChoice choice = ql::choose_drop(wk.w, pb, iact, 3, c.r);
    EXPECT_EQ(choice.position, c.position);
    if (c.position != 0) {
      EXPECT_EQ(choice.ratio, c.ratio);
    }
  }
}

TEST(QlDrop, LastPositionNeedsNoRotation) {
  Work wk(3, 2);
  const ql::Problem pb{3, 2, 0, 2, 3, true, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  int iact[3] = {2, 3 + 2 + 1, 0};  // constraint 2, then the upper bound of x1
  wk.w.flag(2) = -0.5;
  wk.w.flag(3) = -1.0;  // slot M+1 of x1's bounds
  wk.w.r(1, 1) = 2.0;
  wk.w.r(1, 2) = 3.0;
  wk.w.r(2, 2) = 4.0;
  const std::vector<double> z_before(wk.w.z_col(1), wk.w.z_col(1) + 9);
  int nact = 2;
  ql::drop_active(wk.w, pb, iact, nact, 2, false);
  EXPECT_EQ(nact, 1);
  EXPECT_EQ(wk.w.flag(3), 1.0);
  EXPECT_EQ(wk.w.flag(2), -0.5);
  EXPECT_EQ(iact[0], 2);
  EXPECT_EQ(wk.w.r(1, 1), 2.0);
  EXPECT_EQ(std::vector<double>(wk.w.z_col(1), wk.w.z_col(1) + 9), z_before);
}

TEST(QlDrop, FirstOfTwoRotatesTheSecondIntoPlace) {
  // R = [[2, 3], [0, 4]]: deleting column 1 leaves the second normal's column (3, 4) with
  // length 5 on the diagonal; its multiplier and index move up.
  Work wk(2, 2);
  const ql::Problem pb{2, 2, 0, 2, 2, true, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  int iact[2] = {1, 2};
  wk.w.flag(1) = -1.0;
  wk.w.flag(2) = -1.0;
  wk.w.r(1, 1) = 2.0;
  wk.w.r(1, 2) = 3.0;
  wk.w.r(2, 2) = 4.0;
  wk.w.u(1) = 7.0;
  wk.w.u(2) = 8.0;
  const std::vector<double> z1 = wk.z_col(1), z2 = wk.z_col(2);
  int nact = 2;
  ql::drop_active(wk.w, pb, iact, nact, 1, false);
  EXPECT_EQ(nact, 1);
  EXPECT_EQ(iact[0], 2);
  EXPECT_EQ(wk.w.u(1), 8.0);
  EXPECT_EQ(wk.w.flag(1), 1.0);
  EXPECT_EQ(wk.w.flag(2), -1.0);
  EXPECT_EQ(wk.w.r(1, 1), 5.0);
  for (int i = 0; i < 2; ++i) EXPECT_DOUBLE_EQ(wk.z_col(1)[i], 0.6 * z1[i] + 0.8 * z2[i]);
}

}  // namespace
