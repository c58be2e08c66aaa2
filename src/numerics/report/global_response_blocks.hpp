#pragma once
// The listing blocks that the analyses over global response series write for a window of the
// series: "Time series information" and "Global response statistics". Each analysis keeps its
// own layout (a Fortran edit list) and passes it in; what the blocks hold is the same.
#include <functional>
#include <span>
#include <string_view>

#include "platform/item.hpp"

// Writes the block "Time series information" on unit with layout, whose data edits take, in
// order: the generic name (trailing blanks cut), the number of steps of the window, its time
// step, and the times of its first and last step. The number of steps is passed as the layout
// takes it: an integer for an I edit, its text for an A edit.
void PRINT_TIME_SERIES_INFORMATION(int unit, std::string_view layout,
                                   std::string_view generic_name, const recio::Item& steps,
                                   float dt, float start, float end);

// One series of the statistics block: its label and its values.
struct LabelledSeries {
  std::string_view label;
  const float* values;
};

// Writes the block "Global response statistics" on unit: its head with head_layout (an edit
// list that takes no item), then for every series its label line "(/,5X,A,/)" and the lines
// that print_lines writes for the series' values.
void PRINT_SERIES_STATISTICS_BLOCK(int unit, std::string_view head_layout,
                                   std::span<const LabelledSeries> series,
                                   const std::function<void(const float* values)>& print_lines);
