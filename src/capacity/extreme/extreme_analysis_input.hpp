#pragma once
// The echo of the extreme analysis data, as the reader prints it after reading them.

// Prints the parameters (EXTREME_PARAMETERS), the load cases and the conditions
// (EXTREME_INPUT_DATA) to the unit.
void PRINT_EXTREME_ANALYSIS_INPUT(int unit);
