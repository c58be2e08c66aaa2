#pragma once
// ADISTAB_TABLE: the solution of the axi-symmetric model tabulated over axial force.
// Written by ADISTAB (sized afresh on every call); read by ADISTAB_INTERP and the
// composite-pipe stress factorisation, which interpolates in it per load case.
#include "platform/array1.hpp"

struct AdistabTable {
  int NDIS = 0;                // tabulation points
  recio::Vec1<double> TLOAD;   // (NDIS) axial force of each point, equidistant
  recio::Mat1<double> XTAB;    // (NDIS, NDOF) solution of each point, the point index fastest
};

inline AdistabTable ADISTAB_TABLE;

inline void RESET_ADISTAB_TABLE() { ADISTAB_TABLE = AdistabTable{}; }
