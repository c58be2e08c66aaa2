#include "numerics/ql/ql_setup.hpp"

#include <algorithm>
#include <cmath>

namespace ql {

bool set_constraint_flags(const WorkArray& w, const Problem& pb, int& info) {
  for (int k = 1; k <= pb.m; ++k) {
    double s = 0.0;
    for (int i = 1; i <= pb.n; ++i) s += pb.a_at(k, i) * pb.a_at(k, i);
    if (s > 0.0) {
      w.flag(k) = 1.0 / std::sqrt(s);
      continue;
    }
    w.flag(k) = 0.0;
    const double b = pb.bneg[k - 1];
    if (b == 0.0) continue;
    info = -k;
    if (k <= pb.me || b > 0.0) return false;
  }
  for (int i = 1; i <= pb.n; ++i) w.flag(pb.m + i) = 1.0;
  return true;
}

namespace {

// Lower estimate of the shift that makes G positive definite, from its diagonal and the
// 2x2 principal minors of the upper triangle; saves the diagonal on the way.
double diagonal_shift_estimate(const WorkArray& w, const Problem& pb, double vsmall) {
  double diag = 0.0;
  for (int i = 1; i <= pb.n; ++i) {
    const double di = pb.g_at(i, i);
    w.saved_diag(i) = di;
    diag = std::max(diag, vsmall - di);
    for (int j = i + 1; j <= pb.n; ++j) {
      const double gjj = pb.g_at(j, j);
      const double gij = pb.g_at(i, j);
      double t = -std::min(di, gjj);
      const double q = std::fabs(di - gjj) + std::fabs(gij);
      if (q > 0.0) t = t + gij * gij / q;
      diag = std::max(diag, t);
    }
  }
  return diag;
}

// Cholesky factorisation by columns into the R block. Returns 0 on success, else the column
// whose pivot t failed the test t >= vsmall.
int cholesky_columns(const WorkArray& w, const Problem& pb, double vsmall, double& pivot) {
  for (int j = 1; j <= pb.n; ++j) {
    double* lj = w.r_col(j);
    for (int i = 1; i <= j; ++i) {
      const double* li = w.r_col(i);
      double t = pb.g_at(i, j);
      for (int k = 1; k < i; ++k) t -= li[k - 1] * lj[k - 1];
      if (i < j) {
        lj[i - 1] = t / li[i - 1];
      } else if (t >= vsmall) {
        lj[j - 1] = std::sqrt(t);
      } else {
        pivot = t;
        return j;
      }
    }
  }
  return 0;
}

// Squared length of the vector v with v_j = 1 that the failed column j annihilates,
// formed in the multiplier block.
double null_vector_norm2(const WorkArray& w, int j) {
  double* v = w.u_vec();
  v[j - 1] = 1.0;
  for (int k = j - 1; k >= 1; --k) {
    double sum = 0.0;
    for (int i = k + 1; i <= j; ++i) sum += w.r(k, i) * v[i - 1];
    v[k - 1] = -sum / w.r(k, k);
  }
  double s = 0.0;
  for (int k = 0; k < j; ++k) s += v[k] * v[k];
  return s;
}

}  // namespace

bool factorise_regularised(const WorkArray& w, const Problem& pb, double vsmall, double& diag) {
  diag = diagonal_shift_estimate(w, pb, vsmall);
  for (;;) {
    if (!std::isfinite(diag)) {
      restore_diagonal(w, pb);
      return false;
    }
    if (diag > 0.0) {
      diag = 2.0 * diag;
      for (int i = 1; i <= pb.n; ++i) pb.g_at(i, i) = w.saved_diag(i) + diag;
    }
    double pivot = 0.0;
    const int failed = cholesky_columns(w, pb, vsmall, pivot);
    if (failed == 0) return true;
    const double s = null_vector_norm2(w, failed);
    diag = diag + vsmall - pivot / s;
  }
}

void copy_supplied_factor(const WorkArray& w, const Problem& pb) {
  for (int j = 1; j <= pb.n; ++j) {
    double* lj = w.r_col(j);
    for (int i = 1; i <= j; ++i) lj[i - 1] = pb.g_at(i, j);
  }
}

void invert_factor(const WorkArray& w, int n) {
  // Row i is formed in the scratch block (contiguous) and then stored into Z.
  double* row = w.scratch_vec();
  for (int i = 1; i <= n; ++i) {
    row[i - 1] = 1.0 / w.r(i, i);
    for (int j = i + 1; j <= n; ++j) {
      const double* lj = w.r_col(j);
      double sum = 0.0;
      for (int k = i; k < j; ++k) sum += row[k - 1] * lj[k - 1];
      row[j - 1] = -sum / lj[j - 1];
    }
    for (int j = 1; j < i; ++j) w.z(i, j) = 0.0;
    for (int j = i; j <= n; ++j) w.z(i, j) = row[j - 1];
  }
}

void restore_diagonal(const WorkArray& w, const Problem& pb) {
  for (int i = 1; i <= pb.n; ++i) pb.g_at(i, i) = w.saved_diag(i);
}

}  // namespace ql
