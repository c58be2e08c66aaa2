/*
 * Matches a value's row of the needs table against one run, to tell why the value goes unused and
 * whether it is zeroed. The warning text takes that reason as an argument and does not look at the
 * run itself. Nothing is kept between calls.
 */
#include "framework/reader/value_uses.hpp"

#include "framework/value_place.hpp"

namespace reader {

namespace {

// Any end but Axial reads as the twist, so call this only after held() has returned true, which it
// never does for None.
std::string held_end_text(LoadedEnd end, int line) {
  return std::string(end == LoadedEnd::Axial ? "the axial end is held" : "the twist is held") +
         " (AXI-SYMMETRICAL BOUNDARY CONDITIONS in " + ValuePlace{"the main input", line}.text() + ")";
}

}  // namespace

std::string AnalysisNotTaken::text() const {
  const ValuePlace place{"the main input", line};
  return "the run has no " + std::string(what) + " (" + std::string(by) +
         (place.known() ? " in " + place.text() : std::string()) + ")";
}

std::string WHY_NOT_USED(GivenValue value, const RunValueUses& run, std::string_view model_reason) {
  const ValueNeeds& needs = NEEDS_OF(value);
  if (!model_reason.empty()) return std::string(model_reason);
  // In a data check, an end-cap force gets past an analysis not taken, but a held axial end still
  // gives its reason below.
  const bool listed = run.data_check && needs.listed_by_data_check;
  if (needs.taken_by != TakingAnalysis::None && !listed && run.why_not_taken(needs.taken_by).not_taken)
    return run.why_not_taken(needs.taken_by).text();
  if (run.held(needs.loads)) {
    const bool axial = needs.loads == LoadedEnd::Axial;
    return held_end_text(needs.loads, axial ? run.axial_held_line : run.twist_held_line);
  }
  return {};
}

bool TAKEN_AS_ZERO(GivenValue value, const RunValueUses& run) {
  const ValueNeeds& needs = NEEDS_OF(value);
  return !needs.grid && run.held(needs.loads);
}

std::string UNUSED_VALUE_TEXT(GivenValue value, std::string_view value_text, std::string_view of,
                              std::string_view why) {
  const ValueNeeds& needs = NEEDS_OF(value);
  std::string text(needs.name);
  if (!value_text.empty()) text += " " + std::string(value_text);
  // `of` is joined as it stands, so it must bring its own leading blank.
  text += std::string(of) + (needs.plural ? " are" : " is") + " not used: " + std::string(why);
  return text;
}

}  // namespace reader
