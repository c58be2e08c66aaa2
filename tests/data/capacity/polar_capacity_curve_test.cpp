// The polar form of a capacity curve and the utilisation of load points against it, checked
// against closed forms: a family of circles (the utilisation is the distance from the
// origin in the normalised plane) and the linear interaction of tension and bending of a
// thin-walled tube at its stress capacity.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/capacity/capacity_curve_data.hpp"
#include "data/capacity/polar_capacity_curve.hpp"
#include "data/reset_run_state.hpp"

namespace {

// The quarter-circle test curve: utilisation = sqrt((T/1000)^2 + (k/0.2)^2); the curve of a
// usage factor u is the quarter circle of radius u in the plane (T/1000, k/0.2).
struct QuarterCircle {
  std::vector<double> uf = {0.5, 1.0};
  std::vector<double> tension = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
  // Column-major (11, 2): the curvatures of usage factor 0.5, then those of 1.0.
  std::vector<double> curvature = {0.1,   0.09797959, 0.091651514, 0.08,       0.06,
                                   0,     0,          0,           0,          0,
                                   0,     0.2,        0.19899749,  0.19595918, 0.19078784,
                                   0.18330303, 0.17320508, 0.16,   0.14282857, 0.12,
                                   0.087177979, 0};
};

double circle_utilisation(double t, double k) { return std::hypot(t / 1000.0, k / 0.2); }

class PolarCapacityCurve : public ::testing::Test {
 protected:
  void SetUp() override { reset_run_state(); }
  void TearDown() override { reset_run_state(); }

  // The quarter circle as the cross-section curve.
  void load_quarter_circle() {
    const QuarterCircle q;
    int status = -9;
    SET_CAPACITY_CURVE(CC_CAPACITY_CURVE_DATA, 11, 2, q.uf.data(), q.tension.data(),
                       q.tension.data(), q.curvature.data(), PolarTension::Effective, status);
    ASSERT_EQ(status, POLAR_CURVE_OK);
  }

  static double utilisation(double curvature, double tension) {
    double u = -1.0;
    CC_CAPACITY_UTILIZATION(&curvature, &tension, 1, &u);
    return u;
  }
};

TEST_F(PolarCapacityCurve, TheQuarterCircleGivesTheUtilisationsOfACircle) {
  load_quarter_circle();
  // Inside, on and beyond the two curves; on and near both axes; compressive tension and
  // negative curvature (the curves are symmetric about both axes).
  const double points[][2] = {{0.0, 0.0},    {300.0, 0.03},  {500.0, 0.0},   {0.0, 0.1},
                              {700.0, 0.05}, {1000.0, 0.0},  {0.0, 0.2},     {600.0, 0.16},
                              {1200.0, 0.1}, {-400.0, 0.12}, {250.0, -0.15}, {1.0, 1.0e-6},
                              {0.001, 0.15}, {2000.0, 0.5},  {-900.0, -0.1}};
  for (const auto& p : points) {
    EXPECT_NEAR(utilisation(p[1], p[0]), circle_utilisation(p[0], p[1]), 2.0e-7)
        << "tension " << p[0] << ", curvature " << p[1];
  }
  EXPECT_EQ(utilisation(0.0, 0.0), 0.0);  // zero load exactly
}

TEST_F(PolarCapacityCurve, ManyPointsAtOnceGiveWhatEachGivesAlone) {
  load_quarter_circle();
  const std::vector<double> k = {0.0, 0.05, 0.1, 0.19, -0.02};
  const std::vector<double> t = {800.0, 0.0, 500.0, 100.0, -300.0};
  std::vector<double> u(k.size(), -1.0);
  CC_CAPACITY_UTILIZATION(k.data(), t.data(), static_cast<int>(k.size()), u.data());
  for (size_t i = 0; i < k.size(); ++i) EXPECT_EQ(u[i], utilisation(k[i], t[i])) << i;
}

// A thin-walled steel tube of radius R, wall w and stress capacity s carries tension T and
// curvature k with the largest axial stress T/A + E k R (A = 2 pi R w): its utilisation is
// (T/A + E k R) / s, and its allowable curvature at usage factor u is (u s - T/A) / (E R),
// 0 beyond the tension u s A. Tabulated at 201 tension levels from 0 to s A (so that each
// usage factor's curve meets the tension axis on a level), the polar form gives that linear
// interaction to within 1e-4.
TEST_F(PolarCapacityCurve, AThinTubeGivesTheLinearInteractionOfTensionAndBending) {
  const double r = 0.2, w = 0.01, e = 2.1e11, s = 4.0e8;
  const double area = 2.0 * M_PI * r * w;
  const int nt = 201;
  const std::vector<double> uf = {0.4, 0.7, 1.0};
  std::vector<double> tension(nt), curvature(static_cast<size_t>(nt) * uf.size());
  for (int i = 0; i < nt; ++i) {
    tension[i] = s * area * i / (nt - 1);
    for (size_t j = 0; j < uf.size(); ++j)
      curvature[j * nt + i] = std::max(0.0, (uf[j] * s - tension[i] / area) / (e * r));
  }
  int status = -9;
  SET_CAPACITY_CURVE(CC_CAPACITY_CURVE_DATA, nt, 3, uf.data(), tension.data(), tension.data(),
                     curvature.data(), PolarTension::Effective, status);
  ASSERT_EQ(status, POLAR_CURVE_OK);
  const double kmax = s / (e * r);
  double worst = 0.0;
  for (double tf = 0.0; tf <= 1.2; tf += 0.05) {
    for (double kf = 0.0; kf <= 1.2; kf += 0.05) {
      const double t = tf * s * area, k = kf * kmax;
      const double expected = (t / area + e * k * r) / s;
      if (expected > 1.05 || expected < 0.05) continue;
      worst = std::max(worst, std::fabs(utilisation(k, t) - expected));
    }
  }
  EXPECT_LT(worst, 1.0e-4);
}

TEST_F(PolarCapacityCurve, APointOfATabulatedCurveHasThatCurvesUsageFactor) {
  load_quarter_circle();
  const QuarterCircle q;
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 5; ++i) {  // the points off the tension axis
      EXPECT_NEAR(utilisation(q.curvature[j * 11 + i], q.tension[i]), q.uf[j], 2.0e-7) << j << i;
    }
  }
}

TEST_F(PolarCapacityCurve, ThePolarFormHasAtLeastAHundredAnglesInsideTheQuadrant) {
  const std::vector<double> uf = {0.5, 1.0};
  const std::vector<double> tension = {0.0, 2.0};
  const std::vector<double> curvature = {1.0, 0.0, 2.0, 0.5};
  int status = -9;
  SET_CAPACITY_CURVE(HE_CAPACITY_CURVE_DATA, 2, 2, uf.data(), tension.data(), tension.data(),
                     curvature.data(), PolarTension::True, status);
  ASSERT_EQ(status, POLAR_CURVE_OK);
  const CapacityCurveData& c = HE_CAPACITY_CURVE_DATA;
  ASSERT_EQ(c.NPOL, 100);
  const double d = 1.5707963705062866 / 99.0;
  EXPECT_DOUBLE_EQ(c.POLAR_ANGLES(1), d * 0.009999999776482582);
  EXPECT_DOUBLE_EQ(c.POLAR_ANGLES(50), 49.0 * d);
  EXPECT_DOUBLE_EQ(c.POLAR_ANGLES(100), 99.0 * d - d * 0.009999999776482582);
  EXPECT_EQ(c.POLAR_USAGE_LEVELS(1), 0.0);
  EXPECT_EQ(c.POLAR_USAGE_LEVELS(3), 1.0);
  EXPECT_EQ(c.TNORM, 0.5);
  EXPECT_EQ(c.CNORM, 0.5);
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(c.POLAR_RADIUS(1, k), 0.0);
}

// Curves that give no finite normalisation, or whose polar radii do not grow with the usage
// level, cannot give a utilisation: the curve is left empty.
TEST_F(PolarCapacityCurve, CurvesWithoutAUsablePolarFormAreRefused) {
  struct Case {
    const char* what;
    std::vector<double> uf, tension, curvature;
  };
  const std::vector<Case> cases = {
      {"no positive tension", {0.5, 1.0}, {0.0, -5.0}, {1.0, 0.5, 2.0, 1.0}},
      {"no positive curvature", {0.5, 1.0}, {0.0, 5.0}, {0.0, 0.0, 0.0, 0.0}},
      {"usage factors in falling order", {1.0, 0.5}, {0.0, 5.0}, {2.0, 1.0, 1.0, 0.5}},
      {"two equal curves", {0.5, 1.0}, {0.0, 5.0}, {1.0, 0.5, 1.0, 0.5}},
      {"two equal tension levels", {0.5, 1.0}, {0.0, 0.0}, {1.0, 0.5, 2.0, 1.0}},
  };
  for (const Case& c : cases) {
    int status = 0;
    SET_CAPACITY_CURVE(CC_CAPACITY_CURVE_DATA, 2, 2, c.uf.data(), c.tension.data(),
                       c.tension.data(), c.curvature.data(), PolarTension::Effective, status);
    EXPECT_EQ(status, POLAR_CURVE_UNUSABLE) << c.what;
    EXPECT_EQ(CC_CAPACITY_CURVE_DATA.NUF, 0) << c.what;
    EXPECT_EQ(CC_CAPACITY_CURVE_DATA.NT, 0) << c.what;
  }
}

}  // namespace
