#include "main/axisym_inputs.hpp"

#include "framework/settings/run_settings.hpp"

// A new value of the analysis changes the size: trace it below.
static_assert(sizeof(AxisymInputs) == 40, "AxisymInputs changed: trace its new value");

AxisymInputs AXISYM_INPUTS(const RunSetup& s) {
  return {s.loads_given, s.axial_force, s.torsional_moment, s.axial_bc, s.torsional_bc,
          CONTACT_FORCE_MODEL, LOCAL_BENDING_MODEL};
}

std::vector<TraceLine> MAIN_INPUT_TRACE_LINES(const RunSetup& s) {
  const AxisymInputs a = AXISYM_INPUTS(s);
  return {{"main input: helix contact force model", {a.contact_force_model}},
          {"main input: axi-symmetrical local bending model", {a.local_bending_model}},
          {"main input: axi-symmetrical boundary conditions (axial, torsional)",
           {a.axial_bc, a.torsional_bc}},
          {"main input: axi-symmetrical loads (given, axial force, torsional moment)",
           {a.loads_given, a.axial_force, a.torsional_moment}}};
}
