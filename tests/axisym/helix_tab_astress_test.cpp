// Helix stresses of load states from the tabulated response: linear in each segment of the
// table, continued beyond its ends, in either direction of the table; the friction modes;
// the errors.
#include "axisym/helix_tab_astress.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/unit_capture.hpp"
#include "data/axisym/aretab_table.hpp"
#include "data/reset_run_state.hpp"

namespace {

class HelixTabAstress : public ::testing::Test {
 protected:
  void SetUp() override { reset_run_state(); }
  void TearDown() override { reset_run_state(); }
  // A table of functions with a kink at T = 10 (below), at the given tensions.
  void table(const std::vector<double>& t) {
    AretabTable& a = ARETAB_TABLE;
    a.NTAB = static_cast<int>(t.size());
    a.TENSION = t;
    a.ASTRESS.clear();
    a.BSTRESS.clear();
    a.AFRIC.clear();
    for (const double v : t) {
      a.ASTRESS.push_back(axial(v));
      a.BSTRESS.push_back(bending(v));
      a.AFRIC.push_back(friction(v));
    }
  }
  static double axial(double t) { return t <= 10.0 ? t : 2.0 * t - 10.0; }
  static double bending(double t) { return t <= 10.0 ? 100.0 - t : 95.0 - 0.5 * t; }
  static double friction(double t) { return t <= 10.0 ? 3.0 * t : 20.0 + t; }
};

// The kinked functions above are linear on each segment and beyond the ends, so the
// interpolation must give them exactly, whether the table rises or falls.
TEST_F(HelixTabAstress, InterpolatesAndExtrapolatesEachSegment) {
  const std::vector<double> steps = {-5.0, 0.0, 4.0, 10.0, 13.0, 20.0, 31.0};
  for (const auto& grid :
       {std::vector<double>{0.0, 10.0, 20.0}, std::vector<double>{20.0, 10.0, 0.0}}) {
    table(grid);
    const int n = static_cast<int>(steps.size());
    std::vector<double> sa(n), sb(n), af(n);
    int ierr = 7;
    HELIX_TAB_ASTRESS(n, 0.002, 2, 0.0, steps.data(), sa.data(), sb.data(), af.data(), 16, ierr);
    EXPECT_EQ(ierr, 7);
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(sa[i], axial(steps[i]), 1e-12) << grid[0] << " " << steps[i];
      EXPECT_NEAR(sb[i], 0.002 * bending(steps[i]), 1e-14) << grid[0] << " " << steps[i];
      EXPECT_NEAR(af[i], friction(steps[i]), 1e-12) << grid[0] << " " << steps[i];
    }
  }
}

TEST_F(HelixTabAstress, BendingAtX3AndTheFrictionModes) {
  table({0.0, 10.0, 20.0});
  const double t[] = {5.0, 15.0};
  struct Case {
    double x3;
    int ifric;
    double sb[2], af[2];
  };
  const Case cases[] = {
      {1.0, 2, {95.0, 87.5}, {15.0, 35.0}},     // x3 = 1: the table's own bending stress
      {0.0, 0, {0.0, 0.0}, {0.0, 0.0}},         // x3 = 0: none; friction mode 0: none
      {2.0, 1, {190.0, 175.0}, {18.0, 18.0}},   // mode 1: the value at tref = 6 for every step
      {2.0, -4, {190.0, 175.0}, {15.0, 35.0}},  // any other mode: the value at each step
  };
  for (const Case& c : cases) {
    double sa[2], sb[2], af[2];
    int ierr = 0;
    HELIX_TAB_ASTRESS(2, c.x3, c.ifric, 6.0, t, sa, sb, af, 16, ierr);
    EXPECT_EQ(ierr, 0);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(sb[i], c.sb[i], 1e-12) << c.x3 << " " << c.ifric;
      EXPECT_NEAR(af[i], c.af[i], 1e-12) << c.x3 << " " << c.ifric;
    }
  }
}

TEST_F(HelixTabAstress, NoLoadCasesOrNoTableIsAnError) {
  table({0.0, 10.0});
  double t = 1.0, sa = -1.0, sb = -1.0, af = -1.0;
  {
    UnitCapture log(16);
    int ierr = 0;
    HELIX_TAB_ASTRESS(0, 1.0, 2, 0.0, &t, &sa, &sb, &af, 16, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"", "     ** Error in routine HELIX_TAB_ASTRESS **", "",
                                        "     Impossible load case specification ", "",
                                        "     Number of load cases ..............:        0"}));
  }
  ARETAB_TABLE = AretabTable{};
  UnitCapture log(16);
  int ierr = 0;
  HELIX_TAB_ASTRESS(1, 1.0, 2, 0.0, &t, &sa, &sb, &af, 16, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(log.text().find("** Error in routine HELIX_TAB_ASTRESS **"), std::string::npos);
  EXPECT_EQ(sa, -1.0);
  EXPECT_EQ(af, -1.0);
}

}  // namespace
