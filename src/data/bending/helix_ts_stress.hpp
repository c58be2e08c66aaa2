#pragma once
// HELIX_TS_STRESS: the time series of one point of one helix element at one helix position
// over the steps of a bending load history, seven arrays of N steps (index 1..N, step i).
// Sized by the analysis that fills it (the helix element bending analyses, the bitumen
// bending analysis, the short-term helix fatigue analysis) once N is known, refilled for
// every helix position, and ended when that analysis ends, on every path: hold it through a
// HelixTsStressAllocation. Written per position by the axial stress reader (TSA, TSB1,
// TFRIC) and the stick/slip or bitumen kernels (TSF, TSB2, TCURV, TCAXIS); read by the helix
// bending result writer and the short-term fatigue processing. Between analyses N is 0.
//
// The storage is kept from one analysis to the next in the process: it grows to the largest N
// asked for and never shrinks, and its values are not initialised, so an analysis neither
// zero-fills it nor has the system supply fresh pages for it again. Every user writes the
// steps it reads.
#include <cstdint>
#include <initializer_list>

#include "platform/array1.hpp"
#include "platform/work_array.hpp"

// One series of the area: steps 1..n of storage kept across analyses.
class HelixTsSeries {
 public:
  // Room for n steps (n <= 0: none); the values are left as they are, or undefined after a
  // growth.
  void size_to(int n) {
    n_ = n > 0 ? n : 0;
    storage_.room(n_);
  }
  double& operator()(int i) {
    RECIO_CHECK_INDEX(i >= 1 && i <= n_, i, n_);
    return storage_.data()[i - 1];
  }
  double operator()(int i) const {
    RECIO_CHECK_INDEX(i >= 1 && i <= n_, i, n_);
    return storage_.data()[i - 1];
  }
  double* data() { return storage_.data(); }
  const double* data() const { return storage_.data(); }

 private:
  recio::WorkArray<double> storage_;
  int n_ = 0;
};

struct HelixTsStress {
  int N = 0;               // steps of every array; 0 between analyses
  HelixTsSeries TCAXIS;    // direction of the curvature vector, radians (0 without curvature)
  HelixTsSeries TFRIC;     // available friction per unit length along the helix
  HelixTsSeries TCURV;     // total curvature with its sign
  HelixTsSeries TSF;       // friction stress
  HelixTsSeries TSB2;      // bending stress due to bending
  HelixTsSeries TSB1;      // bending stress due to the axi-symmetric loading
  HelixTsSeries TSA;       // axial stress due to the axi-symmetric loading
};

inline HelixTsStress HELIX_TS_STRESS;

// The memory of the area per step: its seven series (DOUBLE).
inline constexpr uint64_t HELIX_TS_STRESS_STEP_BYTES = 7 * sizeof(double);

// All seven arrays to n steps (n at least 1), their values not initialised.
inline void ALLOCATE_HELIX_TS_STRESS(int n) {
  HelixTsStress& a = HELIX_TS_STRESS;
  a.N = n;
  for (HelixTsSeries* v : {&a.TCAXIS, &a.TFRIC, &a.TCURV, &a.TSF, &a.TSB2, &a.TSB1, &a.TSA})
    v->size_to(n);
}

// Ends the area's use by an analysis (and by a run, at a run reset): N and the arrays' steps
// 0, the storage kept for the next analysis, as the fatigue analysis keeps its series.
inline void END_HELIX_TS_STRESS() { ALLOCATE_HELIX_TS_STRESS(0); }

// The area sized to n steps for the life of the object: a filler holds one from the
// allocation to its end, so that the area is ended on whatever path it returns.
class HelixTsStressAllocation {
 public:
  explicit HelixTsStressAllocation(int n) { ALLOCATE_HELIX_TS_STRESS(n); }
  ~HelixTsStressAllocation() { END_HELIX_TS_STRESS(); }
  HelixTsStressAllocation(const HelixTsStressAllocation&) = delete;
  HelixTsStressAllocation& operator=(const HelixTsStressAllocation&) = delete;
};
