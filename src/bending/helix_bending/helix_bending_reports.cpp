/*
 * Formats what the helix bending analyses print and turns their failures into error blocks. The
 * block writers only format the arguments they get, with angles taken in radians and printed in
 * degrees. A hysteresis plot is built by three calls in order: the head, one curve per helix
 * position, then the texts. The curve call reads the shared HELIX_TS_STRESS, so that must still
 * hold the position being plotted. ReportFiles owns the units it opens and closes them when it
 * goes out of scope.
 */
#include "bending/helix_bending/helix_bending_reports.hpp"

#include <string>
#include <vector>

#include "data/bending/helix_ts_stress.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/value_behind.hpp"
#include "framework/plot_legend_fields.hpp"
#include "framework/result_reals.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/report/plot_block.hpp"
#include "platform/unheld_fields.hpp"
#include "platform/units.hpp"

void HELIX_BENDING_HEADING(int unit, std::string_view title) {
  const std::string dashes(title.size(), '-');
  recio::write(unit, "(/,/,/,5X,A,/,5X,A,/,5X,A,/,/)", dashes, title, dashes);
}

void HELIX_BENDING_METHOD_LINE(int unit, std::string_view method_name) {
  recio::write(unit, "(/,/,5X,'Stick/slip algorithm.......: ',A,/)", method_name);
}

void HELIX_BENDING_LAYER_BLOCK(int unit, int ilay, int iht, double lay_angle) {
  const recio::IntegerAsterisksKept layer_numbers;  // layer numbers above 99 show as "**"
  recio::write(unit,
               R"f((/,/,5X,'--------------------------------------------------',/,)f"
               R"f(5X,'Layer number...............: ',I2,/,)f"
               R"f(5X,'Helix component number.....: ',I2,/,)f"
               R"f(5X,'Lay angle..................: ',E14.6,/,)f"
               R"f(5X,'--------------------------------------------------',/))f",
               ilay, iht, RAD_TO_DEG_D(lay_angle));
}

void HELIX_BENDING_POSITION_BLOCK(int unit, double x2, double x3, double hpos) {
  recio::write(unit,
               R"f((/,/,5X,'--------------------------------------------------',/,)f"
               R"f(5X,'X2-coordinate .............: ',E14.6,/,)f"
               R"f(5X,'X3-coordinate .............: ',E14.6,/,)f"
               R"f(5X,'Helix position.............: ',E14.6,/,)f"
               R"f(5X,'--------------------------------------------------',/))f",
               x2, x3, RAD_TO_DEG_D(hpos));
}

void HELIX_BENDING_BLOCK_HEAD(int unit, std::string_view block_name, int ilay, int iht, int nt,
                              double x2, double x3, std::string_view angle_name, double hpos) {
  // Lets a caller pass an interface unit that is switched off without testing it first, as
  // HELIX_TS_BENDING does.
  if (unit <= 0) return;
  recio::write_free(unit, block_name);
  recio::write_free(unit, " ** liay iht   nt");
  recio::write_free(unit, ilay, iht, nt);
  recio::write_free(unit, " ** x2   x3 " + std::string(angle_name));
  // The cast makes the free-format write print the angle as a 4-byte real; X2 and X3 keep double
  // precision.
  recio::write_free(unit, x2, x3, static_cast<float>(RAD_TO_DEG_D(hpos)));
}

void HYSTERESIS_PLOT_HEAD(int unit, int npos) {
  recio::write_free(unit, "helix_hysteresis");
  // With 8 positions the control line reads 8, 8, 12.
  recio::write_free(unit, npos, npos, npos + 4);
}

void HYSTERESIS_PLOT_CURVE(int unit, int layer_type) {
  const HelixTsStress& ts = HELIX_TS_STRESS;
  // The stress accessors count from 1 and the vectors from 0, hence the i - 1 below.
  std::vector<float> x(ts.TCURV.data(), ts.TCURV.data() + ts.N), y(static_cast<size_t>(ts.N));
  const bool beam = layer_type == layer_type::HELIX_BEAM;
  for (int i = 1; i <= ts.N; ++i) {
    // The sum is formed before it is narrowed to single precision, so the parts are not rounded
    // one by one.
    y[static_cast<size_t>(i - 1)] =
        static_cast<float>(beam ? ts.TSA(i) + ts.TSB1(i) + ts.TSB2(i) + ts.TSF(i) : ts.TSA(i) + ts.TSF(i));
  }
  PLOT_CURVE(unit, x, y, "stress of the hysteresis loop");
}

void HYSTERESIS_PLOT_TEXTS(int unit, int npos, double step) {
  // A pass of its own, ahead of the writing: a check inside the loop below would leave a plot with
  // half its legends when a later angle fails. With 8 positions and a step of pi/4 the angles run
  // from 0 to 315 degrees.
  for (int j = 1; j <= npos; ++j)
    check_field_value(POSITION_ANGLE_DEGREES(j, step), kPositionAngleField,
                      "position angle in degrees of the legend", recio::unit_file_name(unit),
                      {{"Helix position", j}});
  PLOT_BLOCK_TEXTS(unit, {" ", "Curvature*. ", "Stress*. ", " "});
  for (int j = 1; j <= npos; ++j) recio::write(unit, kPositionAngleField, POSITION_ANGLE_DEGREES(j, step));
}

bool OPEN_REPORT_FILE(int unit, std::string_view name, int listing_unit) {
  if (recio::open_unit(unit, name, {.status = recio::FileStatus::Replace}) == 0) return true;
  recio::write(listing_unit, "(/,5X,A,/,5X,A)", "Open error of output file", name);
  return false;
}

ReportFiles::~ReportFiles() {
  for (const int unit : units_) recio::close_unit(unit);
}

bool ReportFiles::open(int unit, std::string_view name, int listing_unit) {
  if (!OPEN_REPORT_FILE(unit, name, listing_unit)) return false;
  // Recorded only after a successful opening, so the destructor leaves alone a unit that this
  // object did not open.
  units_.push_back(unit);
  return true;
}

void HELIX_ANALYSIS_FAILURE(int listing_unit, std::string_view routine, AnalysisFailure failure,
                            std::span<const InputValue> values, ModelPart part) {
  const ModelPart parts[] = {part};
  // The value is named before the report is written, on this function's own copy of the failure. A
  // part whose layer is 0 or less, meaning no component was given, becomes an empty list.
  NAME_VALUE_BEHIND(failure, values, {.parts = part.layer > 0 ? parts : std::span<const ModelPart>()});
  // The report call needs a status to set; it is dropped here, as callers signal the error by
  // their own return value.
  int status = 0;
  REPORT_ANALYSIS_FAILURE(listing_unit, "** Error in routine " + std::string(routine) + " **", failure, status);
}
