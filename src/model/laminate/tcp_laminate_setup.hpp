#pragma once
// The composite-pipe laminate set-up, called once by the cross-section reader after "END"
// when the model has composite pipes and COMPOSITE_BENDING_MODEL is 2.
#include "framework/reader/message_units.hpp"

inline constexpr int LAMINATE_SETUP_OK = 0;
inline constexpr int LAMINATE_SETUP_FAILED = -1;

// Makes every composite pipe of the model data a solved laminate in TCP_LAMINATE_DATA
// (LAMINATES sized to the pipe count when still empty) and maps each ply layer to its
// laminate and ply (LAMINATE_INDEX, PLY_INDEX). The pipes are built one after the other; all
// ply inputs of a pipe are set and tested before its first ply is initialised.
// Returns LAMINATE_SETUP_OK, or LAMINATE_SETUP_FAILED after writing an error block
// ("** Error in routine TCP_LAMINATE_SETUP **") to the messages' units, listing first, at
// the first of: an unstable ply material ("Unstable material paremeters", with the layer),
// a ply without a bending solution (with the layer), a programme QL did not solve (with the
// pipe and QL's code). The pipes before the failing one stay complete; the caller ends the
// read with its error status.
int TCP_LAMINATE_SETUP(const reader::MessageUnits& messages);
