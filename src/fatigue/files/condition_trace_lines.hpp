#pragma once
// This run's data lines of a fatigue condition's trace (condition_trace.hpp): the values that a
// condition's damage and distribution files depend on, one quantity a line, as the reads of the
// main input, the cross section, the SN library, the fatigue data and the conditions gave them
// and the analysis took them; the cross-section model's as check sums.
#include <vector>

#include "data/axisym/aretab_table.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "framework/reader/trace_lines.hpp"
#include "framework/reader/value_uses.hpp"

// The axi-symmetric response that the fatigue data give the helix stresses instead of a solve
// of the model at each step: the tabulation they ask for, or the table they give.
struct TracedResponse {
  bool tabulated = false;
  double first_tension = 0.0;
  double last_tension = 0.0;
  int points = 0;
  const AretabTable* table = nullptr;  // the table given; nullptr: none
};

// This run's data lines of a condition's trace, but the conditions file's: the main input's
// (main_input, as the main program hands them: the values the axi-symmetric analysis and the
// fatigue take from it), the fatigue data's (the element, its SN curve and stress factors, the
// load cases, positions and hot-spots, the stress model, the series processing and the classes
// of the cycle distributions; not the switches of the listings, exports and plots, nor the
// accumulation time, which the damage rates do not depend on), those of the fatigue data's
// axi-symmetric response source, the SN curve's that the fatigue data name, and the
// cross-section model's (a check sum of its counts and one of each layer with everything the
// model holds of it: components, hot-spots, constraints and thermal loads). A value of the
// fatigue data that the run does not use (not_used, as its read judged them) is traced as the
// run takes it (a load as 0, a tension series as "ZERO", a tabulation's tensions as its grid)
// and matches any value of a trace (TraceLine::free_values); a value of the model that the run
// does not use (by uses, the run's held ends and the analyses it does not take, as the readers
// that warn of it judge it: the cross section's, the main input's thermal loads) enters the
// check sums as though it were not given, and the sums of the values as given match too
// (TraceLine::given_values); so that no combination is refused over such a value.
std::vector<TraceLine> FATIGUE_DATA_TRACE_LINES(const std::vector<TraceLine>& main_input,
                                                const FatigueInputData& f,
                                                const reader::GivenValues& not_used,
                                                const TracedResponse& response,
                                                const SnCurveData& sn,
                                                const reader::RunValueUses& uses);
// The conditions file's line: its short-term uncertainty assessment.
TraceLine CONDITIONS_TRACE_LINE(const FatigueConditionData& conditions);
