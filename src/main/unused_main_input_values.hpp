#pragma once
// The values of the main input that the run reads and then does not use, once every group is
// read (at "END"): a load other than 0 given for an end that "AXI-SYMMETRICAL BOUNDARY
// CONDITIONS" holds against it (the held end's load is set to 0), the loads of a run without
// an analysis that takes them, a torsional moment of a stress tabulation that the run does not
// ask for, and modes to plot of a modal damping that it does not ask for. Each gets the
// toolkit's block of a value not used ("** Warning in program QUELTA **", the file, the line
// of the value and why); "DEACTIVATE WARNINGS" silences none of them.
#include "framework/reader/input_file.hpp"
#include "main/run_setup.hpp"

// Writes the blocks through in (the main input); returns their number, for the main input's
// warning count.
int WARN_OF_UNUSED_MAIN_INPUT_VALUES(reader::InputFile& in, const RunSetup& s);
