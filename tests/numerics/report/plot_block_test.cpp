// The plot-block layout against gfortran's list-directed writes of the same items: integer
// and text control lines, curves of reals, a bar curve with a text count and integer
// abscissae, a long curve on one line, an empty curve, and the text lines.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "framework/analysis_failure.hpp"

#include "numerics/report/plot_block.hpp"

#include "../../support/layout_case_file.hpp"
#include "../../support/unit_capture.hpp"

namespace {

constexpr int kUnit = 45;

TEST(PlotBlock, LinesAsGfortranWritesThem) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not available";
  // Thirty points make the line long enough to show whether a writer breaks it; the expected text
  // has each coordinate list in a single write.
  std::vector<float> long_x, long_y;
  for (int k = 0; k < 30; ++k) {
    long_x.push_back(0.1f * static_cast<float>(k));
    long_y.push_back(-1.0e5f / static_cast<float>(k + 3));
  }
  const float x[] = {0.0f, 0.5f, 1.25f};
  // A tiny, a fractional and a huge value, so that both the fixed and the exponent form of
  // list-directed output occur.
  const float y[] = {-3.0e-7f, 1.0f / 3.0f, 2.5e12f};
  const int bar_x[] = {1, 1, 2, 2};
  const float bar_y[] = {0.0f, -0.25f, -0.25f, 0.0f};

  UnitCapture out(kUnit);
  ASSERT_EQ(out.open_status(), 0);
  PLOT_BLOCK_HEAD(kUnit, " Axial force in layers", 2, 3);
  PLOT_CURVE(kUnit, x, y, "axial force");
  // The item form lets a count be text and the abscissae integers, each written in the layout of
  // its own type.
  PLOT_CURVE(kUnit, recio::Item("4"), recio::Item(std::span<const int>(bar_x)),
             recio::Item(std::span<const float>(bar_y)), "axial force");
  PLOT_BLOCK_TEXTS(kUnit, {" Axial force in layers*.", " Layer number*.", " Axial force*."});
  PLOT_BLOCK_HEAD(kUnit, "friction", "1  1  3");
  PLOT_CURVE(kUnit, long_x, long_y, "friction");
  PLOT_CURVE(kUnit, std::span<const float>(), std::span<const float>(), "friction");
  PLOT_BLOCK_TEXTS(kUnit, {"Tabulated", "x", "y", " *.", "legend"});
  out.close();

  layout_cases::CaseList c;
  c.free().t(" Axial force in layers");
  // The control line repeats the first number: 2 and 3 are written as 2 2 3. A text control line,
  // as in the second block, goes out as it stands.
  c.free().i(2).i(2).i(3);
  // A curve is three writes: the count, all abscissae, then all ordinates.
  c.free().i(3);
  c.free().r(x[0]).r(x[1]).r(x[2]);
  c.free().r(y[0]).r(y[1]).r(y[2]);
  c.free().t("4");
  c.free().i(1).i(1).i(2).i(2);
  c.free().r(bar_y[0]).r(bar_y[1]).r(bar_y[2]).r(bar_y[3]);
  for (const char* t : {" Axial force in layers*.", " Layer number*.", " Axial force*."}) c.free().t(t);
  c.free().t("friction");
  c.free().t("1  1  3");
  c.free().i(30);
  // free() starts a new write and the r() calls in the loop add to it, which keeps all 30 values
  // in one statement.
  c.free();
  for (float v : long_x) c.r(v);
  c.free();
  for (float v : long_y) c.r(v);
  // An empty curve still takes three writes: a count of 0 and two without items.
  c.free().i(0);
  c.free();
  c.free();
  for (const char* t : {"Tabulated", "x", "y", " *.", "legend"}) c.free().t(t);
  std::string error;
  const std::vector<std::string> expected = layout_cases::gfortran_lines(c.cases(), error);
  // Checked first, so that trouble in getting the reference lines is not reported as a layout
  // difference.
  ASSERT_EQ(error, "");
  EXPECT_EQ(out.lines(), expected);
}

// A curve with a point that the 4-byte reals of the file cannot hold is written not at all:
// the failure names the quantity, the file, the point and its abscissa.
TEST(PlotBlock, APointBeyondTheRealsIsAFailureNamingIt) {
  UnitCapture out(kUnit);
  ASSERT_EQ(out.open_status(), 0);
  const std::string file = recio::unit_file_name(kUnit);
  const float x[] = {1.0f, 2.0f, 3.0f};
  // -1.0e47 is an ordinary double but lies beyond the float range of about 3.4e38, so it must be
  // caught before the conversion.
  const double y[] = {1.0, -1.0e47, 2.0};
  const float inf_x[] = {1.0f, std::numeric_limits<float>::infinity()};
  const float y2[] = {1.0f, 2.0f};
  struct Case {
    const char* what;
    std::function<void()> write;
    std::vector<std::string> detail;
  };
  const std::vector<Case> cases = {
      {"an ordinate beyond the range",
       [&] {
         PLOT_CURVE(kUnit, recio::Item(3), recio::Item(std::span<const float>(x)),
                    recio::Item(std::span<const double>(y)), "axial force of the layer");
       },
       {"The axial force of the layer, -0.10000E+48, is beyond the range of the 4-byte reals of "
        "the result files",
        "Plot file...........: " + file, "Point of the curve..: 2", "Abscissa............: 2.0000"}},
      {"an infinite abscissa",
       [&] { PLOT_CURVE(kUnit, inf_x, y2, "stress"); },
       {"The abscissa of the curve of the stress is not a finite number",
        "Plot file...........: " + file, "Point of the curve..: 2"}},
  };
  for (const Case& c : cases) {
    // Reaching ADD_FAILURE means the write returned normally. An exception of another type is not
    // caught here and fails the test as well.
    try {
      c.write();
      ADD_FAILURE() << c.what << ": no failure";
    } catch (const AnalysisFailure& failure) {
      // Points count from 1, so y[1] is point 2 with abscissa 2.0000. When the abscissa itself is
      // infinite, the detail has no abscissa line.
      EXPECT_EQ(failure.detail, c.detail) << c.what;
    }
  }
  // Both cases share this unit, so one look at the empty file shows that the points are checked
  // before even the count is written.
  out.close();
  EXPECT_EQ(out.lines(), std::vector<std::string>{}) << "nothing of either curve is written";
}

}  // namespace
