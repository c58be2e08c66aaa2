// Three-point rainflow counting: the plain stack pass and the periodic method (method 1).
#include <cmath>

#include "numerics/stats/rainflow.hpp"
#include "platform/array1.hpp"
#include "platform/stop_request.hpp"
#include "numerics/stats/rainflow_periodic.hpp"
#include "numerics/stats/rainflow_work.hpp"

void RAINFLOW_STACK_PASS(const float* x, int n, float* ranges, int& ncyc) {
  ncyc = 0;
  if (n < 1) return;
  float* const stack = rainflow_detail::scratch(static_cast<std::size_t>(n));
  rainflow_detail::ThreePointStack pass(stack, ranges);
  recio::for_each_checking_stops(0, n, [&](int i) { pass.push(x[i]); });
  ncyc = pass.cycles();
}

void rainflow_detail::periodic_count(const float* xp, int n, float* ranges, int& ncyc,
                                     bool wide_product) {
  ncyc = 0;
  if (n <= 2) return;
  recio::Vec1View<const float> x(xp, n);
  // Largest value, first index on ties (widening to DOUBLE changes no comparison).
  int k = 1;
  recio::for_each_checking_stops(2, n + 1, [&](int i) {
    if (x(i) > x(k)) k = i;
  });
  // First and last point of the same kind (both peaks or both valleys): drop the last.
  bool same_kind;
  if (wide_product) {
    same_kind = (double(x(n)) - double(x(n - 1))) * (double(x(2)) - double(x(1))) < 0.0;
  } else {
    same_kind = (x(n) - x(n - 1)) * (x(2) - x(1)) < 0.0f;
  }
  const int m = same_kind ? n - 1 : n;
  // Work sequence x(k..m), x(1..k): at most m + 1 values, fed to the stack straight away.
  float* const stack = scratch(static_cast<std::size_t>(m) + 1);
  ThreePointStack pass(stack, ranges);
  recio::for_each_checking_stops(k, m + 1, [&](int i) { pass.push(x(i)); });
  recio::for_each_checking_stops(1, k + 1, [&](int i) { pass.push(x(i)); });
  ncyc = pass.cycles();
}

void RAINFLOW_PERIODIC(const float* x, int n, float* ranges, int& ncyc) {
  rainflow_detail::periodic_count(x, n, ranges, ncyc, false);
}
