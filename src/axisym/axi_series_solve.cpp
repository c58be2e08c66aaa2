#include "axisym/axi_series_solve.hpp"

#include "axisym/axi_response_miss.hpp"
#include "data/axisym/axisym_model.hpp"

namespace {

// Largest agreement miss allowed between a kept set's solution and QL's for the state that
// made the set: a tenth of the 1e-12 the records are held to, so that the rounding of the
// two solvers (which grows with the model's condition) stays below that at other states.
constexpr double kAgreement = 1.0e-13;

const double* rows_of_a() {
  static const double no_rows = 0.0;
  return AXISYM_MODEL.M > 0 ? AXISYM_MODEL.A.data() : &no_rows;
}

}  // namespace

AxiSeriesSolve::AxiSeriesSolve(bool reuse) : reuse_(reuse) {}

int AxiSeriesSolve::solve(const double* q, double* x, int listing_unit) {
  AxisymModel& am = AXISYM_MODEL;
  const int n = am.NDOF, m = am.M;
  if (reuse_ && resolve_.kept_sets() > 0) {
    for (int i = 0; i < n; ++i) work_.D[static_cast<std::size_t>(i)] = -q[i];
    if (resolve_.solve(work_.D.data(), rows_of_a(), m, am.B.data(), m, am.ME, work_.XL.data(),
                       work_.XU.data(), x, work_.U.data())) {
      for (int j = m; j < m + 2 * n; ++j) work_.U[static_cast<std::size_t>(j)] = 0.0;
      return 0;
    }
  }
  double diag = 0.0;
  const int ifail = AXI_SOLVE(q, x, work_, listing_unit, diag);
  ++ql_solves_;
  if (ifail != 0 || !reuse_) return ifail;
  if (diag > 0.0) {
    reuse_ = false;  // a mechanism: QL's regularised solution only
    return ifail;
  }
  // C as QL leaves it (its last diagonal entry raised once when nearly zero).
  if (!resolve_.has_hessian() && !resolve_.set_hessian(n, n, am.C.data())) {
    reuse_ = false;
    return ifail;
  }
  keep_active_set(x);
  return ifail;
}

// Keeps the rows active at QL's optimum x (every equality row, and the inequality rows with a
// positive multiplier), once the set reproduces that optimum: a set whose solution misses
// QL's by more than kAgreement shows a model too ill-conditioned for the reuse, which then
// stops for the series. An optimum on a bound of x is not kept.
void AxiSeriesSolve::keep_active_set(const double* x) {
  const AxisymModel& am = AXISYM_MODEL;
  const int n = am.NDOF, m = am.M;
  for (int j = m; j < m + 2 * n; ++j)
    if (work_.U[static_cast<std::size_t>(j)] != 0.0) return;
  rows_.clear();
  for (int j = 1; j <= m; ++j)
    if (j <= am.ME || work_.U[static_cast<std::size_t>(j - 1)] > 0.0) rows_.push_back(j);
  if (!resolve_.add_active_set(rows_of_a(), m, m, rows_, work_.D.data(), am.B.data(), x,
                               work_.U.data()))
    return;
  // Both solutions as (row multipliers, displacements).
  ql_answer_.assign(work_.U.begin(), work_.U.begin() + m);
  ql_answer_.insert(ql_answer_.end(), x, x + n);
  set_answer_.assign(static_cast<std::size_t>(m + n), 0.0);
  const bool served = resolve_.solve(work_.D.data(), rows_of_a(), m, am.B.data(), m, am.ME,
                                     work_.XL.data(), work_.XU.data(), set_answer_.data() + m,
                                     set_answer_.data(), false);
  if (!served) {
    resolve_.forget_front_set();  // the optimum lies on the edge of the set: no reuse of it
  } else if (AXI_RESPONSE_MISS(m, m + n, ql_answer_.data(), set_answer_.data()) > kAgreement) {
    reuse_ = false;
  }
}
