#pragma once
// The echo of the composite-pipe extreme analysis data, as the reader prints it after
// reading them, and the analysis' error heading.
#include <string_view>

inline constexpr std::string_view kTcpExtremeHeading = "** Error in routine TCP_EXTREME_ANALYSIS **";

// Prints the load effect factors, the material factors of the safety class, the active limit
// states, the analysis parameters (TCP_EXTREME_PARAMETERS), the load cases and conditions
// (EXTREME_INPUT_DATA) and the fluid data to the unit.
void PRINT_TCP_EXTREME_INPUT(int unit);
