// The series of one helix position in HELIX_TS_STRESS by either method, and the life of the
// area: each analysis finds it free, and it is freed on every path out, a failing kernel's
// included.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "../../support/axisym_model_builder.hpp"
#include "../../support/unit_capture.hpp"
#include "bending/kernels/helix_bending_kernels.hpp"
#include "bending/kernels/helix_ts_kernel.hpp"
#include "data/bending/helix_ts_stress.hpp"

namespace {

constexpr int kLog = 16;

void build_tendon_layer() {
  ModelBuilder m;
  const int c = m.component(0.006, 6.0e-5, 1e-10, 1e-10, 2.1e11, 8e10);
  m.helix(layer_type::HELIX_TENDON, 0.1, 0.6, {{40, c}});
  m.finish();
}

bool ended() { return HELIX_TS_STRESS.N == 0; }

// A filler as the analyses are: allocates the area, fills one position, returns the kernel's
// status (on failure at once).
int fill_one_position(int n, int method, int ilay, std::vector<double>* tsf = nullptr) {
  HelixTsStressAllocation area(n);
  EXPECT_EQ(HELIX_TS_STRESS.N, n);
  std::vector<double> k2(static_cast<size_t>(n)), k3(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    k2[static_cast<size_t>(i)] = 1e-2 * std::sin(0.3 * i);
    k3[static_cast<size_t>(i)] = 5e-3 * std::cos(0.2 * i);
    HELIX_TS_STRESS.TFRIC(i + 1) = 1500.0;
  }
  double hpos = 1.0;
  int ierr = 0;
  HELIX_TS_KERNEL(method, k2.data(), k3.data(), 0.002, 0.003, hpos, ilay, 1, 1, kLog, ierr);
  if (ierr != 0) return ierr;
  if (tsf != nullptr) tsf->assign(HELIX_TS_STRESS.TSF.data(), HELIX_TS_STRESS.TSF.data() + n);
  return 0;
}

TEST(HelixTsStress, EndedOnEveryPathOutOfAFillerWithItsStorageKept) {
  build_tendon_layer();
  ASSERT_TRUE(ended());
  UnitCapture log(kLog);
  for (int method : {FORCE_METHOD, CURVATURE_METHOD}) {
    SCOPED_TRACE(method);
    // A failing kernel (no such layer), then two analyses one after the other, each with its
    // own number of steps.
    EXPECT_EQ(fill_one_position(50, method, 7), -1);
    EXPECT_TRUE(ended());
    std::vector<double> tsf;
    EXPECT_EQ(fill_one_position(1000, method, 1, &tsf), 0);
    EXPECT_TRUE(ended());
    EXPECT_EQ(tsf.size(), 1000u);
    // A shorter analysis after it works in the same storage.
    const double* kept = HELIX_TS_STRESS.TSF.data();
    EXPECT_EQ(fill_one_position(3, method, 1), 0);
    EXPECT_TRUE(ended());
    EXPECT_EQ(HELIX_TS_STRESS.TSF.data(), kept);
  }
  EXPECT_NE(log.text().find("** Error in routine HELIX_BSTRESS3 **"), std::string::npos);
  EXPECT_NE(log.text().find("** Error in routine HELIX_BSTRESS **"), std::string::npos);
}

TEST(HelixTsStress, BothMethodsFillTheSeriesOfAPosition) {
  build_tendon_layer();
  const double s2 = std::sqrt(2.0);
  // Steps: zero, (-1, -1), (0, 2), (3, 0), then a turn, all times 1e-3.
  const std::vector<double> k2 = {0.0, -1e-3, 0.0, 3e-3, 1e-3}, k3 = {0.0, -1e-3, 2e-3, 0.0, 0.0};
  struct Expected {
    double curv, axis;
  };
  const std::vector<Expected> polar = {
      {0.0, 0.0}, {-s2 * 1e-3, std::numbers::pi / 4}, {2e-3, std::numbers::pi / 2},
      {3e-3, 0.0}, {1e-3, 0.0}};
  std::vector<std::vector<double>> sf, sb;
  for (int method : {FORCE_METHOD, CURVATURE_METHOD}) {
    SCOPED_TRACE(method);
    HelixTsStressAllocation area(5);
    for (int i = 1; i <= 5; ++i) HELIX_TS_STRESS.TFRIC(i) = 1500.0;
    double hpos = -0.5;
    int ierr = 99;
    HELIX_TS_KERNEL(method, k2.data(), k3.data(), 0.002, 0.003, hpos, 1, 1, 1, kLog, ierr);
    ASSERT_EQ(ierr, 0);
    for (int i = 1; i <= 5; ++i) {
      EXPECT_NEAR(HELIX_TS_STRESS.TCURV(i), polar[i - 1].curv, 1e-15) << i;
      EXPECT_NEAR(HELIX_TS_STRESS.TCAXIS(i), polar[i - 1].axis, 1e-7) << i;
    }
    // The force method's bending stress is the sum of the kernel's two parts; its friction
    // stress the kernel's own.
    if (method == FORCE_METHOD) {
      EXPECT_EQ(hpos, -0.5);
      std::vector<double> fric(5, 1500.0), sb1(5), sb2(5), f(5);
      HELIX_BSTRESS3(5, k2.data(), k3.data(), 0.002, 0.003, -0.5, 1, 1, 1, fric.data(),
                     sb1.data(), sb2.data(), f.data(), kLog, ierr);
      for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(HELIX_TS_STRESS.TSB2(i), sb1[i - 1] + sb2[i - 1]);
        EXPECT_EQ(HELIX_TS_STRESS.TSF(i), f[i - 1]);
      }
    } else {
      EXPECT_NEAR(hpos, 2 * 3.1415927410125732 - 0.5, 1e-12);
    }
    sf.emplace_back(HELIX_TS_STRESS.TSF.data(), HELIX_TS_STRESS.TSF.data() + 5);
    sb.emplace_back(HELIX_TS_STRESS.TSB2.data(), HELIX_TS_STRESS.TSB2.data() + 5);
  }
  // The bending stress does not depend on the method.
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(sb[0][i], sb[1][i], 1e-6 * std::fabs(sb[0][3])) << i;
  EXPECT_TRUE(ended());
}

}  // namespace
