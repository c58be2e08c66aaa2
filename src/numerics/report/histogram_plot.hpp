#pragma once
// Histograms as plot blocks: n classes between the limits x(1..n+1), heights c(1..n).
#include <string_view>

// The polyline of a histogram into wx, wy (room for 3n + 1 points, at least 2): from
// (x(1), 0), mode 1 draws separate bars (np = 3n + 1), any other mode one outline
// (np = 2n + 2).
void HISTOGRAM_STEP_CURVE(const float* c, const float* x, int n, int mode, float* wx, float* wy,
                          int& np);

// Writes one plot block with the histogram's outline: the title, the control line "1 1 3",
// the point count, the x and the y values (free format), then the title and the two axis
// labels. Status 0, or -1 (message to message_unit when it is above 0) when the work arrays
// cannot be reserved.
void HISTO(int n, const float* x, const float* c, std::string_view x_label, std::string_view y_label,
           std::string_view title, int plot_unit, int message_unit, int& status);
