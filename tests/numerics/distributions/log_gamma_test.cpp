#include "numerics/distributions/log_gamma.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// ln Gamma at integers (ln (n-1)!) and half-integers (ln of (2k)! sqrt(pi) / (4^k k!)),
// against the library lgamma in double; the series is good to about 1e-10 before rounding.
TEST(LogGamma, IntegersAndHalfIntegers) {
  const float args[] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 10.0f, 20.0f, 0.5f, 1.5f, 2.5f, 3.5f, 7.5f};
  for (float x : args) {
    const double exact = std::lgamma(static_cast<double>(x));
    EXPECT_NEAR(LOG_GAMMA(x), exact, 2e-6 * std::max(1.0, std::fabs(exact))) << x;
  }
  EXPECT_NEAR(LOG_GAMMA(1.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(LOG_GAMMA(2.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(LOG_GAMMA(0.5f), std::log(std::sqrt(3.14159265358979)), 1e-6);
  EXPECT_NEAR(LOG_GAMMA(10.0f), std::log(362880.0), 1e-5);
}

}  // namespace
