// The interpolating response-file writer: its tabulation tensions, records against the
// writer that solves every state where the response is linear (contacts unchanged), a
// constant and an all-zero series, the counter, and its failures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../support/unit_capture.hpp"
#include "axisym/axsyresp_file.hpp"
#include "axisym/axsyresp_ip_file.hpp"
#include "response_file_fixture.hpp"

namespace {

using AxsyrespIpFile = ResponseFileTest;

TEST_F(AxsyrespIpFile, TabulationTensionsSpanTheSeries) {
  struct Case {
    const char* what;
    int npts;
    std::vector<double> t, tensions;
  };
  const double w = 1.100000023841858;  // 1.1 of single precision
  const Case cases[] = {
      {"0 points: the ends", 0, {3.0, -1.0, 7.0}, {-1.0, 7.0}},
      {"1 point: the ends", 1, {3.0, -1.0, 7.0}, {-1.0, 7.0}},
      {"2 points: the ends", 2, {3.0, -1.0, 7.0}, {-1.0, 7.0}},
      {"5 points", 5, {3.0, -1.0, 7.0}, {-1.0, 1.0, 3.0, 5.0, 7.0}},
      {"constant, positive", 3, {5.0e5, 5.0e5}, {5.0e5 / w, (5.0e5 / w + 5.0e5 * w) / 2, 5.0e5 * w}},
      {"constant, negative: descending", 2, {-4.0, -4.0, -4.0}, {-4.0 / w, -4.0 * w}},
      {"spread below 1e-6 of the mean", 2, {1000.0, 1000.0009}, {1000.00045 / w, 1000.00045 * w}},
      {"spread above 1e-6 of the mean", 2, {1000.0, 1000.0011}, {1000.0, 1000.0011}},
      {"all zero: not widened", 3, {0.0, 0.0}, {0.0, 0.0, 0.0}},
  };
  for (const Case& c : cases) {
    std::vector<double> tensions;
    AXSYRESP_IP_TENSIONS(c.npts, static_cast<int>(c.t.size()), c.t.data(), tensions);
    ASSERT_EQ(tensions.size(), c.tensions.size()) << c.what;
    for (size_t i = 0; i < tensions.size(); ++i)
      EXPECT_NEAR(tensions[i], c.tensions[i], 1e-12 * std::fabs(c.tensions[i])) << c.what << " " << i;
  }
}

// Where the contacts stay as they are over the range, the response is linear in the tension
// and the interpolated records equal the solved ones (the ring part of the umbilical's
// contact layer too). 100 states from record 1, then a second call from record 101.
TEST_F(AxsyrespIpFile, InterpolatedRecordsEqualSolvedOnesWhileContactsHold) {
  for (const char* example : {"flexible_pipe", "umbilical"}) {
    solved_example(example);
    open_file();
    std::vector<double> t;
    for (int k = 0; k < 100; ++k) t.push_back(1.5e6 + 1.0e6 * std::sin(0.21 * k));
    int irec = 0, ierr = 9;
    AXSYRESP_FILE(100, t.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
    ASSERT_EQ(ierr, 0) << example;
    AXSYRESP_IP_FILE(10, 100, t.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
    EXPECT_EQ(ierr, 0) << example;
    EXPECT_EQ(irec, 200) << example;
    double worst = 0.0;
    for (int k = 1; k <= 100; ++k) worst = std::max(worst, scaled_difference(record(k + 100), record(k)));
    EXPECT_LE(worst, 1e-9) << example;
    EXPECT_TRUE(record(201).empty()) << example;
  }
}

// A constant series is tabulated about its value and every record holds the response at it;
// an all-zero series (no range to tabulate over) is solved directly: the response at 0,
// never the 0/0 of coinciding tabulation points.
TEST_F(AxsyrespIpFile, ConstantAndAllZeroSeries) {
  solved_example("flexible_pipe");
  open_file();
  const std::vector<double> constant(20, 7.0e5), zero(20, 0.0);
  int irec = 0, ierr = 9;
  AXSYRESP_IP_FILE(4, 20, constant.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
  ASSERT_EQ(ierr, 0);
  AXSYRESP_IP_FILE(4, 20, zero.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(irec, 40);
  const std::vector<double> at_c = solved_record(7.0e5), at_0 = solved_record(0.0);
  for (int k = 1; k <= 20; ++k) {
    EXPECT_LE(scaled_difference(record(k), at_c), 1e-9) << k;
    EXPECT_EQ(record(k + 20), at_0) << k;
  }
}

// No states, and a tabulation point that cannot be solved: status -1, no record written,
// the counter unchanged.
TEST_F(AxsyrespIpFile, FailuresWriteNoRecord) {
  tube();
  open_file();
  {
    UnitCapture log(kAxiLogUnit);
    const double t = 1.0e5;
    int irec = 5, ierr = 9;
    AXSYRESP_IP_FILE(10, 0, &t, kResponseUnit, irec, ierr, kAxiLogUnit);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(irec, 5);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "", "     ** Error in routine AXSYRESP_IP_FILE **", "",
                               "     Impossible load case specification ", "",
                               "     Number of load cases ..............:        0"}));
  }
  {
    UnitCapture log(kAxiLogUnit);
    const std::vector<double> t = {1.0e5, std::numeric_limits<double>::infinity()};
    int irec = 5, ierr = 9;
    AXSYRESP_IP_FILE(3, 2, t.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(irec, 5);
    EXPECT_TRUE(record(6).empty());
    const std::vector<std::string> lines = log.lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"", "     ** Error in routine AXSYRESP_IP_FILE **", "",
                                        "     ** Error in Axis-symmetrical analysis **"}));
    EXPECT_NE(log.text().find("** Error in routine AXSYRESP **"), std::string::npos);
  }
}

}  // namespace
