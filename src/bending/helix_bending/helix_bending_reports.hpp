#pragma once
// Listing, result-interface and plot lines that the helix bending analyses (the harmonic
// cycle, the time series, the bitumen interlayer) share.
#include <new>
#include <span>
#include <string_view>
#include <vector>

#include "framework/analysis_failure.hpp"
#include "framework/input_value.hpp"
#include "platform/memory_reserve.hpp"

// The analysis heading: three empty lines, the title between two lines of dashes as long as
// the title, two empty lines.
void HELIX_BENDING_HEADING(int unit, std::string_view title);

// "Stick/slip algorithm.......: " with the method's name, after two empty lines.
void HELIX_BENDING_METHOD_LINE(int unit, std::string_view method_name);

// The layer block: layer and component numbers, the lay angle in degrees.
void HELIX_BENDING_LAYER_BLOCK(int unit, int ilay, int iht, double lay_angle);

// The position block: the point's X2 and X3, the position angle hpos (radians) in degrees.
void HELIX_BENDING_POSITION_BLOCK(int unit, double x2, double x3, double hpos);

// The head of a result interface block of one position: its name (with the leading blank),
// the layer, component and step count, X2, X3 and the position angle in degrees (single
// precision) under the comment line "** x2   x3 <angle_name>". Nothing when unit is 0 or less.
void HELIX_BENDING_BLOCK_HEAD(int unit, std::string_view block_name, int ilay, int iht, int nt,
                              double x2, double x3, std::string_view angle_name, double hpos);

// The hysteresis plot: one block of one stress-curvature loop per helix position.
// Head: "helix_hysteresis" and the control line npos, npos, npos + 4.
void HYSTERESIS_PLOT_HEAD(int unit, int npos);
// One loop, in single precision: the signed curvature TCURV of the N steps of HELIX_TS_STRESS
// against the element's stress, TSA + TSB1 + TSB2 + TSF for an element of a helix beam layer
// (layer_type), TSA + TSF for the others (their loops leave the bending stresses out).
void HYSTERESIS_PLOT_CURVE(int unit, int layer_type);
// The texts: title, labels, separator, and one legend per position, its angle (j - 1) step
// (radians) in degrees as F8.3. An angle that the field cannot hold throws AnalysisFailure
// naming it, before any text is written.
void HYSTERESIS_PLOT_TEXTS(int unit, int npos, double step);

// Opens a formatted file of the working folder on unit, created or overwritten. False, after
// "Open error of output file" and the name on listing_unit, when it cannot be.
bool OPEN_REPORT_FILE(int unit, std::string_view name, int listing_unit);

// The report files of an analysis, closed (and kept) when the object goes, on every path.
class ReportFiles {
 public:
  ReportFiles() = default;
  ~ReportFiles();
  ReportFiles(const ReportFiles&) = delete;
  ReportFiles& operator=(const ReportFiles&) = delete;
  // OPEN_REPORT_FILE, the unit then closed with the others.
  bool open(int unit, std::string_view name, int listing_unit);

 private:
  std::vector<int> units_;
};

// The routine's error block of a failure of the analysis: "** Error in routine <routine> **",
// then the failure's lines (a result that a file cannot hold, with the value behind it among
// the values of the analysis's helix component, part, and its input values; a series too long
// for the memory).
void HELIX_ANALYSIS_FAILURE(int listing_unit, std::string_view routine, AnalysisFailure failure,
                            std::span<const InputValue> values = {}, ModelPart part = {});

// body() (returning whether the analysis went through, after its own messages where it did
// not). A series too long for the memory ("Not enough memory for the time series") and a
// failure of a result are taken as the analysis' failure instead of an exception, in the
// routine's error block (HELIX_ANALYSIS_FAILURE, with values and part); a body that returns
// false gets the block's heading after its messages.
template <class Body>
bool RUN_WITHIN_MEMORY(int listing_unit, std::string_view routine, Body&& body,
                       std::span<const InputValue> values = {}, ModelPart part = {}) {
  try {
    if (body()) return true;
    HELIX_ANALYSIS_FAILURE(listing_unit, routine, AnalysisFailure{});
  } catch (const std::bad_alloc&) {
    // The run ends on this error: its error exit has the reserve's room.
    recio::note_memory_refusal();
    HELIX_ANALYSIS_FAILURE(listing_unit, routine, AnalysisFailure{{"Not enough memory for the time series"}});
  } catch (const AnalysisFailure& failure) {
    HELIX_ANALYSIS_FAILURE(listing_unit, routine, failure, values, part);
  }
  return false;
}
