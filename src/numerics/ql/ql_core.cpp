/*
 * Starts at the minimiser without active constraints and repeatedly takes up the most violated
 * constraint, dropping active inequalities whose multipliers reach zero on the way. The active set
 * lives in nact and iact, while Z, the triangular R and the multipliers sit in the work array.
 * QL_CORE has to set the flags, factor G and invert the factor before the iteration runs, because
 * that inverse is the starting Z. Block T serves in turn as gradient, new normal and step
 * coefficients, so the order of the calls matters.
 */
#include "numerics/ql/ql_core.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "numerics/kit/finite_values.hpp"
#include "numerics/ql/ql_factor_updates.hpp"
#include "numerics/ql/ql_hessian.hpp"
#include "numerics/ql/ql_setup.hpp"

namespace {

using ql::Problem;
using ql::WorkArray;

enum class Next { FreshStart, Recompute, AfterPoint, Search, Ending, Exit };

// Invariant between steps: Z'GZ = I, and Z' times the active normals gives R on top of zeros, so
// columns nact+1 .. n of Z are directions that leave the active constraints unchanged. One
// instance serves one run, since refine_ and iter_ are never reset.
class DualActiveSet {
 public:
  DualActiveSet(const WorkArray& w, const Problem& pb, double* x, int& nact, int* iact, int maxit,
                double vsmall, int& info)
      : w_(w),
        pb_(pb),
        x_(x),
        nact_(nact),
        iact_(iact),
        maxit_(maxit),
        vsmall_(vsmall),
        info_(info),
        cf_(-std::max(10, pb.n)) {}

  void run() {
    Next next = Next::FreshStart;
    while (next != Next::Exit) {
      switch (next) {
        case Next::FreshStart:
          next = fresh_start();
          break;
        case Next::Recompute:
          next = recompute();
          break;
        case Next::AfterPoint:
          next = after_point();
          break;
        case Next::Search:
          next = search();
          break;
        case Next::Ending:
          next = ending();
          break;
        case Next::Exit:
          break;
      }
    }
  }

 private:
  bool is_general(int k) const { return k <= pb_.m; }
  bool is_lower(int k) const { return k > pb_.m && k <= pb_.m + pb_.n; }
  // Variable index of a bound constraint.
  int bound_var(int k) const { return is_lower(k) ? k - pb_.m : k - pb_.m - pb_.n; }
  double b_of(int k) const {
    if (is_general(k)) return pb_.bneg[k - 1];
    if (is_lower(k)) return pb_.xl[bound_var(k) - 1];
    return -pb_.xu[bound_var(k) - 1];
  }
  // Component i of the normal of constraint k.
  double normal_at(int k, int i) const {
    if (is_general(k)) return pb_.a_at(k, i);
    if (bound_var(k) != i) return 0.0;
    return is_lower(k) ? 1.0 : -1.0;
  }
  double& flag_of(int k) const { return w_.flag(pb_.flag_slot(k)); }
  // The candidate's column sits right behind the active ones, so raising nact_ in take_up turns it
  // into the last column of R without a copy.
  double* pending_column() const { return w_.r_col(nact_ + 1); }

  // A1: solution point from x = 0 with the current active set.
  Next fresh_start() {
    fresh_ = true;
    double* t = w_.t_vec();
    double* s = w_.s_recompute();
    for (int i = 0; i < pb_.n; ++i) {
      x_[i] = 0.0;
      t[i] = pb_.d[i];
    }
    for (int k = 1; k <= nact_; ++k) {
      w_.u(k) = 0.0;
      s[k - 1] = b_of(iact_[k - 1]);
    }
    xmag_ = 0.0;
    phi_ = 1.0;
    return solution_point();
  }

  // A2: solution point recomputed at the current x with the current multipliers.
  Next recompute() {
    fresh_ = false;
    double* t = w_.t_vec();
    double* s = w_.s_recompute();
    // T becomes the gradient less the active normals times their multipliers, and S the active
    // residuals. From these solution_point yields corrections to x and U instead of new values,
    // which removes rounding errors built up by the updates.
    ql::gradient_at(w_, pb_, x_, t);
    for (int k = 1; k <= nact_; ++k) {
      const int kappa = iact_[k - 1];
      const double uk = w_.u(k);
      if (is_general(kappa)) {
        double ax = 0.0;
        for (int i = 1; i <= pb_.n; ++i) ax += pb_.a_at(kappa, i) * x_[i - 1];
        s[k - 1] = pb_.bneg[kappa - 1] - ax;
        for (int i = 1; i <= pb_.n; ++i) t[i - 1] -= uk * pb_.a_at(kappa, i);
      } else {
        const int i = bound_var(kappa);
        if (is_lower(kappa)) {
          t[i - 1] -= uk;
          s[k - 1] = pb_.xl[i - 1] - x_[i - 1];
        } else {
          t[i - 1] += uk;
          s[k - 1] = x_[i - 1] - pb_.xu[i - 1];
        }
      }
    }
    return solution_point();
  }

  // A3 and A4.
  Next solution_point() {
    double* t = w_.t_vec();
    double* s = w_.s_recompute();
    if (nact_ > 0) {
      // R'y = S gives the move, within the active columns of Z, that puts x on the active
      // constraints. T must take in G*dx before the products with Z are formed.
      ql::forward_solve_rt(w_, nact_, s);
      double* dx = w_.scratch_vec();
      for (int i = 0; i < pb_.n; ++i) dx[i] = 0.0;
      for (int k = 1; k <= nact_; ++k) {
        const double yk = s[k - 1];
        const double* zk = w_.z_col(k);
        for (int i = 0; i < pb_.n; ++i) dx[i] += yk * zk[i];
      }
      for (int i = 0; i < pb_.n; ++i) x_[i] += dx[i];
      ql::add_hessian_times(w_, pb_, dx, t);
    }
    ql::z_transpose_times_t(w_, s);
    if (nact_ < pb_.n) {
      for (int j = nact_ + 1; j <= pb_.n; ++j) {
        // The curvature along column j is 1 because Z'GZ = I, so subtracting s_j*z_j is the exact
        // minimising step.
        const double sj = s[j - 1];
        const double* zj = w_.z_col(j);
        for (int i = 0; i < pb_.n; ++i) x_[i] -= sj * zj[i];
      }
      info_ = 0;
    }
    if (nact_ > 0) {
      ql::back_solve_r(w_, nact_, s);
      for (int k = 1; k <= nact_; ++k) w_.u(k) += w_.t(k);
    }
    return Next::AfterPoint;
  }

  // B.
  Next after_point() {
    ql::magnitude_estimate(pb_, x_, phi_, xmag_);
    if (fresh_ && refine_ == 1) return Next::Recompute;
    for (int k = 1; k <= nact_; ++k) {
      if (w_.u(k) < 0.0 && iact_[k - 1] > pb_.me) {
        ql::drop_active(w_, pb_, iact_, nact_, k, false);
        return Next::Recompute;
      }
    }
    return Next::Search;
  }

  // C and D.
  Next search() {
    double vmax = 0.0;
    double ax_block[kRowBlock];
    for (int k = 1; k <= pb_.m; ++k) {
      // Rows are multiplied eight at a time, at k = 1, 9, 17 and so on. This has to precede the
      // flag test: if row 9 is active and skipped, rows 10 .. 16 still need the new sums.
      if ((k - 1) % kRowBlock == 0) rows_times_x(k, ax_block);
      const double fk = w_.flag(k);
      if (fk <= 0.0) continue;
      const double r = ax_block[(k - 1) % kRowBlock] - pb_.bneg[k - 1];
      // The flag is 1/|a_k|, so v is the distance to the constraint: r = -10 on a row of length 5
      // counts as 2.
      double v = -r * fk;
      if (k <= pb_.me) v = std::fabs(v);
      if (!(v > vmax)) continue;
      double tau = std::fabs(pb_.bneg[k - 1]);
      for (int i = 1; i <= pb_.n; ++i) tau += std::fabs(x_[i - 1] * pb_.a_at(k, i));
      const double ar = std::fabs(r);
      // A residual counts only if it shows up when added to the magnitudes of its terms; with
      // terms near 1.0E20 a residual of 1 vanishes and is treated as rounding noise.
      if (tau < tau + ar && tau + ar < tau + 1.5 * ar) {
        vmax = v;
        rstar_ = r;
        kstar_ = k;
      }
    }
    for (int i = 1; i <= pb_.n; ++i) {
      if (w_.flag(pb_.m + i) <= 0.0) continue;
      double s = pb_.xl[i - 1] - x_[i - 1];
      if (s == 0.0) continue;
      int k = pb_.m + i;
      if (s < 0.0) {
        s = x_[i - 1] - pb_.xu[i - 1];
        k = pb_.m + pb_.n + i;
      }
      if (s > vmax) {
        vmax = s;
        rstar_ = -s;
        kstar_ = k;
      }
    }
    if (vmax <= vsmall_) {
      info_ = 0;
      return Next::Ending;
    }
    // D: accept the candidate.
    ++cf_;
    // The counter starts at -max(10, n), so for n = 4 the 10th accepted candidate takes a snapshot
    // of x, the 13th compares the objective with it, and so does every third one after that.
    if (cf_ == 3) {
      double f = 0.0;
      double fa = 0.0;
      const double* snap = &w_.snapshot(1);
      ql::objective_increase(w_, pb_, snap, x_, f, fa);
      // The objective should grow as constraints are taken up. An increase f that is negative, or
      // lost against its rounding scale fa, means that further steps cannot be told from noise.
      if (f + fa <= fa || fa + 1.5 * f <= f + fa) {
        info_ = 2;
        return Next::Ending;
      }
      info_ = 0;
      cf_ = 0;
    } else if (cf_ != 0) {
      info_ = 0;
    }
    if (cf_ == 0) {
      for (int i = 1; i <= pb_.n; ++i) w_.snapshot(i) = x_[i - 1];
    }
    ++iter_;
    // iter_ starts at 1, so maxit = 3 lets two constraints be taken up; the third candidate leaves
    // at once without passing through ending().
    if (iter_ > maxit_) {
      info_ = 1;
      return Next::Exit;
    }
    return take_up();
  }

  // A(k,.) x for the rows k0 .. k0+kRowBlock-1 (those that exist), reading A down its
  // columns a block of rows at a time.
  static constexpr int kRowBlock = 8;
  void rows_times_x(int k0, double* ax) const {
    const int nb = std::min(kRowBlock, pb_.m - k0 + 1);
    const double* a0 = pb_.a + (k0 - 1);
    if (nb == kRowBlock) {  // a whole block: the sums stay in registers
      double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0, s5 = 0.0, s6 = 0.0, s7 = 0.0;
      for (int i = 0; i < pb_.n; ++i) {
        const double* a = a0 + static_cast<std::ptrdiff_t>(i) * pb_.mmax;
        const double xi = x_[i];
        s0 += a[0] * xi;
        s1 += a[1] * xi;
        s2 += a[2] * xi;
        s3 += a[3] * xi;
        s4 += a[4] * xi;
        s5 += a[5] * xi;
        s6 += a[6] * xi;
        s7 += a[7] * xi;
      }
      ax[0] = s0, ax[1] = s1, ax[2] = s2, ax[3] = s3;
      ax[4] = s4, ax[5] = s5, ax[6] = s6, ax[7] = s7;
      return;
    }
    for (int b = 0; b < nb; ++b) ax[b] = 0.0;
    for (int i = 0; i < pb_.n; ++i) {
      const double* a = a0 + static_cast<std::ptrdiff_t>(i) * pb_.mmax;
      for (int b = 0; b < nb; ++b) ax[b] += a[b] * x_[i];
    }
  }

  // E: scalar products of the new constraint's normal with the columns of Z, into the
  // pending column of R; T receives the normal.
  void scalar_products() {
    double* s = pending_column();
    double* t = w_.t_vec();
    if (is_general(kstar_)) {
      for (int i = 1; i <= pb_.n; ++i) t[i - 1] = pb_.a_at(kstar_, i);
      ql::z_transpose_times_t(w_, s);
    } else {
      const int iv = bound_var(kstar_);
      const double sign = is_lower(kstar_) ? 1.0 : -1.0;
      for (int i = 0; i < pb_.n; ++i) t[i] = 0.0;
      t[iv - 1] = sign;
      for (int j = 1; j <= pb_.n; ++j) s[j - 1] = is_lower(kstar_) ? w_.z(iv, j) : -w_.z(iv, j);
    }
  }

  // F: whether the new normal (in T) is independent of the active normals.
  bool is_independent() {
    if (nact_ == 0) return true;
    const double* t = w_.t_vec();
    const double* z = w_.z_col(nact_ + 1);
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    for (int i = 0; i < pb_.n; ++i) {
      const double tz = t[i] * z[i];
      alpha += tz;
      beta += std::fabs(tz);
      gamma += z[i] * z[i];
    }
    const double aa = std::fabs(alpha);
    // alpha is the new normal's part along the first free column of Z. If it vanishes against the
    // sum of its terms, the normal is taken as dependent, and T is overwritten with the
    // coefficients that choose_drop needs.
    if (beta + 0.1 * aa <= beta || beta + 0.2 * aa <= beta + 0.1 * aa || beta <= vsmall_) {
      ql::back_solve_r(w_, nact_, pending_column());
      return false;
    }
    gamma = std::sqrt(gamma);
    if (is_general(kstar_)) gamma = gamma / w_.flag(kstar_);
    if (gamma < gamma + 0.1 * aa && gamma + 0.1 * aa < gamma + 0.2 * aa) return true;
    ql::back_solve_r(w_, nact_, pending_column());
    for (int i = 1; i <= pb_.n; ++i) {
      // T now holds coefficients, so the normal is read from the constraint again.
      const double ai = normal_at(kstar_, i);
      double e = ai;
      double tsum = std::fabs(ai);
      for (int k = 1; k <= nact_; ++k) {
        const double term = w_.t(k) * normal_at(iact_[k - 1], i);
        e -= term;
        tsum += std::fabs(term);
      }
      const double ae = std::fabs(e);
      if (tsum < tsum + 0.1 * ae && tsum + 0.1 * ae < tsum + 0.2 * ae &&
          (!is_general(kstar_) || e > vsmall_)) {
        return true;
      }
    }
    return false;
  }

  void update_multipliers(double step) {
    for (int k = 1; k <= nact_; ++k) {
      double uk = w_.u(k) - step * w_.t(k);
      // Rounding could push a multiplier slightly below zero; those of equalities may have either
      // sign and stay as computed.
      if (iact_[k - 1] > pb_.me) uk = std::max(0.0, uk);
      w_.u(k) = uk;
    }
  }

  // E, F and G: bring the accepted candidate into the active set.
  Next take_up() {
    scalar_products();
    theta_ = 0.0;
    bool independent = false;
    // With n active constraints Z has no free column left, so one must be dropped before any step.
    if (nact_ == pb_.n) {
      ql::back_solve_r(w_, nact_, pending_column());
    } else {
      ql::fold_products(w_, nact_, pb_.n, pending_column());
      independent = is_independent();
    }
    if (!independent) {
      // F3: the new normal depends on the active ones; make room by dropping one.
      const ql::DropChoice drop = ql::choose_drop(w_, pb_, iact_, nact_, rstar_);
      // If no active inequality can give way, the constraint contradicts the active set and this
      // code stands unless the refinement pass finds otherwise. After a successful drop a later
      // pass overwrites it.
      info_ = -kstar_;
      if (drop.position == 0) return Next::Ending;
      theta_ = drop.ratio;
      update_multipliers(drop.ratio);
      ql::drop_active(w_, pb_, iact_, nact_, drop.position, true);
    }
    step_to_constraint();
    // G3: take the constraint up.
    ++nact_;
    w_.u(nact_) = theta_;
    iact_[nact_ - 1] = kstar_;
    double& fk = flag_of(kstar_);
    // A negative flag hides the constraint from search; drop_active flips it back with the scale
    // intact.
    fk = -fk;
    const double s = ql::magnitude_estimate(pb_, x_, phi_, xmag_);
    // A sum far below its earlier peak suggests that x came out of cancellation: with a peak of
    // 1000 and a value of 5 the point is rebuilt from x = 0.
    if (s < 0.01 * xmag_) return Next::FreshStart;
    return refine_ == 1 ? Next::Recompute : Next::Search;
  }

  // G1 and G2: move x until the new constraint holds, dropping active inequalities whose
  // multipliers reach zero on the way.
  void step_to_constraint() {
    for (;;) {
      // sigma is the new normal times the free column z, so t = -r/sigma reaches the constraint
      // and t/sigma is its multiplier's gain. It is read again each round because a drop lowers
      // nact_ and refolds the pending column.
      const double sigma = pending_column()[nact_];
      double t = -rstar_ / sigma;
      double dtheta = t / sigma;
      int p = 0;
      if (nact_ > 0) {
        ql::back_solve_r(w_, nact_, pending_column());
        const ql::DropChoice drop = ql::choose_drop(w_, pb_, iact_, nact_, rstar_);
        if (drop.position != 0) {
          // q is the share of the violation left when a multiplier cuts the step short. With r =
          // -2 and sigma = 0.5 the full step is t = 4, dtheta = 8; a ratio of 3 gives q = 0.625, t
          // = 1.5 and a remaining r of -1.25.
          const double q = 1.0 - drop.ratio / dtheta;
          if (q > 0.0) {
            p = drop.position;
            t = drop.ratio * sigma;
            dtheta = drop.ratio;
            rstar_ = q * rstar_;
          }
        }
      }
      const double* z = w_.z_col(nact_ + 1);
      for (int i = 0; i < pb_.n; ++i) x_[i] += t * z[i];
      theta_ += dtheta;
      if (nact_ >= 1) update_multipliers(dtheta);
      if (p == 0) return;
      ql::drop_active(w_, pb_, iact_, nact_, p, true);
    }
  }

  // H1: the first ending starts one refinement pass.
  Next ending() {
    if (refine_ == 0) {
      // The first ending is provisional whether it reports success or failure. From here on a
      // taken-up constraint is followed by a recomputation, and cf_ = -1 makes the next candidate
      // take a new snapshot.
      refine_ = 1;
      cf_ = -1;
      return Next::Recompute;
    }
    return Next::Exit;
  }

  const WorkArray& w_;
  const Problem& pb_;
  double* x_;
  int& nact_;
  int* iact_;
  const int maxit_;
  const double vsmall_;
  int& info_;

  int kstar_ = 0;
  double rstar_ = 0.0;
  // Multiplier the candidate gathers over its partial steps; it may be negative for an equality.
  double theta_ = 0.0;
  bool fresh_ = true;
  int refine_ = 0;
  int cf_;
  int iter_ = 1;
  double xmag_ = 0.0;
  double phi_ = 1.0;
};

}  // namespace

void QL_CORE(int n, int m, int me, int mmax, int /*mn*/, int /*mnn*/, int nmax, bool factorise,
             const double* a, const double* bneg, const double* d, double* g, const double* xl,
             const double* xu, double* x, int& nact, int* iact, int maxit, double vsmall, int& info,
             double& diag, double* w, int /*lw*/) {
  nact = 0;
  diag = 0.0;
  const ql::WorkArray work(w, n, nmax, m);
  const ql::Problem pb{n, m, me, mmax, nmax, factorise, a, bneg, d, g, xl, xu};
  if (!ql::set_constraint_flags(work, pb, info)) return;
  if (factorise) {
    if (!ql::factorise_regularised(work, pb, vsmall, diag)) {
      // G holds values that no shift makes positive definite (NaN or Inf).
      diag = 0.0;
      info = 2;
      return;
    }
  } else {
    ql::copy_supplied_factor(work, pb);
  }
  ql::invert_factor(work, n);
  DualActiveSet iteration(work, pb, x, nact, iact, maxit, vsmall, info);
  iteration.run();
  // The iteration multiplies by G with its raised diagonal, so the caller's diagonal can return
  // only after run().
  if (factorise) ql::restore_diagonal(work, pb);
  // A step through a vanishing pivot (rounding noise taken for a coefficient) or a NaN in the
  // data leaves x or the multipliers without a value; the search cannot see that, so such a
  // point is reported as a loss of accuracy, never as a solution.
  if (info == 0 && !(all_finite(x, n) && all_finite(w, nact))) info = 2;
}
