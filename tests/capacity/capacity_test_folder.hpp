#pragma once
// The fixture of the capacity tests: a fresh run state, a scratch working folder and the
// listing captured on a unit of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/file_text.hpp"
#include "../support/unit_capture.hpp"
#include "../support/working_folder.hpp"
#include "data/capacity/capacity_curve_data.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/capacity/polar_capacity_curve.hpp"
#include "data/reset_run_state.hpp"

inline constexpr int kListing = 9;

// The quarter-circle test curve: the utilisation of (T, k) is sqrt((T/1000)^2 + (k/0.2)^2).
inline const char* const kQuarterCircleCurve =
    "**\n"
    "** quarter-circle test curve: utilisation = sqrt((T/1000)^2+(k/0.2)^2)\n"
    "11\n"
    "2\n"
    "0.5 1.0\n"
    "0 0 0.1 0.2\n"
    "100 100 0.09797959 0.19899749\n"
    "200 200 0.091651514 0.19595918\n"
    "300 300 0.08 0.19078784\n"
    "400 400 0.06 0.18330303\n"
    "500 500 0 0.17320508\n"
    "600 600 0 0.16\n"
    "700 700 0 0.14282857\n"
    "800 800 0 0.12\n"
    "900 900 0 0.087177979\n"
    "1000 1000 0 0\n";

// The quarter circle as a capacity curve in memory, its tensions and curvatures scaled: the
// utilisation of (T, k) is sqrt((T / (1000 tension_scale))^2 + (k / (0.2 curvature_scale))^2).
inline void load_quarter_circle(CapacityCurveData& curve, double tension_scale = 1.0,
                                double curvature_scale = 1.0) {
  const std::vector<double> uf = {0.5, 1.0};
  std::vector<double> t(11), k(22);
  for (int i = 0; i < 11; ++i) t[i] = 100.0 * i * tension_scale;
  const double k05[11] = {0.1, 0.09797959, 0.091651514, 0.08, 0.06, 0, 0, 0, 0, 0, 0};
  const double k10[11] = {0.2,  0.19899749, 0.19595918, 0.19078784, 0.18330303, 0.17320508,
                          0.16, 0.14282857, 0.12,       0.087177979, 0};
  for (int i = 0; i < 11; ++i) {
    k[i] = k05[i] * curvature_scale;
    k[11 + i] = k10[i] * curvature_scale;
  }
  int status = -9;
  SET_CAPACITY_CURVE(curve, 11, 2, uf.data(), t.data(), t.data(), k.data(),
                     PolarTension::Effective, status);
  ASSERT_EQ(status, POLAR_CURVE_OK);
}

class CapacityTestFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_state();
    folder_ = std::make_unique<WorkingFolder>("capacity");
    listing_ = std::make_unique<UnitCapture>(kListing);
  }
  void TearDown() override {
    listing_.reset();
    folder_.reset();
    reset_run_state();
  }

  std::string listing() const { return listing_->text(); }
  std::vector<std::string> listing_lines() const { return listing_->lines(); }
  // Starts the capture afresh (the unit is closed before it is opened again).
  void new_listing() {
    listing_.reset();
    listing_ = std::make_unique<UnitCapture>(kListing);
  }
  bool listing_has(const std::string& text) const { return listing().find(text) != std::string::npos; }

  // The quarter circle as the cross-section capacity curve in memory.
  static void load_quarter_circle() { ::load_quarter_circle(CC_CAPACITY_CURVE_DATA); }

  // The extreme conditions and load cases (y-curvature, z-curvature and tension identifiers).
  struct LoadCase {
    std::string y, z, t;
  };
  static void set_extreme_data(const std::vector<std::string>& conditions,
                               const std::vector<LoadCase>& cases) {
    ExtremeInputData& d = EXTREME_INPUT_DATA;
    d = {};
    d.CONDITION_FILES = conditions;
    d.NCOND = static_cast<int>(conditions.size());
    for (const LoadCase& c : cases) {
      d.YCURV_IDS.push_back(c.y);
      d.ZCURV_IDS.push_back(c.z);
      d.TENSION_IDS.push_back(c.t);
    }
    d.NCASE = static_cast<int>(cases.size());
  }

  std::unique_ptr<WorkingFolder> folder_;
  std::unique_ptr<UnitCapture> listing_;
};
