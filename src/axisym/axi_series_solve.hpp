#pragma once
// The solves of a series of load states of AXISYM_MODEL, as the response-file writers make
// them: one QL work area for the whole series and, while the states keep an active contact
// set met before, the optimum from the factorisation of that set instead of a QL solve.
// Every state gives the optimum of the same programme (AXI_SOLVE); a state served from a
// kept set differs from QL's own solution only by rounding: a set is kept only when it
// reproduces QL's solution of the state that made it to 1e-13 of the response's scale
// (the records are held to 1e-12 of QL's), and a model that misses this (an ill-conditioned
// one) or whose stiffness QL had to regularise (a mechanism) is solved by QL throughout.
#include "axisym/axi_solve.hpp"
#include "numerics/ql/active_set_resolve.hpp"

class AxiSeriesSolve {
 public:
  // Sizes from AXISYM_MODEL as it stands. reuse false: every state by QL.
  explicit AxiSeriesSolve(bool reuse = true);

  // Solves for the load vector q (NDOF): x (NDOF, out) and the multipliers (multipliers(),
  // M rows then the 2 NDOF bounds). QL writes its messages to listing_unit. Returns QL's IFAIL, 0
  // also for a state served from a kept set; after a failure x holds no result.
  int solve(const double* q, double* x, int listing_unit);

  const double* multipliers() const { return work_.U.data(); }
  int ql_solves() const { return ql_solves_; }

 private:
  void keep_active_set(const double* x);

  AxiSolveWork work_;
  ActiveSetResolve resolve_;
  bool reuse_;
  int ql_solves_ = 0;
  std::vector<int> rows_;
  std::vector<double> ql_answer_, set_answer_;  // the check of a new set
};
