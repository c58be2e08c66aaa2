#pragma once
// The model keeps radial constraint and ring stiffnesses in circumferential form: the radial
// stiffness divided by (2 pi)^2, pi being the program's single-precision value.

inline constexpr double RADIAL_PER_CIRC_STIFFNESS = 39.47841980153157;  // (2 pi)^2

inline double RADIAL_TO_CIRC_STIFFNESS(double radial) { return radial / RADIAL_PER_CIRC_STIFFNESS; }

inline double CIRC_TO_RADIAL_STIFFNESS(double circ) { return circ * RADIAL_PER_CIRC_STIFFNESS; }
