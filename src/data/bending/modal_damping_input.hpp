#pragma once
// ModalDampingInput: the values of the main input groups "MODAL DAMPING", "MODAL DAMPING
// PLOT" and "PRINT MODES". The run's setup holds them (RunSetup::modal_damping, filled by the
// groups' reads); the modal damping's read (READ_EIGENMODES), lister and analysis
// (MODAL_DAMPING) take them as an argument. No process-wide copy exists.
#include <array>
#include <cstdint>

#include "framework/value_place.hpp"

inline constexpr int MODAL_DAMPING_LIST_SIZE = 104;
inline constexpr int MODAL_DAMPING_PLOT_SIZE = 56;
// The memory of the analysis per grid point: the grid's coordinate, tension and slip
// curvature, a mode's shape, slope and curvature, a read-back series, the curvature and slope
// amplitudes of the energy sums and a record of the working file (REAL).
inline constexpr uint64_t MODAL_DAMPING_GRID_POINT_BYTES = 10 * sizeof(float);
// Per amplitude step: the amplitude, the damping ratio and three energies (REAL).
inline constexpr uint64_t MODAL_DAMPING_AMPLITUDE_BYTES = 5 * sizeof(float);

struct ModalDampingInput {
  int NPOINT = 0;          // equidistant grid points asked for; 0 or 1 asks for none
  float EI_STICK = 0.0f;   // bending stiffness of the cross section below the slip curvature
  float EI_SLIP = 0.0f;    // bending stiffness above the slip curvature
  int NTAB = 0;            // points of the slip-curvature table; a negative count stays negative
  std::array<float, MODAL_DAMPING_LIST_SIZE> TAB_TENSION{};         // effective tensions
  std::array<float, MODAL_DAMPING_LIST_SIZE> TAB_SLIP_CURVATURE{};  // slip curvature there
  // Where the main input gives the table's tensions and slip curvatures, for messages.
  ValuePlace tension_place;
  ValuePlace slip_curvature_place;
  // Where it gives the bending stiffness and the amplitudes, which the error of a damping that
  // is not a finite number names.
  ValuePlace stiffness_place;
  ValuePlace amplitude_place;
  int NAMP = 0;            // amplitude steps
  float AD_MAX = 0.0f;     // largest amplitude-to-diameter ratio (first value after NAMP)
  float DIAMETER = 0.0f;   // diameter (second value after NAMP)
  int NPLOT_MODES = 0;     // "MODAL DAMPING PLOT": modes whose damping curves are plotted
  std::array<int, MODAL_DAMPING_PLOT_SIZE> PLOT_MODES{};
  ValuePlace plot_place;   // where the main input gives the mode numbers, for messages
  int MODES_LIST_FLAG = 0;  // "PRINT MODES": the listing of the modes
  int MODES_PLOT_FLAG = 0;  // "PRINT MODES": the plot files of the modes
};
