#pragma once
// Turns every composite pipe of the cross-section model into a solved laminate
// (TCP_LAMINATE_DATA), once, after "END", when the laminate bending model is chosen.

// Where the set-up failed: the ply layer whose material is unstable or has no bending
// solution, or whose terms in the laminate are not finite numbers (ply_not_finite), or else
// the pipe whose laminate was not solved (0: none).
struct LaminateSetupFailure {
  int ply_layer = 0;
  bool ply_not_finite = false;
  int pipe = 0;
};

// Makes every composite pipe of the model data a solved laminate in TCP_LAMINATE_DATA
// (LAMINATES sized to the pipe count when still empty) and maps each ply layer to its
// laminate and ply (LAMINATE_INDEX, PLY_INDEX). The pipes are built one after the other; all
// ply inputs of a pipe are set and tested before its first ply is initialised.
// status 0, or negative after an error block ("** Error in routine TCP_LAMINATE_SETUP **")
// written to listing_unit at the first of: an unstable ply material ("Unstable material
// paremeters", with the layer), a ply without a bending solution (with the layer), a
// programme QL did not solve (with the pipe and QL's code); or negative without a block for a
// ply whose energy or continuity terms in the assembled laminate are not finite numbers, which
// QL could not solve (failure.ply_not_finite: the reader refuses the value behind them at its
// line). failure then says where (the ply's layer or the pipe), so that the reader can name
// the line of the values behind it, and is left as it is when status is 0. The pipes before the failing one stay complete; the
// caller ends the read with its error status.
void TCP_LAMINATE_SETUP(int listing_unit, int& status, LaminateSetupFailure& failure);
