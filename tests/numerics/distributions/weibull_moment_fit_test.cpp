#include "numerics/distributions/weibull_moment_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../support/unit_capture.hpp"

namespace {

struct Moments {
  float mean, var, m3;
};

// Exact mean, variance and third central moment of a three-parameter Weibull.
Moments weibull_moments(double a, double b, double c) {
  const double g1 = std::tgamma(1 + 1 / c), g2 = std::tgamma(1 + 2 / c),
               g3 = std::tgamma(1 + 3 / c);
  return {static_cast<float>(a + b * g1), static_cast<float>(b * b * (g2 - g1 * g1)),
          static_cast<float>(b * b * b * (g3 - 3 * g1 * g2 + 2 * g1 * g1 * g1))};
}

TEST(W3M, RecoversKnownParametersFromExactMoments) {
  struct Case {
    double a, b, c;
  };
  const Case cases[] = {{0.0, 1.0, 0.8}, {2.0, 3.0, 1.5}, {10.0, 2.0, 2.0},
                        {-5.0, 4.0, 3.0}, {1.0, 0.5, 5.0}, {100.0, 20.0, 8.0}};
  for (const Case& k : cases) {
    const Moments m = weibull_moments(k.a, k.b, k.c);
    float a = 0, b = 0, c = 0;
    int ierr = 9;
    W3M(m.mean, m.var, m.m3, a, b, c, 0, ierr);
    ASSERT_EQ(ierr, 0) << k.c;
    // The shape is the root of the REAL skewness; the large shapes have a flat skewness.
    EXPECT_NEAR(c, k.c, 1e-4 * k.c) << k.c;
    EXPECT_NEAR(b, k.b, 1e-4 * k.b) << k.c;
    EXPECT_NEAR(a, k.a, 1e-4 * (std::fabs(k.a) + k.b)) << k.c;
  }
}

TEST(W3M, SpecialSkewnessValues) {
  float a = 0, b = 0, c = 0;
  int ierr = 9;
  // Skewness 2 is the exponential: c = 1, b = sd, a = mean - sd.
  W3M(5.0f, 4.0f, 16.0f, a, b, c, 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(c, 1.0f, 1e-4f);
  EXPECT_NEAR(b, 2.0f, 1e-3f);
  EXPECT_NEAR(a, 3.0f, 1e-3f);
  // Zero skewness lies between 3.5 and 4.0.
  W3M(0.0f, 1.0f, 0.0f, a, b, c, 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(c, 3.6f, 0.05f);
}

TEST(W3M, FailuresAndTheirMessages) {
  float a = 7, b = 8, c = 9;
  int ierr = 0;
  {
    UnitCapture out(33);
    W3M(1.0f, 0.0f, 5.0f, a, b, c, 33, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(out.text(),
              "\n     ** Error in routine W3M **\n\n"
              "     Input variance =    0.0000000    \n");
  }
  EXPECT_EQ(a, 7.0f);
  EXPECT_EQ(b, 8.0f);
  // Skewness beyond either end of the table: the search leaves 0.3 < c <= 75 or fails.
  for (float g : {40.0f, -1.5f}) {
    UnitCapture out(34);
    W3M(0.0f, 1.0f, g, a, b, c, 34, ierr);
    EXPECT_EQ(ierr, -1) << g;
    EXPECT_EQ(a, 7.0f);
    const std::string text = out.text();
    EXPECT_NE(text.find("** Error in routine W3M **"), std::string::npos);
    EXPECT_NE(text.find("     Skewness        = "), std::string::npos);
  }
  // Silent with a unit of zero or less.
  W3M(1.0f, -1.0f, 0.0f, a, b, c, 0, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST(W3M, ShapeOutOfRangeMessageShowsTheRetainedPoints) {
  float a = 0, b = 0, c = 0;
  int ierr = 0;
  UnitCapture out(35);
  W3M(0.0f, 1.0f, 40.0f, a, b, c, 35, ierr);
  ASSERT_EQ(ierr, -1);
  const std::string text = out.text();
  ASSERT_NE(text.find("     Shape parameter = "), std::string::npos) << text;
  EXPECT_NE(text.find("\n     IT = "), std::string::npos);
  EXPECT_NE(text.find("\n     CA = "), std::string::npos);
  EXPECT_NE(text.find("  FA = "), std::string::npos);
  EXPECT_NE(text.find("\n     CB = "), std::string::npos);
}

TEST(W3M, SkewnessBeyondTheTableSearchesFromTheEndBracket) {
  // Above the first entry the search starts from shapes 0.3 and 0.4 (exchanged, as neither
  // value changes sign and 0.3 has the larger); below the last from 50 and 75. The first
  // secant step leaves 0.3 < c <= 75, and the message shows the retained points.
  struct Case {
    float g;
    const char* ca;
    const char* cb;
  };
  const Case cases[] = {
      {40.0f, "     CA =   0.40000001      FA = ", "     CB =   0.30000001      FB = "},
      {-1.08f, "     CA =    50.000000      FA = ", "     CB =    75.000000      FB = "},
  };
  for (const Case& k : cases) {
    UnitCapture out(38);
    float a = 0, b = 0, c = 0;
    int ierr = 0;
    W3M(0.0f, 1.0f, k.g, a, b, c, 38, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_TRUE(k.g > 0 ? c <= 0.3f : c > 75.0f) << c;
    const std::string text = out.text();
    EXPECT_NE(text.find(std::string("\n     IT =  1\n") + k.ca), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("\n") + k.cb), std::string::npos) << text;
  }
}

}  // namespace
