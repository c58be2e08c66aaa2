#pragma once
// The grid of the modal damping analysis over the levels of an eigenmode file, and one mode
// carried from the levels to the grid. Single precision throughout; arrays are the caller's.

// The grid: with equidistant false (nlevel == ngrid) copies of the levels; otherwise ngrid
// (>= 2) points spaced h = (LEVEL_COORD(nlevel) - LEVEL_COORD(1)) / (ngrid - 1) from the first
// level, none beyond the last level (rounding would otherwise put the last point past it,
// where the spline has no slope), with the tension interpolated linearly over the levels.
// In: level_coord (ascending), level_tension (nlevel >= 2 each). Out: grid_coord,
// grid_tension (ngrid each).
void MODAL_GRID(const float* level_coord, const float* level_tension, int nlevel, bool equidistant,
                int ngrid, float* grid_coord, float* grid_tension);

// The levels of one mode as read from the eigenmode file.
struct ModeLevels {
  const float* coord;      // LEVEL_COORD, strictly ascending
  const float* shape;      // LEVEL_SHAPE
  const float* slope;      // LEVEL_SLOPE (mode form 3 only)
  const float* curvature;  // LEVEL_CURVATURE (mode form 3 only)
  int n;                   // NLEVEL, >= 2
};

// The mode at the grid points, normalised to a largest absolute displacement of 1.
// Mode form 3: shape, slope and curvature interpolated linearly at the grid points (copied
// when the levels are the grid). Any other form: the natural cubic spline through the shape
// gives shape and slope, and its second derivatives, interpolated linearly, the curvature.
// spline_y2 (n values) is work space. Out: shape, slope, curvature (ngrid each), divided by
// the largest absolute shape value, which is returned; when that is 0 the three arrays are
// left undivided.
float MODE_ON_GRID(const ModeLevels& levels, int mode_form, bool equidistant,
                   const float* grid_coord, int ngrid, float* spline_y2, float* shape,
                   float* slope, float* curvature);
