#include "numerics/distributions/pegas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "../../support/unit_capture.hpp"

namespace {

struct Search {
  float x = 0.0f;
  int iflag = 0;
  int calls = 0;  // calls of PEGAS
  int evals = 0;  // function evaluations after the two start values
};

// Runs a whole search the way a caller does.
Search run(const std::function<float(float)>& f, float xa, float xb, int mi, float xtol = 1e-7f,
           float xbtol = 1e-4f, float ftol = 1e-9f, int listing_unit = 0, int iprint = 0) {
  PEGAS_RESET();
  Search s;
  float fa = f(xa), fb = f(xb), fx = 0.0f;
  for (int it = 1;; ++it) {
    ++s.calls;
    PEGAS(it, mi, xa, xb, fa, fb, s.x, fx, xtol, xbtol, ftol, iprint, listing_unit, s.iflag);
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

// Drives a search whose function values are chosen so that each new point lands at the next
// target; the distances between successive points (the widths DX) thus follow the script.
// Tolerances are zero, so only the width test can end the search. Returns the call number
// at which IFLAG became nonzero (0 if none within the targets) and that IFLAG.
struct Scripted {
  int it = 0;
  int iflag = 0;
  float x = 0.0f;  // the last point handed back
};

// Secant mode: start points 0 and 1 with values 2 and 1 (no sign change); the first step
// goes to 2. FX = FA (t - X)/(t - XA) keeps the sign and puts the next secant step at t.
Scripted secant_script(const std::vector<float>& targets, float xbtol = 0.0f) {
  PEGAS_RESET();
  float xa = 0.0f, xb = 1.0f, fa = 2.0f, fb = 1.0f, x = 0.0f, fx = 0.0f;
  Scripted r;
  PEGAS(1, 100, xa, xb, fa, fb, x, fx, 0.0f, xbtol, 0.0f, 0, 0, r.iflag);
  for (size_t k = 0; k < targets.size() && r.iflag == 0; ++k) {
    const double t = targets[k];
    // After the update A is the old B and B is X; the step through them must give t.
    fx = static_cast<float>(fb * (t - x) / (t - xb));
    r.it = static_cast<int>(k) + 2;
    PEGAS(r.it, 100, xa, xb, fa, fb, x, fx, 0.0f, xbtol, 0.0f, 0, 0, r.iflag);
  }
  if (r.iflag == 0) r.it = 0;
  r.x = x;
  return r;
}

// Pegasus mode: bracket 0 (value -1) and 1 (value 1); the first step goes to 0.5. Each FX
// has the sign of FB, so A = 0 stays and FA is scaled by FB/(FB + FX); FX solves
// t FX (FB + FX) = FA FB (t - X) so that the scaled step lands at t.
Scripted pegasus_script(const std::vector<float>& targets) {
  PEGAS_RESET();
  float xa = 0.0f, xb = 1.0f, fa = -1.0f, fb = 1.0f, x = 0.0f, fx = 0.0f;
  Scripted r;
  PEGAS(1, 100, xa, xb, fa, fb, x, fx, 0.0f, 0.0f, 0.0f, 0, 0, r.iflag);
  for (size_t k = 0; k < targets.size() && r.iflag == 0; ++k) {
    const double t = targets[k], f_a = fa, f_b = fb;
    const double c = f_a * f_b * (t - x);  // t u^2 + t f_b u - c = 0, c > 0
    fx = static_cast<float>((-t * f_b + std::sqrt(t * t * f_b * f_b + 4.0 * t * c)) / (2.0 * t));
    r.it = static_cast<int>(k) + 2;
    PEGAS(r.it, 100, xa, xb, fa, fb, x, fx, 0.0f, 0.0f, 0.0f, 0, 0, r.iflag);
  }
  if (r.iflag == 0) r.it = 0;
  r.x = x;
  return r;
}

// Successive points 2 + s(1), 2 + s(1) + s(2), ... (secant) or 0.5 - ..., from the steps.
std::vector<float> walk(float from, float sign, const std::vector<float>& steps) {
  std::vector<float> t;
  double x = from;
  for (float s : steps) t.push_back(static_cast<float>(x += sign * s));
  return t;
}

TEST(Pegas, WidthThatStopsShrinkingEndsTheSearchFromCallFiveOrTwenty) {
  // Secant mode: the width at call k is the k-1st step (the first is 1). A width that does
  // not shrink fails from call 5 on, whatever happened before.
  struct Case {
    std::vector<float> steps;
    int fails_at;
  };
  const Case secant[] = {
      {{1.1f, 1.2f, 1.3f, 1.4f, 1.5f}, 5},   // growing from call 3 on: calls 3 and 4 go on
      {{1.1f, 1.2f, 0.5f, 0.6f, 0.7f}, 6},   // call 5 shrinks, call 6 grows
      {{0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f}, 0},  // always shrinking
  };
  for (const Case& k : secant) {
    const Scripted r = secant_script(walk(2.0f, 1.0f, k.steps));
    EXPECT_EQ(r.it, k.fails_at);
    EXPECT_EQ(r.iflag, k.fails_at != 0 ? -1 : 0);
  }
  // Pegasus mode (bracketed): the same test only from call 20 on.
  std::vector<float> growing;
  for (int k = 0; k < 22; ++k) growing.push_back(0.005f + 0.0002f * k);
  Scripted r = pegasus_script(walk(0.5f, -1.0f, growing));
  EXPECT_EQ(r.it, 20);
  EXPECT_EQ(r.iflag, -1);
  growing[17] = 0.001f;  // the width at call 20 shrinks; call 21 grows again
  r = pegasus_script(walk(0.5f, -1.0f, growing));
  EXPECT_EQ(r.it, 21);
  EXPECT_EQ(r.iflag, -1);
}

TEST(Pegas, WidthThatStopsShrinkingWithinTheBoundaryToleranceIsASolution) {
  // Call 3: width 1 equal to the width before, within XBTOL = 1: B (= 2) is the solution.
  const Scripted r = secant_script({3.0f, 4.0f}, 1.0f);
  EXPECT_EQ(r.it, 3);
  EXPECT_EQ(r.iflag, 1);
  EXPECT_EQ(r.x, 2.0f);
  // Just above the tolerance it goes on.
  EXPECT_EQ(secant_script({3.0f, 4.0f}, 0.99f).iflag, 0);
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
