#include "main/run_value_uses.hpp"

#include <cstddef>
#include <string>

#include "main/run_steps.hpp"

namespace {

using reader::GivenValue;

// Why the run does not take the step's analysis; not_taken false when it does. A step asked for
// that a switch keeps from the run has a status line of its own naming the switch
// (steps_not_taken_texts), which says so for the values of its group too: they are not warned
// of again.
reader::AnalysisNotTaken not_taken(const RunStep& step, const RunSetup& s) {
  if (step_asked(step, s)) return {};
  if (step.takes_values == reader::TakingAnalysis::Axisym) {
    if (s.cross_section_switch.value != 1)
      return {true, "model", "CROSS SECTION DATA NONE", s.cross_section_switch.place.line};
    return {true, step.values_name, "NO AXI-SYMMETRICAL ANALYSIS", s.axisym_switch.place.line};
  }
  const std::string_view keyword =
      step.groups.empty() ? std::string_view{} : step.groups.front().keywords.front();
  return {true, step.values_name, keyword, 0};
}

// Where each load of the main input on an end stands in RunSetup: the values that a held end
// takes as 0.
struct HeldEndLoad {
  GivenValue value;
  void (*set_zero)(RunSetup& s);
};
constexpr HeldEndLoad kHeldEndLoads[] = {
    {GivenValue::LoadsAxialForce, [](RunSetup& s) { s.axial_force.value = 0.0; }},
    {GivenValue::LoadsTorsionalMoment, [](RunSetup& s) { s.torsional_moment.value = 0.0; }},
    {GivenValue::TabulationTorsionalMoment, [](RunSetup& s) { s.tabulation_torsional_moment.value = 0.0; }},
    {GivenValue::CylinderCaseTension,
     [](RunSetup& s) {
       for (int i = 0; i < s.cylinder_load_case_count; ++i)
         s.CYLINDER_LOAD_CASES[static_cast<size_t>(i)].value[0] = 0.0;
     }},
    {GivenValue::CylinderCaseTorsionalMoment,
     [](RunSetup& s) {
       for (int i = 0; i < s.cylinder_load_case_count; ++i)
         s.CYLINDER_LOAD_CASES[static_cast<size_t>(i)].value[1] = 0.0;
     }},
};

constexpr const HeldEndLoad* held_end_load_of(GivenValue value) {
  for (const HeldEndLoad& load : kHeldEndLoads)
    if (load.value == value) return &load;
  return nullptr;
}

// Every load of the main input that a held end takes as 0 (an end it loads, not a grid) has
// its place above, and every place is of such a load.
consteval bool every_held_end_load_has_its_place() {
  for (const reader::ValueNeeds& needs : reader::VALUE_NEEDS()) {
    const bool zeroed = needs.file == reader::ValueFile::MainInput &&
                        needs.loads != reader::LoadedEnd::None && !needs.grid;
    if (zeroed != (held_end_load_of(needs.value) != nullptr)) return false;
  }
  return true;
}
static_assert(every_held_end_load_has_its_place(),
              "a load of the main input on an end needs its place in kHeldEndLoads");

}  // namespace

reader::RunValueUses RUN_VALUE_USES(const RunSetup& s) {
  reader::RunValueUses run;
  if (s.axial_bc.value == 1) run.axial_held_line = s.axial_bc.place.line;
  if (s.torsional_bc.value == 1) run.twist_held_line = s.torsional_bc.place.line;
  run.data_check = s.data_check_switch == 1;
  for (const RunStep& step : RUN_STEPS())
    if (step.takes_values != reader::TakingAnalysis::None)
      run.not_taken[static_cast<size_t>(step.takes_values)] = not_taken(step, s);
  return run;
}

void TAKE_NO_LOAD_ON_HELD_ENDS(RunSetup& s) {
  const reader::RunValueUses run = RUN_VALUE_USES(s);
  for (const reader::ValueNeeds& needs : reader::VALUE_NEEDS())
    if (needs.file == reader::ValueFile::MainInput && reader::TAKEN_AS_ZERO(needs.value, run))
      held_end_load_of(needs.value)->set_zero(s);
}
