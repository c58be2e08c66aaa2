#pragma once
// The values of the main input that the run reads and then does not use, once every group is
// read (at "END"), judged by the table of what each value needs (framework/reader/value_uses.hpp)
// against what the run does (run_value_uses.hpp): a load other than 0 given for an end that
// "AXI-SYMMETRICAL BOUNDARY CONDITIONS" holds against it (the loads, the stress tabulation's
// torsional moment, a cylinder load case's tension or moment: each set to 0 for the analyses;
// the response tabulation's tensions and the stress tabulation's tension levels, which stay its
// grid), a value of an analysis that the run does not take (the loads and thermal loads of a
// run without the axi-symmetric analysis, a torsional moment of a stress tabulation or modes to
// plot of a modal damping that the run does not ask for). Each gets the toolkit's block of a
// value not used ("** Warning in program QUELTA **", the file, the line of the value and why);
// "DEACTIVATE WARNINGS" silences none of them.
#include "framework/reader/input_file.hpp"
#include "main/run_setup.hpp"

// Writes the blocks through in (the main input); returns their number, for the main input's
// warning count.
int WARN_OF_UNUSED_MAIN_INPUT_VALUES(reader::InputFile& in, const RunSetup& s);
