// The helix element bending analysis on the riser example: the friction stress of a tendon
// wire in full slip against its closed form, the bundle option with neutral factors, the
// positions as each method reports them, the plot files and result interface blocks, the
// input checks, and the working file that never outlives a call.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "bending/bending_analyses.hpp"
#include "bending/kernels/helix_ts_kernel.hpp"
#include "helix_bending_fixture.hpp"

namespace {

using namespace helix_bending_test;

// The riser's inner tensile armour: layer 5, wires 12 x 4 mm at 35 degrees.
constexpr int kArmour = 5;
constexpr double kX2 = 0.006, kX3 = 0.002, kTension = 1.0e6;
constexpr double kArea = 4.8e-5, kModulus = 2.07e11;

struct Cycle {
  double amplitude = 0.05;
  double range_degrees = 360.0;
  int npos = 5;
  double axis_degrees = 0.0;
  int ilay = kArmour, iht = 1;
  int method = FORCE_METHOD;
  int bundle = 0;
  double b1 = 0.0, b2 = 0.0;
};

Outputs run_cycle(const Cycle& c, bool interface_unit = true, bool manager_unit = false) {
  return run_in_folder(
      [&](int& status) {
        HELIX_BENDING(kTension, c.amplitude, kX2, kX3, c.range_degrees * kRadians, c.npos,
                      c.axis_degrees * kRadians, c.ilay, c.iht, c.method, c.bundle, c.b1, c.b2, kLog,
                      status);
      },
      interface_unit, manager_unit);
}

// The rows of the friction stress table: angle, estimate, largest friction stress.
std::vector<std::vector<double>> friction_rows(const Lines& log, int npos) {
  std::vector<std::vector<double>> rows;
  for (const std::string& l : lines_after(log, "     Friction stress ", 6 + npos))
    if (l.size() > 20 && l.find("E+") + l.find("E-") != 2 * std::string::npos) rows.push_back(numbers(l));
  rows.erase(rows.begin(), rows.end() - std::min<long>(npos, static_cast<long>(rows.size())));
  return rows;
}

class HelixBendingCycle : public HelixBendingTest {
 protected:
  void SetUp() override { solve_example("flexible_pipe"); }
};

// Far beyond its slip onset a tendon wire slips over the whole quarter turn from the neutral
// axis: its friction stress reaches the capacity of that arc, which the table's closed form
// gives. Where the element lies on the neutral axis both are zero.
TEST_F(HelixBendingCycle, TendonWireInFullSlipMeetsTheClosedForm) {
  for (int method : {FORCE_METHOD, CURVATURE_METHOD}) {
    for (double axis : {0.0, 90.0, 30.0}) {
      SCOPED_TRACE(::testing::Message() << "method " << method << " axis " << axis);
      Cycle c;
      c.method = method;
      c.axis_degrees = axis;
      c.npos = 13;
      const Outputs out = run_cycle(c);
      ASSERT_EQ(out.status, 0) << ::testing::PrintToString(out.log);
      const auto rows = friction_rows(out.log, c.npos);
      ASSERT_EQ(rows.size(), 13u);
      double capacity = 0.0;
      for (const auto& r : rows) capacity = std::max(capacity, r[1]);
      ASSERT_GT(capacity, 1e8);
      for (size_t j = 0; j < rows.size(); ++j) {
        EXPECT_NEAR(rows[j][0], 30.0 * static_cast<double>(j), 1e-9);
        // Off the neutral axis the slip has spread over the whole arc: Calc. = (formula).
        EXPECT_NEAR(rows[j][2], rows[j][1], 1e-4 * capacity) << j;
      }
      // The capacity grows with the arc from the neutral axis: a quarter turn from it the
      // wire carries pi/2 R f / (A sin alpha), a third of that at 30 degrees from it.
      const double at_neutral = rows[static_cast<size_t>(std::lround(axis / 30.0))][1];
      EXPECT_NEAR(at_neutral, 0.0, 1e-6 * capacity);
      const size_t quarter = static_cast<size_t>(std::lround(axis / 30.0)) + 3;
      EXPECT_NEAR(rows[quarter][1], capacity, 1e-4 * capacity);
      EXPECT_NEAR(rows[quarter - 2][1], capacity / 3.0, 1e-3 * capacity);
    }
  }
}

// Well below its slip onset a tendon wire sticks: its axial stress follows the bend like a
// plane section through the pipe axis, E R cos^2(alpha) kappa sin(psi), with R the pitch
// radius (inner radius 0.0989 plus half the 4 mm wire) and psi the angle from the neutral
// axis. The largest friction stress of the cycle is that with the amplitude.
TEST_F(HelixBendingCycle, TendonWireInStickMeetsThePlaneSectionStress) {
  const double pi = 3.141592653589793;
  const double r = 0.0989 + 0.002, alpha = 35.0 * pi / 180.0;
  for (int method : {FORCE_METHOD, CURVATURE_METHOD}) {
    SCOPED_TRACE(method);
    Cycle c;
    c.method = method;
    c.amplitude = 0.001;
    c.axis_degrees = 30.0;
    c.npos = 13;
    const Outputs out = run_cycle(c);
    ASSERT_EQ(out.status, 0) << ::testing::PrintToString(out.log);
    const auto rows = friction_rows(out.log, c.npos);
    ASSERT_EQ(rows.size(), 13u);
    const double stick = kModulus * r * std::pow(std::cos(alpha), 2) * c.amplitude;
    for (size_t j = 0; j < rows.size(); ++j) {
      const double psi = (30.0 * static_cast<double>(j) - c.axis_degrees) * pi / 180.0;
      // The table prints four digits: half a unit of the fourth of the largest value.
      EXPECT_NEAR(rows[j][2], stick * std::fabs(std::sin(psi)), 5e-4 * stick) << j;
      // Everywhere below the capacity of its arc from the neutral axis.
      if (j != 1 && j != 7) { EXPECT_LT(rows[j][2], rows[j][1]) << j; }
    }
  }
}

// With B1 = 1/A and B2 = E the bundle option scales by one: the listing and the stresses
// are those of a run without it, up to rounding.
TEST_F(HelixBendingCycle, BundleOptionWithNeutralFactors) {
  const Outputs plain = run_cycle(Cycle{});
  Cycle c;
  c.bundle = 1;
  c.b1 = 1.0 / kArea;
  c.b2 = kModulus;
  const Outputs bundled = run_cycle(c);
  ASSERT_EQ(bundled.status, 0);
  ASSERT_EQ(plain.log.size(), bundled.log.size());
  auto close = [](const Lines& a, const Lines& b, double relative, const char* what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t k = 0; k < a.size(); ++k) {
      const std::vector<double> x = numbers(a[k]), y = numbers(b[k]);
      ASSERT_EQ(x.size(), y.size()) << what << " line " << k;
      for (size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(x[i], y[i], relative * std::max(1.0, std::fabs(x[i]))) << what << " line " << k + 1;
    }
  };
  close(plain.log, bundled.log, 2e-4, "listing");
  close(plain.interface_file, bundled.interface_file, 2e-6, "result interface");
  close(plain.file("bending_stress.plo"), bundled.file("bending_stress.plo"), 1e-6, "bending plot");
  close(plain.file("max_friction_stress.plo"), bundled.file("max_friction_stress.plo"), 1e-12, "friction plot");
}

// A full turn of five positions: the curvature method reduces the last angle to 0 where it
// reports the position, the force method keeps 360; the friction table, the hysteresis
// legends and the maximum friction plot keep 360 with both.
TEST_F(HelixBendingCycle, PositionAnglesAsEachMethodReportsThem) {
  for (int method : {FORCE_METHOD, CURVATURE_METHOD, 7}) {
    SCOPED_TRACE(method);
    Cycle c;
    c.method = method;
    const Outputs out = run_cycle(c);
    ASSERT_EQ(out.status, 0);
    const bool reduced = method != FORCE_METHOD;
    EXPECT_EQ(count_of(out.log, method == FORCE_METHOD ? "     Stick/slip algorithm.......: Force method "
                                                       : "     Stick/slip algorithm.......: Curvature method"),
              1);
    const std::string last = reduced ? "     Helix position.............:   0.000000E+00"
                                     : "     Helix position.............:   0.360000E+03";
    EXPECT_EQ(count_of(out.log, last), reduced ? 2 : 1);
    EXPECT_EQ(numbers(lines_after(out.interface_file, "  ** x2   x3 hpos", 1, 4).at(0)).at(2), reduced ? 0.0 : 360.0);
    EXPECT_EQ(friction_rows(out.log, 5).back().at(0), 360.0);
    EXPECT_EQ(out.file("hysteresis.plo").back(), " 360.000");
    EXPECT_EQ(numbers(out.file("max_friction_stress.plo").at(3)).back(), 360.0);
    // The first line and the title of each of the last position's seven blocks.
    const Lines& plot = out.file("bending_stress.plo");
    EXPECT_EQ(std::count_if(plot.begin(), plot.end(),
                            [](const std::string& l) { return l.ends_with(" 360.000000      *."); }),
              reduced ? 0 : 14);
  }
}

// The plot files and blocks: 13 plot blocks for the first position, 7 for each other, then
// the two full-stick blocks; one hysteresis block of a 1000-step loop per position, a tendon
// wire's loop of its axial and friction stress; one result interface block per position.
TEST_F(HelixBendingCycle, PlotFilesAndResultBlocks) {
  Cycle c;
  c.npos = 3;
  c.range_degrees = 180.0;
  const Outputs out = run_cycle(c, true, true);
  ASSERT_EQ(out.status, 0);
  EXPECT_FALSE(out.has("axisymmetrical_response.dat"));
  const Lines& bending = out.file("bending_stress.plo");
  EXPECT_EQ(count_of(bending, " 1 1 3") + count_of(bending, " 3 3 7"), 13 + 7 + 7);
  // Full stick: abscissae 0 to 360 degrees in 999 equal steps, nine section points.
  EXPECT_EQ(count_of(bending, "           4           4           8"), 1);
  EXPECT_EQ(count_of(bending, "           5           5           9"), 1);
  const Lines full_stick = lines_after(bending, "           4           4           8", 3);
  ASSERT_EQ(full_stick.size(), 3u);
  const std::vector<double> angle = numbers(full_stick[1]), stress = numbers(full_stick[2]);
  ASSERT_EQ(angle.size(), 1000u);
  EXPECT_EQ(angle.front(), 0.0);
  EXPECT_NEAR(angle[500], 500.0 * 360.0 / 999.0, 1e-4);
  EXPECT_NEAR(angle.back(), 360.0, 1e-4);
  // At the corner (0.5 TDIM, 0.5 RDIM), a quarter turn from the neutral axis, only the
  // bending of the wire's thickness acts: E a x3 cos^4(alpha) (stress point x3 = 2 mm).
  const double c4 = std::pow(std::cos(35.0 * kRadians), 4);
  const size_t quarter = 999 / 4;  // angle nearest 90 degrees is 89.9 degrees
  EXPECT_NEAR(stress[quarter] / std::sin(angle[quarter] * kRadians),
              -kModulus * 0.05 * 0.002 * c4 + kModulus * 0.05 * 0.006 * std::cos(35.0 * kRadians) *
                  (1 + std::pow(std::sin(35.0 * kRadians), 2)) / std::tan(angle[quarter] * kRadians),
              1e-6 * kModulus * 0.05 * 0.002);

  const Lines& loops = out.file("hysteresis.plo");
  ASSERT_GE(loops.size(), 2u);
  EXPECT_EQ(loops[0], " helix_hysteresis");
  EXPECT_EQ(loops[1], "           3           3           7");
  ASSERT_EQ(loops.size(), 2u + 3 * 3 + 7);
  EXPECT_EQ(numbers(loops[3]).size(), 1000u);
  EXPECT_EQ(Lines(loops.end() - 7, loops.end()),
            (Lines{"  ", " Curvature*. ", " Stress*. ", "  ", "   0.000", "  90.000", " 180.000"}));
  // The loop of position 2 against its result interface rows: TSA + TSF of each step.
  const std::vector<double> loop = numbers(loops[2 + 3 + 2]);
  const Lines rows = lines_after(out.interface_file, "**        TSTIME           AXF         CURV2         CURV3           TSA          TSB1          TSB2           TSF          TTOT         TFRIC         TCURV", 1000, 1);
  ASSERT_EQ(rows.size(), 1000u);
  for (size_t i = 0; i < 1000; i += 37) {
    const std::vector<double> r = numbers(rows[i]);
    EXPECT_NEAR(loop[i], r[4] + r[7], 1e-5 * std::fabs(r[4])) << i;
  }
  EXPECT_EQ(count_of(out.interface_file, "  HELIX ELEMENT BENDING"), 3);
  EXPECT_EQ(count_of(out.interface_file, "  ** liay iht   nt"), 3);
  EXPECT_EQ(count_of(out.interface_file, "           5           1        1000"), 3);
  EXPECT_EQ(out.interface_file.size(), 3u * (5 + 11 + 1 + 1000));
  // The manager copy: the heading, then per position its block and stress range table.
  EXPECT_EQ(count_of(out.manager, "     --  Helix Element Bending Performance Analysis  --"), 1);
  EXPECT_EQ(count_of(out.manager, "     Stress      minimum     maximum   "), 3);
  EXPECT_EQ(count_of(out.manager, "** Error in routine HELIX_BENDING **"), 0);
}

// Without the result interface unit no block is written; the listing and plots stay as
// they are.
// An element of a helix beam layer (the riser's pressure armour, layer 3) carries its
// bending stresses in its loop: TSA + TSB1 + TSB2 + TSF of each step.
TEST_F(HelixBendingCycle, BeamLayerLoopCarriesItsBendingStresses) {
  Cycle c;
  c.ilay = 3;
  c.npos = 2;
  c.range_degrees = 180.0;  // position 2 where the wire's width bends most
  const Outputs out = run_cycle(c);
  ASSERT_EQ(out.status, 0);
  const std::vector<double> loop = numbers(out.file("hysteresis.plo").at(2 + 3 + 2));  // position 2
  const Lines rows = lines_after(out.interface_file, "**        TSTIME           AXF         CURV2         CURV3           TSA          TSB1          TSB2           TSF          TTOT         TFRIC         TCURV", 1000, 1);
  ASSERT_EQ(loop.size(), 1000u);
  ASSERT_EQ(rows.size(), 1000u);
  double largest_bending = 0.0;
  for (size_t i = 0; i < 1000; i += 37) {
    const std::vector<double> r = numbers(rows[i]);
    const double scale = std::fabs(r[4]) + std::fabs(r[5]) + std::fabs(r[6]) + std::fabs(r[7]);
    EXPECT_NEAR(loop[i], r[4] + r[5] + r[6] + r[7], 2e-6 * scale) << i;
    largest_bending = std::max(largest_bending, std::fabs(r[6]));
  }
  EXPECT_GT(largest_bending, 1e6) << "the bending stress shows in the loop";
}

TEST_F(HelixBendingCycle, NoResultInterfaceUnit) {
  const Outputs with = run_cycle(Cycle{});
  const Outputs without = run_cycle(Cycle{}, false, false);
  ASSERT_EQ(without.status, 0);
  EXPECT_TRUE(without.interface_file.empty());
  EXPECT_TRUE(without.manager.empty());
  EXPECT_EQ(with.log, without.log);
  EXPECT_EQ(with.files, without.files);
}

TEST_F(HelixBendingCycle, InputChecks) {
  struct Case {
    int ilay, iht, npos;
  } cases[] = {{kArmour, 1, 1}, {kArmour, 1, 0}, {0, 1, 5}, {9, 1, 5}, {2, 1, 5}, {8, 1, 5},
               {kArmour, 0, 5}, {kArmour, 2, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.ilay << " " << k.iht << " " << k.npos);
    Cycle c;
    c.ilay = k.ilay;
    c.iht = k.iht;
    c.npos = k.npos;
    const Outputs out = run_cycle(c, true, true);
    EXPECT_EQ(out.status, -1);
    ASSERT_GE(out.log.size(), 2u);
    EXPECT_EQ(out.log.back(), "     ** Error in routine HELIX_BENDING **");
    EXPECT_EQ(out.log.size(), 8u + 4 + 2) << "heading, method line and error line only";
    EXPECT_TRUE(out.files.empty());
    EXPECT_TRUE(out.interface_file.empty());
    EXPECT_EQ(out.manager.size(), 8u) << "the heading alone";
  }
}

}  // namespace

namespace {

class HelixBendingUmbilical : public HelixBendingTest {
 protected:
  void SetUp() override { solve_example("umbilical"); }
};

// The elements of a pitch layer lie at their own radius and lay angle: the closed form of
// the friction table takes them so, as the kernels do, and meets them in full slip. The
// layer's mean lay angle is not the element's (it would miss by the ratio of the sines).
// The soft filler (E = 1 GPa) needs a tight bend to slip all round.
TEST_F(HelixBendingUmbilical, PitchLayerElementsInFullSlipMeetTheClosedForm) {
  for (int iht : {1, 2, 3}) {
    SCOPED_TRACE(iht);
    const Outputs out = run_in_folder([&](int& status) {
      HELIX_BENDING(2.0e5, 3.0, 0.0, 0.0, kPi, 7, 0.0, 3, iht, FORCE_METHOD, 0, 0.0, 0.0, kLog, status);
    });
    ASSERT_EQ(out.status, 0) << ::testing::PrintToString(out.log);
    const auto rows = friction_rows(out.log, 7);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_GT(rows[3][1], 0.0);
    for (size_t j = 1; j < rows.size(); ++j) EXPECT_NEAR(rows[j][2], rows[j][1], 1e-4 * rows[3][1]) << j;
  }
}

TEST_F(HelixBendingUmbilical, ContactLayerIsNoElementOfThisAnalysis) {
  const Outputs out = run_in_folder([&](int& status) {
    HELIX_BENDING(2.0e5, 0.2, 0.0, 0.0, kPi, 7, 0.0, 1, 1, FORCE_METHOD, 0, 0.0, 0.0, kLog, status);
  });
  EXPECT_EQ(out.status, -1);
  EXPECT_EQ(out.log.back(), "     ** Error in routine HELIX_BENDING **");
}

}  // namespace
