#include "numerics/distributions/pegas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "unit_capture.hpp"

namespace {

struct Search {
  float x = 0.0f;
  int iflag = 0;
  int calls = 0;  // calls of PEGAS
  int evals = 0;  // function evaluations after the two start values
};

// Runs a whole search the way a caller does.
Search run(const std::function<float(float)>& f, float xa, float xb, int mi, float xtol = 1e-7f,
           float xbtol = 1e-4f, float ftol = 1e-9f, int lunit = 0, int iprint = 0) {
  PEGAS_RESET();
  Search s;
  float fa = f(xa), fb = f(xb), fx = 0.0f;
  for (int it = 1;; ++it) {
    ++s.calls;
    PEGAS(it, mi, xa, xb, fa, fb, s.x, fx, xtol, xbtol, ftol, iprint, lunit, s.iflag);
    if (s.iflag != 0) return s;
    fx = f(s.x);
    ++s.evals;
  }
}

TEST(Pegas, FindsRootsWithAndWithoutStartBracket) {
  const auto cubic = [](float x) { return x * x * x - 2.0f * x - 5.0f; };  // root 2.0945515
  Search s = run(cubic, 2.0f, 3.0f, 30);
  EXPECT_EQ(s.iflag, 1);
  EXPECT_NEAR(s.x, 2.0945515f, 1e-5f);
  s = run(cubic, 1.5f, 1.8f, 30);  // both values negative: secant steps first
  EXPECT_EQ(s.iflag, 1);
  EXPECT_NEAR(s.x, 2.0945515f, 1e-5f);
  const auto e = [](float x) { return std::exp(x) - 3.0f; };
  s = run(e, 0.0f, 2.0f, 30);
  EXPECT_EQ(s.iflag, 1);
  EXPECT_NEAR(s.x, std::log(3.0f), 1e-5f);
  EXPECT_LE(s.evals, 29);
}

TEST(Pegas, StartValueWithinToleranceIsTakenAtOnceAPointBeforeB) {
  const auto lin = [](float x) { return x - 1.0f; };
  Search s = run(lin, 1.0f, 1.0f, 30);
  EXPECT_EQ(s.iflag, 1);
  EXPECT_EQ(s.calls, 1);
  float xa = 1.0f, xb = 3.0f, fa = 0.0f, fb = 0.0f, x = -9.0f;
  int iflag = 5;
  PEGAS_RESET();
  PEGAS(1, 30, xa, xb, fa, fb, x, 0.0f, 1e-6f, 1e-4f, 0.0f, 0, 0, iflag);
  EXPECT_EQ(iflag, 1);
  EXPECT_EQ(x, 1.0f);  // XA wins when both start values are roots
  fa = 0.5f;
  PEGAS(1, 30, xa, xb, fa, fb, x, 0.0f, 1e-6f, 1e-4f, 0.0f, 0, 0, iflag);
  EXPECT_EQ(x, 3.0f);
}

TEST(Pegas, UnbracketedStartValuesAreExchangedSoBHasTheSmallerValue) {
  float xa = 1.0f, xb = 2.0f, fa = 1.0f, fb = 4.0f, x = 0.0f;
  int iflag = 0;
  PEGAS_RESET();
  PEGAS(1, 30, xa, xb, fa, fb, x, 0.0f, 1e-6f, 1e-4f, 1e-9f, 0, 0, iflag);
  EXPECT_EQ(iflag, 0);
  EXPECT_EQ(xa, 2.0f);
  EXPECT_EQ(fa, 4.0f);
  EXPECT_EQ(xb, 1.0f);
  EXPECT_EQ(fb, 1.0f);
  EXPECT_FLOAT_EQ(x, (2.0f * 1.0f - 1.0f * 4.0f) / (1.0f - 4.0f));
  // A bracket is kept as given.
  xa = 1.0f, xb = 2.0f, fa = -1.0f, fb = 4.0f;
  PEGAS(1, 30, xa, xb, fa, fb, x, 0.0f, 1e-6f, 1e-4f, 1e-9f, 0, 0, iflag);
  EXPECT_EQ(xa, 1.0f);
  EXPECT_EQ(xb, 2.0f);
}

TEST(Pegas, PegasusStepScalesFaWhenTheNewValueHasTheSignOfFb) {
  float xa = 0.0f, xb = 4.0f, fa = -2.0f, fb = 2.0f, x = 0.0f;
  int iflag = 0;
  PEGAS_RESET();
  PEGAS(1, 30, xa, xb, fa, fb, x, 0.0f, 1e-6f, 1e-4f, 1e-9f, 0, 0, iflag);
  EXPECT_FLOAT_EQ(x, 2.0f);
  // The new value has the sign of FB: FA = FA FB/(FB + FX), A stays.
  PEGAS(2, 30, xa, xb, fa, fb, x, 1.0f, 1e-6f, 1e-4f, 1e-9f, 0, 0, iflag);
  EXPECT_EQ(xa, 0.0f);
  EXPECT_FLOAT_EQ(fa, -2.0f * 2.0f / 3.0f);
  EXPECT_EQ(xb, 2.0f);
  EXPECT_EQ(fb, 1.0f);
  // The next value has the sign of FA: the old B becomes A.
  PEGAS(3, 30, xa, xb, fa, fb, x, -0.5f, 1e-6f, 1e-4f, 1e-9f, 0, 0, iflag);
  EXPECT_EQ(xa, 2.0f);
  EXPECT_EQ(fa, 1.0f);
  EXPECT_EQ(fb, -0.5f);
}

TEST(Pegas, FailureExitsAndTheirMessage) {
  // MI = 1: the first call computes a step and fails.
  float xa = 1.0f, xb = 2.0f, fa = -1.0f, fb = 4.0f, x = 0.0f;
  int iflag = 0;
  PEGAS_RESET();
  {
    UnitCapture out(31);
    PEGAS(1, 1, xa, xb, fa, fb, x, 0.0f, 1e-6f, 1e-4f, 1e-9f, 0, 31, iflag);
    EXPECT_EQ(iflag, -1);
    EXPECT_FLOAT_EQ(x, 1.2f);
    EXPECT_EQ(out.text(),
              "\n"
              "     ** Error in routine PEGAS **\n"
              "\n"
              "\n"
              "     No solution obtained within specified error limits\n"
              "\n"
              "     Maximum number of iterations ... MI    =        1\n"
              "     Specified tolerance limit....... XTOL  =   0.10000000E-05\n"
              "     Boundary tolerance limit.......  XBTOL =   0.99999997E-04\n"
              "     Last solution................... XB    =    2.0000000    \n");
  }
  // Without a bracket the search gives up at the first call from IT = 5 on at which the
  // width no longer shrinks: x^2 + 1 has no root.
  const auto positive = [](float v) { return v * v + 1.0f; };
  Search s = run(positive, 1.0f, 2.0f, 30);
  EXPECT_EQ(s.iflag, -1);
  EXPECT_LE(s.calls, 8);
  // Silent for a unit of zero or less.
  s = run(positive, 1.0f, 2.0f, 30, 1e-7f, 1e-4f, 1e-9f, -6);
  EXPECT_EQ(s.iflag, -1);
}

TEST(Pegas, EqualValuesOnBothPointsFailInsteadOfANonFiniteStep) {
  // Second call in secant mode with FX = FB: the step would divide by zero.
  float xa = 0.0f, xb = 1.0f, fa = 3.0f, fb = 2.0f, x = 0.0f;
  int iflag = 0;
  PEGAS_RESET();
  PEGAS(1, 30, xa, xb, fa, fb, x, 0.0f, 1e-6f, 1e-4f, 1e-9f, 0, 0, iflag);
  EXPECT_EQ(iflag, 0);
  EXPECT_FLOAT_EQ(x, 3.0f);
  PEGAS(2, 30, xa, xb, fa, fb, x, 2.0f, 1e-6f, 1e-4f, 1e-9f, 0, 0, iflag);
  EXPECT_EQ(iflag, -1);
  EXPECT_TRUE(std::isfinite(x));
}

TEST(Pegas, EqualValueOnTheSecondCallIsNotTestedWithABracket) {
  float xa = 0.0f, xb = 4.0f, fa = -2.0f, fb = 2.0f, x = 0.0f;
  int iflag = 0;
  PEGAS_RESET();
  PEGAS(1, 30, xa, xb, fa, fb, x, 0.0f, 1e-6f, 1e-4f, 1e-9f, 0, 0, iflag);
  PEGAS(2, 30, xa, xb, fa, fb, x, 2.0f, 1e-6f, 1e-4f, 1e-9f, 0, 0, iflag);
  EXPECT_EQ(iflag, 0);
  EXPECT_FLOAT_EQ(fa, -1.0f);  // -2 * 2/(2 + 2)
  EXPECT_TRUE(std::isfinite(x));
}

TEST(Pegas, TestPrintLayouts) {
  UnitCapture out(32);
  float xa = 0.0f, xb = 4.0f, fa = -2.0f, fb = 2.0f, x = 0.0f;
  int iflag = 0;
  PEGAS_RESET();
  PEGAS(1, 30, xa, xb, fa, fb, x, 0.0f, 1e-6f, 1e-4f, 1e-9f, 2, 32, iflag);
  PEGAS(2, 30, xa, xb, fa, fb, x, 1.0f, 1e-6f, 1e-4f, 1e-9f, 1, 32, iflag);
  EXPECT_EQ(out.text(),
            "\n\n"
            "     Start solutions :\n"
            "     ----------------\n"
            "\n"
            "      XA =    0.0000000     FA =   -2.0000000     XB =    4.0000000     FB =    2.0000000    \n"
            "\n\n"
            "     Iteration test print :\n"
            "     ---------------------\n"
            "\n"
            "      X  =    2.0000000    \n"
            "   X=    2.0000000     FX=    1.0000000     DX=    4.0000000     XB=    4.0000000    \n");
}

}  // namespace
