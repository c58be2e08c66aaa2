#include "numerics/ql/active_set_resolve.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {


using Index = std::ptrdiff_t;

// Refinement steps after a solve by the factorisation: one step with its residuals summed
// in extended precision brings the solution to about the accuracy of the data.
constexpr int kRefinementSteps = 1;

// The most entries of d in which a state may differ from a set's reference to be reached
// from it.
constexpr int kMaxDirections = 4;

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
  c_ = l_;  // the lower triangle, mirrored above for the residuals
  for (Index j = 0; j < n; ++j)
    for (Index i = j + 1; i < n; ++i)
      c_[static_cast<std::size_t>(i * n + j)] = c_[static_cast<std::size_t>(j * n + i)];
  if (!cholesky(l_, n)) return false;
  n_ = n;
  for (auto* v : {&y_, &z_, &dz_, &r1_, &unit_}) v->assign(static_cast<std::size_t>(n), 0.0);
  return true;
}

bool ActiveSetResolve::add_active_set(const double* a, int lda, int m, std::span<const int> rows,
                                      const double* d, const double* b, const double* x,
                                      const double* u) {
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
  if (d != nullptr && b != nullptr && x != nullptr && u != nullptr) {
    s.d_ref.assign(d, d + n_);
    s.b_ref.assign(b, b + m);
    s.x_ref.assign(x, x + n_);
    for (const int row : sorted) s.uw_ref.push_back(u[row - 1]);
    s.r_ref.assign(b, b + m);
    for (Index i = 0; i < n_; ++i) {
      const double* ai = a + static_cast<std::size_t>(i * lda);
      for (Index j = 0; j < m; ++j) s.r_ref[static_cast<std::size_t>(j)] += ai[j] * x[i];
    }
  }
  sets_.insert(sets_.begin(), std::move(s));
  if (static_cast<int>(sets_.size()) > capacity_) sets_.pop_back();
  return true;
}

void ActiveSetResolve::forget_front_set() {
  if (!sets_.empty()) sets_.erase(sets_.begin());
}

bool ActiveSetResolve::solve(const double* d, const double* a, int lda, const double* b, int m,
                             int me, const double* xl, const double* xu, double* x, double* u,
                             bool from_reference) {
  if (n_ < 1) return false;
  resid_.resize(static_cast<std::size_t>(std::max(m, 0)));
  in_set_.resize(static_cast<std::size_t>(std::max(m, 0)));
  for (std::size_t k = 0; k < sets_.size(); ++k) {
    if (try_set(sets_[k], d, a, lda, b, m, me, xl, xu, x, u, from_reference)) {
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

// kkt_solve, then refinement: the residuals r1 = C x + d - A_W' u and r2 = A_W x + b_W,
// summed in extended precision, give a correction by the same factorisation.
void ActiveSetResolve::refined_kkt(const ActiveSet& s, const double* d, const double* bw,
                                   const double* a, int lda, double* x, double* uw) {
  const std::size_t w = s.rows.size();
  duw_.resize(w);
  rw_.resize(w);
  kkt_solve(s, d, bw, x, uw);
  for (int step = 0; step < kRefinementSteps; ++step) {
    for (Index i = 0; i < n_; ++i) {
      long double r = d[i];
      const double* ci = &c_[static_cast<std::size_t>(i * n_)];
      for (Index j = 0; j < n_; ++j) r += static_cast<long double>(ci[j]) * x[j];
      const double* ai = a + static_cast<std::size_t>(i * lda);
      for (std::size_t k = 0; k < w; ++k) r -= static_cast<long double>(ai[s.rows[k] - 1]) * uw[k];
      r1_[static_cast<std::size_t>(i)] = static_cast<double>(r);
    }
    for (std::size_t k = 0; k < w; ++k) {
      long double r = bw[k];
      const Index row = s.rows[k] - 1;
      for (Index i = 0; i < n_; ++i) r += static_cast<long double>(a[static_cast<std::size_t>(i * lda + row)]) * x[i];
      rw_[k] = static_cast<double>(r);
    }
    kkt_solve(s, r1_.data(), rw_.data(), dz_.data(), duw_.data());
    for (Index i = 0; i < n_; ++i) x[i] += dz_[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < w; ++k) uw[k] += duw_[k];
  }
}

// The set's response to d(index) + 1 (the constants b unchanged), made once.
const ActiveSetResolve::Direction& ActiveSetResolve::direction(ActiveSet& s, int index,
                                                               const double* a, int lda, int m) {
  for (const Direction& dir : s.directions)
    if (dir.index == index) return dir;
  Direction dir;
  dir.index = index;
  dir.x.assign(static_cast<std::size_t>(n_), 0.0);
  dir.uw.assign(s.rows.size(), 0.0);
  std::fill(unit_.begin(), unit_.end(), 0.0);
  unit_[static_cast<std::size_t>(index)] = 1.0;
  bw_.assign(s.rows.size(), 0.0);
  refined_kkt(s, unit_.data(), bw_.data(), a, lda, dir.x.data(), dir.uw.data());
  dir.ax.assign(static_cast<std::size_t>(m), 0.0);
  for (Index i = 0; i < n_; ++i) {
    const double* ai = a + static_cast<std::size_t>(i * lda);
    for (Index j = 0; j < m; ++j) dir.ax[static_cast<std::size_t>(j)] += ai[j] * dir.x[static_cast<std::size_t>(i)];
  }
  s.directions.push_back(std::move(dir));
  return s.directions.back();
}

// The state from the set's reference along the responses to the entries of d that differ:
// z_, uw_ and resid_ (all rows). False when the set has no reference for b or d differs in
// too many entries.
bool ActiveSetResolve::from_reference(ActiveSet& s, const double* d, const double* a, int lda,
                                      const double* b, int m) {
  if (s.x_ref.empty() || static_cast<int>(s.b_ref.size()) != m || !std::equal(b, b + m, s.b_ref.begin()))
    return false;
  changed_.clear();
  for (Index i = 0; i < n_; ++i) {
    if (d[i] != s.d_ref[static_cast<std::size_t>(i)]) {
      if (static_cast<int>(changed_.size()) == kMaxDirections) return false;
      changed_.push_back(static_cast<int>(i));
    }
  }
  for (const int i : changed_) direction(s, i, a, lda, m);  // before the copies below
  std::copy(s.x_ref.begin(), s.x_ref.end(), z_.begin());
  uw_ = s.uw_ref;
  std::copy(s.r_ref.begin(), s.r_ref.end(), resid_.begin());
  for (const int i : changed_) {
    const Direction& dir = direction(s, i, a, lda, m);
    const double delta = d[i] - s.d_ref[static_cast<std::size_t>(i)];
    for (Index k = 0; k < n_; ++k) z_[static_cast<std::size_t>(k)] += delta * dir.x[static_cast<std::size_t>(k)];
    for (std::size_t k = 0; k < uw_.size(); ++k) uw_[k] += delta * dir.uw[k];
    for (Index j = 0; j < m; ++j) resid_[static_cast<std::size_t>(j)] += delta * dir.ax[static_cast<std::size_t>(j)];
  }
  return true;
}

bool ActiveSetResolve::try_set(ActiveSet& s, const double* d, const double* a, int lda,
                               const double* b, int m, int me, const double* xl,
                               const double* xu, double* x, double* u, bool use_reference) {
  const std::size_t w = s.rows.size();
  // Every equality row must be in the set.
  std::fill(in_set_.begin(), in_set_.end(), 0);
  for (const int row : s.rows) {
    if (row < 1 || row > m) return false;
    in_set_[static_cast<std::size_t>(row - 1)] = 1;
  }
  for (Index j = 0; j < me; ++j)
    if (in_set_[static_cast<std::size_t>(j)] == 0) return false;

  if (!use_reference || !from_reference(s, d, a, lda, b, m)) {
    bw_.resize(w);
    uw_.resize(w);
    for (std::size_t k = 0; k < w; ++k) bw_[k] = b[s.rows[k] - 1];
    refined_kkt(s, d, bw_.data(), a, lda, z_.data(), uw_.data());
    std::copy(b, b + m, resid_.begin());
    for (Index i = 0; i < n_; ++i) {
      const double xi = z_[static_cast<std::size_t>(i)];
      const double* ai = a + static_cast<std::size_t>(i * lda);
      for (Index j = 0; j < m; ++j) resid_[static_cast<std::size_t>(j)] += ai[j] * xi;
    }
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
  for (Index j = me; j < m; ++j)
    if (in_set_[static_cast<std::size_t>(j)] == 0 && !(resid_[static_cast<std::size_t>(j)] >= 0.0))
      return false;

  std::copy(z_.begin(), z_.end(), x);
  std::fill(u, u + m, 0.0);
  for (std::size_t k = 0; k < w; ++k) u[s.rows[k] - 1] = uw_[k];
  return true;
}
