// Derives the Lieblein coefficients from the Gumbel distribution and checks the table.
//
// The standard Gumbel (largest value) has F(y) = exp(-exp(-y)). The means and covariances
// of the ascending order statistics of a sample of n are integrals over the real line (and
// over x < y for the product moments); the trapezoidal rule converges exponentially for
// these smooth, fast-decaying integrands. The product moments use x = y - exp(s), which
// maps x < y onto the whole plane. The best linear unbiased estimators of location u and
// scale b from x(i) = u + b y(i) are then the generalised least-squares rows
// (A' V^-1 A)^-1 A' V^-1 with A = [1, mean].
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/distributions/lieblein_coefficients.hpp"

namespace {

struct Point {
  double F, f, Q;  // F(y), density, 1 - F(y)
};

Point gumbel(double y) {
  const double e = std::exp(-y);
  const double F = std::exp(-e);
  return {F, e * F, -std::expm1(-e)};
}

double factorial(int k) {
  double r = 1;
  for (int i = 2; i <= k; ++i) r *= i;
  return r;
}

double ipow(double x, int k) { return k == 0 ? 1.0 : std::pow(x, k); }

constexpr double kStep = 0.1;
constexpr double kYLow = -6.0, kYHigh = 46.0, kSLow = -40.0, kSHigh = 4.0;

struct OrderStatistics {
  std::vector<double> mean;             // 1-based
  std::vector<std::vector<double>> cov;  // 1-based
};

OrderStatistics order_statistics(int n) {
  OrderStatistics os{std::vector<double>(n + 1), std::vector<std::vector<double>>(
                                                     n + 1, std::vector<double>(n + 1))};
  std::vector<double> second(n + 1);
  for (int i = 1; i <= n; ++i) {
    const double c = factorial(n) / (factorial(i - 1) * factorial(n - i));
    double s1 = 0, s2 = 0;
    for (double y = kYLow; y <= kYHigh; y += kStep) {
      const Point g = gumbel(y);
      const double w = g.f * ipow(g.F, i - 1) * ipow(g.Q, n - i);
      s1 += y * w;
      s2 += y * y * w;
    }
    os.mean[i] = c * kStep * s1;
    second[i] = c * kStep * s2;
  }
  for (int i = 1; i <= n; ++i) {
    os.cov[i][i] = second[i] - os.mean[i] * os.mean[i];
    for (int j = i + 1; j <= n; ++j) {
      const double c = factorial(n) / (factorial(i - 1) * factorial(j - i - 1) * factorial(n - j));
      double s = 0;
      for (double y = kYLow; y <= kYHigh; y += kStep) {
        const Point gy = gumbel(y);
        const double outer = y * gy.f * ipow(gy.Q, n - j);
        for (double t = kSLow; t <= kSHigh; t += kStep) {
          const double r = std::exp(t), x = y - r;
          const Point gx = gumbel(x);
          // F(y) - F(x) without cancellation.
          const double between = gy.F * -std::expm1(-(std::exp(-x) - std::exp(-y)));
          s += x * gx.f * ipow(gx.F, i - 1) * ipow(between, j - i - 1) * r * outer;
        }
      }
      os.cov[i][j] = os.cov[j][i] = c * kStep * kStep * s - os.mean[i] * os.mean[j];
    }
  }
  return os;
}

// Generalised least-squares rows for location (cu) and scale (cb).
void blue_rows(const OrderStatistics& os, int n, std::vector<double>& cu, std::vector<double>& cb) {
  // Solve V z = 1 and V w = mean by Gaussian elimination.
  std::vector<std::vector<double>> a(n, std::vector<double>(n + 2));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) a[i][j] = os.cov[i + 1][j + 1];
    a[i][n] = 1.0;
    a[i][n + 1] = os.mean[i + 1];
  }
  for (int k = 0; k < n; ++k)
    for (int i = k + 1; i < n; ++i) {
      const double q = a[i][k] / a[k][k];
      for (int j = k; j < n + 2; ++j) a[i][j] -= q * a[k][j];
    }
  std::vector<double> z(n), w(n);
  for (int i = n - 1; i >= 0; --i) {
    double s = a[i][n], t = a[i][n + 1];
    for (int j = i + 1; j < n; ++j) {
      s -= a[i][j] * z[j];
      t -= a[i][j] * w[j];
    }
    z[i] = s / a[i][i];
    w[i] = t / a[i][i];
  }
  double s11 = 0, s12 = 0, s22 = 0;
  for (int i = 0; i < n; ++i) {
    s11 += z[i];
    s12 += w[i];
    s22 += os.mean[i + 1] * w[i];
  }
  const double det = s11 * s22 - s12 * s12;
  cu.assign(n, 0.0);
  cb.assign(n, 0.0);
  for (int i = 0; i < n; ++i) {
    cu[i] = (s22 * z[i] - s12 * w[i]) / det;
    cb[i] = (s11 * w[i] - s12 * z[i]) / det;
  }
}

TEST(LiebleinCoefficients, IntegrationReproducesTheGumbelMoments) {
  const OrderStatistics one = order_statistics(1);
  EXPECT_NEAR(one.mean[1], 0.5772156649015329, 1e-12);
  EXPECT_NEAR(one.cov[1][1], 3.141592653589793 * 3.141592653589793 / 6.0, 1e-12);
  // Largest and smallest of two: Euler's constant plus and minus ln 2.
  const OrderStatistics two = order_statistics(2);
  EXPECT_NEAR(two.mean[1], 0.5772156649015329 - std::log(2.0), 1e-12);
  EXPECT_NEAR(two.mean[2], 0.5772156649015329 + std::log(2.0), 1e-12);
}

TEST(LiebleinCoefficients, TableIsTheDerivationRoundedToFiveDecimals) {
  for (int n = 2; n <= 6; ++n) {
    std::vector<double> cu, cb;
    blue_rows(order_statistics(n), n, cu, cb);
    float tu[6] = {}, tb[6] = {};
    LIEBLEIN_COEFFICIENTS(n, tu, tb);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(tu[i], static_cast<float>(std::round(cu[i] * 1e5) / 1e5)) << n << " " << i;
      EXPECT_EQ(tb[i], static_cast<float>(std::round(cb[i] * 1e5) / 1e5)) << n << " " << i;
    }
  }
  // The published row for two values.
  std::vector<double> cu, cb;
  blue_rows(order_statistics(2), 2, cu, cb);
  EXPECT_NEAR(cu[0], 0.91637, 5e-6);
  EXPECT_NEAR(cu[1], 0.08363, 5e-6);
  EXPECT_NEAR(cb[0], -0.72135, 5e-6);
  EXPECT_NEAR(cb[1], 0.72135, 5e-6);
}

TEST(LiebleinCoefficients, OtherSizesWriteNothing) {
  float cu[7] = {9, 9, 9, 9, 9, 9, 9}, cb[7] = {9, 9, 9, 9, 9, 9, 9};
  LIEBLEIN_COEFFICIENTS(7, cu, cb);
  LIEBLEIN_COEFFICIENTS(1, cu, cb);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(cu[i], 9.0f);
    EXPECT_EQ(cb[i], 9.0f);
  }
}

}  // namespace
