// Keywords of the fatigue data file that set how the stress series are processed: time
// window, filters, cycle counting, mean stress correction and conversion factors.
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

// The filter period from the next line, which has no default.
void read_filter_period(FatigueInputReading& r) {
  r.in.next();
  r.in.values({"filter period"}, series_data().FILTER_PERIOD);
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
  if (f.MEAN_STRESS_METHOD > 0 && !(f.MEAN_STRESS_REFERENCE > 0.0f))
    throw reader::ReadError{0, {"The reference strength of a mean stress correction must be above 0"}};
}

void READ_STRESS_CONVERSION(FatigueInputReading& r) {
  read_one(r, series_data().STRESS_SCALING, fatigue_defaults::kStressScaling,
           "stress conversion factor");
}

void READ_CURVATURE_CONVERSION(FatigueInputReading& r) {
  read_one(r, series_data().CURVATURE_SCALING, fatigue_defaults::kCurvatureScaling,
           "curvature conversion factor");
}

void READ_TENSION_CONVERSION(FatigueInputReading& r) {
  read_one(r, series_data().TENSION_SCALING, fatigue_defaults::kTensionScaling,
           "tension conversion factor");
}

void READ_THICKNESS_REFERENCE_CONVERSION(FatigueInputReading& r) {
  read_one(r, series_data().THICKNESS_REF_SCALING, fatigue_defaults::kThicknessRefScaling,
           "thickness reference conversion factor");
}

// The damage is the damage rate times this time: 0 or below would give no damage at all.
void READ_ACCUMULATION_TIME(FatigueInputReading& r) {
  read_one(r, series_data().ACCUMULATION_TIME, fatigue_defaults::kAccumulationTime,
           "accumulation time");
  if (!(series_data().ACCUMULATION_TIME > 0.0f))
    throw reader::ReadError{0, {"The fatigue damage accumulation time must be above 0"}};
}
