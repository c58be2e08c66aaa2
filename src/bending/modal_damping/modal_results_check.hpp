#pragma once
// The values that the files of the modal damping show (the grid, the modes on it, the
// amplitudes, energies and damping ratios), each a finite number, or the analysis fails with
// an AnalysisFailure naming the quantity and where it lies (framework/result_reals.hpp): an
// eigenmode file whose levels or tensions make the grid or a mode overflow never reaches
// "modes.lis", "modal_damping.lis" or a plot as a NaN.
#include <string_view>

// values at the n grid points (grid_coord: their length coordinates, checked first by the
// caller); mode: the mode number, 0 for a value of the grid itself.
void CHECK_GRID_VALUES(const float* values, int n, const float* grid_coord, int mode,
                       std::string_view quantity);

// values at the namp amplitudes of the mode (amplitude step i at index i - 1, every stride-th
// value from values[0]); mode: 0 for the amplitudes themselves.
void CHECK_AMPLITUDE_VALUES(const float* values, int namp, int stride, int mode,
                            std::string_view quantity);
