#pragma once
// The key lists and series files of conditions as the read of an extreme analysis step keeps
// them (each key file read, its series file checked against it and kept open), for tests that
// put the conditions into EXTREME_INPUT_DATA themselves and call the analyses: a condition
// whose files cannot be read keeps none, which the analysis refuses. Identifiers are not
// looked up, so that the analysis meets a series its key file lacks.
#include <string>
#include <string_view>
#include <utility>

#include "data/capacity/extreme_input_data.hpp"
#include "numerics/store/global_response_condition.hpp"

inline void keep_condition_keys(ExtremeInputData& d, std::string_view name) {
  if (d.CONDITION_KEYS.find(name) != nullptr) return;
  GlobalResponseCondition condition;
  KeptCondition kept;
  if (condition.check(name, kept) == ConditionFailure::None) d.CONDITION_KEYS.keep(name) = std::move(kept);
}

inline void keep_condition_keys(ExtremeInputData& d) {
  for (const std::string& name : d.CONDITION_FILES) keep_condition_keys(d, name);
}
