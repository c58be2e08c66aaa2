#pragma once
// CC_CAPACITY_CURVE_DATA and HE_CAPACITY_CURVE_DATA: the capacity curve of the cross section
// and that of the helix element whose curve file was read last, each with its normalised
// polar form (polar_capacity_curve.hpp beside it builds it and computes utilisations).
// Written by SET_CAPACITY_CURVE: for the cross section by the stress tabulation (the curve it
// has computed) and by the cross-section capacity-curve reader of the extreme analysis; for
// the helix element by the helix element capacity-curve reader of the stress tabulation.
// Read by the utilisation routines (the extreme capacity check, the helix stress), the
// extreme load combination and the prints of the curves.
#include "platform/array1.hpp"

struct CapacityCurveData {
  int NT = 0;     // tension levels
  int NUF = 0;    // usage factors
  int NPOL = 0;   // polar angles: max(NT, 100)
  double TNORM = 0.0;  // 1 / the largest tension level of the polar form (and 0)
  double CNORM = 0.0;  // 1 / the largest allowable curvature (and 0)
  recio::Vec1<double> USAGE_FACTORS;           // (NUF), as given
  recio::Vec1<double> EFFECTIVE_TENSION;       // (NT)
  recio::Vec1<double> TRUE_TENSION;            // (NT)
  recio::Mat1<double> ALLOWABLE_CURVATURE;     // (NT, NUF): tension level i, usage factor j
  recio::Vec1<double> POLAR_ANGLES;            // (NPOL) radians, strictly increasing
  recio::Vec1<double> POLAR_USAGE_LEVELS;      // (NUF + 1): 0, then USAGE_FACTORS
  recio::Mat1<double> POLAR_RADIUS;            // (NUF + 1, NPOL): level l at angle k
};

inline CapacityCurveData CC_CAPACITY_CURVE_DATA;
inline CapacityCurveData HE_CAPACITY_CURVE_DATA;

inline void RESET_CAPACITY_CURVE_DATA() {
  CC_CAPACITY_CURVE_DATA = CapacityCurveData{};
  HE_CAPACITY_CURVE_DATA = CapacityCurveData{};
}
