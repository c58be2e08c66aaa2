// The listing and the result-interface block heads of the helix element bending analysis on
// the riser example, line for line against gfortran's rendering of their layouts. The values
// are worked out here with the routines the analysis calls (the response file, the axial
// stress reader, the kernel, the available friction of record 1), the friction estimate by
// its closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../support/layout_case_file.hpp"
#include "bending/bending_analyses.hpp"
#include "bending/astress/helix_astress.hpp"
#include "bending/helix_bending/helix_bending_cycle.hpp"
#include "bending/helix_bending/helix_response_file.hpp"
#include "bending/kernels/helix_ts_kernel.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "helix_bending_fixture.hpp"

namespace {

using namespace helix_bending_test;
using layout_cases::CaseList;

// Four positions over the full turn of kRange stand 120 degrees apart, at 0, 120, 240 and 360, so
// the last is the same place on the helix as the first.
constexpr int kLayer = 5, kSteps = 1000, kPositions = 4;
constexpr double kTension = 1.0e6, kAmplitude = 0.02, kX2 = -0.006, kX3 = 0.002;
const double kRange = 360.0 * kRadians, kAxis = 200.0 * kRadians;

// What the listing shows of one position.
struct Position {
  double reported = 0.0;  // the angle the curvature method leaves
  // Minimum and maximum over the steps, in the order tsa, tsb1, tsa+tsb1, tsb2, tsf, total;
  // listing() pairs them with its row names by index, so both orders must change together.
  std::vector<std::pair<double, double>> ranges;
  double largest_friction = 0.0;
};

// One friction value serves all the positions, which stay in the order of their angles because
// listing() finds them again by index.
struct Expected {
  double friction = 0.0;
  std::vector<Position> positions;
};

// The values, as the analysis gets them, in a working folder of their own.
Expected values(const HelixBendingCycle& c) {
  Expected e;
  const WorkingFolder folder("helix_bending_values");
  // Sizes the shared HELIX_TS_STRESS arrays for kSteps; the calls and reads below work on them, so
  // this object has to outlive the loop over positions.
  HelixTsStressAllocation area(kSteps);
  HelixTsStress& ts = HELIX_TS_STRESS;
  std::vector<double> k2(kSteps), k3(kSteps), tension(kSteps, kTension), contact(kSteps);
  // Steps count from 1, so the first already has a small curvature and the last closes the period.
  // At step 250 the sine is 1 and the 0.02 amplitude splits about the 200 degree axis into k2 =
  // -0.0188 and k3 = -0.0068.
  for (int i = 1; i <= kSteps; ++i) {
    const double s = std::sin(i * (6.2831854820251465 / kSteps));
    k2[static_cast<size_t>(i - 1)] = kAmplitude * std::cos(kAxis) * s;
    k3[static_cast<size_t>(i - 1)] = kAmplitude * std::sin(kAxis) * s;
  }
  HelixResponseFile file;
  EXPECT_TRUE(file.open(kLog));
  // One load case per step, all at the same tension. This has to be written before HELIX_ASTRESS
  // reads it back through HELIX_RESPONSE_UNIT.
  EXPECT_EQ(file.write(kTension, kSteps, tension.data(), kLog), 0);
  for (int j = 1; j <= kPositions; ++j) {
    Position p;
    p.reported = (j - 1) * (kRange / (kPositions - 1));
    int ierr = 0;
    HELIX_ASTRESS(kSteps, kX3, kLayer, 1, 1, ts.TSA.data(), ts.TSB1.data(), ts.TFRIC.data(),
                  contact.data(), HELIX_RESPONSE_UNIT, kLog, ierr);
    EXPECT_EQ(ierr, 0);
    // Comes after HELIX_ASTRESS has filled the axial stress arrays for this position. The angle
    // goes in as p.reported and is read from there afterwards, so the listing shows what the
    // kernel left in it.
    HELIX_TS_KERNEL(CURVATURE_METHOD, k2.data(), k3.data(), kX2, kX3, p.reported, kLayer, 1, 1, kLog, ierr);
    EXPECT_EQ(ierr, 0);
    std::vector<std::vector<double>> series(6);
    for (int i = 1; i <= kSteps; ++i) {
      series[0].push_back(ts.TSA(i));
      series[1].push_back(ts.TSB1(i));
      // Sums are formed step by step, since the extremes of a sum are in general not the sums of
      // the extremes.
      series[2].push_back(ts.TSA(i) + ts.TSB1(i));
      series[3].push_back(ts.TSB2(i));
      series[4].push_back(ts.TSF(i));
      series[5].push_back(ts.TSA(i) + ts.TSB1(i) + ts.TSB2(i) + ts.TSF(i));
    }
    for (const auto& s : series) {
      const auto [lo, hi] = std::minmax_element(s.begin(), s.end());
      p.ranges.emplace_back(*lo, *hi);
    }
    // The largest signed value, not the largest magnitude; it fills the "Calc." column beside the
    // closed form.
    p.largest_friction = *std::max_element(series[4].begin(), series[4].end());
    e.positions.push_back(p);
  }
  EXPECT_TRUE(HELIX_BENDING_FRICTION_AT_REFERENCE(c, HELIX_RESPONSE_UNIT, kLog, e.friction));
  return e;
}

// The capacity of the arc from the neutral axis to the angle theta (in [0, 2pi)) of a wire
// at pitch radius r: the friction per unit length times the helix length of the arc.
double slip_limit(double theta, double r, double f, double alpha, double area) {
  // Folds the angle to its distance from the nearer end of the neutral axis, at 0 or pi, so it
  // stays within 0 to pi/2: 160 degrees gives 20, 280 gives 80 and 40 stays 40.
  const double folded = theta <= kPi / 2 ? theta : theta <= kPi ? kPi - theta : theta <= 1.5 * kPi ? theta - kPi : 2 * kPi - theta;
  return folded * r * f / (std::fabs(std::sin(alpha)) * area);
}

void empty(CaseList& c, int n) { c.empty(n); }
void dashes(CaseList& c, size_t n) { c.layout("(5X,A)").t(std::string(n, '-')); }

// Builds the expected listing record by record in print order, each with its Fortran format, so
// that gfortran and not this test decides how the numbers look.
CaseList listing(const HelixBendingCycle& cycle, const Expected& e) {
  CaseList c;
  empty(c, 3);
  dashes(c, 50);
  c.layout("(5X,A)").t("--  Helix Element Bending Performance Analysis  --");
  dashes(c, 50);
  empty(c, 4);
  c.layout("(5X,A,A)").t("Stick/slip algorithm.......: ").t("Curvature method");
  empty(c, 3);
  dashes(c, 50);
  c.layout("(5X,'Layer number...............: ',I2)").i(kLayer);
  c.layout("(5X,'Helix component number.....: ',I2)").i(1);
  c.layout("(5X,'Lay angle..................: ',E14.6)").d(cycle.section.alpha * kDegrees);
  dashes(c, 50);
  empty(c, 2);
  for (const char* l : {"tsa   - Axial stress due to axis-symmetric loading",
                        "tsb1  - Bending stress due to axis-symmetric loading ",
                        "tsb2  - Bending stress due to bending ", "tsf   - Friction stress"})
    c.layout("(5X,A)").t(l);
  empty(c, 1);
  const char* names[] = {"tsa     ", "tsb1    ", "tsa+tsb1", "tsb2    ", "tsf     ", "total   "};
  for (const Position& p : e.positions) {
    empty(c, 2);
    dashes(c, 50);
    c.layout("(5X,'X2-coordinate .............: ',E14.6)").d(kX2);
    c.layout("(5X,'X3-coordinate .............: ',E14.6)").d(kX3);
    c.layout("(5X,'Helix position.............: ',E14.6)").d(p.reported * kDegrees);
    dashes(c, 50);
    empty(c, 1);
    c.layout("(3X,3(2X,A10))").t("Stress    ").t("minimum   ").t("maximum   ");
    // A list-directed blank comes out as a line of two blanks, which differs from the zero-length
    // line of empty().
    c.free().t(" ");
    for (size_t k = 0; k < 6; ++k) c.layout("(3X,A10,2(2X,E10.4))").t(names[k]).d(p.ranges[k].first).d(p.ranges[k].second);
  }
  empty(c, 2);
  c.layout("(5X,A)").t("Friction stress ");
  c.layout("(5X,A)").t("----------------");
  empty(c, 1);
  c.layout("(3X,3(2X,A10))").t("Helix pos.").t("  Friction").t("  Friction");
  c.layout("(3X,3(2X,A10))").t("angle     ").t("  stress  ").t("  stress  ");
  c.layout("(3X,3(2X,A10))").t("          ").t(" (formula)").t("  Calc.   ");
  c.free().t(" ");
  const double axis = std::fmod(kAxis, 2 * kPi);
  const double r = (cycle.section.d + 2.0 * cycle.section.r_in) * 0.5;
  for (int j = 0; j < kPositions; ++j) {
    // The table shows the nominal angle, 360 for the last row, while the position blocks above
    // show the one the kernel left.
    const double hpos = j * (kRange / (kPositions - 1));
    double theta = std::fmod(hpos - axis, 2 * kPi);
    // fmod keeps the sign of its first argument, so a negative result is moved up a turn to meet
    // the range slip_limit() expects. With the axis at 200 degrees, position 0 gives -200 and then
    // 160, and position 120 gives -80 and then 280.
    if (theta < 0) theta += 2 * kPi;
    c.layout("(3X,3(2X,E10.4))").d(hpos * kDegrees)
        .d(slip_limit(theta, r, e.friction, cycle.section.alpha, cycle.section.area))
        .d(e.positions[static_cast<size_t>(j)].largest_friction);
  }
  return c;
}

// Five records per position, the same number the test cuts out of the interface file at each
// heading.
CaseList block_heads(const Expected& e) {
  CaseList c;
  for (const Position& p : e.positions) {
    c.free().t(" HELIX ELEMENT BENDING");
    c.free().t(" ** liay iht   nt");
    c.free().i(kLayer).i(1).i(kSteps);
    c.free().t(" ** x2   x3 hpos");
    // The angle is written in single precision and the coordinates in double; list-directed output
    // prints a different number of digits for each, so the types matter to the comparison.
    c.free().d(kX2).d(kX3).r(static_cast<float>(p.reported * kDegrees));
  }
  return c;
}

class HelixBendingLayout : public HelixBendingTest {};

TEST_F(HelixBendingLayout, ListingAndBlockHeadsOfTheRiserAsGfortranWritesThem) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  solve_example("flexible_pipe");
  // Needs the solved example, as does values(), so both follow solve_example().
  const HelixBendingCycle cycle = HELIX_BENDING_CYCLE(kTension, kX2, kX3, kLayer, 1);
  const Expected e = values(cycle);
  const Outputs out = run_in_folder([&](int& status) {
    HELIX_BENDING(kTension, kAmplitude, kX2, kX3, kRange, kPositions, kAxis, kLayer, 1,
                  CURVATURE_METHOD, 0, 0.0, 0.0, kLog, status);
  });
  // Outputs starts with status 99, so a call that never sets its status fails here too.
  ASSERT_EQ(out.status, 0);
  std::string error;
  const auto expected = layout_cases::gfortran_lines({listing(cycle, e), block_heads(e)}, error);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(layout_cases::first_difference(out.log, expected[0]), "");
  Lines heads;
  for (size_t k = 0; k < out.interface_file.size(); ++k) {
    // Two leading blanks, because list-directed output puts one before the blank already in the
    // text. Only the heading and the four lines after it are kept from each block.
    if (out.interface_file[k] != "  HELIX ELEMENT BENDING") continue;
    heads.insert(heads.end(), out.interface_file.begin() + static_cast<long>(k),
                 out.interface_file.begin() + static_cast<long>(k) + 5);
  }
  EXPECT_EQ(layout_cases::first_difference(heads, expected[1]), "");
}

}  // namespace
