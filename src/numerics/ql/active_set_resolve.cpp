#include "numerics/ql/active_set_resolve.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr int REFINE_STEPS = 3;

using Index = std::ptrdiff_t;

// Smallest pivot of a factorisation relative to its diagonal entry: below it the matrix is
// taken as singular (dependent rows leave pivots of rounding size).
constexpr double kPivotFloor = 1.0e-14;

// In-place Cholesky factor L (lower, by columns, leading dimension n) of the n by n matrix
// held in l. False when a pivot is not positive, finite and above kPivotFloor of its
// diagonal entry.
bool cholesky(std::vector<double>& l, int n) {
  for (Index j = 0; j < n; ++j) {
    double* cj = &l[static_cast<std::size_t>(j * n)];
    const double diagonal = cj[j];
    for (Index k = 0; k < j; ++k) {
      const double* ck = &l[static_cast<std::size_t>(k * n)];
      const double f = ck[j];
      for (Index i = j; i < n; ++i) cj[i] -= f * ck[i];
    }
    const double pivot = cj[j];
    if (!(pivot > kPivotFloor * diagonal) || !std::isfinite(pivot)) return false;
    const double root = std::sqrt(pivot);
    for (Index i = j; i < n; ++i) cj[i] /= root;
    for (Index i = 0; i < j; ++i) cj[i] = 0.0;
  }
  return true;
}

// v = L^-1 v (forward substitution), L lower by columns.
void forward(const std::vector<double>& l, int n, double* v) {
  for (Index j = 0; j < n; ++j) {
    const double* cj = &l[static_cast<std::size_t>(j * n)];
    v[j] /= cj[j];
    const double f = v[j];
    for (Index i = j + 1; i < n; ++i) v[i] -= f * cj[i];
  }
}

// v = L'^-1 v (back substitution with the transpose), L lower by columns.
void backward(const std::vector<double>& l, int n, double* v) {
  for (Index j = n - 1; j >= 0; --j) {
    const double* cj = &l[static_cast<std::size_t>(j * n)];
    double s = v[j];
    for (Index i = j + 1; i < n; ++i) s -= cj[i] * v[i];
    v[j] = s / cj[j];
  }
}

}  // namespace

ActiveSetResolve::ActiveSetResolve(int capacity) : capacity_(std::max(capacity, 1)) {}

bool ActiveSetResolve::set_hessian(int n, int ldc, const double* c) {
  sets_.clear();
  n_ = 0;
  if (n < 1) return false;
  l_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0);
  for (Index j = 0; j < n; ++j)
    for (Index i = j; i < n; ++i)
      l_[static_cast<std::size_t>(j * n + i)] = c[static_cast<std::size_t>(j * ldc + i)];
  c_ = l_;  // the lower triangle, mirrored below for the residuals
  for (Index j = 0; j < n; ++j)
    for (Index i = j + 1; i < n; ++i)
      c_[static_cast<std::size_t>(i * n + j)] = c_[static_cast<std::size_t>(j * n + i)];
  if (!cholesky(l_, n)) return false;
  n_ = n;
  for (auto* v : {&y_, &z_, &dz_, &r1_}) v->resize(static_cast<std::size_t>(n));
  return true;
}

bool ActiveSetResolve::add_active_set(const double* a, int lda, std::span<const int> rows) {
  if (n_ < 1) return false;
  std::vector<int> sorted(rows.begin(), rows.end());
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t k = 0; k < sets_.size(); ++k) {
    if (sets_[k].rows == sorted) {
      std::rotate(sets_.begin(), sets_.begin() + static_cast<Index>(k), sets_.begin() + static_cast<Index>(k) + 1);
      return true;
    }
  }
  const int w = static_cast<int>(sorted.size());
  ActiveSet s;
  s.rows = sorted;
  s.g.assign(static_cast<std::size_t>(n_) * static_cast<std::size_t>(w), 0.0);
  for (Index k = 0; k < w; ++k) {
    double* gk = &s.g[static_cast<std::size_t>(k * n_)];
    const Index row = sorted[static_cast<std::size_t>(k)] - 1;
    for (Index i = 0; i < n_; ++i) gk[i] = a[static_cast<std::size_t>(i * lda + row)];
    forward(l_, n_, gk);
  }
  // G'G, then its factor.
  s.r.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(w), 0.0);
  for (Index j = 0; j < w; ++j) {
    const double* gj = &s.g[static_cast<std::size_t>(j * n_)];
    for (Index i = j; i < w; ++i) {
      const double* gi = &s.g[static_cast<std::size_t>(i * n_)];
      double sum = 0.0;
      for (Index k = 0; k < n_; ++k) sum += gi[k] * gj[k];
      s.r[static_cast<std::size_t>(j * w + i)] = sum;
    }
  }
  if (w > 0 && !cholesky(s.r, w)) return false;
  sets_.insert(sets_.begin(), std::move(s));
  if (static_cast<int>(sets_.size()) > capacity_) sets_.pop_back();
  return true;
}

void ActiveSetResolve::forget_front_set() {
  if (!sets_.empty()) sets_.erase(sets_.begin());
}

bool ActiveSetResolve::solve(const double* d, const double* a, int lda, const double* b, int m,
                             int me, const double* xl, const double* xu, double* x, double* u) {
  if (n_ < 1) return false;
  resid_.resize(static_cast<std::size_t>(std::max(m, 0)));
  in_set_.resize(static_cast<std::size_t>(std::max(m, 0)));
  for (std::size_t k = 0; k < sets_.size(); ++k) {
    if (try_set(sets_[k], d, a, lda, b, m, me, xl, xu, x, u)) {
      std::rotate(sets_.begin(), sets_.begin() + static_cast<Index>(k), sets_.begin() + static_cast<Index>(k) + 1);
      return true;
    }
  }
  return false;
}

// x = C^-1 (A_W' u - d) and (G'G) u = G'y - bw with y = L^-1 d: the optimum of the rows of
// s held with equality at constants bw (w values).
void ActiveSetResolve::kkt_solve(const ActiveSet& s, const double* d, const double* bw,
                                 double* x, double* uw) {
  const int w = static_cast<int>(s.rows.size());
  std::copy(d, d + n_, y_.begin());
  forward(l_, n_, y_.data());
  for (Index k = 0; k < w; ++k) {
    const double* gk = &s.g[static_cast<std::size_t>(k * n_)];
    double sum = 0.0;
    for (Index i = 0; i < n_; ++i) sum += gk[i] * y_[static_cast<std::size_t>(i)];
    uw[k] = sum - bw[k];
  }
  forward(s.r, w, uw);
  backward(s.r, w, uw);
  for (Index i = 0; i < n_; ++i) x[i] = -y_[static_cast<std::size_t>(i)];
  for (Index k = 0; k < w; ++k) {
    const double* gk = &s.g[static_cast<std::size_t>(k * n_)];
    const double uk = uw[k];
    for (Index i = 0; i < n_; ++i) x[i] += uk * gk[i];
  }
  backward(l_, n_, x);
}

bool ActiveSetResolve::try_set(const ActiveSet& s, const double* d, const double* a, int lda,
                               const double* b, int m, int me, const double* xl,
                               const double* xu, double* x, double* u) {
  const std::size_t w = s.rows.size();
  // Every equality row must be in the set.
  std::fill(in_set_.begin(), in_set_.end(), 0);
  for (const int row : s.rows) {
    if (row < 1 || row > m) return false;
    in_set_[static_cast<std::size_t>(row - 1)] = 1;
  }
  for (Index j = 0; j < me; ++j)
    if (in_set_[static_cast<std::size_t>(j)] == 0) return false;

  bw_.resize(w);
  uw_.resize(w);
  duw_.resize(w);
  rw_.resize(w);
  for (std::size_t k = 0; k < w; ++k) bw_[k] = b[s.rows[k] - 1];
  kkt_solve(s, d, bw_.data(), z_.data(), uw_.data());
  for (int step = 0; step < REFINE_STEPS; ++step) {
  // Refinement, its residuals summed in extended precision:
  // r1 = C x + d - A_W' u, r2 = A_W x + b_W; the correction solves the same system for them.
  for (Index i = 0; i < n_; ++i) {
    long double r = d[i];
    const double* ci = &c_[static_cast<std::size_t>(i * n_)];
    for (Index j = 0; j < n_; ++j) r += static_cast<long double>(ci[j]) * z_[static_cast<std::size_t>(j)];
    const double* ai = a + static_cast<std::size_t>(i * lda);
    for (std::size_t k = 0; k < w; ++k) r -= static_cast<long double>(ai[s.rows[k] - 1]) * uw_[k];
    r1_[static_cast<std::size_t>(i)] = static_cast<double>(r);
  }
  for (std::size_t k = 0; k < w; ++k) {
    long double r = bw_[k];
    const Index row = s.rows[k] - 1;
    for (Index i = 0; i < n_; ++i)
      r += static_cast<long double>(a[static_cast<std::size_t>(i * lda + row)]) * z_[static_cast<std::size_t>(i)];
    rw_[k] = static_cast<double>(r);
  }
  kkt_solve(s, r1_.data(), rw_.data(), dz_.data(), duw_.data());
  for (Index i = 0; i < n_; ++i) z_[static_cast<std::size_t>(i)] += dz_[static_cast<std::size_t>(i)];
  for (std::size_t k = 0; k < w; ++k) uw_[k] += duw_[k];
  }

  // The optimum of the whole programme: bounds, signs of the multipliers, other rows.
  for (Index i = 0; i < n_; ++i) {
    const double xi = z_[static_cast<std::size_t>(i)];
    if (!(xi >= xl[i] && xi <= xu[i])) return false;
  }
  for (std::size_t k = 0; k < w; ++k) {
    if (!std::isfinite(uw_[k])) return false;
    if (s.rows[k] > me && !(uw_[k] >= 0.0)) return false;
  }
  std::copy(b, b + m, resid_.begin());
  for (Index i = 0; i < n_; ++i) {
    const double xi = z_[static_cast<std::size_t>(i)];
    const double* ai = a + static_cast<std::size_t>(i * lda);
    for (Index j = 0; j < m; ++j) resid_[static_cast<std::size_t>(j)] += ai[j] * xi;
  }
  for (Index j = me; j < m; ++j)
    if (in_set_[static_cast<std::size_t>(j)] == 0 && !(resid_[static_cast<std::size_t>(j)] >= 0.0))
      return false;

  std::copy(z_.begin(), z_.end(), x);
  std::fill(u, u + m, 0.0);
  for (std::size_t k = 0; k < w; ++k) u[s.rows[k] - 1] = uw_[k];
  return true;
}
