#include "bending/results/helix_bending_results.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/bending/helix_ts_stress.hpp"
#include "framework/result_reals.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/report/plot_block.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

// The series that the plot blocks and tables show.
enum Series {
  TIME,
  AXIAL,        // TSA
  AXI_BENDING,  // TSB1
  AXI_STRESS,   // TSA + TSB1
  FRICTION,     // TFRIC
  CURV2,
  CURV3,
  CURVATURE,        // TCURV
  AXIS_DEGREES,     // TCAXIS in degrees
  FRICTION_STRESS,  // TSF
  BENDING_STRESS,   // TSB2
  TOTAL,            // TSA + TSB1 + TSB2 + TSF
  SERIES_COUNT
};

// The names of the series in messages.
constexpr std::array<std::string_view, SERIES_COUNT> kSeriesNames = {
    "time", "axial stress", "axi-symmetric bending stress", "axi-symmetric stress",
    "available friction", "curvature about the 2-axis", "curvature about the 3-axis",
    "curvature", "curvature axis", "friction stress", "local bending stress", "total stress"};

// The series of one call, step i = 1..nt, at the helix position hpos (radians).
class StepSeries {
 public:
  StepSeries(int nt, const double* curv2, const double* curv3, const double* tstime, double hpos)
      : nt_(nt), curv2_(curv2), curv3_(curv3), tstime_(tstime), hpos_(hpos) {}
  int nt() const { return nt_; }
  // A value of the series at step i as a file's 4-byte real holds it; a value it cannot hold
  // fails the analysis naming the series, the position and the step.
  void check(double v, std::string_view name, int i) const {
    if (!fits_result_real(v)) [[unlikely]] fail(v, name, i);
  }
  // The values of steps 1, 2, ... checked so.
  void check(std::span<const double> values, std::string_view name) const {
    const std::ptrdiff_t k = first_unfit_result_real(values);
    if (k >= 0) [[unlikely]] fail(values[static_cast<size_t>(k)], name, static_cast<int>(k) + 1);
  }
  double at(Series s, int i) const {
    const HelixTsStress& ts = HELIX_TS_STRESS;
    switch (s) {
      case TIME: return tstime_[i - 1];
      case AXIAL: return ts.TSA(i);
      case AXI_BENDING: return ts.TSB1(i);
      case AXI_STRESS: return ts.TSA(i) + ts.TSB1(i);
      case FRICTION: return ts.TFRIC(i);
      case CURV2: return curv2_[i - 1];
      case CURV3: return curv3_[i - 1];
      case CURVATURE: return ts.TCURV(i);
      case AXIS_DEGREES: return RAD_TO_DEG_D(ts.TCAXIS(i));
      case FRICTION_STRESS: return ts.TSF(i);
      case BENDING_STRESS: return ts.TSB2(i);
      case TOTAL: return ts.TSA(i) + ts.TSB1(i) + ts.TSB2(i) + ts.TSF(i);
      default: return 0.0;
    }
  }

 private:
  int nt_;
  const double* curv2_;
  const double* curv3_;
  const double* tstime_;
  double hpos_;

  [[noreturn, gnu::cold]] void fail(double v, std::string_view name, int i) const {
    throw result_range_failure(
        v, name,
        {result_place("Helix position", recio::internal_write("(F8.3,' degrees')", RAD_TO_DEG_D(hpos_))),
         result_place("Time step", i)});
  }
};

// The plot blocks of one call. A series plotted in several blocks is formatted once: its
// free-format record is kept until the last block that shows it (the time, in nearly every
// block, for the whole call), so a long series costs one formatting per series.
class PlotBlocks {
 public:
  PlotBlocks(int unit, const StepSeries& steps) : unit_(unit), steps_(steps) {}

  void head(std::string_view first_line, std::string_view control) {
    PLOT_BLOCK_HEAD(unit_, first_line, control);
  }
  // A position block's first line: the angle in degrees and " *.".
  void position_head(float degrees) {
    recio::write_free(unit_, degrees, " *.");
    recio::write_free(unit_, "1 1 3");
  }
  void curve(Series x, Series y) {
    recio::write_free(unit_, steps_.nt());
    recio::write(unit_, "(A)", list(x));
    recio::write(unit_, "(A)", list(y));
  }
  void texts(std::initializer_list<std::string_view> lines) { PLOT_BLOCK_TEXTS(unit_, lines); }
  // A position block's texts: "Helix position :" with the angle, then the two labels.
  void position_texts(float degrees, std::string_view x_label, std::string_view y_label) {
    recio::write_free(unit_, "Helix position :", degrees, " *.");
    texts({x_label, y_label});
  }
  // Forgets the kept record of the series (its last block is written).
  void done(Series s) {
    std::string().swap(records_[s]);
    kept_[s] = false;
  }

 private:
  // The free-format record of the series: single precision, but for the curvature axis.
  const std::string& list(Series s) {
    if (!kept_[s]) {
      const int n = steps_.nt();
      if (s == AXIS_DEGREES) {
        std::vector<double> v(static_cast<size_t>(n));
        for (int i = 1; i <= n; ++i) v[static_cast<size_t>(i - 1)] = steps_.at(s, i);
        steps_.check(std::span<const double>(v), kSeriesNames[s]);
        records_[s] = recio::free_format_text(std::span<const double>(v));
      } else {
        std::vector<float> v(static_cast<size_t>(n));
        for (int i = 1; i <= n; ++i) v[static_cast<size_t>(i - 1)] = static_cast<float>(steps_.at(s, i));
        // A float holds a value exactly when the value fits: the converted series shows
        // the first that does not, and the failure names the value as computed.
        const std::ptrdiff_t k = first_unfit_result_real(std::span<const float>(v));
        if (k >= 0) [[unlikely]] {
          const int i = static_cast<int>(k) + 1;
          steps_.check(steps_.at(s, i), kSeriesNames[s], i);
        }
        records_[s] = recio::free_format_text(std::span<const float>(v));
      }
      kept_[s] = true;
    }
    return records_[s];
  }

  int unit_;
  const StepSeries& steps_;
  std::array<std::string, SERIES_COUNT> records_;
  std::array<bool, SERIES_COUNT> kept_{};
};

void axi_symmetric_blocks(PlotBlocks& p) {
  p.head(" *.", "1 1 3");
  p.curve(TIME, AXI_STRESS);
  p.texts({" *.", "Time ", " Axi-symmetric stress"});
  p.head(" *.", "3 3 7");
  p.curve(TIME, AXIAL);
  p.curve(TIME, AXI_BENDING);
  p.curve(TIME, AXI_STRESS);
  p.texts({" *.", "Time ", "Axi-symmetric stress", " *.", " Axial stress *.", " bending stress *.",
           " total stress *."});
  p.done(AXIAL);
  p.done(AXI_BENDING);
  p.done(AXI_STRESS);
  p.head(" *.", "1 1 3");
  p.curve(TIME, FRICTION);
  p.texts({" *.", "Time ", "TFRIC - Friction force"});
  p.done(FRICTION);
}

void curvature_component_blocks(PlotBlocks& p) {
  p.head("Y-curvature *.", "1 1 3");
  p.curve(TIME, CURV2);
  p.texts({" *.", "Time ", "Y-curvature *."});
  p.head("Z-curvature *.", "1 1 3");
  p.curve(TIME, CURV3);
  p.texts({" *.", "Time ", "Z-curvature *."});
  p.head("Y/Z-curvature *.", "1 1 3");
  p.curve(CURV2, CURV3);
  p.texts({" *.", "Y-curvature *.", "Z-curvature *."});
  p.done(CURV2);
  p.done(CURV3);
}

void position_blocks(PlotBlocks& p, float degrees) {
  struct Block {
    Series x, y;
    std::string_view x_label, y_label;
  };
  static constexpr Block kBlocks[] = {
      {TIME, CURVATURE, "Time ", "Curvature "},
      {TIME, AXIS_DEGREES, "Time ", "Curvature axis (deg)"},
      {TIME, FRICTION_STRESS, "Time ", "SF - Friction stress"},
      {CURVATURE, FRICTION_STRESS, "Curvature ", "SF - Friction stress"},
      {TIME, BENDING_STRESS, "Time ", "SB2 - Local Bending stress"},
      {TIME, TOTAL, "Time ", "Total helix stress"},
      {CURVATURE, TOTAL, "Curvature ", "Total helix stress"},
  };
  for (const Block& b : kBlocks) {
    p.position_head(degrees);
    p.curve(b.x, b.y);
    p.position_texts(degrees, b.x_label, b.y_label);
  }
}

void stress_range_table(int listing_unit, const StepSeries& steps) {
  const int n = steps.nt();
  recio::write(listing_unit, "(3X,6(2X,A10))", "Stress    ", "minimum   ", "maximum   ");
  recio::write_free(listing_unit, " ");
  struct Row {
    const char* name;
    Series series;
  };
  static constexpr Row kRows[] = {{"tsa     ", AXIAL},           {"tsb1    ", AXI_BENDING},
                                  {"tsa+tsb1", AXI_STRESS},      {"tsb2    ", BENDING_STRESS},
                                  {"tsf     ", FRICTION_STRESS}, {"total   ", TOTAL}};
  std::vector<double> work(static_cast<size_t>(n));
  for (const Row& row : kRows) {
    for (int i = 1; i <= n; ++i) work[static_cast<size_t>(i - 1)] = steps.at(row.series, i);
    double smin = 0.0, smax = 0.0;
    MINMAX_D(work.data(), n, smin, smax);
    recio::write(listing_unit, "(3X,A10,5(2X,E10.4))", row.name, smin, smax);
  }
}

constexpr std::array<std::string_view, 11> kLegend = {
    "TSTIME - simulation time",
    "AXF    - effective tension",
    "CURV2  - Curvature about 2-axis",
    "CURV3  - Curvature about 3-axis",
    "TSA    - Axial stress due to axis-symmetric loading",
    "TSB1   - Bending stress due to axis-symmetric loading ",
    "TSB2   - Bending stress due to bending ",
    "TSF    - Friction stress",
    "TTOT   - Total stress",
    "TFRIC  - Available friction per unit length along helix",
    "TCURV  - total curvature with sign"};

// The legend and heading of the time-series table; as comment lines in the result interface
// file.
void table_heading(int unit, bool comments) {
  for (std::string_view line : kLegend)
    recio::write(unit, comments ? "(2X,'** ',A)" : "(2X,A)", line);
  recio::write(unit, comments ? "('**',20(2X,A12))" : "(20(2X,A12))", "TSTIME", "AXF", "CURV2",
               "CURV3", "TSA", "TSB1", "TSB2", "TSF", "TTOT", "TFRIC", "TCURV");
}

// The rows of the time-series table on each positive unit, each row formatted once. Rows go
// out in batches, each batch one write of its records.
void table_rows(int itsunit, int iriunit, const StepSeries& steps, const double* axf) {
  constexpr size_t kBatch = 1024;
  std::vector<std::string> batch(kBatch), records;
  size_t filled = 0;
  auto flush = [&] {
    const std::span<const std::string> rows(batch.data(), filled);
    if (itsunit > 0) recio::write(itsunit, "(A)", rows);
    if (iriunit > 0) recio::write(iriunit, "(A)", rows);
    filled = 0;
  };
  const HelixTsStress& ts = HELIX_TS_STRESS;
  static constexpr std::array<std::string_view, 11> kColumns = {
      "time", "effective tension", "curvature about the 2-axis", "curvature about the 3-axis",
      "axial stress", "axi-symmetric bending stress", "local bending stress", "friction stress",
      "total stress", "available friction", "curvature"};
  for (int i = 1; i <= steps.nt(); ++i) {
    const double values[] = {steps.at(TIME, i), axf[i - 1], steps.at(CURV2, i), steps.at(CURV3, i),
                             ts.TSA(i),         ts.TSB1(i), ts.TSB2(i),         ts.TSF(i),
                             steps.at(TOTAL, i), ts.TFRIC(i), ts.TCURV(i)};
    if (const std::ptrdiff_t k = first_unfit_result_real(std::span<const double>(values)); k >= 0) [[unlikely]]
      steps.check(values[k], kColumns[static_cast<size_t>(k)], i);
    const recio::Item row[] = {values[0], values[1], values[2], values[3], values[4], values[5],
                               values[6], values[7], values[8], values[9], values[10]};
    recio::format_records("(20(2X,E12.6))", row, records);
    batch[filled++].assign(records.empty() ? std::string() : records.front());
    if (filled == kBatch) flush();
  }
  if (filled > 0) flush();
}

}  // namespace

void HELIX_BENDING_RESULTS(int nt, int iplot, int iaxiplot, double hpos, int icurvplot,
                           const double* curv2, const double* curv3, const double* tstime,
                           const double* axf, int listing_unit, int itsunit, int iriunit) {
  if (nt < 1) return;
  const StepSeries steps(nt, curv2, curv3, tstime, hpos);
  if (iplot > 0) {
    PlotBlocks p(iplot, steps);
    if (iaxiplot == 1) axi_symmetric_blocks(p);
    if (icurvplot == 1) curvature_component_blocks(p);
    position_blocks(p, static_cast<float>(RAD_TO_DEG_D(hpos)));
  }
  if (listing_unit > 0) stress_range_table(listing_unit, steps);
  if (itsunit > 0) table_heading(itsunit, false);
  if (iriunit > 0) table_heading(iriunit, true);
  if (itsunit > 0 || iriunit > 0) table_rows(itsunit, iriunit, steps, axf);
}
