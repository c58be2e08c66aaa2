#pragma once
// A quadratic programme in the solver's argument form, with the minimum work lengths the
// callers pass, and an optimality check that does not rely on the solver.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "numerics/ql/ql.hpp"

namespace qltest {

struct Qp {
  int m = 0, me = 0, n = 0;
  int nmax = 0, mmax = 0;               // 0: the same as n and m
  std::vector<double> c;                // nmax x nmax, column-major
  std::vector<double> d, a, b, xl, xu;  // a: mmax x n, column-major

  Qp(int m_, int me_, int n_) : m(m_), me(me_), n(n_) {
    nmax = n;
    mmax = m;
    c.assign(static_cast<size_t>(n) * n, 0.0);
    d.assign(n, 0.0);
    a.assign(static_cast<size_t>(std::max(m, 1)) * n, 0.0);
    b.assign(std::max(m, 1), 0.0);
    xl.assign(n, -1.0e10);
    xu.assign(n, 1.0e10);
  }
  double& C(int i, int j) { return c[static_cast<size_t>(j - 1) * nmax + (i - 1)]; }
  double& A(int k, int i) { return a[static_cast<size_t>(i - 1) * std::max(mmax, 1) + (k - 1)]; }
  double Cv(int i, int j) const { return c[static_cast<size_t>(j - 1) * nmax + (i - 1)]; }
  double Av(int k, int i) const {
    return a[static_cast<size_t>(i - 1) * std::max(mmax, 1) + (k - 1)];
  }
  void set_c(std::initializer_list<double> rows) {  // row-major n x n
    auto it = rows.begin();
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) C(i, j) = *it++;
  }
  void set_row(int k, std::initializer_list<double> row, double bk) {
    int i = 1;
    for (double v : row) A(k, i++) = v;
    b[k - 1] = bk;
  }
  // Re-lays the data out with larger leading dimensions.
  void widen(int nmax_new, int mmax_new) {
    Qp w(m, me, n);
    w.nmax = nmax_new;
    w.mmax = mmax_new;
    w.c.assign(static_cast<size_t>(nmax_new) * nmax_new, 0.0);
    w.a.assign(static_cast<size_t>(std::max(mmax_new, 1)) * n, 0.0);
    w.b.assign(std::max(mmax_new, 1), 0.0);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) w.C(i, j) = Cv(i, j);
    for (int k = 1; k <= m; ++k) {
      for (int i = 1; i <= n; ++i) w.A(k, i) = Av(k, i);
      w.b[k - 1] = b[k - 1];
    }
    w.d = d;
    w.xl = xl;
    w.xu = xu;
    // Fill the unused last diagonal so the fix-up of C(NMAX,NMAX) leaves it alone.
    if (nmax_new > n) w.C(nmax_new, nmax_new) = 1.0;
    *this = w;
  }
  int min_lwar() const { return 3 * nmax * nmax / 2 + 10 * nmax + m + mmax + 1; }
};

struct Result {
  int ifail = -99;
  std::vector<double> x, u, war, c_after;
  std::vector<int> iwar;
  int nact() const {  // active constraints listed in IWAR (valid when U is set)
    int k = 0;
    for (double v : u) k += (v != 0.0);
    return k;
  }
};

struct Options {
  int iout = 6;
  int iprint = 0;
  int lwar = 0, liwar = 0, mnn = 0;  // 0: the minimum
  int iwar1 = 1;
  double x_fill = -7.0, u_fill = -9.0;
};

inline Result solve(Qp& qp, const Options& o = {}) {
  Result r;
  const int mnn = o.mnn ? o.mnn : qp.m + 2 * qp.n;
  const int lwar = o.lwar ? o.lwar : qp.min_lwar();
  const int liwar = o.liwar ? o.liwar : qp.n;
  r.x.assign(qp.n, o.x_fill);
  r.u.assign(std::max(mnn, 1), o.u_fill);
  r.war.assign(std::max(lwar, 1), 0.0);
  r.iwar.assign(std::max(liwar, 1), 0);
  r.iwar[0] = o.iwar1;
  QL(qp.m, qp.me, qp.mmax, qp.n, qp.nmax, mnn, qp.c.data(), qp.d.data(), qp.a.data(), qp.b.data(),
     qp.xl.data(), qp.xu.data(), r.x.data(), r.u.data(), o.iout, r.ifail, o.iprint, r.war.data(),
     lwar, r.iwar.data(), liwar);
  r.c_after = qp.c;
  return r;
}

// Largest violation of the optimality conditions, relative to the size of the terms:
// stationarity C x + D = sum_j U(j) A(j,.) + U(M+i) e_i - U(M+N+i) e_i, feasibility,
// non-negative multipliers of inequalities and bounds, complementarity.
inline double kkt_error(const Qp& qp, const std::vector<double>& x, const std::vector<double>& u) {
  const int m = qp.m, n = qp.n;
  double err = 0.0;
  for (int i = 1; i <= n; ++i) {
    double g = qp.d[i - 1], scale = std::fabs(qp.d[i - 1]);
    for (int j = 1; j <= n; ++j) {
      g += qp.Cv(i, j) * x[j - 1];
      scale += std::fabs(qp.Cv(i, j) * x[j - 1]);
    }
    for (int k = 1; k <= m; ++k) {
      g -= u[k - 1] * qp.Av(k, i);
      scale += std::fabs(u[k - 1] * qp.Av(k, i));
    }
    g -= u[m + i - 1] - u[m + n + i - 1];
    scale += std::fabs(u[m + i - 1]) + std::fabs(u[m + n + i - 1]);
    err = std::max(err, std::fabs(g) / std::max(scale, 1.0));
  }
  for (int k = 1; k <= m; ++k) {
    double r = qp.b[k - 1], scale = std::fabs(qp.b[k - 1]);
    for (int i = 1; i <= n; ++i) {
      r += qp.Av(k, i) * x[i - 1];
      scale += std::fabs(qp.Av(k, i) * x[i - 1]);
    }
    scale = std::max(scale, 1.0);
    if (k <= qp.me) {
      err = std::max(err, std::fabs(r) / scale);
    } else {
      err = std::max(err, std::max(0.0, -r) / scale);
      err = std::max(err, std::max(0.0, -u[k - 1]));
      err = std::max(err, std::fabs(u[k - 1] * r) / scale);
    }
  }
  for (int i = 1; i <= n; ++i) {
    const double lo = x[i - 1] - qp.xl[i - 1], hi = qp.xu[i - 1] - x[i - 1];
    const double scale = std::max(1.0, std::fabs(x[i - 1]));
    err = std::max(err, std::max(0.0, -lo) / scale);
    err = std::max(err, std::max(0.0, -hi) / scale);
    err = std::max(err, std::max(0.0, -u[m + i - 1]));
    err = std::max(err, std::max(0.0, -u[m + n + i - 1]));
    err = std::max(err, std::fabs(u[m + i - 1] * lo) / scale);
    err = std::max(err, std::fabs(u[m + n + i - 1] * hi) / scale);
  }
  return err;
}

inline double objective(const Qp& qp, const std::vector<double>& x) {
  double f = 0.0;
  for (int i = 1; i <= qp.n; ++i) {
    f += qp.d[i - 1] * x[i - 1];
    for (int j = 1; j <= qp.n; ++j) f += 0.5 * x[i - 1] * qp.Cv(i, j) * x[j - 1];
  }
  return f;
}

// C after the call equals C before, bit for bit, except element (NMAX, NMAX).
inline bool c_unchanged_but_last(const std::vector<double>& before,
                                 const std::vector<double>& after) {
  if (before.size() != after.size()) return false;
  return std::memcmp(before.data(), after.data(), (before.size() - 1) * sizeof(double)) == 0;
}

}  // namespace qltest
