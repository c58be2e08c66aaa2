// The trigonometric ratios against their closed forms.
#include "numerics/kit/trig_ratios.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(TrigRatios, AgreeWithTheirClosedForms) {
  EXPECT_DOUBLE_EQ(SECANT(std::numbers::pi / 3), 2.0);
  EXPECT_EQ(X_OVER_SIN(0.0), 1.0);
  // The series and the quotient meet where |sin x| = 0.01.
  for (double x : {1e-8, 0.003, 0.0099, 0.0101, 0.5, -1.2}) {
    EXPECT_NEAR(X_OVER_SIN(x), x / std::sin(x), 1e-12) << x;
    EXPECT_EQ(X_OVER_SIN_OF(x, std::sin(x)), X_OVER_SIN(x)) << x;
  }
}

}  // namespace
