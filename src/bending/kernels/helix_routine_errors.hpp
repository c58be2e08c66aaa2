#pragma once
// The error groups that the helix stress routines of the bending analyses (the axial stress
// reader and the stick/slip kernels) write to their print unit. Each group begins with an
// empty line.
#include <string_view>

// "** Error in routine <routine> **" (layout /, 5X, A).
void HELIX_ROUTINE_ERROR_HEADING(int listing_unit, std::string_view routine);

// "Impossible Helix component specification " with the layer and component numbers (I8).
void HELIX_COMPONENT_SPECIFICATION_ERROR(int listing_unit, int ilay, int iht);

// "Impossible load case specification " with the count (I8) behind the label, which carries
// its own dots and ": ".
void HELIX_LOAD_CASE_SPECIFICATION_ERROR(int listing_unit, std::string_view label, int count);

// The labels of the count.
inline constexpr std::string_view kLoadCaseCountLabel = "Number of load cases ..............: ";
inline constexpr std::string_view kTimeStepCountLabel = "Number of time steps ...........: ";
