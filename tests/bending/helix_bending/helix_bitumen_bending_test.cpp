// The helix bitumen bending analysis on the riser's inner armour (wires 12 x 4 mm, 35 degrees,
// inner radius 98.9 mm): the summary against the wire's full-stick stress and the elastic
// interlayer's share k / (1 + k), worked by hand and rendered by gfortran; the time steps;
// the positions as the kernel reduces them; files, blocks and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../support/layout_case_file.hpp"
#include "bending/bending_analyses.hpp"
#include "helix_bending_fixture.hpp"

namespace {

using namespace helix_bending_test;
using layout_cases::CaseList;

constexpr int kArmour = 5;
constexpr double kTension = 1.0e6;
// The wire as its cross-section data give it.
const double kAlpha = 35.0 * kRadians;
constexpr double kR = (2 * 0.0989 + 0.004) * 0.5, kArea = 0.012 * 0.004, kE = 2.07e11;

struct Bitumen {
  double amplitude = 0.05;
  double x2 = 0.006, x3 = 0.002;
  double range_degrees = 180.0;
  int npos = 3;
  double direction_degrees = 0.0;
  double t = 10.0;
  int ntper = 40, nper = 2;
  int ilay = kArmour, iht = 1;
  double k = 3.0e8, c = 0.0;
};

Outputs run_bitumen(const Bitumen& b, bool interface_unit = true) {
  return run_in_folder(
      [&](int& status) {
        HELIX_BITUMEN_BENDING(kTension, b.amplitude, b.x2, b.x3, b.range_degrees * kRadians, b.npos,
                              b.direction_degrees * kRadians, b.t, b.ntper, b.nper, b.ilay, b.iht,
                              b.k, b.c, kLog, status);
      },
      interface_unit);
}

// The stiffness ratio of the interlayer over the wire's length R / sin(alpha).
double ratio(double k) {
  const double l = kR / std::sin(kAlpha);
  return k * l * l / (kE * kArea);
}

// The summary as the analysis should print it, from the wire's full-stick stress
// -E R cos^2(alpha) kappa sin(psi) at each step of the harmonic curvature.
CaseList summary(const Bitumen& b) {
  const double dt = b.t / b.ntper, omega = 6.2831854820251465 / b.t;
  const double share = ratio(b.k) / (1.0 + ratio(b.k));
  double amplitude_seen = -1e300;
  for (int i = 1; i <= b.ntper * b.nper; ++i)
    amplitude_seen = std::max(amplitude_seen, b.amplitude * std::sin(omega * (i - 1) * dt));
  CaseList c;
  c.empty(2);
  c.layout("(5X,A,I3)").t("helix layer no........................: ").i(b.ilay);
  c.layout("(5X,A,I3)").t("helix component no....................: ").i(b.iht);
  c.empty(2);
  const double ea = kArea * kE;
  const std::vector<std::pair<const char*, double>> lines = {
      {"C ....................................: ", b.c},
      {"K ....................................: ", b.k},
      {"Curv - Curvature amplitude............: ", amplitude_seen},
      {"T - Period............................: ", b.t}};
  for (const auto& [label, v] : lines) c.layout("(5X,A,E14.6)").t(label).d(v);
  c.layout("(5X,A,I5)").t("NTPER - No of time steps per period...: ").i(b.ntper);
  for (const auto& [label, v] : std::vector<std::pair<const char*, double>>{
           {"DT - Time step .......................: ", dt},
           {"EA - Axial stiffness .................: ", ea},
           {"R - Helix element radius..............: ", kR},
           {"Alay - Helix lay angle ...............: ", 35.0},
           {"C/T........... .......................: ", b.c / b.t},
           {"(C/T)*(R**2/EA).......................: ", b.c * kR * kR / b.t / ea}})
    c.layout("(5X,A,E14.6)").t(label).d(v);
  c.empty(1);
  c.layout("(3X,4(2X,A12))").t("  APOS      ").t(" SSMAX      ").t("  SFMAX     ").t(" SFMAX/SSMAX");
  c.free().t(" ");
  const double step = b.range_degrees * kRadians / (b.npos - 1);
  for (int j = 0; j < b.npos; ++j) {
    const double psi = j * step;
    double stick = -1e300, bitumen = -1e300;
    for (int i = 1; i <= b.ntper * b.nper; ++i) {
      const double kappa = b.amplitude * std::sin(omega * (i - 1) * dt);
      const double s = -kE * kR * std::cos(kAlpha) * std::cos(kAlpha) * kappa * std::sin(psi);
      stick = std::max(stick, s);
      // The interlayer's stress of an unbent step is +0 (the full-stick stress's is -0).
      bitumen = std::max(bitumen, s * share + 0.0);
    }
    c.layout("(3X,4(2X,E12.6))").d(psi * kDegrees).d(stick).d(bitumen).d(stick > 0 ? share : 0.0);
  }
  return c;
}

class HelixBitumenBending : public HelixBendingTest {
 protected:
  void SetUp() override { solve_example("flexible_pipe"); }
};

// The elastic interlayer keeps k / (1 + k) of the full-stick stress, so the ratio column
// shows that share wherever the wire is stressed; on the neutral axis it shows 0.
TEST_F(HelixBitumenBending, SummaryOfAnElasticInterlayerAsWorkedByHand) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  const Bitumen b;
  const Outputs out = run_bitumen(b);
  ASSERT_EQ(out.status, 0) << ::testing::PrintToString(out.log);
  EXPECT_GT(ratio(b.k), 0.5);
  std::string error;
  const auto expected = layout_cases::gfortran_lines({summary(b)}, error);
  ASSERT_TRUE(error.empty()) << error;
  const Lines& e = expected[0];
  const Lines log_tail(out.log.end() - static_cast<long>(e.size()), out.log.end());
  EXPECT_EQ(layout_cases::first_difference(log_tail, e), "");
  const Lines screen_tail(out.screen.end() - static_cast<long>(std::min(e.size(), out.screen.size())),
                          out.screen.end());
  EXPECT_EQ(layout_cases::first_difference(screen_tail, e), "") << "the screen";
  EXPECT_EQ(out.screen.size(), e.size()) << "the summary alone on the screen";
}

// A viscous interlayer: its time constant over the period in the summary.
TEST_F(HelixBitumenBending, ViscousInterlayerParameters) {
  Bitumen b;
  b.c = 6.0e8;
  const Outputs out = run_bitumen(b);
  ASSERT_EQ(out.status, 0);
  const Lines l = lines_after(out.log, "     K ....................................:   0.300000E+09", 9);
  ASSERT_EQ(l.size(), 9u);
  EXPECT_NEAR(numbers(l[7].substr(45)).at(0), 6.0e7, 1.0);
  EXPECT_NEAR(numbers(l[8].substr(45)).at(0), 6.0e8 * kR * kR / 10.0 / (kArea * kE), 1e-6);
}

// T = 1, NTPER = 4, NPER = 2: eight steps at 0, 0.25, ..., 1.75, the curvature of step 1 zero,
// about the 2-axis only for a direction of 0.
TEST_F(HelixBitumenBending, TimeSteps) {
  Bitumen b;
  b.t = 1.0;
  b.ntper = 4;
  b.nper = 2;
  b.npos = 2;
  const Outputs out = run_bitumen(b);
  ASSERT_EQ(out.status, 0);
  const Lines rows = lines_after(out.interface_file, "**        TSTIME           AXF         CURV2         CURV3           TSA          TSB1          TSB2           TSF          TTOT         TFRIC         TCURV", 8);
  ASSERT_EQ(rows.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    const std::vector<double> r = numbers(rows[static_cast<size_t>(i)]);
    EXPECT_EQ(r[0], 0.25 * i);
    EXPECT_NEAR(r[2], 0.05 * std::sin(2 * kPi * 0.25 * i), 1e-7);
    EXPECT_EQ(r[3], 0.0);
  }
  EXPECT_EQ(numbers(rows[0])[2], 0.0);
}

// A full turn of five positions: the last one reduced to 0 wherever the position is
// reported, its hysteresis legend 360; the writer's series blocks with the first position
// alone; two comparison blocks per position; the working file gone.
TEST_F(HelixBitumenBending, PositionsFilesAndBlocks) {
  Bitumen b;
  b.range_degrees = 360.0;
  b.npos = 5;
  const Outputs out = run_bitumen(b);
  ASSERT_EQ(out.status, 0);
  EXPECT_EQ(out.files.size(), 3u);
  EXPECT_FALSE(out.has("axisymmetrical_response.dat"));
  EXPECT_EQ(count_of(out.log, "     Helix position.............:   0.000000E+00"), 2);
  EXPECT_EQ(count_of(out.interface_file, "  HELIX ELEMENT BITUMEN BENDING"), 5);
  EXPECT_EQ(count_of(out.interface_file, "  ** x2   x3 apos"), 5);
  EXPECT_EQ(numbers(lines_after(out.interface_file, "  ** x2   x3 apos", 1, 4).at(0)).at(2), 0.0);
  const Lines& compare = out.file("bitumen_bending_stress2.plo");
  EXPECT_EQ(count_of(compare, " 2 2 6"), 10);
  EXPECT_EQ(count_of(compare, " Bitumen model, helix position :   0.00000000      *."), 2);
  EXPECT_EQ(count_of(compare, " Stick/slip model, helix position :   0.00000000      *."), 2);
  EXPECT_EQ(compare.back(), " Stick/slip model ");
  const Lines& plot = out.file("bitumen_bending_stress.plo");
  EXPECT_EQ(count_of(plot, " 1 1 3") + count_of(plot, " 3 3 7"), 13 + 4 * 7);
  const Lines& loops = out.file("bitumen_hysteresis.plo");
  EXPECT_EQ(loops[1], "           5           5           9");
  EXPECT_EQ(loops.back(), " 360.000");
  // The summary's position column, the last position reduced.
  const Lines rows = lines_after(out.log, "  ", 5, count_of(out.log, "  ") - 1);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(numbers(rows[4]).at(0), 0.0);
  EXPECT_EQ(numbers(rows[2]).at(0), 180.0);
}

// A tendon wire's loop is its axial and friction stress: TSA + TSF of each step.
TEST_F(HelixBitumenBending, TendonLoopAndNoResultInterfaceUnit) {
  const Outputs with = run_bitumen(Bitumen{});
  const Lines& loops = with.file("bitumen_hysteresis.plo");
  const std::vector<double> loop = numbers(loops.at(2 + 3 + 2));  // position 2
  const Lines rows = lines_after(with.interface_file, "**        TSTIME           AXF         CURV2         CURV3           TSA          TSB1          TSB2           TSF          TTOT         TFRIC         TCURV", 80, 1);
  ASSERT_EQ(loop.size(), 80u);
  ASSERT_EQ(rows.size(), 80u);
  for (size_t i = 0; i < 80; i += 7) {
    const std::vector<double> r = numbers(rows[i]);
    EXPECT_NEAR(loop[i], r[4] + r[7], 2e-6 * std::fabs(r[4])) << i;
  }
  const Outputs without = run_bitumen(Bitumen{}, false);
  ASSERT_EQ(without.status, 0);
  EXPECT_TRUE(without.interface_file.empty());
  EXPECT_EQ(without.log, with.log);
  EXPECT_EQ(without.files, with.files);
}

TEST_F(HelixBitumenBending, Checks) {
  struct Case {
    const char* what;
    int ilay, npos, ntper;
    double t;
  } cases[] = {{"one position", kArmour, 1, 40, 10.0}, {"a cylinder", 2, 3, 40, 10.0},
               {"a pitch layer's place: none", 9, 3, 40, 10.0}, {"period 0", kArmour, 3, 40, 0.0},
               {"no steps per period", kArmour, 3, 0, 10.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitumen b;
    b.ilay = c.ilay;
    b.npos = c.npos;
    b.ntper = c.ntper;
    b.t = c.t;
    const Outputs out = run_bitumen(b);
    EXPECT_EQ(out.status, -1);
    EXPECT_EQ(out.log.size(), 8u + 2) << "the banner and the error line";
    EXPECT_EQ(out.log.back(), "     ** Error in routine HELIX_BITUMEN_BENDING **");
    EXPECT_TRUE(out.files.empty());
  }
  // More steps than a count holds: refused before anything is allocated or opened.
  {
    Bitumen b;
    b.ntper = 100000;
    b.nper = 100000;
    const Outputs out = run_bitumen(b);
    EXPECT_EQ(out.status, -1);
    EXPECT_EQ(count_of(out.log, "     Too many time steps"), 1);
    EXPECT_EQ(out.log.back(), "     ** Error in routine HELIX_BITUMEN_BENDING **");
    EXPECT_TRUE(out.files.empty());
  }
  // No period at all: the axial stress reader finds no load case; the working file is gone.
  Bitumen b;
  b.nper = 0;
  const Outputs out = run_bitumen(b);
  EXPECT_EQ(out.status, -1);
  EXPECT_EQ(count_of(out.log, "     Number of load cases ..............:        0"), 1);
  EXPECT_EQ(out.log.back(), "     ** Error in routine HELIX_BITUMEN_BENDING **");
  EXPECT_FALSE(out.has("axisymmetrical_response.dat"));
}

}  // namespace
