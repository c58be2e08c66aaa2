#pragma once
// What the short-term processing is handed for one result of a short-term helix fatigue
// analysis (one load case, helix position and hot-spot). The arrays are the caller's, read
// only, and hold the analysis's nt time steps unless said otherwise.
#include <string_view>

// Which result: its numbers (from 1) and its identifier.
struct ShortTermResultKey {
  int icase, ipos, ihot;
  std::string_view result_id;
};

// The series of the result's load case and helix position.
struct ShortTermCaseSeries {
  const float* curvy;
  const float* curvz;
  const float* tension;
  const double* lcurv2;  // local curvatures: helix model with the local response export
  const double* lcurv3;
  const double* cload;   // contact line load: helix model with the local response export
};

// The counted cycles of the result's fatigue stress.
struct ShortTermCycles {
  const float* srange;  // (ncyc) the ranges, without the stress correction factor sf
  const float* smean;   // (ncyc) their means, read with the mean stress correction only
  int ncyc;             // the number of counted cycles
  float tcount;         // duration of the counted series
  float damrate;        // damage per unit time, sf included
};
