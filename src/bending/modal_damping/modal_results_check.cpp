/*
 * Scans a series in order and throws at the first NaN or infinity, so a failure names one value.
 * Its place is put together only then: the mode if above 0, then the point or step counted from 1.
 */
#include "bending/modal_damping/modal_results_check.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "framework/result_reals.hpp"

namespace {

std::vector<std::string> mode_place(int mode) {
  if (mode <= 0) return {};
  return {result_place("Mode", mode)};
}

}  // namespace

void CHECK_GRID_VALUES(const float* values, int n, const float* grid_coord, int mode,
                       std::string_view quantity) {
  for (int j = 0; j < n; ++j) {
    if (std::isfinite(values[j])) [[likely]]
      continue;
    std::vector<std::string> where = mode_place(mode);
    where.push_back(result_place("Grid point", j + 1));
    // Tells the coordinates' own check by its pointer; there the failing value is the coordinate
    // itself.
    if (values != grid_coord)
      where.push_back(result_place("Length coordinate", value_text(grid_coord[j], "(G12.5)")));
    throw result_range_failure(values[j], quantity, std::move(where));
  }
}

void CHECK_AMPLITUDE_VALUES(const float* values, int namp, int stride, int mode,
                            std::string_view quantity) {
  for (int i = 0; i < namp; ++i) {
    // With stride 3, step 2 reads values[3]; the product is formed in size_t, beyond int's range.
    const float v = values[static_cast<size_t>(i) * static_cast<size_t>(stride)];
    if (std::isfinite(v)) [[likely]]
      continue;
    std::vector<std::string> where = mode_place(mode);
    where.push_back(result_place("Amplitude step", i + 1));
    throw result_range_failure(v, quantity, std::move(where));
  }
}
