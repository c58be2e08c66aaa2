#pragma once
// FATIGUE_INPUT_DATA: the fatigue data of the run (the analysed element, its SN curve, the
// load cases, the stress model and series processing options, the output switches) and the
// result tables of the short-term processing.
// Written by the fatigue input reader (READ_FATIGUE_INPUT) and, for the hot-spots, by
// FATIGUE_HOTSPOT_TABLE; the result tables by the short-term processing. Read by the fatigue
// analyses and by the runtime statistics of the main program (NCASE, NPOS, NHOT).
//
// Fields start at the reader's defaults. Reals are REAL (float) or DOUBLE (double) as the fields say; per-case, per-position and
// per-hot-spot item i lives at index i - 1. Texts are blank-padded to their lengths.
#include <array>
#include <string>
#include <vector>

#include "framework/value_place.hpp"

inline constexpr int kMaxFatigueCases = 10000;
inline constexpr int kMaxFatigueHotspots = 50;
inline constexpr int kMaxHelixPositions = 50;
inline constexpr int kMaxCycleClasses = 1000;
inline constexpr int kFatigueIdLength = 80;

struct FatigueInputData {
  // Element and SN curve.
  int LAYER = 0;            // analysed layer (helix or cylinder layer)
  int iht = 0;              // helix component within the layer; 0 for a cylinder layer
  int ISNCURVE = 0;         // selected curve of SN_CURVE_DATA (1-based)
  int CYLINDER_SWITCH = 0;  // 1 after "FATIGUE ANALYSIS CYLINDER"
  int STRESS_METHOD = 1;    // 1 helix model, 2 full slip or equivalent tube, 3 full stick, 0 cylinder
  float SCF = 0.0f;         // stress concentration factor
  float TCF = 1.0f;         // thickness correction factor

  // Counts.
  int NCASE = 0;      // fatigue load cases, 0..10000
  int NHOT = 0;       // hot-spots, at most 50
  int NPOS = 0;       // helix positions of the result tables (NHEPOS or 1)
  int NHEPOS = 16;    // helix element positions around the pipe axis
  int NCIRCHOT = 8;   // hot-spots around a circular element section

  // Geometry: angles in radians; hot-spot coordinates in the element section.
  std::array<float, kMaxHelixPositions> hepos{};
  std::array<float, kMaxFatigueHotspots> HOTANG{};
  std::array<double, kMaxFatigueHotspots> x2{};
  std::array<double, kMaxFatigueHotspots> x3{};

  // Load cases: identifiers of the series in the global response file, 80 characters each.
  std::vector<std::string> YCURV_ID, ZCURV_ID, TENSION_ID, CPRESS_ID;

  // Stress model options.
  int FRICTION_STRESS_MODEL = 2;       // 0 none, 1 constant axial force, 2 instantaneous
  int CONTACT_FORCE_OPTION = 0;        // 0 updated, 1 user-specified, 2 maximum axial force
  float SPECIFIED_AXIAL_FORCE = 0.0f;
  int EQUIV_TUBE_FRICTION = 0;         // a positive friction stress range was given
  float FRICTION_STRESS_RANGE = 0.0f;
  int HELIX_STRESS_SPEC = 0;           // 0 none, 1 three values, 2 tube or pipe (two values)
  double AXIAL_STRESS_RATIO = 0.0;
  double BENDING_DIAMETER = 0.0;       // hot-spots lie on half of it when HELIX_STRESS_SPEC is set
  double ELASTIC_MODULUS = 0.0;

  // Axi-symmetric response.
  int AXISYM_RESPONSE_MODE = 1;        // 1 solved per time step, 2 from the tabulated response
  int RESPONSE_INTERPOLATION = 0;
  int NINTERP = 0;
  int CONTACT_PRESSURE_LOADING = 0;

  // Series processing.
  int FILTER_TYPE = 0;                 // 0 none, 1 low pass, 2 high pass, 3 band pass
  float FILTER_PERIOD = 0.0f;
  std::array<float, 2> BAND_PERIODS{};
  int TIME_WINDOW_FLAG = 0;
  float TIME_WINDOW_START = 0.0f;
  float TIME_WINDOW_END = 1.0e12f;
  int ZERO_MEAN_CURVATURE = 0;
  int REMOVE_EQUAL_STRESSES = 0;
  int MEAN_CROSSING_TRUNCATION = 0;
  float ZERO_STRESS_CRITERION = 0.0f;
  int CYCLE_COUNTING_METHOD = 3;       // 1, 2, 3 or 10
  int MEAN_STRESS_SWITCH = 0;
  int MEAN_STRESS_METHOD = 0;          // 0 none, 1 Goodman, 2 Gerber, 3 Soderberg
  float MEAN_STRESS_REFERENCE = 0.0f;
  float STRESS_SCALING = 1.0e-6f;
  float TENSION_SCALING = 1.0f;
  float CURVATURE_SCALING = 1.0f;
  float THICKNESS_REF_SCALING = 1.0f;
  // Where the data give the tension and the curvature conversion factor (none: the default),
  // for the message of a series value that the factor makes not a finite number; and the
  // stress conversion factor, the stress concentration factor and the cycle classes' limits,
  // for the message of a stress or damage that they leave beyond the range of the numbers; and
  // the analysis time window, for the messages of a run that judges its window against that of
  // a condition taken from an earlier run.
  ValuePlace tension_factor_place;
  ValuePlace curvature_factor_place;
  ValuePlace stress_factor_place;
  ValuePlace scf_place;
  ValuePlace class_limits_place;
  ValuePlace time_window_place;
  float ACCUMULATION_TIME = 31536000.0f;  // one year of 365 days, in seconds

  // Output switches.
  int STRESS_EXPORT = 0;               // 0 none, 1 fatigue stress file, 2 extended
  int COMPONENT_STATISTICS = 1;        // 2: stress component statistics are written
  int CYCLE_DISTRIBUTION = 0;
  int NCLASS = 0;                      // classes, at most 1000
  int CLASS_LIMIT_MODE = 0;            // 1 fixed limits, 2 from the cycles of each result
  std::vector<float> CLASS_LIMITS;     // NCLASS + 1 limits
  int SCF_CLASSES = 1;                 // 1: listed limits include the stress correction
  int PRINT_CYCLE_DISTRIBUTION = 0;
  int SORTED_SUMMARY = 0;
  int HELIX_RESPONSE_EXPORT = 0;
  // The export's name, padded to kFatigueIdLength characters; a longer one is kept whole.
  std::string HELIX_RESPONSE_NAME = std::string(kFatigueIdLength, ' ');
  float HELIX_SURFACE_AREA = 0.0f;
  int NDEBUG_PLOT = 0;
  std::vector<float> DEBUG_PLOT_LIST;  // (3, NDEBUG_PLOT): case, position, hot-spot

  // Result tables (NHOT, NPOS, NCASE), first index fastest, filled by the short-term
  // processing.
  std::vector<float> DAMAGE_TABLE, LIFE_TABLE, STRESS_MEAN_TABLE, STRESS_STDDEV_TABLE,
      TZ_TABLE, TC_TABLE;

  bool operator==(const FatigueInputData&) const = default;
};

inline FatigueInputData FATIGUE_INPUT_DATA;

inline void RESET_FATIGUE_INPUT_DATA() { FATIGUE_INPUT_DATA = FatigueInputData{}; }
