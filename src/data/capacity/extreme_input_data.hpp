#pragma once
// EXTREME_INPUT_DATA and EXTREME_PARAMETERS: the extreme conditions and load cases, and the
// parameters of the extreme response analysis.
// Written by the extreme analysis reader (read_extreme_data), which sets the parameters to their
// defaults and clears the cases and conditions at every read, and the composite-pipe extreme
// analysis reader, which fills EXTREME_INPUT_DATA afresh from its own file (with the
// functional identifiers); their reads before the run's analyses keep what they read, and the
// steps that take it (READ_EXTREME_ANALYSIS_INPUT, READ_TCP_EXTREME_ANALYSIS_INPUT) put it here.
// Read by the extreme analysis (the driver, the capacity check and the load combination) and
// the composite-pipe extreme analysis.
#include <array>
#include <string>
#include <vector>

#include "framework/value_place.hpp"
#include "numerics/store/condition_keys.hpp"

inline constexpr int MAX_EXTREME_CASES = 10000;
inline constexpr int MAX_EXTREME_CONDITIONS = 10000;

struct ExtremeInputData {
  std::string DATA_FILE;  // the file the data were read from, as messages name it
  int NCOND = 0;
  // Per condition the generic name of its global response files, as written in the data
  // (letter case kept, without trailing blanks, never cut).
  std::vector<std::string> CONDITION_FILES;
  std::vector<int> CONDITION_LINES;  // per condition the line of the data that names it
  int NCASE = 0;
  // Per load case the identifiers of its series, as written in the data (left-adjusted,
  // letter case kept, at most 80 characters, without trailing blanks).
  std::vector<std::string> YCURV_IDS;
  std::vector<std::string> ZCURV_IDS;
  std::vector<std::string> TENSION_IDS;
  std::vector<std::string> FUNCTIONAL_IDS;  // composite-pipe analysis only
  // Per load case the lines of the data that give its identifiers (y-curvature, z-curvature,
  // tension, functional identifier; 0 where a case has none), for messages.
  std::vector<std::array<int, 4>> CASE_LINES;
  // The first "EXTREME LOAD CASES" and "EXTREME CONDITIONS" lines and the line of the data's
  // "END" (0: none), where the data are found to lack cases, conditions or a group.
  int CASE_GROUP_LINE = 0;
  int CONDITION_GROUP_LINE = 0;
  int END_LINE = 0;
  // The key lists of the conditions, read before the run's analyses; a condition without one
  // (its files written by a step of the run) has its key file read by the analysis.
  ConditionKeys CONDITION_KEYS;
};

// Estimation methods.
inline constexpr int STATISTICAL_ESTIMATION = 1;
inline constexpr int DETERMINISTIC_ESTIMATION = 2;

struct ExtremeParameters {
  int ESTIMATION_METHOD = DETERMINISTIC_ESTIMATION;
  float EXTREME_DURATION = 0.0f;    // statistical method: duration of the extreme
  float EXTREME_PERCENTILE = 0.0f;  // statistical method: percentile, within (0, 1)
  int TIME_WINDOW_FLAG = 0;         // 1 once an analysis time window is given
  float TIME_WINDOW_START = 0.0f;
  float TIME_WINDOW_END = 1.0e12f;  // 999999995904.0
  float ZERO_UTILISATION_CRITERION = 0.01f;
  float CURVATURE_FACTOR = 1.0f;  // applied to both curvature series
  float TENSION_FACTOR = 1.0f;    // applied to the tension series
  // Where the data file gives the factors (none: the default), for the message of a series
  // value that a factor makes not a finite number.
  ValuePlace curvature_factor_place;
  ValuePlace tension_factor_place;
  // Load cases, largest deterministic utilisation first, handed to the load combination;
  // 0 or less hands on none.
  int EXTREME_CASE_OUTPUT_COUNT = 20;
  int EXTENDED_PRINT = 0;      // 1: extended result print of the checks
  int UTILISATION_EXPORT = 0;  // 1: the utilisation series of every condition are exported
};

inline ExtremeInputData EXTREME_INPUT_DATA;
inline ExtremeParameters EXTREME_PARAMETERS;

inline void RESET_EXTREME_INPUT_DATA() {
  EXTREME_INPUT_DATA = ExtremeInputData{};
  EXTREME_PARAMETERS = ExtremeParameters{};
}
