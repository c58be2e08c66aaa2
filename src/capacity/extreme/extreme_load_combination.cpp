/*
 * Sets the loading of selected load cases against the capacity curves by reading every condition
 * twice. The first pass finds each case's tension range and divides it into classes; the second
 * sorts the resultant curvatures into those classes, so it cannot start before the limits are
 * final. ExtremeLoading carries the results from the passes to the writers, one column per
 * selected case. Output starts only after both passes are through, and an AnalysisFailure thrown
 * on the way ends in one report and the status of the entry routine.
 */
#include "capacity/extreme/extreme_load_combination.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "capacity/extreme/extreme_data_reading.hpp"
#include "data/capacity/capacity_curve_data.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/model/value_behind.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/plot_legend_fields.hpp"
#include "framework/result_reals.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/distributions/class_extremes_interp.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/kit/grids.hpp"
#include "numerics/report/plot_block.hpp"
#include "platform/array1.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kClasses = 100;
// Each class lies between two neighbouring limits, so 100 classes need 101 limits.
constexpr int kLimits = kClasses + 1;

constexpr const char* kCombinationHeading = "** Error in routine EXTREME_LOAD_COMBINATION **";

// The tension ranges, class limits and class extremes of the selected cases.
struct ExtremeLoading {
  // The second index of every array is the position k in the selection, not the load-case number;
  // selected[k - 1] translates between them.
  explicit ExtremeLoading(int nsel)
      : range(2, nsel), limits(kLimits, nsel), cmin(kClasses, nsel), cmax(kClasses, nsel),
        hits(kClasses, nsel) {}
  // Row 1 holds the smallest tension of the case, row 2 the largest.
  recio::Mat1<float> range;
  recio::Mat1<float> limits;
  recio::Mat1<float> cmin;
  recio::Mat1<float> cmax;
  recio::Mat1<int> hits;
  // The mid-points of the classes of case k.
  std::vector<float> midpoints(int k) const {
    // The matrices count from 1 and the returned vector from 0. With a tension range of 0 to 200
    // the limits lie 2 apart, so class 1 runs from 0 to 2 and gives mid[0] = 1, and class 100
    // gives mid[99] = 199.
    std::vector<float> mid(kClasses);
    for (int c = 1; c <= kClasses; ++c) mid[c - 1] = (limits(c, k) + limits(c + 1, k)) * 0.5f;
    return mid;
  }
};

// Opens the condition with the time window of the parameters and the key list kept by the data
// read. Both passes come through here, so they see the same part of each series.
void open_condition(GlobalResponseCondition& condition, const std::string& name, int listing_unit) {
  const ExtremeParameters& p = EXTREME_PARAMETERS;
  const AnalysisTimeWindow window{p.TIME_WINDOW_FLAG, p.TIME_WINDOW_START, p.TIME_WINDOW_END};
  const ConditionFailure failure =
      condition.open(name, listing_unit, window, EXTREME_CONDITION_STEP_BYTES,
                     extreme_reading::kept_condition(EXTREME_INPUT_DATA, name));
  if (failure != ConditionFailure::None) throw AnalysisFailure{condition.failure_detail(failure)};
}

// Turns a failed read into an exception, so callers can use the window without testing it. The
// buffer must have been sized for the condition now open.
void read_window(GlobalResponseCondition& condition, const std::string& identifier,
                 const SeriesFactor& factor, float* window, int listing_unit) {
  if (!condition.read_window(identifier, factor, window, listing_unit))
    throw condition.read_failure();
}

// Pass 1: the tension range of every selected case over all conditions; then the limits.
void find_tension_classes(int nsel, const int* selected, ExtremeConditionWork& w, ExtremeLoading& x,
                          int listing_unit) {
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  // The second pass builds its factors from the same parameters; the limits found here fit its
  // tensions only because both passes scale them alike.
  const extreme_reading::ConversionFactors factors =
      extreme_reading::conversion_factors(EXTREME_PARAMETERS);
  GlobalResponseCondition& condition = w.condition;
  for (int j = 1; j <= d.NCOND; ++j) {
    open_condition(condition, d.CONDITION_FILES[j - 1], listing_unit);
    // Room is requested again for each condition, since the number of steps can differ; only the
    // first nw() values of the window are evaluated afterwards.
    float* const tension = w.tension.room(condition.nstep());
    for (int k = 1; k <= nsel; ++k) {
      read_window(condition, d.TENSION_IDS[selected[k - 1] - 1], factors.tension(), tension, listing_unit);
      float tmin = 0.0f, tmax = 0.0f;
      MINMAX_R(tension, condition.nw(), tmin, tmax);
      // The first condition sets the range, and later ones can only widen it. Starting from 0
      // instead would pull 0 into the range of a case whose tension never comes near it. Example:
      // 100 to 500 followed by 80 to 450 gives 80 to 500.
      if (j == 1) {
        x.range(1, k) = tmin;
        x.range(2, k) = tmax;
      } else {
        x.range(1, k) = std::min(x.range(1, k), tmin);
        x.range(2, k) = std::max(x.range(2, k), tmax);
      }
    }
  }
  // The limits must wait for the last condition, because any of them may still move an end of the
  // range. The grid fills column k in place.
  for (int k = 1; k <= nsel; ++k) EQUIDISTANT_GRID_R(x.range(1, k), x.range(2, k), kLimits, &x.limits(1, k));
}

// Pass 2: the class extremes of the resultant curvature over all conditions.
void collect_class_extremes(int nsel, const int* selected, ExtremeConditionWork& w,
                            ExtremeLoading& x, int listing_unit) {
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  const extreme_reading::ConversionFactors factors =
      extreme_reading::conversion_factors(EXTREME_PARAMETERS);
  GlobalResponseCondition& condition = w.condition;
  for (int j = 1; j <= d.NCOND; ++j) {
    open_condition(condition, d.CONDITION_FILES[j - 1], listing_unit);
    const int n = condition.nstep();
    float* const tension = w.tension.room(n);
    float* const ycurv = w.ycurv.room(n);
    float* const zcurv = w.zcurv.room(n);
    float* const curv = w.curv.room(n);
    for (int k = 1; k <= nsel; ++k) {
      // The selection holds load-case numbers counted from 1, hence the second shift by one for
      // the identifier vectors.
      const int i = selected[k - 1];
      read_window(condition, d.YCURV_IDS[i - 1], factors.curvature(), ycurv, listing_unit);
      read_window(condition, d.ZCURV_IDS[i - 1], factors.curvature(), zcurv, listing_unit);
      read_window(condition, d.TENSION_IDS[i - 1], factors.tension(), tension, listing_unit);
      const int nw = condition.nw();
      // Both components already carry the curvature factor, so the resultant is not scaled again.
      // It has no sign: components of 0.03 and -0.04 give 0.05.
      for (int m = 0; m < nw; ++m) curv[m] = std::sqrt(ycurv[m] * ycurv[m] + zcurv[m] * zcurv[m]);
      // The same columns of case k are passed for every condition, so the extremes build up over
      // all of them.
      CLASS_EXTREMES_INTERP(tension, curv, nw, kClasses, &x.limits(1, k), &x.cmin(1, k),
                            &x.cmax(1, k), &x.hits(1, k));
    }
  }
}

void write_plot(int nsel, const int* selected, const ExtremeLoading& x) {
  const CapacityCurveData& cc = CC_CAPACITY_CURVE_DATA;
  const int unit = EXTREME_LOADING_PLOT_UNIT;
  // The legends and titles keep their columns.
  for (int j = 1; j <= cc.NUF; ++j)
    check_field_value(cc.USAGE_FACTORS(j), kUsageFactorField, "usage factor of the capacity curve",
                      kExtremeLoadingPlotFile, {{"Usage factor number", j}});
  // I4 has four columns, while the data reader accepts load cases up to number 10000, which needs
  // five. These checks run before the file is opened.
  for (int k = 1; k <= nsel; ++k)
    check_field_value(selected[k - 1], "(I4)", "number of the load case", kExtremeLoadingPlotFile);
  if (recio::open_unit(unit, kExtremeLoadingPlotFile) != recio::kOk) {
    recio::close_unit(unit);
    throw AnalysisFailure{{"Open error of extreme loading plot file"}};
  }
  int code = recio::kOk;
  // Keeps the first code that is not kOk, so a later successful write cannot hide an earlier
  // failure; it is tested once, after the close.
  auto put = [&](int c) {
    if (code == recio::kOk) code = c;
  };
  std::vector<float> tension(static_cast<size_t>(cc.NT));
  std::vector<float> curvature(static_cast<size_t>(cc.NT));
  for (int i = 1; i <= cc.NT; ++i) tension[i - 1] = static_cast<float>(cc.EFFECTIVE_TENSION(i));
  for (int k = 1; k <= nsel; ++k) {
    put(recio::write(unit, "('extreme loading/capacity curve, load case no ',I4)", selected[k - 1]));
    // The curves are one per usage factor plus the smallest and largest curvature, hence NUF + 2.
    // The text lines after them are the title, two axis names, a blank and one legend per curve,
    // hence NUF + 6. Three usage factors give 5, 5 and 9.
    put(recio::write_free(unit, cc.NUF + 2, cc.NUF + 2, cc.NUF + 6));
    for (int j = 1; j <= cc.NUF; ++j) {
      for (int i = 1; i <= cc.NT; ++i) curvature[i - 1] = static_cast<float>(cc.ALLOWABLE_CURVATURE(i, j));
      PLOT_CURVE(unit, tension, curvature, "allowable curvature of the capacity curve");
    }
    const std::vector<float> mid = x.midpoints(k);
    // The span takes the kClasses values of column k from its first element on, which relies on a
    // column lying contiguously in memory.
    PLOT_CURVE(unit, mid, std::span<const float>(&x.cmin(1, k), kClasses),
               "smallest curvature of the tension class");
    PLOT_CURVE(unit, mid, std::span<const float>(&x.cmax(1, k), kClasses),
               "largest curvature of the tension class");
    put(recio::write(unit, "('extreme loading/capacity curve, case= ',I4)", selected[k - 1]));
    put(recio::write_free(unit, "Effective tension"));
    put(recio::write_free(unit, "Curvature"));
    put(recio::write_free(unit, " "));
    // The legends must follow the order in which the curves were written: usage factors first,
    // then minimum and maximum.
    for (int j = 1; j <= cc.NUF; ++j) put(recio::write(unit, kUsageFactorField, cc.USAGE_FACTORS(j)));
    put(recio::write_free(unit, "Mimimum curvature"));
    put(recio::write_free(unit, "Maximum curvature"));
  }
  // The result of the close counts as well, so a failure reported only there still ends as a write
  // error.
  put(recio::close_unit(unit));
  if (code != recio::kOk) throw AnalysisFailure{{"Write error of extreme loading plot file"}};
}

// Writes to a unit that is already open and leaves it open. Each table is preceded by its counts,
// and the class rows carry mid-points, not limits.
void write_interface_blocks(int nsel, const int* selected, const ExtremeLoading& x, int unit) {
  const CapacityCurveData& cc = CC_CAPACITY_CURVE_DATA;
  recio::write_free(unit, " EXTREME ANALYSIS CAPACITY CURVE");
  recio::write_free(unit, "** NTC, NCUF");
  recio::write_free(unit, cc.NT, cc.NUF);
  recio::write_free(unit, " ** utilisation factors uf(1:nuf)");
  for (int j = 1; j <= cc.NUF; ++j) recio::write_free(unit, j, static_cast<float>(cc.USAGE_FACTORS(j)));
  recio::write_free(unit, " ** axfe , acurv(1:nuf)");
  std::vector<float> row;
  for (int i = 1; i <= cc.NT; ++i) {
    // assign drops the previous row and starts the new one with its tension; with three usage
    // factors each row then has four values.
    row.assign(1, static_cast<float>(cc.EFFECTIVE_TENSION(i)));
    for (int j = 1; j <= cc.NUF; ++j) row.push_back(static_cast<float>(cc.ALLOWABLE_CURVATURE(i, j)));
    recio::write_free(unit, std::span<const float>(row));
  }
  recio::write_free(unit, " EXTREME LOADING");
  recio::write_free(unit, "** NCASE, NCLAS");
  recio::write_free(unit, nsel, kClasses);
  for (int k = 1; k <= nsel; ++k) {
    recio::write_free(unit, "** ICASE ");
    recio::write_free(unit, selected[k - 1]);
    recio::write_free(unit, "** te   , curv_min    curv_max");
    const std::vector<float> mid = x.midpoints(k);
    for (int c = 1; c <= kClasses; ++c) recio::write_free(unit, mid[c - 1], x.cmin(c, k), x.cmax(c, k));
  }
}

}  // namespace

// The selection must hold valid load-case numbers, since they index the identifier lists directly.
// AnalysisFailure is the only exception type turned into a status here; others pass through to the
// caller.
void EXTREME_LOAD_COMBINATION(int nsel, const int* selected, ExtremeConditionWork& work,
                              int listing_unit, int& status) {
  try {
    ExtremeLoading x(nsel);
    find_tension_classes(nsel, selected, work, x, listing_unit);
    collect_class_extremes(nsel, selected, work, x, listing_unit);
    write_plot(nsel, selected, x);
    // A unit number of 0 or below means that no interface blocks are wanted.
    if (RESULT_INTERFACE_UNIT > 0) write_interface_blocks(nsel, selected, x, RESULT_INTERFACE_UNIT);
  } catch (AnalysisFailure& failure) {
    // The responses are the series times the factors, against the capacity curve file: no
    // value of the model makes them.
    NAME_VALUE_BEHIND(failure, extreme_reading::conversion_factors(EXTREME_PARAMETERS).inputs(),
                      {.of_the_model = false});
    REPORT_ANALYSIS_FAILURE(listing_unit, kCombinationHeading, failure, status);
    return;
  }
  status = ANALYSIS_OK;
}
