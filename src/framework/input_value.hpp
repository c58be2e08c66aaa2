#pragma once
// A value of an input that an analysis takes beside the model (a load of the main input, a
// level of a tabulation, a factor of its data), with where the input gives it, for the message
// of a quantity that the value leaves beyond the range of the numbers: the analysis names the
// value behind such a quantity among these and the model's (data/model/value_behind.hpp).
#include <string_view>

struct InputValue {
  std::string_view name;   // "curvature of the load case"
  double value = 0.0;
  std::string_view place;  // "line 16 of flexible_pipe_stresses.inp"; empty: no input gives it
};
