#pragma once
// The partition of the solver's work array W (1-based, as the callers size it):
//   W(1 .. N)                  multipliers u of the active constraints (scratch v while
//   factorising) Z block, OFF_Z = NMAX      N x N matrix Z with leading dimension N R block, OFF_R
//   upper triangle packed by columns, NMAX*(NMAX+3)/2 elements;
//                              its last N elements hold S during a recomputation
//   T block, OFF_T             vector T
//   saved diagonal, OFF_D      G(i,i) on entry (a temporary in factor mode)
//   X snapshot, OFF_X          x at the last objective check
//   constraint flags, OFF_A    1/|A(k,.)| for k <= M, 1 for M+i; negative while active
//   scratch                    N elements after the flags (Delta x in factor mode), inside LW
// All offsets count elements before the block and are sized with NMAX.
#include <cstddef>

namespace ql {

class WorkArray {
 public:
  WorkArray(double* w, int n, int nmax, int m) : w_(w - 1), n_(n) {
    const std::ptrdiff_t nm = nmax;
    off_z_ = nm;
    off_r_ = off_z_ + nm * nm;
    off_t_ = off_r_ + nm * (nm + 3) / 2;
    off_d_ = off_t_ + nm;
    off_x_ = off_d_ + nm;
    off_a_ = off_x_ + nm;
    off_scratch_ = off_a_ + m + n;
  }

  int n() const { return n_; }
  // W(k): multiplier of the k-th active constraint.
  double& u(int k) const { return w_[k]; }
  double* u_vec() const { return w_ + 1; }
  double& z(int i, int j) const { return w_[off_z_ + i + static_cast<std::ptrdiff_t>(j - 1) * n_]; }
  // Column j of Z as a 0-based pointer to Z(1, j).
  double* z_col(int j) const { return w_ + off_z_ + 1 + static_cast<std::ptrdiff_t>(j - 1) * n_; }
  // Packed upper triangle: R(i, j), i <= j.
  double& r(int i, int j) const { return w_[off_r_ + i + packed(j)]; }
  // Packed column j as a 0-based pointer to R(1, j).
  double* r_col(int j) const { return w_ + off_r_ + 1 + packed(j); }
  // S during a recomputation: the last N elements of the R block (0-based pointer to S_1).
  double* s_recompute() const { return w_ + off_t_ - n_ + 1; }
  double& t(int i) const { return w_[off_t_ + i]; }
  double* t_vec() const { return w_ + off_t_ + 1; }
  double& saved_diag(int i) const { return w_[off_d_ + i]; }
  double* saved_diag_vec() const { return w_ + off_d_ + 1; }
  double& snapshot(int i) const { return w_[off_x_ + i]; }
  // Flag slot k = 1 .. M+N (both bounds of x(i) share slot M+i).
  double& flag(int k) const { return w_[off_a_ + k]; }
  double* scratch_vec() const { return w_ + off_scratch_ + 1; }

 private:
  static std::ptrdiff_t packed(int j) { return static_cast<std::ptrdiff_t>(j) * (j - 1) / 2; }

  double* w_;  // shifted so that w_[1] is W(1)
  int n_;
  std::ptrdiff_t off_z_, off_r_, off_t_, off_d_, off_x_, off_a_, off_scratch_;
};

// The data of one problem as the core sees it (read-only apart from G's diagonal).
struct Problem {
  int n, m, me, mmax, nmax;
  bool factorise;
  const double* a;     // A(MMAX, N)
  const double* bneg;  // b_k = -B(k), k = 1 .. M
  const double* d;
  double* g;  // G(NMAX, N)
  const double* xl;
  const double* xu;

  double a_at(int k, int i) const { return a[static_cast<std::ptrdiff_t>(i - 1) * mmax + (k - 1)]; }
  double& g_at(int i, int j) const {
    return g[static_cast<std::ptrdiff_t>(j - 1) * nmax + (i - 1)];
  }
  // Flag slot of constraint k (1 .. M+2N): the upper bound M+N+i shares slot M+i.
  int flag_slot(int k) const { return k > m + n ? k - n : k; }
};

}  // namespace ql
