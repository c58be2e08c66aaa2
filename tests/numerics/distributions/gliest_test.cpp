/*
 * Checks a straight-line fit on Gumbel probability paper, where each level p becomes -ln(-ln p)
 * and the line is an*(x - un). The routine overwrites P with these reduced variates, so P has to
 * be refilled before it is used again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/distributions/gliest.hpp"
#include "../../support/unit_capture.hpp"

namespace {

TEST(Gliest, FitsPointsOnProbabilityPaper) {
  const float an = 0.5f, un = 3.0f;
  std::vector<float> x = {1, 2, 4, 7, 11};
  std::vector<float> p(5);
  // The levels lie exactly on the line, so the fit has to return the parameters that made them.
  for (int i = 0; i < 5; ++i) p[i] = std::exp(-std::exp(-an * (x[i] - un)));
  float a = 0, u = 0;
  int ierr = 9;
  GLIEST(x.data(), p.data(), 5, a, u, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(a, an, 1e-4f);
  EXPECT_NEAR(u, un, 1e-3f);
  EXPECT_NEAR(p[2], an * (4 - un), 1e-5f);  // P holds the reduced variates
}

TEST(Gliest, StopsAtTheFirstLevelOutsideTheUnitInterval) {
  const std::vector<float> x = {1, 2, 3};
  std::vector<float> p = {0.5f, 1.0f, 0.0f};
  float an = 7, un = 8;
  int ierr = 0;
  UnitCapture out(37);
  GLIEST(x.data(), p.data(), 3, an, un, 37, ierr);
  EXPECT_EQ(ierr, -1);
  // Levels are converted in order: the first is already changed when 1.0 stops the loop, while the
  // later level and both parameters keep their values.
  EXPECT_FLOAT_EQ(p[0], -std::log(-std::log(0.5f)));
  EXPECT_EQ(p[1], 1.0f);
  EXPECT_EQ(p[2], 0.0f);
  EXPECT_EQ(an, 7.0f);
  EXPECT_EQ(un, 8.0f);
  p = {0.0f, 0.5f, 2.0f};
  GLIEST(x.data(), p.data(), 3, an, un, 37, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(p[1], 0.5f);
  EXPECT_EQ(out.text(),
            "\n     ** Error in routine GLIEST **\n"
            "     Probabilty levels greater or equal to 1.0\n"
            "\n     ** Error in routine GLIEST **\n"
            "     Probabilty levels less or equal to 0.0\n");
  // A negative unit is never written to.
  p = {0.0f, 0.5f, 2.0f};
  GLIEST(x.data(), p.data(), 3, an, un, -37, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
