// The helix element bending time-series analysis on the riser's inner armour: the reading of
// the time-series file and its errors, the friction and axial stress that follow each step's
// tension, the reported position by method, and its files and block.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../../support/direct_data_reads.hpp"
#include "bending/bending_analyses.hpp"
#include "bending/kernels/helix_ts_kernel.hpp"
#include "framework/reader/input_file.hpp"
#include "helix_bending_fixture.hpp"

namespace {

using namespace helix_bending_test;

constexpr int kArmour = 5;
constexpr double kX2 = 0.006, kX3 = 0.002;

// A series of n steps: tension about 1 MN, curvatures of a few hundredths 1/m.
std::string series_text(int n, bool constant_tension = false) {
  std::string text = "** time, tension, curvature about 2, about 3\n";
  char line[160];
  for (int i = 0; i < n; ++i) {
    const double t = 0.5 * i;
    std::snprintf(line, sizeof line, "%.3f %.6e %.6e %.6e\n", t,
                  constant_tension ? 1.0e6 : 1.0e6 + 2.0e5 * std::sin(0.3 * t), 0.04 * std::sin(0.7 * t),
                  0.01 * std::cos(0.4 * t));
    text += line;
  }
  return text + "END\n";
}

struct TsRun {
  std::string file = "series.ts";
  std::map<std::string, std::string> inputs = {{"series.ts", series_text(40)}};
  double reference = 1.0e6;
  double hpos_degrees = 90.0;
  int method = FORCE_METHOD;
  int ilay = kArmour;
};

// The step's read of the series file, then the analysis when the read passed (status -1 after
// a read that failed).
Outputs run_ts(const TsRun& r, bool manager = false) {
  return run_in_folder(
      [&](int& status) {
        DirectDataReads reads(kLog);
        Kept<HelixTimeSeries> series;
        READ_HELIX_TS_SERIES(reader::padded_file_name(r.file), reads, series);
        status = -1;
        if (reads.failed()) return;
        HELIX_TS_BENDING(series.get(), r.reference, kX2, kX3, r.hpos_degrees * kRadians, r.ilay, 1,
                         r.method, kLog, status);
      },
      true, manager, r.inputs);
}

// The rows of "ts_bending_stress.dat", each its eleven numbers.
std::vector<std::vector<double>> table_rows(const Outputs& out) {
  std::vector<std::vector<double>> rows;
  const Lines& t = out.file("ts_bending_stress.dat");
  for (size_t k = 12; k < t.size(); ++k) rows.push_back(numbers(t[k]));
  return rows;
}

class HelixTsBending : public HelixBendingTest {
 protected:
  void SetUp() override { solve_example("flexible_pipe"); }
};

TEST_F(HelixTsBending, FileErrors) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file
    std::vector<std::string> lines;  // expected after the routine's error line
  } cases[] = {
      {"no file", nullptr, {"", "     ** Error opening formatted ts input file **", "", "     File name: series.ts"}},
      // A series without a step: the error names the line where its data end.
      {"comments and END only", "** nothing\n! nothing\nEND\n",
       {"", "     ** Error reading formatted ts input file **", "", "     File name: series.ts",
        "     Read error in line 3",
        "     The file holds no time step: a data line of time, effective tension and the two "
        "curvatures is needed"}},
      {"an empty file", "", {"", "     ** Error reading formatted ts input file **", "", "     File name: series.ts",
                             "     Read error in line 1",
                             "     The file holds no time step: a data line of time, effective "
                             "tension and the two curvatures is needed"}},
      {"a time that goes back", "0.0 1.0e6 0.01 0.0\n0.5 1.0e6 0.01 0.0\n0.25 1.0e6 0.01 0.0\n",
       {"", "     ** Error reading formatted ts input file **", "", "     File name: series.ts",
        "     Read error in line 3", "     The time must increase; 0.25 follows 0.5"}},
      {"a time repeated", "0.0 1.0e6 0.01 0.0\n0.0 1.0e6 0.01 0.0\n",
       {"", "     ** Error reading formatted ts input file **", "", "     File name: series.ts",
        "     Read error in line 2", "     The time must increase; 0 follows 0"}},
      {"a letter among the values", "0.0 1.0e6 0.01 0.0\n** comment\n0.5 1.0e6 0.0x1 0.0\n",
       {"", "     ** Error reading formatted ts input file **", "", "     File name: series.ts",
        "     Read error in line 3"}},
      {"a short line", "0.0 1.0e6 0.01 0.0\n0.5 1.0e6\n",
       {"", "     ** Error reading formatted ts input file **", "", "     File name: series.ts",
        "     Read error in line 2"}},
      {"no finite value", "0.0 1.0e6 0.01 0.0\n0.5 1.0e6 Inf 0.0\n",
       {"", "     ** Error reading formatted ts input file **", "", "     File name: series.ts",
        "     Read error in line 2", "     The value Inf is not a finite number"}},
      {"a value beyond the range", "0.0 1.0e6 0.01 0.0\n0.5 1.0e6 0.0 -1e309\n",
       {"", "     ** Error reading formatted ts input file **", "", "     File name: series.ts",
        "     Read error in line 2",
        "     The value -1e309 is beyond the range of the number it is read into"}},
      {"a value beyond the range of the plot files' reals", "0.0 1.0e6 0.01 0.0\n0.5 1.0e6 1.0d102 0.0\n",
       {"", "     ** Error reading formatted ts input file **", "", "     File name: series.ts",
        "     Read error in line 2",
        "     The value 1.0d102 is beyond the range of the 4-byte reals it is stored in"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TsRun r;
    r.inputs.clear();
    if (c.text != nullptr) r.inputs["series.ts"] = c.text;
    const Outputs out = run_ts(r);
    EXPECT_EQ(out.status, -1);
    const Lines tail = lines_after(out.log, "     ** Error in routine HELIX_TS_BENDING **", c.lines.size());
    EXPECT_EQ(tail, c.lines);
    EXPECT_TRUE(out.files.empty()) << "no report and no working file";
    EXPECT_TRUE(out.interface_file.empty());
  }
}

// Comment lines are skipped but counted, "end" in any case ends the data and what follows
// it is not read, and a value beyond the 80th column of a long line counts.
TEST_F(HelixTsBending, ReadingRules) {
  TsRun r;
  r.inputs["series.ts"] = "' a comment\n0.0 1.0e6 0.01 0.0\n  ! another\n0.5" + std::string(90, ' ') +
                          "1.1e6 0.02 0.003\nend\n0.0 not read at all\n";
  const Outputs out = run_ts(r);
  ASSERT_EQ(out.status, 0) << ::testing::PrintToString(out.log);
  const auto rows = table_rows(out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0], 0.5);
  EXPECT_EQ(rows[1][1], 1.1e6);
  EXPECT_EQ(rows[1][3], 0.003);
}

// Each step's tension gives that step's axial stress and available friction: a constant
// tension one friction throughout; the riser's armour responds linearly to the tension while
// its contacts hold, so the axial stress is a straight line of the tension. The tension of
// the reference record changes nothing.
TEST_F(HelixTsBending, StressesFollowEachStepsTension) {
  TsRun constant;
  constant.inputs["series.ts"] = series_text(30, true);
  const auto flat = table_rows(run_ts(constant));
  ASSERT_EQ(flat.size(), 30u);
  for (const auto& row : flat) EXPECT_EQ(row[9], flat[0][9]);

  TsRun varying;
  const Outputs out = run_ts(varying);
  ASSERT_EQ(out.status, 0);
  const auto rows = table_rows(out);
  ASSERT_EQ(rows.size(), 40u);
  size_t lo = 0, hi = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i][1] < rows[lo][1]) lo = i;
    if (rows[i][1] > rows[hi][1]) hi = i;
  }
  EXPECT_GT(rows[hi][9], rows[lo][9]) << "more tension, more contact pressure, more friction";
  const double slope = (rows[hi][4] - rows[lo][4]) / (rows[hi][1] - rows[lo][1]);
  for (const auto& row : rows)
    EXPECT_NEAR(row[4], rows[lo][4] + slope * (row[1] - rows[lo][1]), 5e-6 * std::fabs(row[4]));

  varying.reference = 0.0;
  const Outputs other = run_ts(varying);
  EXPECT_EQ(other.log, out.log);
  EXPECT_EQ(other.files, out.files);
  EXPECT_EQ(other.interface_file, out.interface_file);
}

// -90 degrees: the force method reports it so, the curvature method as 270.
TEST_F(HelixTsBending, PositionAsEachMethodReportsIt) {
  for (int method : {FORCE_METHOD, CURVATURE_METHOD}) {
    SCOPED_TRACE(method);
    TsRun r;
    r.method = method;
    r.hpos_degrees = -90.0;
    const Outputs out = run_ts(r);
    ASSERT_EQ(out.status, 0);
    const bool force = method == FORCE_METHOD;
    EXPECT_EQ(count_of(out.log, force ? "     Stick/slip algorithm.......: Force method"
                                      : "     Stick/slip algorithm.......: Curvature method"),
              1);
    EXPECT_EQ(count_of(out.log, force ? "     Helix position.............:  -0.900000E+02"
                                      : "     Helix position.............:   0.270000E+03"),
              1);
    EXPECT_EQ(numbers(lines_after(out.interface_file, "  ** x2   x3 hpos", 1).at(0)).at(2), force ? -90.0 : 270.0);
  }
}

// The files, the block of one position with a row per step, the manager copy.
TEST_F(HelixTsBending, FilesAndBlock) {
  const Outputs out = run_ts(TsRun{}, true);
  ASSERT_EQ(out.status, 0);
  EXPECT_EQ(out.files.size(), 2u);
  EXPECT_TRUE(out.has("ts_bending_stress.plo"));
  EXPECT_EQ(out.file("ts_bending_stress.dat").size(), 11u + 1 + 40);
  const Lines& plot = out.file("ts_bending_stress.plo");
  EXPECT_EQ(count_of(plot, " 1 1 3") + count_of(plot, " 3 3 7"), 13);
  EXPECT_EQ(out.interface_file.front(), "  HELIX ELEMENT TS BENDING");
  EXPECT_EQ(out.interface_file[2], "           5           1          40");
  EXPECT_EQ(out.interface_file.size(), 5u + 11 + 1 + 40);
  EXPECT_EQ(count_of(out.manager, "     --  Helix Element Bending Timeseries Analysis  ---"), 1);
  EXPECT_EQ(count_of(out.manager, "     Stress      minimum     maximum   "), 1);
  EXPECT_EQ(out.manager.size(), 8u + 8 + 8);
}

TEST_F(HelixTsBending, ComponentChecks) {
  for (int ilay : {0, 2, 9}) {
    TsRun r;
    r.ilay = ilay;
    const Outputs out = run_ts(r);
    EXPECT_EQ(out.status, -1);
    EXPECT_EQ(out.log.back(), "     ** Error in routine HELIX_TS_BENDING **");
    EXPECT_TRUE(out.files.empty());
  }
}

}  // namespace
