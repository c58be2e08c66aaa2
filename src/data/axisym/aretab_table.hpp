#pragma once
// ARETAB_TABLE: the axi-symmetric response of one helix component tabulated over effective
// axial force, for the short-term fatigue analysis, which interpolates its helix stresses in
// it instead of solving the model at every time step.
// Written by the response tabulation (ARETAB), which refills it on every call, and by the
// fatigue input reader from a table given in the fatigue data file. Read by the fatigue
// parameter summary and the short-term helix fatigue analysis.
// Point i (1..NTAB) lives at index i - 1 of each column; every column holds NTAB values.
#include <cstdint>
#include <vector>

struct AretabTable {
  int NTAB = 0;                  // tabulation points
  std::vector<double> TENSION;   // effective axial force of each point
  std::vector<double> AFRIC;     // available friction force of the component
  std::vector<double> ASTRESS;   // helix stress from axial stiffness
  std::vector<double> BSTRESS;   // helix bending stress at X3 = 1

  bool operator==(const AretabTable&) const = default;
};

// The memory of a tabulation per point: the table's columns and three contact forces (DOUBLE),
// and the abscissa and an ordinate of its plot (REAL).
inline constexpr uint64_t ARETAB_POINT_BYTES = 7 * sizeof(double) + 2 * sizeof(float);

inline AretabTable ARETAB_TABLE;

inline void RESET_ARETAB_TABLE() { ARETAB_TABLE = AretabTable{}; }
