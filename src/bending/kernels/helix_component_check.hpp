#pragma once
// The argument checks of the helix stress routines of the bending analyses (the axial stress
// reader and the stick/slip kernels). Read the model data only.
#include <string_view>

// Whether ilay is a layer of the model of type code 1..max_type and iht one of its component
// types.
bool HELIX_COMPONENT_EXISTS(int ilay, int iht, int max_type);

// The component (HELIX_COMPONENT_EXISTS), then the count of steps or load cases (at least 1).
// A failure writes "** Error in routine <routine> **" to listing_unit with the component group or
// the count group (count_label: kLoadCaseCountLabel or kTimeStepCountLabel of
// helix_routine_errors.hpp) and returns false.
bool HELIX_ROUTINE_ARGUMENTS_OK(std::string_view routine, int ilay, int iht, int max_type,
                                int count, std::string_view count_label, int listing_unit);
