// The report of one helix position: plot blocks, stress range table, time-series table and
// its result-interface form, line for line against gfortran's rendering of the layouts with
// the same values; which blocks each pair of plot switches gives; a single step.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "../../support/layout_case_file.hpp"
#include "../../support/unit_capture.hpp"
#include "bending/results/helix_bending_results.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "data/reset_run_state.hpp"
#include "framework/analysis_failure.hpp"

namespace {

using layout_cases::CaseList;
using Lines = std::vector<std::string>;

// The writer gets each of these as an argument and writes to it. They differ, so the four captures
// in run_writer cannot mix their lines.
constexpr int kPlot = 49, kLog = 16, kTable = 52, kInterface = 61;
constexpr double kDegrees = 57.29577791868205;  // 180 / the single-precision pi

// The series of one position, step i at index i - 1.
struct Position {
  // These four series reach the writer as arguments. The seven declared after them go through the
  // shared HELIX_TS_STRESS area, which fill_area loads. All must have as many values as time,
  // because nt() takes the step count from time alone.
  std::vector<double> curv2, curv3, time, tension;
  std::vector<double> tcaxis, tfric, tcurv, tsf, tsb2, tsb1, tsa;
  int nt() const { return static_cast<int>(time.size()); }
  double axi(size_t i) const { return tsa[i] + tsb1[i]; }
  // The axi-symmetric pair from axi() plus the local bending and friction stresses. For step 3
  // this is -2.1e8 + 3.0e5 - 6.75e7 + 1.0e7 = -2.672e8.
  double total(size_t i) const { return tsa[i] + tsb1[i] + tsb2[i] + tsf[i]; }
};

// Three steps with signs, zeros and wide exponents (a negative value drops the zero before
// the point; a three-digit exponent drops its letter), all within the range of a REAL.
Position three_steps() {
  Position p;
  p.time = {0.0, 0.5, 1.25};
  p.tension = {1.0e6, -2.5e5, 7.0e5};
  p.curv2 = {0.0, 1.5e-3, -2.25e-3};
  // The last value becomes 0 when cast to a REAL for the plot file, but the time-series table
  // writes it as a double. There E12.6 gives 0.100000-119, the exponent without its letter, which
  // fills the 12 columns exactly.
  p.curv3 = {0.0, -3.0e-4, 1.0e-120};
  // Step 2 agrees with its curvatures: atan(-3.0e-4 / 1.5e-3) = atan(-0.2) = -0.197396, and tcurv
  // below is the root of their squared sum, 1.529706e-3. The angle of step 3 is half the
  // single-precision pi, so kDegrees turns it into 90 degrees.
  p.tcaxis = {0.0, -0.19739555984988078, 1.5707963705062866};
  p.tfric = {1234.5, 1234.5, 1.0e30};
  p.tcurv = {0.0, 1.5297058540778354e-3, -2.25e-3};
  p.tsf = {0.0, -4.321e6, 1.0e7};
  p.tsb2 = {3.0e-9, 2.5e7, -6.75e7};
  p.tsb1 = {1.0e5, -2.0e5, 3.0e5};
  p.tsa = {2.0e8, 1.9e8, -2.1e8};
  return p;
}

// Allocates the shared area for the number of steps and copies the series in. The area counts
// steps from 1 and the vectors from 0, hence k = i - 1. The caller has to release the area with
// END_HELIX_TS_STRESS.
void fill_area(const Position& p) {
  ALLOCATE_HELIX_TS_STRESS(p.nt());
  HelixTsStress& a = HELIX_TS_STRESS;
  for (int i = 1; i <= p.nt(); ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    a.TCAXIS(i) = p.tcaxis[k];
    a.TFRIC(i) = p.tfric[k];
    a.TCURV(i) = p.tcurv[k];
    a.TSF(i) = p.tsf[k];
    a.TSB2(i) = p.tsb2[k];
    a.TSB1(i) = p.tsb1[k];
    a.TSA(i) = p.tsa[k];
  }
}

struct Outputs {
  Lines plot, log, table, interface_file;
};

// All four units are captured whatever units are passed, so an output switched off with unit 0
// shows up as an empty list of lines. If the writer throws, the release after the call is skipped
// and the calling test must do it.
Outputs run_writer(const Position& p, double hpos, int iplot, int iaxiplot, int icurvplot,
                   int listing_unit, int itsunit, int iriunit) {
  fill_area(p);
  UnitCapture plot(kPlot), log(kLog), table(kTable), interface_file(kInterface);
  HELIX_BENDING_RESULTS(p.nt(), iplot, iaxiplot, hpos, icurvplot, p.curv2.data(), p.curv3.data(),
                        p.time.data(), p.tension.data(), listing_unit, itsunit, iriunit);
  END_HELIX_TS_STRESS();
  return {plot.lines(), log.lines(), table.lines(), interface_file.lines()};
}

// One free-format line of the values as REALs (or as DOUBLEs).
void real_list(CaseList& c, const std::vector<double>& v) {
  c.free();
  for (double x : v) c.r(static_cast<float>(x));
}
void double_list(CaseList& c, const std::vector<double>& v) {
  c.free();
  for (double x : v) c.d(x);
}

// Points of one plotted curve. double_y keeps y in double precision, which changes the number of
// digits in the expected line; plot_blocks sets it for the curvature axis in degrees, while x is
// written as REALs.
struct Curve {
  std::vector<double> x, y;
  bool double_y = false;
};

// Appends the data of one plot block: for every curve a line with the step count, then its x
// values, then its y values. The texts follow after the last curve, one to a line.
void block(CaseList& c, const Position& p, const std::vector<Curve>& curves,
           const std::vector<std::string>& texts) {
  for (const Curve& cv : curves) {
    c.free().i(p.nt());
    real_list(c, cv.x);
    if (cv.double_y) double_list(c, cv.y); else real_list(c, cv.y);
  }
  for (const std::string& t : texts) c.free().t(t);
}

// Builds the expected plot file in the writer's order: three axi-symmetric blocks, three curvature
// blocks, then seven for the helix position. The first two groups depend on the flags, the last
// does not. In each control line the first number equals the curves in the block and the last the
// text lines after them: 1 and 3, or 3 and 7 for the block with three stresses.
CaseList plot_blocks(const Position& p, float degrees, bool axi, bool curvature) {
  std::vector<double> axi_stress, total, axis;
  for (size_t i = 0; i < p.time.size(); ++i) {
    axi_stress.push_back(p.axi(i));
    total.push_back(p.total(i));
    axis.push_back(p.tcaxis[i] * kDegrees);
  }
  CaseList c;
  if (axi) {
    c.free().t(" *.");
    c.free().t("1 1 3");
    block(c, p, {{p.time, axi_stress}}, {" *.", "Time ", " Axi-symmetric stress"});
    c.free().t(" *.");
    c.free().t("3 3 7");
    block(c, p, {{p.time, p.tsa}, {p.time, p.tsb1}, {p.time, axi_stress}},
          {" *.", "Time ", "Axi-symmetric stress", " *.", " Axial stress *.", " bending stress *.",
           " total stress *."});
    c.free().t(" *.");
    c.free().t("1 1 3");
    block(c, p, {{p.time, p.tfric}}, {" *.", "Time ", "TFRIC - Friction force"});
  }
  if (curvature) {
    c.free().t("Y-curvature *.");
    c.free().t("1 1 3");
    block(c, p, {{p.time, p.curv2}}, {" *.", "Time ", "Y-curvature *."});
    c.free().t("Z-curvature *.");
    c.free().t("1 1 3");
    block(c, p, {{p.time, p.curv3}}, {" *.", "Time ", "Z-curvature *."});
    c.free().t("Y/Z-curvature *.");
    c.free().t("1 1 3");
    block(c, p, {{p.curv2, p.curv3}}, {" *.", "Y-curvature *.", "Z-curvature *."});
  }
  const std::vector<Curve> position_curves = {{p.time, p.tcurv},     {p.time, axis, true},
                                              {p.time, p.tsf},       {p.tcurv, p.tsf},
                                              {p.time, p.tsb2},      {p.time, total},
                                              {p.tcurv, total}};
  // Axis labels matched to position_curves by index, so the two lists must keep the same length
  // and order.
  const std::vector<std::pair<std::string, std::string>> labels = {
      {"Time ", "Curvature "},           {"Time ", "Curvature axis (deg)"},
      {"Time ", "SF - Friction stress"}, {"Curvature ", "SF - Friction stress"},
      {"Time ", "SB2 - Local Bending stress"}, {"Time ", "Total helix stress"},
      {"Curvature ", "Total helix stress"}};
  for (size_t b = 0; b < position_curves.size(); ++b) {
    c.free().r(degrees).t(" *.");
    c.free().t("1 1 3");
    // No texts are passed because the first of the three text lines joins a string and a number,
    // which block cannot write. The lines are added by hand below.
    block(c, p, {position_curves[b]}, {});
    c.free().t("Helix position :").r(degrees).t(" *.");
    c.free().t(labels[b].first);
    c.free().t(labels[b].second);
  }
  return c;
}

// The expected listing: a heading, a blank line and six rows, 8 lines in all.
CaseList range_table(const Position& p) {
  CaseList c;
  c.layout("(3X,6(2X,A10))").t("Stress    ").t("minimum   ").t("maximum   ");
  c.free().t(" ");
  auto row = [&](const std::string& name, auto value) {
    std::vector<double> v;
    for (size_t i = 0; i < p.time.size(); ++i) v.push_back(value(i));
    // The extremes are of the signed values, not of magnitudes: tsf runs from -4.321e6 to 1.0e7.
    // Dereferencing them needs at least one step.
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    c.layout("(3X,A10,5(2X,E10.4))").t(name).d(*lo).d(*hi);
  };
  row("tsa     ", [&](size_t i) { return p.tsa[i]; });
  row("tsb1    ", [&](size_t i) { return p.tsb1[i]; });
  row("tsa+tsb1", [&](size_t i) { return p.axi(i); });
  row("tsb2    ", [&](size_t i) { return p.tsb2[i]; });
  row("tsf     ", [&](size_t i) { return p.tsf[i]; });
  row("total   ", [&](size_t i) { return p.total(i); });
  return c;
}

// Eleven legend lines, a heading and one row per step, so 15 lines for three steps. The interface
// form differs only in the ** before legend and heading; the number rows are the same in both.
CaseList series_table(const Position& p, bool interface_form) {
  const std::vector<std::string> legend = {
      "TSTIME - simulation time", "AXF    - effective tension", "CURV2  - Curvature about 2-axis",
      "CURV3  - Curvature about 3-axis", "TSA    - Axial stress due to axis-symmetric loading",
      "TSB1   - Bending stress due to axis-symmetric loading ",
      "TSB2   - Bending stress due to bending ", "TSF    - Friction stress", "TTOT   - Total stress",
      "TFRIC  - Available friction per unit length along helix", "TCURV  - total curvature with sign"};
  CaseList c;
  for (const std::string& l : legend) c.layout("(A)").t("  " + std::string(interface_form ? "** " : "") + l);
  c.layout(interface_form ? "('**',20(2X,A12))" : "(20(2X,A12))");
  for (const char* h : {"TSTIME", "AXF", "CURV2", "CURV3", "TSA", "TSB1", "TSB2", "TSF", "TTOT", "TFRIC", "TCURV"})
    c.t(h);
  for (size_t i = 0; i < p.time.size(); ++i) {
    // The values must follow the order of the headings above, since nothing else ties a column to
    // its name.
    c.layout("(20(2X,E12.6))").d(p.time[i]).d(p.tension[i]).d(p.curv2[i]).d(p.curv3[i]).d(p.tsa[i])
        .d(p.tsb1[i]).d(p.tsb2[i]).d(p.tsf[i]).d(p.total(i)).d(p.tfric[i]).d(p.tcurv[i]);
  }
  return c;
}

class HelixBendingResults : public ::testing::Test {
 protected:
  // Clears the shared run state after each test, also when an assertion has ended it early.
  void TearDown() override { reset_run_state(); }
};

TEST_F(HelixBendingResults, EveryOutputAsGfortranWritesIt) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  const Position p = three_steps();
  const double hpos = 4.71238911151886;  // 270 degrees
  const Outputs out = run_writer(p, hpos, kPlot, 1, 1, kLog, kTable, kInterface);
  const float degrees = static_cast<float>(hpos * kDegrees);
  std::string error;
  // The four case lists go in together and their lines come back in the same order, so expected[0]
  // to expected[3] belong to plot, listing, table and interface file.
  const auto expected = layout_cases::gfortran_lines(
      {plot_blocks(p, degrees, true, true), range_table(p), series_table(p, false), series_table(p, true)},
      error);
  // Has to stop the test here, as the comparisons below index expected.
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(layout_cases::first_difference(out.plot, expected[0]), "") << "plot file";
  EXPECT_EQ(layout_cases::first_difference(out.log, expected[1]), "") << "listing";
  EXPECT_EQ(layout_cases::first_difference(out.table, expected[2]), "") << "time-series table";
  EXPECT_EQ(layout_cases::first_difference(out.interface_file, expected[3]), "") << "result interface";
}

// The control lines in the plot file: one per block.
int blocks(const Lines& plot) {
  return static_cast<int>(std::count_if(plot.begin(), plot.end(), [](const std::string& l) {
    // The leading blank is the one that list-directed output puts at the start of a record.
    return l == " 1 1 3" || l == " 3 3 7";
  }));
}

TEST_F(HelixBendingResults, SwitchesAndUnitsChooseTheOutputs) {
  const Position p = three_steps();
  struct Case {
    int iplot, iaxi, icurv, listing_unit, itsunit, iriunit;
    // Seven position blocks whenever the plot unit is positive, plus three for iaxi 1 and three
    // for icurv 1: 7 + 3 + 3 = 13 in the first case. Switch values 0 and 2 both leave their group
    // out.
    int blocks;
    size_t log_lines, table_lines, interface_lines;
  } cases[] = {
      {kPlot, 1, 1, kLog, kTable, kInterface, 13, 8, 15, 15},  // time series: everything
      {kPlot, 1, 2, kLog, 0, kInterface, 10, 8, 0, 15},        // axi-symmetric blocks only
      {kPlot, 2, 2, kLog, 0, kInterface, 7, 8, 0, 15},         // a later position
      {kPlot, 0, 1, kLog, 0, 0, 10, 8, 0, 0},                  // curvature blocks only
      {0, 1, 1, kLog, 0, 0, 0, 8, 0, 0},                       // manager copy: the table only
      {-1, 1, 1, 0, 0, 0, 0, 0, 0, 0},                         // nothing at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "plot " << c.iplot << " switches " << c.iaxi << " " << c.icurv);
    const Outputs out = run_writer(p, 0.0, c.iplot, c.iaxi, c.icurv, c.listing_unit, c.itsunit, c.iriunit);
    EXPECT_EQ(blocks(out.plot), c.blocks);
    EXPECT_EQ(out.log.size(), c.log_lines);
    EXPECT_EQ(out.table.size(), c.table_lines);
    EXPECT_EQ(out.interface_file.size(), c.interface_lines);
  }
}

// A value that the 4-byte reals of the plot and result interface files cannot hold: nothing of
// its series is written, and the failure names the series, the position and the step.
TEST_F(HelixBendingResults, AValueBeyondTheRealsIsAFailureNamingIt) {
  struct Case {
    const char* what;
    // A pointer to member lets each case spoil a different series of the same Position.
    std::vector<double> Position::*series;
    double value;
    int iplot, iriunit;
    std::vector<std::string> detail;
  };
  const std::vector<Case> cases = {
      {"a friction stress beyond the range, plotted", &Position::tsf, -1.0e40, kPlot, 0,
       {"The friction stress, -0.10000E+41, is beyond the range of the 4-byte reals of the result "
        "files",
        "Helix position......:   90.000 degrees", "Time step...........: 3"}},
      {"an available friction that is not a number, in the table", &Position::tfric,
       std::numeric_limits<double>::quiet_NaN(), 0, kInterface,
       {"The available friction is not a finite number", "Helix position......:   90.000 degrees",
        "Time step...........: 3"}},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one bad value does not carry over to the next. Index 2
    // is the step reported as 3.
    Position p = three_steps();
    (p.*c.series)[2] = c.value;
    try {
      run_writer(p, 1.5707963705062866, c.iplot, 1, 1, kLog, 0, c.iriunit);
      ADD_FAILURE() << c.what << ": no failure";
    } catch (const AnalysisFailure& failure) {
      EXPECT_EQ(failure.detail, c.detail) << c.what;
    }
    // run_writer threw before its own release of the area, so it is done here before the next case
    // allocates again.
    END_HELIX_TS_STRESS();
  }
}

// One step: each range row shows its value as both extremes; every curve has one point.
TEST_F(HelixBendingResults, OneStep) {
  Position p = three_steps();
  // Dropping the first two values of every series leaves step 3 alone, with the lengths still
  // equal.
  for (std::vector<double>* v : {&p.curv2, &p.curv3, &p.time, &p.tension, &p.tcaxis, &p.tfric,
                                 &p.tcurv, &p.tsf, &p.tsb2, &p.tsb1, &p.tsa})
    v->erase(v->begin(), v->begin() + 2);
  const Outputs out = run_writer(p, 0.0, kPlot, 1, 1, kLog, 0, 0);
  ASSERT_EQ(out.log.size(), 8u);
  EXPECT_EQ(out.log[2], "     tsa       -.2100E+09  -.2100E+09");
  EXPECT_EQ(out.log[7], "     total     -.2672E+09  -.2672E+09");
  // One count line per curve, not per block: twelve blocks with one curve and one with three give
  // 15.
  EXPECT_EQ(std::count(out.plot.begin(), out.plot.end(), "           1"), 15);
}

}  // namespace
