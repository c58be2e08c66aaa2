#pragma once
// Oracle of stick/slip friction: a spring in series with a Coulomb slider of limit 1, loaded
// by a history of stick values (what the spring alone would carry, in units of the limit).
// The force follows every change of the stick value and is cut at +-1: it sticks, slips at
// the limit, and after a turn of the load sticks again until the change reaches twice the
// limit (Masing loops).
#include <algorithm>
#include <vector>

inline std::vector<double> friction_slider(const std::vector<double>& stick) {
  std::vector<double> force;
  double f = 0.0;
  double previous = 0.0;
  for (double v : stick) {
    f = std::clamp(f + (v - previous), -1.0, 1.0);
    previous = v;
    force.push_back(f);
  }
  return force;
}
