#pragma once
// Hock-Schittkowski test problems ("Test Examples for Nonlinear Programming Codes", 1981)
// shared by the solver's tests, in the solver's argument form.
#include "ql_fixture.hpp"

namespace qltest {

inline Qp hs35() {
  Qp qp(1, 0, 3);
  qp.set_c({4, 2, 2, 2, 4, 0, 2, 0, 2});
  qp.d = {-8, -6, -4};
  qp.set_row(1, {-1, -1, -2}, 3.0);
  qp.xl = {0, 0, 0};
  return qp;
}

inline Qp hs76() {
  Qp qp(3, 0, 4);
  qp.set_c({2, 0, -1, 0, 0, 1, 0, 0, -1, 0, 2, 1, 0, 0, 1, 1});
  qp.d = {-1, -3, 1, -1};
  qp.set_row(1, {-1, -2, -1, -1}, 5.0);
  qp.set_row(2, {-3, -1, -2, 1}, 4.0);
  qp.set_row(3, {0, 1, 4, 0}, -1.5);
  qp.xl = {0, 0, 0, 0};
  return qp;
}

inline Qp hs51_objective(int m) {
  Qp qp(m, m, 5);
  qp.set_c({2, -2, 0, 0, 0, -2, 4, 2, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2});
  qp.d = {0, -4, -4, -2, -2};
  return qp;
}

inline Qp hs51() {
  Qp qp = hs51_objective(3);
  qp.set_row(1, {1, 3, 0, 0, 0}, -4.0);
  qp.set_row(2, {0, 0, 1, 1, -2}, 0.0);
  qp.set_row(3, {0, 1, 0, 0, -1}, 0.0);
  return qp;
}

}  // namespace qltest
