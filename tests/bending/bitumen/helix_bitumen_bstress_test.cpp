// The bitumen kernel against the mechanics of its interlayer: the elastic interlayer leaves
// the full-stick stress of the wire times k / (1 + k); the viscous one under a curvature ramp
// follows the exact solution of tau du/dt + (1 + k) u = G kappa(t); the signed curvature and
// its axis; the errors, which leave every output as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../support/axisym_model_builder.hpp"
#include "../../support/unit_capture.hpp"
#include "bending/bitumen/helix_bitumen_bstress.hpp"
#include "data/reset_run_state.hpp"

namespace {

constexpr int kLog = 16;
// Armour wire 12 x 4 mm at 35 degrees on a 0.1 m layer; pitch radius (2 r + d) / 2.
constexpr double kE = 2.07e11, kArea = 4.8e-5, kD = 0.004, kRin = 0.1;
const double kAlpha = 35.0 * std::acos(-1.0) / 180.0;
const double kR = kRin + kD / 2;

class BitumenKernel : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelBuilder m;
    const int c = m.component(kD, kArea, 1e-10, 1e-10, kE, 8e10);
    m.helix(layer_type::HELIX_TENDON, kRin, kAlpha, {{40, c}});          // layer 1
    m.helix(layer_type::HELIX_PITCH, 0.2, 0.5, {{10, c, 0.2, 0.5}});     // layer 2
    m.helix(layer_type::HELIX_CONTACT, 0.3, 0.5, {{3, c}});              // layer 3
    m.finish();
  }
  void TearDown() override { reset_run_state(); }

  struct Run {
    int ierr = 99;
    double apos = 0.0;
    std::vector<double> tsb2, tsf, tcurv, tcaxis;
    std::string log;
  };
  Run run(const std::vector<double>& k2, const std::vector<double>& k3, double apos, double dt,
          double k, double c, int ilay = 1, int iht = 1, int nt = -1) {
    const size_t n = k2.size();
    Run r;
    r.apos = apos;
    r.tsb2.assign(n, -7.0);
    r.tsf.assign(n, -7.0);
    r.tcurv.assign(n, -7.0);
    r.tcaxis.assign(n, -7.0);
    UnitCapture log(kLog);
    HELIX_BITUMEN_BSTRESS(nt < 0 ? static_cast<int>(n) : nt, k2.data(), k3.data(), 0.002, -0.001,
                          r.apos, ilay, iht, dt, k, c, r.tsb2.data(), r.tsf.data(), r.tcurv.data(),
                          r.tcaxis.data(), kLog, r.ierr);
    r.log = log.text();
    return r;
  }
};

// The axial stress of a wire that sticks to the bent pipe: the strain of its helix line at
// the angle phi from the neutral axis, R kappa cos^2(alpha) sin(phi).
double full_stick(double kappa, double phi) {
  return -kE * kR * std::cos(kAlpha) * std::cos(kAlpha) * kappa * std::sin(phi);
}
// The interlayer's stiffness relative to the wire's over the length R / sin(alpha).
double ratio(double k) {
  const double l = kR / std::sin(kAlpha);
  return k * l * l / (kE * kArea);
}

TEST_F(BitumenKernel, ElasticInterlayerLeavesTheFullStickStressTimesKOverOnePlusK) {
  const double apos = 1.1;
  const std::vector<double> k2 = {0.0, 1e-3, 2e-3, -1.5e-3, 4e-4}, k3(5, 0.0);
  for (double k : {0.0, 3.0e8, 3.0e9, 1.0e12}) {
    for (double c : {0.0, 1e-12}) {  // 1e-12 is still elastic
      SCOPED_TRACE(::testing::Message() << "K " << k << " C " << c);
      const Run r = run(k2, k3, apos, 0.1, k, c);
      ASSERT_EQ(r.ierr, 0) << r.log;
      const double share = ratio(k) / (1.0 + ratio(k));
      for (size_t i = 0; i < k2.size(); ++i) {
        // About the 2-axis the element's angle from the neutral axis is its position.
        const double expected = full_stick(k2[i], apos) * share;
        EXPECT_NEAR(r.tsf[i], expected, 1e-9 * std::fabs(full_stick(2e-3, apos)) + 1e-6) << i;
        EXPECT_EQ(r.tcurv[i], k2[i]);
      }
    }
  }
  // A very stiff interlayer holds the wire in stick.
  const Run stiff = run(k2, k3, apos, 0.1, 1e16, 0.0);
  EXPECT_NEAR(stiff.tsf[2], full_stick(2e-3, apos), 1e-5 * std::fabs(full_stick(2e-3, apos)));
}

TEST_F(BitumenKernel, ViscousInterlayerUnderACurvatureRampFollowsTheExactSolution) {
  const double apos = 2.0, dt = 0.05, k = 3.0e8, c = 6.0e8, rate = 1e-3;
  std::vector<double> k2, k3;
  for (int i = 0; i < 200; ++i) {
    k2.push_back(rate * i * dt);
    k3.push_back(0.0);
  }
  const Run r = run(k2, k3, apos, dt, k, c);
  ASSERT_EQ(r.ierr, 0) << r.log;
  const double l = kR / std::sin(kAlpha);
  const double one_k = 1.0 + ratio(k);
  const double tau = c * l * l / (kE * kArea);
  const double g = l * l * std::cos(kAlpha) * std::cos(kAlpha) * std::sin(kAlpha);
  ASSERT_GT(tau, 0.5) << "the ramp should cover a few time constants";
  for (size_t i = 0; i < k2.size(); ++i) {
    const double t = static_cast<double>(i) * dt;
    // tau u' + (1 + k) u = g rate t, u(0) = 0.
    const double u = g * rate / one_k * (t - tau / one_k * (1.0 - std::exp(-one_k * t / tau)));
    // The interlayer carries E A u sin(alpha) / (R A): the part of the stick force it relieves.
    const double expected = (kE * std::sin(kAlpha) * u / kR + full_stick(k2[i], 0.5 * std::acos(-1.0))) *
                            std::sin(apos);
    EXPECT_NEAR(r.tsf[i], expected, 1e-9 * std::fabs(full_stick(k2.back(), apos))) << i;
  }
  // Late in the ramp the interlayer lags the elastic response by tau / (1 + k) in time.
  const double t = (k2.size() - 1) * dt;
  const double lagging = full_stick(rate * (t - tau / one_k), apos) * ratio(k) / one_k +
                          full_stick(rate * tau / one_k, apos);
  EXPECT_NEAR(r.tsf.back(), lagging, 1e-3 * std::fabs(lagging));
}

TEST_F(BitumenKernel, SignedCurvatureAxisAndPosition) {
  const std::vector<double> k2 = {0.0, 0.0, 3e-3, -3e-3}, k3 = {0.0, -2e-3, 3e-3, 0.0};
  const Run r = run(k2, k3, 7.0, 0.1, 1e5, 0.0);
  ASSERT_EQ(r.ierr, 0) << r.log;
  EXPECT_EQ(r.apos, 7.0 - 6.2831854820251465);
  const double quarter = 1.5707963705062866;  // pi/2 in single precision
  const std::vector<double> curvature = {0.0, -2e-3, std::sqrt(18e-6), -3e-3};
  const std::vector<double> axis = {0.0, quarter, std::atan(1.0), 0.0};
  for (size_t i = 0; i < k2.size(); ++i) {
    EXPECT_NEAR(r.tcurv[i], curvature[i], 1e-15) << i;
    EXPECT_NEAR(r.tcaxis[i], axis[i], 1e-12) << i;
  }
  EXPECT_EQ(r.tsb2[0], 0.0);
  EXPECT_EQ(r.tsf[0], 0.0);
}

TEST_F(BitumenKernel, ErrorsLeaveTheOutputsAsTheyWere) {
  const std::vector<double> k2 = {1e-3, 2e-3}, k3 = {0.0, 0.0};
  struct Case {
    int ilay, iht, nt;
    double dt, c;
    const char* message;
  } cases[] = {
      {2, 1, 2, 0.1, 0.0, "Impossible Helix component specification"},  // pitch layer
      {3, 1, 2, 0.1, 0.0, "Impossible Helix component specification"},  // contact layer
      {4, 1, 2, 0.1, 0.0, "Impossible Helix component specification"},  // no such layer
      {1, 2, 2, 0.1, 0.0, "Impossible Helix component specification"},  // no such type
      {1, 1, 0, 0.1, 0.0, "Number of load cases ..............:        0"},
      {1, 1, 2, 0.0, 1e3, "Impossible time step"},
      {1, 1, 2, -0.1, 1e3, "Impossible time step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Run r = run(k2, k3, 7.0, c.dt, 1e5, c.c, c.ilay, c.iht, c.nt);
    EXPECT_EQ(r.ierr, HELIX_BITUMEN_BSTRESS_FAILED);
    EXPECT_NE(r.log.find("** Error in routine HELIX_BITUMEN_BSTRESS **"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find(c.message), std::string::npos) << r.log;
    EXPECT_EQ(r.apos, 7.0);
    EXPECT_EQ(r.tsf, std::vector<double>(2, -7.0));
    EXPECT_EQ(r.tcaxis, std::vector<double>(2, -7.0));
  }
  // An elastic interlayer does not use the time step.
  EXPECT_EQ(run(k2, k3, 1.0, 0.0, 1e5, 0.0).ierr, 0);
}

}  // namespace
