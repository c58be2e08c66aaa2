#pragma once
// What the parts of the fatigue input reader share while it runs: the input file, the SN
// curves the data are checked against, the reader's working state between the keyword loop
// and the set-up after "END" (with what the read keeps, FatigueDataRead, the data included),
// the readers of the keywords and the defaults of their values. The keyword readers write the
// data of the read in progress (fatigue_data_being_read()); their reads throw
// reader::ReadError, and their other failures AnalysisFailure (its detail lines after the
// reader's error heading), which the reader's entry turns into its exits.
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/main_input_run.hpp"
#include "framework/value_place.hpp"

// The heading of the reader's error blocks.
inline constexpr std::string_view kFatigueInputErrorHeading = "** Error in READ_FATIGUE_INPUT **";
// The heading of its warnings (a line not known, text beyond a line's values, a value not used).
inline constexpr std::string_view kFatigueInputWarningHeading = "** Warning in READ_FATIGUE_INPUT **";

// Identifiers of the fatigue data file (component, SN curve, load-case series) are kept in
// this many characters.
inline constexpr int kFatigueTextLength = 80;

// The defaults of the values of the fatigue data file that have one: in force when their
// keyword is not given (the reader sets them at its start), and taken by a keyword's line
// that leaves the value out. Every other value of a line must be given.
namespace fatigue_defaults {
inline constexpr float kTimeWindowStart = 0.0f;
inline constexpr float kTimeWindowEnd = 1.0e12f;
inline constexpr int kHelixPositions = 16;
inline constexpr int kCircularHotspots = 8;
inline constexpr float kZeroStressCriterion = 0.0f;
inline constexpr int kCycleCountingMethod = 3;
inline constexpr float kStressScaling = 1.0e-6f;
inline constexpr float kCurvatureScaling = 1.0f;
inline constexpr float kTensionScaling = 1.0f;
inline constexpr float kThicknessRefScaling = 1.0f;
inline constexpr float kAccumulationTime = 31536000.0f;
// The helix element's own external surface area ("STRUCTURAL").
inline constexpr float kStructuralSurfaceArea = -1.0f;
}  // namespace fatigue_defaults

struct FatigueInputReading : FatigueDataRead {
  FatigueInputReading(reader::InputFile& file, int file_flag, const SnCurveData& curves,
                      const MainInputRun& main_input_run)
      : in(file), own_file(file_flag == 1), sn_curves(curves), run(main_input_run) {}

  reader::InputFile& in;
  bool own_file;  // a file of its own: lines that are no keyword are warned and counted
  const SnCurveData& sn_curves;  // the SN library read before, which the data name a curve of
  // What the main input says of the run: whether it has a model, which conditions it
  // accumulates.
  const MainInputRun& run;

  std::string helix_component_id = std::string(kFatigueTextLength, ' ');
  std::string sn_curve_id = std::string(kFatigueTextLength, ' ');
  // The keyword lines of the groups that may stand once (0: not given): the element, its
  // hot-spots ("CIRCULAR ELEMENT HOTSPOT(S ...)", "HOTSPOT SPECIFICATION") and its positions
  // ("HELIX ELEMENT POSITION(S ...)").
  int element_line = 0;
  int hotspot_line = 0;
  int position_line = 0;
  // The lines of the element's layer (and component) and of its SN curve identifier: the lines
  // that the checks after "END" name (with the response tabulation's, tabulation_line).
  int layer_line = 0;
  int sn_curve_line = 0;
  // The keyword line of the first group of load cases and its keyword (0, "": none), and the
  // line of the data's "END": where a check after "END" finds no load case.
  int case_group_line = 0;
  std::string case_group;
  int end_line = 0;
  bool hotspot_angles_given = false;
  bool position_angles_given = false;
  // The line of the last "HELIX MODEL"'s model number (0: none), the number and the axial
  // force given after it (0 when none is given), for the warning of a force that the stress
  // model in force does not read (unused_fatigue_values.hpp).
  int helix_model_line = 0;
  int helix_model_number = 0;
  float helix_model_force = 0.0f;

  // The current line of the file, for a message of the analysis: "line 19 of riser_fatigue.fat".
  std::string line_place() const { return ValuePlace{file_name, in.line_number()}.text(); }
};

using FatigueKeywordReader = void (*)(FatigueInputReading&);

// Angle k of n spread evenly around the circle from 0 (radians), in REAL with the REAL value
// of 2 pi: the angles of a count of positions or hot-spots, and an angle given in degrees that
// is one of them, so that the two ways of giving one angle hold one value.
float EVEN_ANGLE(int k, int n);

// The data of the read in progress (its FatigueDataRead::data), which the keyword readers fill;
// only while READ_FATIGUE_DATA runs.
FatigueInputData& fatigue_data_being_read();

// The reader of a keyword line (upper-cased, without trailing blanks), or nullptr when the
// line is no keyword of the fatigue data file.
FatigueKeywordReader FATIGUE_KEYWORD_READER(std::string_view keyword);

// Every keyword of the fatigue data file, spellings of one keyword included, in the order of
// comparison (for the input reference and its test).
std::vector<std::string_view> FATIGUE_DATA_KEYWORDS();

// The keyword readers, by group (fatigue_*_keywords.cpp); each reads the lines that follow
// its keyword.
void READ_GENERIC_OUTPUT_FILE(FatigueInputReading& r);
void READ_STRESS_EXPORT(FatigueInputReading& r);
void READ_DEBUG_STRESS_EXPORT(FatigueInputReading& r);
void READ_COMPONENT_STATISTICS(FatigueInputReading& r);
void READ_HELIX_RESPONSE_EXPORT(FatigueInputReading& r);
void READ_CYCLE_DISTRIBUTION(FatigueInputReading& r);
void READ_PRINT_CYCLE_DISTRIBUTION(FatigueInputReading& r);
void READ_SORTED_RESULT_SUMMARY(FatigueInputReading& r);
void READ_NOMINAL_STRESS_CLASSES(FatigueInputReading& r);
void READ_DEBUG_PLOT_FILE(FatigueInputReading& r);

void READ_TIME_WINDOW(FatigueInputReading& r);
void READ_LOW_PASS_FILTER(FatigueInputReading& r);
void READ_HIGH_PASS_FILTER(FatigueInputReading& r);
void READ_BAND_PASS_FILTER(FatigueInputReading& r);
void READ_ZERO_MEAN_CURVATURE(FatigueInputReading& r);
void READ_REMOVE_EQUAL_STRESSES(FatigueInputReading& r);
void READ_MEAN_CROSSING_TRUNCATION(FatigueInputReading& r);
void READ_ZERO_STRESS_CRITERION(FatigueInputReading& r);
void READ_CYCLE_COUNTING_METHOD(FatigueInputReading& r);
void READ_MEAN_STRESS_CORRECTION(FatigueInputReading& r);
void READ_STRESS_CONVERSION(FatigueInputReading& r);
void READ_CURVATURE_CONVERSION(FatigueInputReading& r);
void READ_TENSION_CONVERSION(FatigueInputReading& r);
void READ_THICKNESS_REFERENCE_CONVERSION(FatigueInputReading& r);
void READ_ACCUMULATION_TIME(FatigueInputReading& r);

void READ_HELIX_ELEMENT(FatigueInputReading& r);
void READ_CYLINDER_ELEMENT(FatigueInputReading& r);
void READ_HELIX_POSITIONS(FatigueInputReading& r);
void READ_HELIX_POSITION_ANGLES(FatigueInputReading& r);
void READ_CIRCULAR_HOTSPOTS(FatigueInputReading& r);
void READ_CIRCULAR_HOTSPOT_ANGLES(FatigueInputReading& r);
void READ_HOTSPOT_SPECIFICATION(FatigueInputReading& r);
void READ_HELIX_STRESS_SPECIFICATION(FatigueInputReading& r);

void READ_EQUIVALENT_TUBE_MODEL(FatigueInputReading& r);
void READ_FULL_SLIP_TUBE_MODEL(FatigueInputReading& r);
void READ_FULL_STICK_TUBE_MODEL(FatigueInputReading& r);
void READ_HELIX_MODEL(FatigueInputReading& r);
void READ_TABULATED_RESPONSE(FatigueInputReading& r);
void READ_RESPONSE_INTERPOLATION(FatigueInputReading& r);
void READ_RESPONSE_TABULATION(FatigueInputReading& r);
void READ_CONTACT_PRESSURE_LOADING(FatigueInputReading& r);

void READ_FATIGUE_LOAD_CASES(FatigueInputReading& r);
void READ_LOCAL_HELIX_LOAD_CASES(FatigueInputReading& r);
void READ_SINGLE_CASE(FatigueInputReading& r);

// The checks and set-up after "END" (the file is closed by then): completes r.data against the
// model and r.sn_curves (element, component, curve, thickness correction, hot-spots) and sizes
// and zeroes the result tables. Writes nothing. A failed check throws AnalysisFailure (the
// result tables then stay empty).
void COMPLETE_FATIGUE_INPUT(FatigueInputReading& r);
