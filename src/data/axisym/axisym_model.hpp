#pragma once
// AXISYM_MODEL: the solution of the axi-symmetric analysis.
// Written by the axi-symmetric analysis (RIZODO3); read by the main program, the bending,
// stress tabulation and composite-pipe analyses and the helix contact force model.
#include <vector>

struct AxisymModel {
  std::vector<double> RCFORCE;  // radial contact forces between layers
  std::vector<double> HCFORCE;  // helix contact layer forces
  std::vector<double> X;        // solution vector
};

inline AxisymModel AXISYM_MODEL;

inline void RESET_AXISYM_MODEL() { AXISYM_MODEL = AxisymModel{}; }
