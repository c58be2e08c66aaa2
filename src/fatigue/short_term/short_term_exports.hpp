#pragma once
// The stress component series of a hot-spot, and the series exports and hot-spot plots of the
// short-term processing (ShortTermProcessing).
#include <string_view>
#include <vector>

#include "fatigue/short_term/short_term_file_names.hpp"
#include "fatigue/short_term/short_term_result.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/store/series_store_writer.hpp"

// The four components of the fatigue stress of the current hot-spot (helix model), nt values
// each, REAL, from HELIX_TS_STRESS (TSA, TSF, TSB1, TSB2) in DOUBLE times the stress
// conversion factor c: with HELIX_STRESS_SPEC 1 the axial tensile and friction
// stresses times the element's area A and the axial stress ratio R, the two bending stresses
// times the modulus ratio M / E; with HELIX_STRESS_SPEC 2 all four times M / E; otherwise each
// times c alone.
struct StressComponents {
  std::vector<float> axial, friction, axial_bending, bending;
};
void STRESS_COMPONENT_SERIES(int nt, double area, double modulus, StressComponents& c);

// What the processing of one result hands to its exports and plots; the series hold nt
// values.
struct ShortTermResult {
  int nt;
  const float* time;
  const float* fstress;
  ShortTermResultKey key;
  ShortTermCaseSeries series;
  const StressComponents* components;  // helix model when computed, else nullptr
};

// The error block of a file of the short-term processing that could not be opened or written
// (what: "File open Error" or "File write Error"), with a line of reason when one is given.
void ST_FPROS_FILE_ERROR(int listing_unit, std::string_view what, int unit, std::string_view name,
                         std::string_view reason = {});

// The series exports of one analysis, from the open of its processing to its finish: the
// fatigue stress store "_stress.ts"/".key" (STRESS_EXPORT 1 or 2) and the local helix
// response store "_<name>.ts"/".key" (HELIX_RESPONSE_EXPORT with the helix model). Each
// member that returns a status returns 0, or -1 after writing the error block of the file it
// could not open or write to listing_unit; the stores then stay as they stand until close or
// abandon. The destructor abandons an export that was not closed.
class ShortTermExports {
 public:
  ShortTermExports() = default;
  ~ShortTermExports() { abandon(); }
  ShortTermExports(const ShortTermExports&) = delete;
  ShortTermExports& operator=(const ShortTermExports&) = delete;

  // Opens (replaces) the exports that the names give (those FATIGUE_INPUT_DATA asks for), each
  // with its time record (time: nt values); exports left open before are abandoned first.
  int open(const ShortTermFileNames& names, int nt, const float* time, int listing_unit);
  // A result with ihot 1 (local response export): the local response records of the
  // position, and with ipos 1 the contact pressure statistics on listing_unit.
  int write_local_response(const ShortTermResult& r, int listing_unit);
  // A result with damage (stress export): the result's stress records.
  int write_fatigue_stress(const ShortTermResult& r, int listing_unit);
  // The record counts and end lines of the open exports, which are closed.
  int close(int listing_unit);
  // Closes the exports without completing them; nothing when none is open.
  void abandon();

 private:
  const float* rounded(const double* x, int nt);

  SeriesStoreWriter stress_{STRESS_SERIES_EXPORT_UNIT, STRESS_KEY_EXPORT_UNIT};
  SeriesStoreWriter local_{LOCAL_SERIES_EXPORT_UNIT, LOCAL_KEY_EXPORT_UNIT};
  std::vector<float> work_;  // a single-precision copy of a double series
};

// The plot blocks of one requested hot-spot (helix model) on the open plot unit: with
// axisym_plots 1 its axi-symmetric stresses, with curv_plots 1 the case's curvature
// components, then always the resulting curvature and its axis (HELIX_TS_STRESS: TCURV and
// TCAXIS of the case) and the stress components and total stress against time and curvature;
// hpos is the position's angle in radians. Nothing is changed. status 0, or -1 when a write
// failed (the caller reports it with the file's name). A value that the plot file's 4-byte
// reals cannot hold throws AnalysisFailure naming it (PLOT_CURVE).
void ST_FPROS_PLOT(int nt, const float* time, int iunit, int axisym_plots, int ihot, float hpos,
                   int curv_plots, const float* curvy, const float* curvz, const float* saxial,
                   const float* saxbend, const float* slocbend, const float* sfric, int& status);
