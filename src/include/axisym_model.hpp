#pragma once
// AXISYM_MODEL: the solution of the axi-symmetric analysis that later analyses read.
#include <vector>

struct AxisymModel {
  std::vector<double> RCFORCE;  // radial contact forces between layers
  std::vector<double> HCFORCE;  // helix contact layer forces
  std::vector<double> X;        // solution vector
};

inline AxisymModel AXISYM_MODEL;

inline void RESET_AXISYM_MODEL() { AXISYM_MODEL = AxisymModel{}; }
