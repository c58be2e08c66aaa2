#pragma once
// A value of an input that an analysis takes beside the model (a load of the main input, a
// level of a tabulation, a factor of its data), with where the input gives it, for the message
// of a quantity that the value leaves beyond the range of the numbers: the analysis names the
// value behind such a quantity among these and the model's (data/model/value_behind.hpp).
#include <string>
#include <string_view>
#include <utility>

#include "framework/value_place.hpp"

struct InputValue {
  std::string_view name;  // "curvature of the load case"
  double value = 0.0;
  std::string place;      // "line 16 of flexible_pipe_stresses.inp"; empty: no input gives it

  InputValue(std::string_view name, double value, std::string place = {})
      : name(name), value(value), place(std::move(place)) {}
  InputValue(std::string_view name, double value, const ValuePlace& place)
      : InputValue(name, value, place.text()) {}
  // A value read with its place.
  template <class T>
  InputValue(std::string_view name, const Placed<T>& v)
      : InputValue(name, static_cast<double>(v.value), v.place) {}
};
