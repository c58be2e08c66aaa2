// The bending performance of whole cross sections: the moment grows continuously with the
// curvature, never faster than the full-stick stiffness and never slower than the full-slip
// one, through every slip range; the stiffness falls from full stick to full slip. A cross
// section of tendon layers only keeps no stiffness after full slip, and its per-cent columns
// of the slip stiffness print 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bending_fixture.hpp"

namespace {

using namespace bending_test;

double largest_full_slip(const CrsbenResults& r) {
  double c = 0.0;
  for (int k = 1; k <= r.nhcomp; ++k) c = std::max(c, r.cfslip(k));
  return c;
}

void expect_continuous_and_ascending(const CrsbenResults& r, double limit) {
  ASSERT_GT(r.npts, 1);
  EXPECT_EQ(r.curvature(1), 0.0);
  EXPECT_EQ(r.moment(1), 0.0);
  EXPECT_GE(r.curvature(r.npts), limit) << "the curve reaches the curvature limit";
  bool slips = true;
  for (int k = 1; k <= r.nhcomp; ++k) slips = slips && r.cislip(k) > 0.0;
  if (slips) {
    EXPECT_NEAR(r.stiffness(1) / r.full_stick, 1.0, 1e-12);
  }
  const double tol = 1e-9 * r.full_stick;
  const double all_slipped = 1.0001 * largest_full_slip(r);
  for (int i = 1; i < r.npts; ++i) {
    const double dk = r.curvature(i + 1) - r.curvature(i);
    const double dm = r.moment(i + 1) - r.moment(i);
    ASSERT_GT(dk, 0.0) << "point " << i;
    EXPECT_LE(dm, (r.full_stick + tol) * dk) << "point " << i;
    EXPECT_GE(dm, (r.full_slip - tol) * dk) << "point " << i;
    EXPECT_LE(r.stiffness(i + 1), r.full_stick + tol) << "point " << i + 1;
    EXPECT_GE(r.stiffness(i + 1), r.full_slip - tol) << "point " << i + 1;
    if (r.curvature(i) > all_slipped) {
      EXPECT_NEAR(r.stiffness(i + 1), r.full_slip, tol) << "point " << i + 1;
      EXPECT_NEAR(dm, r.full_slip * dk, tol * dk) << "point " << i;
    }
  }
}

class Performance : public BendingTest {};

TEST_F(Performance, MomentContinuousAndAscendingThroughTheSlipRanges) {
  for (const std::string model : {"flexible_pipe", "umbilical", "tendons"}) {
    if (model == "tendons") {
      read_model_text(kTendonsOnly);
      solve(1.0e6);
    } else {
      solve_example(model);
    }
    // The default limit, and one beyond every full slip curvature.
    const double wide = 2.0 * largest_full_slip(results(0.001));
    ASSERT_GT(wide, 0.0) << model;
    for (double limit : {0.0010000000474974513, wide}) {
      SCOPED_TRACE(model + " limit " + std::to_string(limit));
      expect_continuous_and_ascending(results(limit), limit);
    }
  }
}

// With tendon layers only the full-slip stiffness is 0: the slip column of the relative
// contributions prints 0, the stick column shares 100 per cent between the layers, and no
// file carries a value that is not a number.
TEST_F(Performance, TendonLayersOnlyPrintZeroSlipShares) {
  read_model_text(kTendonsOnly);
  solve(1.0e6);
  const BendingRun run = run_bending(0.001);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.r.full_slip, 0.0);
  const auto at = std::find(run.log.begin(), run.log.end(), "     Bending stiffness - relative contributions (%)");
  ASSERT_NE(at, run.log.end());
  double stick_sum = 0.0;
  int rows = 0;
  // Rows: 6X, I4, 6X, A30, then the values 5X, E12.6, 2X each.
  for (auto line = at + 1; line != run.log.end() && line->find("Cross-sectional") == std::string::npos; ++line) {
    if (line->size() != 82 || line->compare(0, 6, "      ") != 0 || (*line)[9] == ' ') continue;
    ++rows;
    stick_sum += std::stod(line->substr(51, 12));
    EXPECT_EQ(line->substr(70), "0.000000E+00") << *line;
  }
  EXPECT_EQ(rows, 2);
  EXPECT_NEAR(stick_sum, 100.0, 1e-5);
  for (const Lines* file : {&run.log, &run.manager, &run.interface_file, &run.plot})
    for (const std::string& line : *file) {
      EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
      EXPECT_EQ(line.find("Infinity"), std::string::npos) << line;
    }
}

}  // namespace
