#pragma once
// TCP_EXTREME_PARAMETERS: the parameters of the composite-pipe extreme analysis (the ply
// checks by load and resistance factors), and TCP_FUNCTIONAL_LOAD_CASES: its functional load
// cases.
// Written by the composite-pipe extreme analysis reader (read_tcp_extreme_data), which sets
// the parameters to their defaults at every read; its read before the run's analyses keeps
// them with the functional load cases, and the step that takes what it read
// (READ_TCP_EXTREME_ANALYSIS_INPUT) puts them here.
// Read by the composite-pipe extreme analysis: its driver, the capacity check of a
// condition, the stress factorisation and the ply limit states.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/capacity/extreme_input_data.hpp"
#include "framework/value_place.hpp"
#include "platform/fixed_array1.hpp"

inline constexpr int TCP_LIMIT_STATES = 4;
inline constexpr int TCP_LOAD_COMBINATIONS = 3;
inline constexpr int TCP_SAFETY_CLASSES = 3;

// Limit states, in the order of their switches.
inline constexpr int FIBRE_TENSILE_FAILURE = 1;
inline constexpr int FIBRE_COMPRESSIVE_FAILURE = 2;
inline constexpr int MATRIX_FAILURE = 3;
inline constexpr int DELAMINATION = 4;

// Safety classes.
inline constexpr int SAFETY_CLASS_LOW = 1;
inline constexpr int SAFETY_CLASS_NORMAL = 2;
inline constexpr int SAFETY_CLASS_HIGH = 3;

// Ways of getting the axi-symmetric response of every time step.
inline constexpr int AXISYM_RESPONSE_DIRECT = 0;         // a solution per time step
inline constexpr int AXISYM_RESPONSE_INTERPOLATION = 1;  // solutions at a few tensions
inline constexpr int AXISYM_RESPONSE_TABULATION = 2;     // the tabulated solution

// FLUID_DATA entries.
namespace fluid {
inline constexpr int EXTERNAL_DENSITY = 1;
inline constexpr int EXTERNAL_PRESSURE = 2;
inline constexpr int EXTERNAL_REFERENCE = 3;  // vertical reference of the external pressure
inline constexpr int INTERNAL_DENSITY = 4;
inline constexpr int INTERNAL_PRESSURE = 5;
inline constexpr int INTERNAL_REFERENCE = 6;
}  // namespace fluid

// A fixed array holding the values in order (the defaults below).
template <class T, int N>
inline recio::Fixed1<T, N> fixed_values(std::initializer_list<T> values) {
  recio::Fixed1<T, N> a;
  int i = 0;
  for (const T& v : values) a(++i) = v;
  return a;
}

struct TcpExtremeParameters {
  int TIME_WINDOW_FLAG = 0;  // 1 once an analysis time window is given
  float TIME_WINDOW_START = 0.0f;
  float TIME_WINDOW_END = 1.0e12f;  // 999999995904.0
  int ESTIMATION_METHOD = DETERMINISTIC_ESTIMATION;
  float EXTREME_DURATION = 0.0f;    // statistical method: duration of the extreme
  float EXTREME_PERCENTILE = 0.0f;  // statistical method: percentile, within (0, 1)
  float ZERO_UTILISATION_CRITERION = 0.01f;
  float CURVATURE_FACTOR = 1.0f;  // applied to both curvature series
  float TENSION_FACTOR = 1.0f;    // applied to the tension series and the functional tension
  // Where the data file gives the factors (none: the default), for the message of a series
  // value that a factor makes not a finite number.
  ValuePlace curvature_factor_place;
  ValuePlace tension_factor_place;
  int PRINT_LEVEL = 0;            // print level of the checks
  int SAFETY_CLASS = SAFETY_CLASS_HIGH;
  int CURRENT_TCP = 1;  // the composite pipe analysed: the first of the model
  // 1 checks the limit state, any other value does not.
  recio::Fixed1<int, TCP_LIMIT_STATES> LIMIT_STATE_SWITCHES =
      fixed_values<int, TCP_LIMIT_STATES>({1, 0, 0, 0});
  int LIMIT_STATES_LINE = 0;  // the data line of the switches (0: none given)
  recio::Fixed1<std::string, TCP_LIMIT_STATES> LIMIT_STATE_NAMES = fixed_values<std::string, TCP_LIMIT_STATES>(
      {"Fibre tensile failure", "Fibre compressive failure", "Matrix failure", "Delamination"});
  int AXISYM_RESPONSE_METHOD = AXISYM_RESPONSE_DIRECT;
  int INTERPOLATION_LEVELS = 0;  // levels of the interpolation or the tabulation
  double TABULATION_TENSION_LOW = 0.0;
  double TABULATION_TENSION_HIGH = 0.0;
  ValuePlace tabulation_place;  // where the data give the tabulation's tensions (none: not given)
  // Generic name of the functional load case file (".flc" is added), without trailing
  // blanks, never cut.
  std::string FUNCTIONAL_LOAD_FILE;
  int FLUID_DATA_FLAG = 0;  // 1 once fluid data are given
  recio::Fixed1<float, 6> FLUID_DATA;  // by the indices of namespace fluid
  // Load effect factors of the three load combinations; the quotients in single precision.
  recio::Fixed1<float, TCP_LOAD_COMBINATIONS> FUNCTIONAL_LOAD_FACTORS =
      fixed_values<float, TCP_LOAD_COMBINATIONS>({1.1f, 1.0f / 1.1f, 1.1f});
  recio::Fixed1<float, TCP_LOAD_COMBINATIONS> ENVIRONMENTAL_LOAD_FACTORS =
      fixed_values<float, TCP_LOAD_COMBINATIONS>({1.3f, 1.3f, 1.0f / 1.3f});
  // Material (resistance) factors by safety class.
  recio::Fixed1<float, TCP_SAFETY_CLASSES> MATERIAL_FACTORS_BRITTLE =
      fixed_values<float, TCP_SAFETY_CLASSES>({1.3f, 1.5f, 1.75f});
  recio::Fixed1<float, TCP_SAFETY_CLASSES> MATERIAL_FACTORS_DUCTILE =
      fixed_values<float, TCP_SAFETY_CLASSES>({1.2f, 1.3f, 1.5f});
};

// The pairs of the functional load case file: an identifier line and its four values.
struct FunctionalLoadCases {
  std::vector<std::string> identifiers;      // without trailing blanks, in file order
  std::vector<std::array<float, 4>> values;  // z, tension, y-curvature, z-curvature
  std::vector<int> lines = {};               // the file's line of each pair's values
};

inline TcpExtremeParameters TCP_EXTREME_PARAMETERS;
inline FunctionalLoadCases TCP_FUNCTIONAL_LOAD_CASES;

inline void RESET_TCP_EXTREME_PARAMETERS() {
  TCP_EXTREME_PARAMETERS = TcpExtremeParameters{};
  TCP_FUNCTIONAL_LOAD_CASES = FunctionalLoadCases{};
}
