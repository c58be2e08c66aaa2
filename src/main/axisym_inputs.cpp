#include "main/axisym_inputs.hpp"

#include "framework/settings/run_settings.hpp"

AxisymInputs AXISYM_INPUTS(const RunSetup& s) {
  return {s.axisym_switch.value, s.loads_given,        s.axial_force.value, s.torsional_moment.value,
          s.axial_bc.value,      s.torsional_bc.value, CONTACT_FORCE_MODEL, LOCAL_BENDING_MODEL};
}

std::vector<TraceLine> MAIN_INPUT_TRACE_LINES(const RunSetup& s, const reader::RunValueUses& uses) {
  // Every value by name: a value added to the analysis's inputs fails to compile here until
  // it is traced.
  const auto [analysis, loads_given, axial_force, torsional_moment, axial_bc, torsional_bc,
              contact_force_model, local_bending_model] = AXISYM_INPUTS(s);
  // Whether the analysis runs changes no damage: a fatigue analysis that needs its solution is
  // not taken without it, and one over a table of the response given does not solve the model.
  static_cast<void>(analysis);
  // The loads are the axi-symmetric analysis's own: the fatigue solves the model under each
  // step's tension (and contact pressure) alone, so no damage depends on them and they match
  // any (they stay in the trace for its reader). The models that the run does not use (a run
  // without the axi-symmetric analysis, whose fatigue takes a table of the response) match
  // any too.
  const auto any_if_not_used = [&](reader::GivenValue value) {
    return reader::WHY_NOT_USED(value, uses).empty() ? 0ULL : 1ULL;
  };
  return {{"main input: helix contact force model", {contact_force_model}, false,
           any_if_not_used(reader::GivenValue::ContactForceModel)},
          {"main input: axi-symmetrical local bending model", {local_bending_model}, false,
           any_if_not_used(reader::GivenValue::LocalBendingModel)},
          {"main input: axi-symmetrical boundary conditions (axial, torsional)", {axial_bc, torsional_bc}},
          {"main input: axi-symmetrical loads (given, axial force, torsional moment)",
           {loads_given, axial_force, torsional_moment},
           false,
           0b111}};
}
