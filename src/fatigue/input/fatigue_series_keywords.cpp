// Keywords of the fatigue data file that set how the stress series are processed: time
// window, filters, cycle counting, mean stress correction and conversion factors. Each checks
// the domain of its values as it reads them.
#include <string>
#include <string_view>

#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/input/fatigue_input_reading.hpp"

namespace {

FatigueInputData& series_data() { return fatigue_data_being_read(); }

// One value from the next line into the field; a line that leaves it out (a blank line)
// gives its default.
template <class T>
void read_one(FatigueInputReading& r, T& field, T default_value, std::string_view name) {
  field = default_value;
  r.in.next();
  r.in.values_or_defaults(0, {name}, field);
}

// The filter period from the next line, which has no default: the filter takes its
// reciprocal, so it must be above 0.
void read_filter_period(FatigueInputReading& r) {
  r.in.next();
  r.in.values({"filter period"}, series_data().FILTER_PERIOD);
  reader::check_bound(series_data().FILTER_PERIOD > 0.0f, "filter period",
                      series_data().FILTER_PERIOD, "above 0");
}

// A factor that the series are multiplied by: 0 would turn every series into zeros; a
// negative factor turns the sign convention of the series.
void check_series_factor(float factor, std::string_view name) {
  reader::check_bound(factor != 0.0f, name, factor, "other than 0");
}

}  // namespace

void READ_TIME_WINDOW(FatigueInputReading& r) {
  FatigueInputData& f = series_data();
  f.TIME_WINDOW_START = fatigue_defaults::kTimeWindowStart;
  f.TIME_WINDOW_END = fatigue_defaults::kTimeWindowEnd;
  r.in.next();
  r.in.values_or_defaults(0, {"start of the time window", "end of the time window"},
                          f.TIME_WINDOW_START, f.TIME_WINDOW_END);
  f.TIME_WINDOW_FLAG = 1;
  f.time_window_place = r.in.place();
}

void READ_LOW_PASS_FILTER(FatigueInputReading& r) {
  read_filter_period(r);
  series_data().FILTER_TYPE = 1;
}

void READ_HIGH_PASS_FILTER(FatigueInputReading& r) {
  read_filter_period(r);
  series_data().FILTER_TYPE = 2;
}

void READ_BAND_PASS_FILTER(FatigueInputReading& r) {
  FatigueInputData& f = series_data();
  r.in.next();
  r.in.values({"first filter period", "second filter period"}, f.BAND_PERIODS[0],
              f.BAND_PERIODS[1]);
  // The band keeps the periods between the two: the shorter first, both above 0.
  reader::check_bound(f.BAND_PERIODS[0] > 0.0f, "first filter period", f.BAND_PERIODS[0],
                      "above 0");
  if (!(f.BAND_PERIODS[1] > f.BAND_PERIODS[0]))
    throw reader::ReadError{
        0, {"The second filter period must be above the first; the line gives " +
            reader::value_text(f.BAND_PERIODS[1]) + " after " +
            reader::value_text(f.BAND_PERIODS[0])}};
  f.FILTER_TYPE = 3;
}

void READ_ZERO_MEAN_CURVATURE(FatigueInputReading&) { series_data().ZERO_MEAN_CURVATURE = 1; }

void READ_REMOVE_EQUAL_STRESSES(FatigueInputReading&) { series_data().REMOVE_EQUAL_STRESSES = 1; }

void READ_MEAN_CROSSING_TRUNCATION(FatigueInputReading&) { series_data().MEAN_CROSSING_TRUNCATION = 1; }

void READ_ZERO_STRESS_CRITERION(FatigueInputReading& r) {
  read_one(r, series_data().ZERO_STRESS_CRITERION, fatigue_defaults::kZeroStressCriterion,
           "zero stress criterion");
}

// Methods 1, 2, 3 and 10; any other code counts by method 3.
void READ_CYCLE_COUNTING_METHOD(FatigueInputReading& r) {
  int method = 0;
  read_one(r, method, fatigue_defaults::kCycleCountingMethod, "cycle counting method");
  series_data().CYCLE_COUNTING_METHOD =
      method == 1 || method == 2 || method == 3 || method == 10 ? method : 3;
}

// The method (0 none, 1 Goodman, 2 Gerber, 3 Soderberg; any other code 0) and the reference
// strength, which the three corrections divide by: it must be above 0 for them.
void READ_MEAN_STRESS_CORRECTION(FatigueInputReading& r) {
  FatigueInputData& f = series_data();
  int method = 0;
  r.in.next();
  r.in.values({"mean stress correction method", "reference strength"}, method,
              f.MEAN_STRESS_REFERENCE);
  f.MEAN_STRESS_METHOD = method >= 0 && method <= 3 ? method : 0;
  f.MEAN_STRESS_SWITCH = 1;
  if (f.MEAN_STRESS_METHOD > 0)
    reader::check_bound(f.MEAN_STRESS_REFERENCE > 0.0f, "reference strength",
                        f.MEAN_STRESS_REFERENCE, "above 0");
}

// The stresses in the SN curve's unit: a factor of 0 or below gives no stress range or ranges
// of the wrong sign against the mean stress correction.
void READ_STRESS_CONVERSION(FatigueInputReading& r) {
  float& factor = series_data().STRESS_SCALING;
  read_one(r, factor, fatigue_defaults::kStressScaling, "stress conversion factor");
  reader::check_bound(factor > 0.0f, "stress conversion factor", factor, "above 0");
  series_data().stress_factor_place = r.in.place();
}

void READ_CURVATURE_CONVERSION(FatigueInputReading& r) {
  read_one(r, series_data().CURVATURE_SCALING, fatigue_defaults::kCurvatureScaling,
           "curvature conversion factor");
  check_series_factor(series_data().CURVATURE_SCALING, "curvature conversion factor");
  series_data().curvature_factor_place = r.in.place();
}

void READ_TENSION_CONVERSION(FatigueInputReading& r) {
  read_one(r, series_data().TENSION_SCALING, fatigue_defaults::kTensionScaling,
           "tension conversion factor");
  check_series_factor(series_data().TENSION_SCALING, "tension conversion factor");
  series_data().tension_factor_place = r.in.place();
}

// The SN curves' reference thickness in m: the thickness correction divides by it.
void READ_THICKNESS_REFERENCE_CONVERSION(FatigueInputReading& r) {
  float& factor = series_data().THICKNESS_REF_SCALING;
  read_one(r, factor, fatigue_defaults::kThicknessRefScaling,
           "thickness reference conversion factor");
  reader::check_bound(factor > 0.0f, "thickness reference conversion factor", factor, "above 0");
}

// The damage is the damage rate times this time: 0 or below would give no damage at all.
void READ_ACCUMULATION_TIME(FatigueInputReading& r) {
  float& time = series_data().ACCUMULATION_TIME;
  read_one(r, time, fatigue_defaults::kAccumulationTime, "accumulation time");
  reader::check_bound(time > 0.0f, "fatigue damage accumulation time", time, "above 0");
}
