#include "numerics/ql/ql_factor_updates.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ql {

// Dividing by the larger magnitude first keeps the squares from overflowing: (3, 4) gives m = 4, h
// = 4 * 1.25 = 5, c = 0.6 and s = 0.8.
Rotation make_rotation(double a, double b) {
  const double m = std::max(std::fabs(a), std::fabs(b));
  const double am = a / m;
  const double bm = b / m;
  const double h = m * std::sqrt(am * am + bm * bm);
  return Rotation{a / h, b / h, h};
}

void rotate_z_columns(const WorkArray& w, const Rotation& rot, int j1, int j2) {
  double* __restrict z1 = w.z_col(j1);
  double* __restrict z2 = w.z_col(j2);
  const int n = w.n();
  for (int i = 0; i < n; ++i) {
    const double p = z1[i];
    const double q = z2[i];
    z1[i] = rot.c * p + rot.s * q;
    z2[i] = rot.c * q - rot.s * p;
  }
}

namespace {

// Dot product with four partial sums (the summation order is free; this one is fast).
double dot(const double* __restrict a, const double* __restrict b, int n) {
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
  int j = 0;
  for (; j + 4 <= n; j += 4) {
    s0 += a[j] * b[j];
    s1 += a[j + 1] * b[j + 1];
    s2 += a[j + 2] * b[j + 2];
    s3 += a[j + 3] * b[j + 3];
  }
  for (; j < n; ++j) s0 += a[j] * b[j];
  return (s0 + s1) + (s2 + s3);
}

}  // namespace

void z_transpose_times_t(const WorkArray& w, double* s) {
  const int n = w.n();
  const double* t = w.t_vec();
  for (int i = 1; i <= n; ++i) s[i - 1] = dot(w.z_col(i), t, n);
}

void forward_solve_rt(const WorkArray& w, int nact, double* s) {
  for (int i = 1; i <= nact; ++i) {
    const double* ri = w.r_col(i);
    double sum = s[i - 1];
    for (int j = 1; j < i; ++j) sum -= ri[j - 1] * s[j - 1];
    s[i - 1] = sum / ri[i - 1];
  }
}

void back_solve_r(const WorkArray& w, int nact, const double* s) {
  for (int i = nact; i >= 1; --i) {
    double sum = s[i - 1];
    for (int j = i + 1; j <= nact; ++j) sum -= w.r(i, j) * w.t(j);
    w.t(i) = sum / w.r(i, i);
  }
}

void fold_products(const WorkArray& w, int nact, int nu, double* s) {
  for (int nu_pos = nu; nu_pos >= nact + 2; --nu_pos) {
    // A zero needs no rotation, and skipping it spares make_rotation a pair of zeros. With nact =
    // 0, (12, 3, 4) folds to (12, 5) and then to 13; the folded entries keep stale values and are
    // not part of R.
    if (s[nu_pos - 1] == 0.0) continue;
    const Rotation rot = make_rotation(s[nu_pos - 2], s[nu_pos - 1]);
    s[nu_pos - 2] = rot.h;
    rotate_z_columns(w, rot, nu_pos - 1, nu_pos);
  }
}

DropChoice choose_drop(const WorkArray& w, const Problem& pb, const int* iact, int nact, double r) {
  DropChoice choice{0, 0.0};
  for (int k = 1; k <= nact; ++k) {
    if (iact[k - 1] <= pb.me) continue;
    const double tk = w.t(k);
    // The multiplier moves towards zero only if its coefficient is opposite in sign to r. With r =
    // -1, U = (6, 4) and T = (2, 4) the ratios are 3 and 1, so position 2 is chosen.
    if (r * tk >= 0.0) continue;
    const double ratio = w.u(k) / tk;
    if (choice.position == 0 || std::fabs(ratio) < std::fabs(choice.ratio)) {
      choice.position = k;
      choice.ratio = ratio;
    }
  }
  return choice;
}

void drop_active(const WorkArray& w, const Problem& pb, int* iact, int& nact, int p, bool pending) {
  double& flag = w.flag(pb.flag_slot(iact[p - 1]));
  flag = -flag;
  const int nu = pending ? nact + 1 : nact;
  for (int q = p; q < nact; ++q) {
    double* col_q = w.r_col(q);
    double* col_q1 = w.r_col(q + 1);
    // Formed before the swap, which overwrites the entry in row q. The rotation clears the one
    // element that would end up below the diagonal after the shift.
    const Rotation rot = make_rotation(col_q1[q - 1], col_q1[q]);
    // The column being deleted moves one place to the right.
    for (int i = 0; i < q; ++i) std::swap(col_q[i], col_q1[i]);
    col_q[q - 1] = rot.h;
    col_q1[q] = 0.0;
    for (int c = q + 1; c <= nu; ++c) {
      double* col = w.r_col(c);
      const double a = col[q - 1];
      const double b = col[q];
      col[q - 1] = rot.c * a + rot.s * b;
      col[q] = rot.c * b - rot.s * a;
    }
    rotate_z_columns(w, rot, q, q + 1);
    iact[q - 1] = iact[q];
    w.u(q) = w.u(q + 1);
  }
  --nact;
  if (!pending) return;
  // Move the pending column right behind the remaining active columns and fold it.
  const int len = std::min(w.n(), nact + 2);
  // nact is already lowered, so the pending column still stands at nact + 2.
  const double* from = w.r_col(nact + 2);
  double* to = w.r_col(nact + 1);
  for (int i = 0; i < len; ++i) to[i] = from[i];
  fold_products(w, nact, len, to);
}

double magnitude_estimate(const Problem& pb, const double* x, double& phi, double& xmag) {
  double s = 0.0;
  for (int i = 1; i <= pb.n; ++i) {
    const double xi = x[i - 1];
    s = s + std::fabs(xi) * phi * (std::fabs(pb.d[i - 1]) + std::fabs(pb.g_at(i, i) * xi));
    // phi, s and xmag shrink by the same factor, so sums from different calls stay comparable: s =
    // 2.0E-25 becomes 2.0E-35.
    if (!pb.factorise && s >= 1.0e-30) {
      phi *= 1.0e-10;
      s *= 1.0e-10;
      xmag *= 1.0e-10;
    }
  }
  xmag = std::max(xmag, s);
  return s;
}

}  // namespace ql
