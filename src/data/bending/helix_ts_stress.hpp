#pragma once
// HELIX_TS_STRESS: the time series of one point of one helix element at one helix position
// over the steps of a bending load history, seven arrays of N steps (index 1..N, step i).
// Allocated by the analysis that fills it (the helix element bending analyses, the bitumen
// bending analysis, the short-term helix fatigue analysis) once N is known, refilled for
// every helix position, and freed when that analysis ends, on every path: hold it through a
// HelixTsStressAllocation. Written per position by the axial stress reader (TSA, TSB1,
// TFRIC) and the stick/slip or bitumen kernels (TSF, TSB2, TCURV, TCAXIS); read by the helix
// bending result writer and the short-term fatigue processing. Between analyses nothing is
// allocated and N is 0.
#include <initializer_list>

#include "platform/array1.hpp"

struct HelixTsStress {
  int N = 0;                  // steps of every array; 0 while not allocated
  recio::Vec1<double> TCAXIS;  // direction of the curvature vector, radians (0 without curvature)
  recio::Vec1<double> TFRIC;   // available friction per unit length along the helix
  recio::Vec1<double> TCURV;   // total curvature with its sign
  recio::Vec1<double> TSF;     // friction stress
  recio::Vec1<double> TSB2;    // bending stress due to bending
  recio::Vec1<double> TSB1;    // bending stress due to the axi-symmetric loading
  recio::Vec1<double> TSA;     // axial stress due to the axi-symmetric loading
};

inline HelixTsStress HELIX_TS_STRESS;

// All seven arrays to n steps (n at least 1), zero.
inline void ALLOCATE_HELIX_TS_STRESS(int n) {
  HelixTsStress& a = HELIX_TS_STRESS;
  a.N = n;
  for (recio::Vec1<double>* v : {&a.TCAXIS, &a.TFRIC, &a.TCURV, &a.TSF, &a.TSB2, &a.TSB1, &a.TSA})
    *v = recio::Vec1<double>(n);
}

// Frees all seven arrays (nothing happens when none is allocated).
inline void FREE_HELIX_TS_STRESS() { HELIX_TS_STRESS = HelixTsStress{}; }

inline void RESET_HELIX_TS_STRESS() { FREE_HELIX_TS_STRESS(); }

// The area allocated to n steps for the life of the object: a filler holds one from the
// allocation to its end, so that the arrays are freed on whatever path it returns.
class HelixTsStressAllocation {
 public:
  explicit HelixTsStressAllocation(int n) { ALLOCATE_HELIX_TS_STRESS(n); }
  ~HelixTsStressAllocation() { FREE_HELIX_TS_STRESS(); }
  HelixTsStressAllocation(const HelixTsStressAllocation&) = delete;
  HelixTsStressAllocation& operator=(const HelixTsStressAllocation&) = delete;
};
