// The "Time series information" and "Global response statistics" blocks of the listings.
#include "numerics/report/global_response_blocks.hpp"

#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

void PRINT_TIME_SERIES_INFORMATION(int unit, std::string_view layout,
                                   std::string_view generic_name, const recio::Item& steps,
                                   float dt, float start, float end) {
  // Only the name is trimmed; steps is passed on as the caller's item, so its type must match the
  // layout's edit.
  recio::write(unit, layout, recio::trim_right(generic_name), steps, dt, start, end);
}

// print_lines receives only the pointer, as LabelledSeries carries no length, so the callback must
// know how many values to print. An empty list of series leaves just the head.
void PRINT_SERIES_STATISTICS_BLOCK(int unit, std::string_view head_layout,
                                   std::span<const LabelledSeries> series,
                                   const std::function<void(const float* values)>& print_lines) {
  recio::write(unit, head_layout);
  for (const LabelledSeries& s : series) {
    recio::write(unit, "(/,5X,A,/)", s.label);
    print_lines(s.values);
  }
}
