#pragma once
// What the read of the eigenmode file (READ_EIGENMODES) keeps for the modal damping analysis:
// the modes as the file gives them at its levels, and the grid the analysis works on. The
// values at the levels take no more memory than the file's text; the modes on the grid, which
// a large grid makes long, are made again by the analysis, one mode at a time, into its
// working file.
#include <vector>

#include "bending/modal_damping/eigenmode_file.hpp"
#include "bending/modal_damping/modal_grid.hpp"

// The grid of the analysis and what lies on it.
struct ModalGrid {
  int n = 0;
  std::vector<float> coord;
  std::vector<float> tension;
  std::vector<float> slip_curvature;  // from the main input's table by the tension
};

struct EigenmodeData {
  EigenmodeHeader header;
  // Whether the grid is spaced evenly over the levels (not the levels themselves).
  bool equidistant = true;
  std::vector<float> level_coord;    // NLEVEL, ascending
  std::vector<float> level_tension;  // NLEVEL
  std::vector<float> periods;        // one per mode of the file
  // Per mode its NLEVEL values, mode k from (k - 1) * NLEVEL; slope and curvature for mode
  // form 3 only.
  std::vector<float> shape;
  std::vector<float> slope;
  std::vector<float> curvature;
  ModalGrid grid;  // coord and tension

  int mode_count() const { return static_cast<int>(periods.size()); }
  // The levels of mode k (1-based) as MODE_ON_GRID takes them.
  ModeLevels levels(int k) const;
};
