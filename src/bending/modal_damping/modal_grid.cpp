/*
 * Builds the grid on which the damping sums run and brings each mode onto it. The grid is either
 * the levels themselves or equally spaced points between the first and last level, and
 * MODE_ON_GRID must get the same equidistant flag and coordinates that MODAL_GRID worked with.
 * Every mode leaves here scaled to a largest shape value of one, unless its shape is zero
 * throughout.
 */
#include "bending/modal_damping/modal_grid.hpp"

#include <algorithm>

#include "numerics/kit/extremes.hpp"
#include "numerics/kit/interpolation.hpp"
#include "numerics/kit/splines.hpp"
#include "platform/stop_request.hpp"

void MODAL_GRID(const float* level_coord, const float* level_tension, int nlevel, bool equidistant,
                int ngrid, float* grid_coord, float* grid_tension) {
  // This branch copies nlevel values and ignores ngrid, so the grid arrays need room for every
  // level.
  if (!equidistant) {
    std::copy(level_coord, level_coord + nlevel, grid_coord);
    std::copy(level_tension, level_tension + nlevel, grid_tension);
    return;
  }
  const float first = level_coord[0];
  const float last = level_coord[nlevel - 1];
  // Needs ngrid of at least 2, or the division is by zero. Levels from 0 to 100 with 5 points give
  // h = 25.
  const float h = (last - first) / static_cast<float>(ngrid - 1);
  recio::for_each_checking_stops(1, ngrid + 1, [&](int j) {
    // Rounding could carry the final point just past the last level; the minimum holds it there.
    // This relies on rising coordinates.
    grid_coord[j - 1] = std::min(first + static_cast<float>(j - 1) * h, last);
    TABLE_INTERP_R(level_coord, level_tension, nlevel, grid_coord[j - 1], grid_tension[j - 1]);
  });
}

float MODE_ON_GRID(const ModeLevels& levels, int mode_form, bool equidistant,
                   const float* grid_coord, int ngrid, float* spline_y2, float* shape,
                   float* slope, float* curvature) {
  const int n = levels.n;
  // Form 3 takes slope and curvature from the levels; any other form derives both from the shape
  // by a spline.
  if (mode_form == 3) {
    if (equidistant) {
      recio::for_each_checking_stops(0, ngrid, [&](int j) {
        TABLE_INTERP_R(levels.coord, levels.shape, n, grid_coord[j], shape[j]);
        TABLE_INTERP_R(levels.coord, levels.slope, n, grid_coord[j], slope[j]);
        TABLE_INTERP_R(levels.coord, levels.curvature, n, grid_coord[j], curvature[j]);
      });
    } else {
      // The grid points are the levels here, so ngrid must equal n: the scaling below runs over
      // ngrid values.
      std::copy(levels.shape, levels.shape + n, shape);
      std::copy(levels.slope, levels.slope + n, slope);
      std::copy(levels.curvature, levels.curvature + n, curvature);
    }
  } else {
    constexpr float kNaturalEnd = 1.0e30f;
    CUBIC_SPLINE_SETUP(levels.coord, levels.shape, n, kNaturalEnd, kNaturalEnd, spline_y2);
    recio::for_each_checking_stops(0, ngrid, [&](int j) {
      CUBIC_SPLINE_EVAL(levels.coord, levels.shape, spline_y2, n, grid_coord[j], shape[j]);
      CUBIC_SPLINE_SLOPE(levels.coord, levels.shape, spline_y2, n, grid_coord[j], slope[j]);
    });
    // The second derivative of a cubic spline is linear between its knots, so linear interpolation
    // of spline_y2 gives the spline's own curvature.
    recio::for_each_checking_stops(0, ngrid, [&](int j) {
      TABLE_INTERP_R(levels.coord, spline_y2, n, grid_coord[j], curvature[j]);
    });
  }
  float largest = 0.0f;
  MAXABS_R(shape, ngrid, largest);
  // One divisor for all three keeps slope and curvature consistent with the shape: if the largest
  // absolute value is 4, a shape of -4 becomes -1 and a slope of 2 becomes 0.5.
  if (largest != 0.0f) {
    for (int j = 0; j < ngrid; ++j) {
      shape[j] /= largest;
      slope[j] /= largest;
      curvature[j] /= largest;
    }
  }
  return largest;
}
