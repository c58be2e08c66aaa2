// The displacement tabulation over axial force and the interpolation in it, on Lame's tube
// (whose response is linear in the force): the points, their solutions, interpolation and
// extrapolation, and a point that cannot be solved.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../support/unit_capture.hpp"
#include "axisym/adistab.hpp"
#include "data/axisym/adistab_table.hpp"
#include "response_file_fixture.hpp"

namespace {

class Adistab : public ResponseFileTest {
 protected:
  // x: a solution of the tube at axial force t.
  static void expect_lame(const double* x, double t, const std::string& what) {
    const std::vector<double> lame = tube_lame(t);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(x[i], lame[static_cast<size_t>(i)], 1e-6 * std::fabs(lame[0])) << what << " " << i;
    EXPECT_EQ(x[3], 0.0) << what;  // twist held
  }
};

TEST_F(Adistab, TabulatesTheSolutionAtEquidistantForces) {
  tube();
  struct Case {
    int npts;
    double from, to;
    std::vector<double> tload;
  };
  const Case cases[] = {{0, 1.0e5, 5.0e5, {1.0e5, 5.0e5}},
                        {1, 1.0e5, 5.0e5, {1.0e5, 5.0e5}},
                        {-4, 1.0e5, 5.0e5, {1.0e5, 5.0e5}},
                        {3, 1.0e5, 5.0e5, {1.0e5, 3.0e5, 5.0e5}},
                        {4, 6.0e5, -3.0e5, {6.0e5, 3.0e5, 0.0, -3.0e5}}};
  for (const Case& c : cases) {
    int ierr = 9;
    ADISTAB(c.from, c.to, c.npts, kAxiLogUnit, ierr);
    EXPECT_EQ(ierr, 0);
    const AdistabTable& tab = ADISTAB_TABLE;
    ASSERT_EQ(tab.NDIS, static_cast<int>(c.tload.size())) << c.npts;
    ASSERT_EQ(tab.XTAB.cols(), 4);
    for (int i = 1; i <= tab.NDIS; ++i) {
      EXPECT_NEAR(tab.TLOAD(i), c.tload[static_cast<size_t>(i - 1)], 1e-9) << c.npts;
      const double row[4] = {tab.XTAB(i, 1), tab.XTAB(i, 2), tab.XTAB(i, 3), tab.XTAB(i, 4)};
      expect_lame(row, tab.TLOAD(i), "point " + std::to_string(i));
    }
  }
}

// At a tabulated force the interpolation returns that point's solution; between points and
// beyond the ends (either direction of the table) the straight line of the linear response.
TEST_F(Adistab, InterpolatesAndExtrapolatesLinearly) {
  tube();
  for (const double to : {5.0e5, -3.0e5}) {
    int ierr = 9;
    ADISTAB(1.0e5, to, 5, kAxiLogUnit, ierr);
    ASSERT_EQ(ierr, 0);
    double x[4] = {};
    ADISTAB_INTERP(ADISTAB_TABLE.TLOAD(2), x);
    for (int k = 1; k <= 4; ++k)
      EXPECT_NEAR(x[k - 1], ADISTAB_TABLE.XTAB(2, k), 1e-15 * std::fabs(ADISTAB_TABLE.XTAB(2, 1)));
    for (const double t : {2.3e5, -7.0e5, 9.0e5}) {
      ADISTAB_INTERP(t, x);
      expect_lame(x, t, "force " + std::to_string(t));
    }
  }
}

// A point that cannot be solved (an infinite end makes the first one undefined) ends the
// tabulation: status -1 and the error lines after the solver's; the table has its points,
// unsolved ones zero.
TEST_F(Adistab, AFailedPointIsAnError) {
  tube();
  UnitCapture log(kAxiLogUnit);
  int ierr = 9;
  ADISTAB(1.0e5, std::numeric_limits<double>::infinity(), 3, kAxiLogUnit, ierr);
  EXPECT_EQ(ierr, -1);
  ASSERT_EQ(ADISTAB_TABLE.NDIS, 3);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(ADISTAB_TABLE.XTAB(3, k), 0.0);
  const std::vector<std::string> lines = log.lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_NE(log.text().find("** Error in routine AXSYRESP **"), std::string::npos);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"", "     ** Error in routine ADISTAB **", "",
                                      "     ** Error in Axis-symmetrical analysis **"}));
}

}  // namespace
