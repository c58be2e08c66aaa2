#include "model/layer_elements/element_end_form.hpp"

#include "platform/array1.hpp"

namespace {

// The element dof of end-form dof p (1-based) and its sign.
struct EndDof {
  int dof;
  double sign;
};

EndDof end_dof(int p, int nr) {
  if (p <= nr) return {p, 1.0};
  const int q = p - nr;  // 1 u1, 2 u2, 3 phi1, 4 phi2
  return {nr + (q + 1) / 2, q % 2 == 1 ? -1.0 : 1.0};
}

}  // namespace

void EXPAND_TO_END_FORM(const double* k, int nr, double* ke) {
  const int n = nr + 2, ne = nr + 4;
  recio::Mat1View<const double> km(k, n, n);
  recio::Mat1View<double> em(ke, ne, ne);
  for (int q = 1; q <= ne; ++q) {
    const EndDof dq = end_dof(q, nr);
    for (int p = 1; p <= ne; ++p) {
      const EndDof dp = end_dof(p, nr);
      em(p, q) = dp.sign * dq.sign * km(dp.dof, dq.dof);
    }
  }
}

void REDUCE_END_FORM(const double* ke, int nr, double* k) {
  const int n = nr + 2, ne = nr + 4;
  recio::Mat1View<const double> em(ke, ne, ne);
  recio::Mat1View<double> km(k, n, n);
  // Element dof i is end-form dof i for the radial dofs, nr + 2 for u and nr + 4 for phi.
  auto kept = [nr](int i) { return i <= nr ? i : nr + 2 * (i - nr); };
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) km(i, j) = em(kept(i), kept(j));
}
