#pragma once
// What the axi-symmetric analysis takes from the main input: whether it runs, the loads and
// end conditions of its call, and the run settings of the helix models that it, and the
// analyses that solve its model again (the fatigue at every time step), read. The analysis's
// call and the fatigue conditions' traces take them from here alike, so that a value the
// analysis takes is a value the traces hold.
#include <vector>

#include "framework/reader/trace_lines.hpp"
#include "framework/reader/value_uses.hpp"
#include "main/run_setup.hpp"

struct AxisymInputs {
  int analysis = 1;     // 0 after "NO AXI-SYMMETRICAL ANALYSIS": no solution to take
  int loads_given = 0;  // "AXI-SYMMETRICAL LOADS" given
  double axial_force = 0.0;
  double torsional_moment = 0.0;
  int axial_bc = 0;      // 0 free, 1 held
  int torsional_bc = 0;  // 0 free, 1 held
  int contact_force_model = 0;  // "HELIX CONTACT FORCE MODEL"
  int local_bending_model = 0;  // "AXI-SYMMETRICAL LOCAL BENDING_MODEL"
};

// The axi-symmetric analysis's values of the run's setup and settings.
AxisymInputs AXISYM_INPUTS(const RunSetup& s);

// The main input's lines of a fatigue condition's trace: every value of AXISYM_INPUTS but
// whether the analysis runs (no damage is made with it off but over a table of the response,
// which takes none of these values), each quantity "main input: <group> (<its values>)"; the
// loads match any (the fatigue's solves take none of them), and so do the models where the run
// does not use them (by uses, the run's RUN_VALUE_USES).
std::vector<TraceLine> MAIN_INPUT_TRACE_LINES(const RunSetup& s, const reader::RunValueUses& uses);
