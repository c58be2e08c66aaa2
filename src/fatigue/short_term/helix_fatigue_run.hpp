#pragma once
// What the parts of the short-term helix fatigue analysis (HELIX_FATIGUE) share while it runs:
// the global response file and its analysis window, the element's constants, and the series
// of the current load case, helix position and hot-spot. The frame (helix_fatigue.cpp) fills
// the constants and sizes the series; the case part (helix_fatigue_case.cpp) fills the case
// and position series; the hot-spot part (helix_fatigue_hotspot.cpp) builds the hot-spot's
// stress, counts and sums it and hands it to the run's short-term processing, which the
// hot-spot part opens at the first result and the frame finishes after the last.
//
// Index k = 0 .. nw - 1 of every series is time step i1 + k of the file. The stress parts of
// the element that ST_FPROS reads live in HELIX_TS_STRESS (TSA, TSB1, TSB2, TSF, TFRIC per
// hot-spot; TCURV and TCAXIS per case under the helix model), allocated by the frame for the run.
#include <cstdint>
#include <string>
#include <vector>

#include "fatigue/short_term/short_term_processing.hpp"
#include "fatigue/sn/sn_curve.hpp"
#include "framework/analysis_failure.hpp"
#include "model/helix_step_angles.hpp"
#include "numerics/store/global_response_condition.hpp"
#include "platform/large_block.hpp"

// The series of the analysis, nw values each (group_stress: one row of nw a hot-spot of a
// group). The storage passes from one analysis to the next in the process: an array is grown
// when a window needs more and never shrunk, so that the conditions of a run after the first
// take no fresh memory. What an analysis reads of them it has written first, except the
// arrays that allocate() sets to zero. Only the series that the stress method and the
// switches use are sized: every byte a step holds is memory that the first analysis of a
// process touches fresh.
struct HelixFatigueSeries {
  // Case series: converted global series of the window, their DOUBLE copies (the curvatures'
  // for the helix model only: the other methods widen them block by block as they use them;
  // the tension's where the response is solved or tabulated: the interpolation worked out in
  // memory reads the single-precision series).
  recio::LargeVector<float> curvy, curvz, tension, cpress;
  recio::LargeVector<double> curvy8, curvz8, tension8, cpress8;
  // Local bending stress per unit x3 due to the axi-symmetric loading (helix and tube
  // models, and the tabulated response), contact line load (helix and tube models).
  recio::LargeVector<double> axb, cload;
  // Position series (helix model): bending stress per unit x2 and x3, local curvatures
  // (export only).
  recio::LargeVector<double> sb2, sb3, lcurv2, lcurv3;
  // The directions of the case's curvature steps (helix model), for the positions' passes.
  CurvatureDirections directions;

  // Hot-spot series: the fatigue stress of a group of hot-spots of the position (as handed to
  // ST_FPROS; hot-spot h of the group in row h, nw values a row), the copy that is filtered
  // and counted, and the counted cycles (nominal and times sf). A group reads the case and
  // position series once for all its hot-spots; its rows together hold at most
  // kHotspotGroupBytes, so that a long window takes one row (of a group of one) instead of
  // a row per hot-spot of fresh memory.
  static constexpr int kHotspotGroup = 8;
  static constexpr uint64_t kHotspotGroupBytes = uint64_t{4} << 20;
  recio::LargeVector<float> group_stress, counted, srange, smean, scaled_range, scaled_mean;
};

// The hot-spots of a group for a window of nw steps and nhot hot-spots: up to kHotspotGroup,
// as many rows as kHotspotGroupBytes hold, at least 1.
int HOTSPOT_GROUP_SIZE(int nw, int nhot);

struct HelixFatigueRun : HelixFatigueSeries {
  // Takes the series storage that the analysis before left; the destructor leaves it for the
  // next.
  explicit HelixFatigueRun(int listing_unit);
  ~HelixFatigueRun();
  HelixFatigueRun(const HelixFatigueRun&) = delete;
  HelixFatigueRun& operator=(const HelixFatigueRun&) = delete;

  int listing_unit;                // print unit of every listing line
  std::string output_name;  // stem of the result files (200 characters, blank-padded)
  // Why a part of the analysis failed (HelixFatigueStep::Failed), for the analysis' error
  // block; no lines where the routine that failed wrote its own message, and where it wrote
  // them itself (a value error of the processing, a solve's reason: failure.reported), its
  // lines, which the analysis's failure carries on without writing them again.
  AnalysisFailure failure;

  // The global response file: key list, open series file, time axis, window.
  GlobalResponseCondition response;
  int i1 = 1;               // first step of the window
  int nw = 0;               // steps of the window
  float dt = 0.0f;          // time step over the whole file
  const float* window_time() const { return response.time() + (i1 - 1); }

  // The analysed element.
  double element_area = 0.0;     // helix element: its section area; cylinder: 0
  double element_modulus = 0.0;  // modulus of elasticity of the element or cylinder
  int beam_switch = 0;           // 1 for helix layers other than tendon layers
  float sf = 1.0f;               // stress correction factor SCF x TCF
  SnCurve sn_curve;              // the element's SN curve

  // The processing of the results and its files; whatever way the analysis ends, the files
  // it leaves unfinished are closed as they stand when the run goes.
  ShortTermProcessing short_term;

  // Sizes the series for the window (nw of the response) and the switches of
  // FATIGUE_INPUT_DATA, group_stress for hotspot_group rows; series that the stress method
  // and the switches leave unused are empty. Zero: cload (the tabulated response leaves it
  // unwritten).
  void allocate();
  int hotspot_group = 1;  // hot-spots of a group (HOTSPOT_GROUP_SIZE), set by allocate()
  // The bytes that allocate() sizes per step of a long window under the switches of
  // FATIGUE_INPUT_DATA (a group of one; a shorter window's group takes at most
  // kHotspotGroupBytes more).
  static uint64_t window_step_bytes();
};

// How a part of the analysis ended.
enum class HelixFatigueStep {
  Done,
  Failed,  // the lines of HelixFatigueRun::failure say why (none: a called routine failed and
           // wrote its own message)
};

// The series of load case icase and the element's stress parts that do not depend on the
// helix position (steps 1 to 8 of the case).
HelixFatigueStep HELIX_FATIGUE_CASE(HelixFatigueRun& run, int icase);

// The bending and friction stress of helix position ipos (helix model only).
HelixFatigueStep HELIX_FATIGUE_POSITION(HelixFatigueRun& run, int ipos);

// The hot-spots of position ipos of case icase in order: for each its result identifier and
// header, stress, filter, cycle count and damage, then its short-term processing (opened
// before the first result of the run). Status 0, or -1 when the processing failed (it has
// written its message; no later hot-spot is processed).
int HELIX_FATIGUE_HOTSPOTS(HelixFatigueRun& run, int icase, int ipos);

// The header of one result on the print unit: element, hot-spot and position, case and the
// result identifier, by the stress method of FATIGUE_INPUT_DATA (nothing for a stress method
// below 1 without a cylinder).
void PRINT_HOTSPOT_HEADER(int icase, int layer, int component, int ipos, int ihot,
                          std::string_view result_id, int listing_unit);
