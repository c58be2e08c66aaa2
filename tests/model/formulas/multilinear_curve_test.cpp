// Multilinear curves: a stiffening table is followed through every point, a softening one is
// replaced by its secant.
#include <gtest/gtest.h>

#include <vector>

#include "model/multilinear_curve.hpp"

namespace {

struct Curve {
  std::vector<double> s, xb;
  int nb = -1;
  double at(double x) const { return MULTILINEAR_CURVE_SUM(s.data(), xb.data(), nb, x); }
};

Curve curve_of(const std::vector<double>& x, const std::vector<double>& y) {
  Curve c;
  c.s.assign(x.size() + 1, -9.0);
  c.xb.assign(x.size() + 1, -9.0);
  MULTILINEAR_CURVE_SETUP(y.data(), x.data(), static_cast<int>(x.size()), c.s.data(), c.xb.data(), c.nb);
  return c;
}

TEST(MultilinearCurve, StiffeningTablePassesThroughEveryPoint) {
  const Curve c = curve_of({0, 1, 2, 3}, {0, 1, 3, 6});
  ASSERT_EQ(c.nb, 3);
  EXPECT_EQ(c.s[0], 1.0);
  EXPECT_EQ(c.s[1], 1.0);
  EXPECT_EQ(c.s[2], 1.0);
  EXPECT_EQ(c.xb[2], 2.0);
  EXPECT_EQ(c.at(2.5), 4.5);
  const std::vector<double> x = {0.0, 0.5, 1.25, 2.0, 4.0, 4.5}, y = {0.0, 1.0, 2.6, 4.5, 11.0, 13.5};
  const Curve d = curve_of(x, y);
  ASSERT_EQ(d.nb, 5);
  for (size_t j = 0; j < x.size(); ++j) EXPECT_NEAR(d.at(x[j]), y[j], 1e-12) << j;
  EXPECT_NEAR(d.at(5.5), 13.5 + 5.0, 1e-12);  // the last slope goes on
}

TEST(MultilinearCurve, SofteningTableBecomesItsSecant) {
  const Curve c = curve_of({0, 1, 2}, {0, 2, 3});
  ASSERT_EQ(c.nb, 1);
  EXPECT_EQ(c.s[0], 1.5);
  EXPECT_EQ(c.xb[0], 0.0);
  // A point on the chord does not make the table softening.
  EXPECT_EQ(curve_of({0, 1, 2}, {0, 1, 2}).nb, 2);
}

TEST(MultilinearCurve, ShortTablesAndTheEndsOfTheCurve) {
  EXPECT_EQ(curve_of({0}, {0}).nb, 0);
  const Curve one = curve_of({0, 2}, {0, 5});
  ASSERT_EQ(one.nb, 1);
  EXPECT_EQ(one.s[0], 2.5);
  const Curve shifted = curve_of({1, 2, 3}, {0, 1, 3});
  EXPECT_EQ(shifted.at(0.5), 0.0);  // below the first break point
  EXPECT_EQ(shifted.at(1.0), 0.0);  // at it
  EXPECT_EQ(shifted.at(2.0), 1.0);  // the second ramp starts and adds nothing
  EXPECT_EQ(MULTILINEAR_CURVE_SUM(nullptr, nullptr, 0, 1.0), 0.0);
}

}  // namespace
