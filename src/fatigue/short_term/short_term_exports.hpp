#pragma once
// The stress component series of a hot-spot, and the series exports and hot-spot plots of the
// short-term processing (ST_FPROS).
#include <string_view>
#include <vector>

// The four components of the fatigue stress of the current hot-spot (helix model), nt values
// each, REAL, from HELIX_TS_STRESS (TSA, TSF, TSB1, TSB2) in DOUBLE times the stress
// conversion factor c: with the fatigue stress specification 1 the axial tensile and friction
// stresses times the element's area A and the axial stress ratio R, the two bending stresses
// times the modulus ratio M / E; with specification 2 all four times M / E; otherwise each
// times c alone.
struct StressComponents {
  std::vector<float> axial, friction, axial_bending, bending;
};
void STRESS_COMPONENT_SERIES(int nt, double area, double modulus, StressComponents& c);

// What one call of ST_FPROS hands to its exports and plots; the series hold nt values.
struct ShortTermResult {
  int nt;
  const float* time;
  const float* fstress;
  int icase, ipos, ihot;
  std::string_view result_id;
  const float* curvy;
  const float* curvz;
  const float* tension;
  const double* lcurv2;
  const double* lcurv3;
  const double* cload;
  const StressComponents* components;  // helix model when computed, else nullptr
};

// The error block of a file of the short-term processing that could not be opened or written
// (what: "File open Error" or "File write Error"), with a line of reason when one is given.
void ST_FPROS_FILE_ERROR(int lunit, std::string_view what, int unit, std::string_view name,
                         std::string_view reason = {});

// The exports. Each returns 0, or -1 after writing the error block of a file it could not
// open or write to lunit.
// First call: opens the fatigue stress export "_stress.ts"/".key" (STRESS_EXPORT 1 or 2) and
// the local helix response export "_<name>.ts"/".key" (HELIX_RESPONSE_EXPORT with the helix
// model), each with its time record.
int OPEN_SHORT_TERM_EXPORTS(std::string_view output_name, int nt, const float* time, int lunit);
// Every call with ihot 1 (helix model, HELIX_RESPONSE_EXPORT): the local response records of
// the position, and with ipos 1 the contact pressure statistics on lunit.
int WRITE_LOCAL_RESPONSE_EXPORT(const ShortTermResult& r, int lunit);
// Every call of a result with damage (STRESS_EXPORT 1 or 2): the result's stress records.
int WRITE_FATIGUE_STRESS_EXPORT(const ShortTermResult& r, int lunit);
// Last call: the record counts and end lines of the exports, which are closed.
int CLOSE_SHORT_TERM_EXPORTS(int nt, int lunit);
// Closes the exports without completing them (an analysis stopped by an error).
void ABANDON_SHORT_TERM_EXPORTS();

// The plot blocks of one requested hot-spot (helix model) on the open plot unit: with
// axisym_plots 1 its axi-symmetric stresses, with curv_plots 1 the case's curvature
// components, then always the resulting curvature and its axis (HELIX_TS_STRESS: TCURV and
// TCAXIS of the case) and the stress components and total stress against time and curvature;
// hpos is the position's angle in radians. Nothing is changed. status 0, or -1 when a write
// failed (the caller reports it with the file's name).
void ST_FPROS_PLOT(int nt, const float* time, int iunit, int axisym_plots, int ihot, float hpos,
                   int curv_plots, const float* curvy, const float* curvz, const float* saxial,
                   const float* saxbend, const float* slocbend, const float* sfric, int& status);
