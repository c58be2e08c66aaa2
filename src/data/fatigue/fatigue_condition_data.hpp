#pragma once
// FATIGUE_CONDITION_DATA: the short-term fatigue conditions of the run, each a global
// response time series with its probability, and the settings of the uncertainty assessments.
// Written by the fatigue conditions reader (READ_FATIGUE_CONDITIONS). Read by the fatigue
// analysis driver (names, modes, weights, short-term switch), the short-term processing
// (short-term uncertainty settings), the long-term processing (names, weights, both
// uncertainty settings) and the runtime statistics of the main program (NCOND).
//
// Condition i (1..NCOND) lives at index i - 1 of the per-condition vectors, which hold exactly
// NCOND entries, in file order.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/value_place.hpp"

inline constexpr int kMaxFatigueConditions = 10000;
inline constexpr int kMaxContourLines = 10;
// The field of a condition name: a shorter name is blank-padded to it, a longer one kept whole.
inline constexpr int kConditionNameLength = 200;
// The longest of the fixed endings that the short-term analysis puts after a condition's (or
// a global response's) name: its life tables ("_pf<k>.plo" of a plot is no longer). A name is
// checked with it when it is read, so that none of its files gets a name the system refuses.
inline constexpr std::string_view kLongestConditionEnding = "_fatigue_life.lis";

struct FatigueConditionData {
  int NCOND = 0;  // conditions read
  // Generic name of each condition: its global response pair and the base of its ".log" and
  // ".sfd" files; left-adjusted, case kept, blank-padded to 200 characters (a longer name is
  // kept whole).
  std::vector<std::string> CONDITION_NAME;
  std::vector<float> CONDITION_WEIGHT;  // probability, normalised unless switched off
  std::vector<int> CONDITION_MODE;      // 1 analyse, 0 read the damage from its ".sfd" file
  std::vector<float> CONDITION_H;       // H value (with "H-T DATA" only, else 0)
  std::vector<float> CONDITION_T;       // T value (likewise)
  // For messages: the conditions file as the main input names it, and the line of each
  // condition's generic name in it (empty where the conditions were not read from a file).
  std::string FILE_NAME;
  std::vector<int> CONDITION_LINE;
  int HT_DATA_SWITCH = 0;               // 1 after "H-T DATA"
  int HT_CONTOUR_COUNT = 0;             // entries given after "H-T CONTOUR LINES"
  // The two lines of each contour entry, as read, 200 characters.
  std::array<std::string, kMaxContourLines> HT_CONTOUR_LINE_A;
  std::array<std::string, kMaxContourLines> HT_CONTOUR_LINE_B;
  int IUALT = 0;           // long-term uncertainty assessment asked for
  int LT_SAMPLE_COUNT = 0; // its number of samples
  int LT_RANDOM_SEED = 0;  // the seed of its random draws
  int SHORT_TERM_UNCERTAINTY_SWITCH = 0;  // short-term uncertainty assessment asked for
  int ST_RESAMPLE_COUNT = 0;  // resampled cycle sets per result
  int ST_SEED_OFFSET = 0;     // added to the number of each resampled set to give its seed

  bool operator==(const FatigueConditionData&) const = default;
};

// Where condition i (from 0) is named, for messages: "line 8 of riser_conditions.inp"; empty
// when no line was kept.
inline std::string CONDITION_PLACE(const FatigueConditionData& c, size_t i) {
  if (i >= c.CONDITION_LINE.size() || c.FILE_NAME.empty()) return {};
  return ValuePlace{c.FILE_NAME, c.CONDITION_LINE[i]}.text();
}

inline FatigueConditionData FATIGUE_CONDITION_DATA;

inline void RESET_FATIGUE_CONDITION_DATA() { FATIGUE_CONDITION_DATA = FatigueConditionData{}; }
