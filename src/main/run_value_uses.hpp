#pragma once
// What the run of the main input does that decides whether its values are used
// (framework/reader/value_uses.hpp): the ends that its boundary conditions hold, and why it
// takes none of the analyses of that table it does not take, from the switches of the main
// input and the steps' table (RunStep::takes_values). The readers of the main input, the cross
// section and the steps' data judge their values by it.
#include "framework/reader/value_uses.hpp"
#include "main/run_setup.hpp"

// An analysis that the main input does not ask for: "the run has no stress tabulation (STRESS
// TABULATION)"; the axi-symmetric analysis without a model or switched off: "the run has no
// model (CROSS SECTION DATA NONE in line 8 of the main input)", "the run has no axi-symmetric
// analysis (NO AXI-SYMMETRICAL ANALYSIS in line 11 of the main input)". An analysis asked for
// that such a switch keeps from the run counts as taken here: its status line "Not taken (...)"
// names it and the switch, for the values of its group too.
reader::RunValueUses RUN_VALUE_USES(const RunSetup& s);

// The loads of the main input on an end that the boundary conditions hold, set to 0
// (reader::TAKEN_AS_ZERO: the held end takes none of them), so that every analysis runs as
// without them: each row of the table of what values need (framework/reader/value_uses.hpp)
// that the main input gives and that loads an end has its place in RunSetup here, or the build
// fails. A tabulation's levels stay as its grid.
void TAKE_NO_LOAD_ON_HELD_ENDS(RunSetup& s);
