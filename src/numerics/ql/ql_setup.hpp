#pragma once
// Set-up of the solver core: constraint flags, the factor L of G (G = L'L, L upper
// triangular, with the diagonal of G raised when G is not safely positive definite) and
// the initial inverse factor Z = inv(L).
#include "numerics/ql/ql_work_array.hpp"

namespace ql {

// Fills the constraint-flag block. A general constraint with a zero normal gets flag 0;
// when it can never hold, info = -k. Returns false when the core must stop at once
// (an equality 0 = b with b != 0, or an inequality 0 >= b with b > 0).
bool set_constraint_flags(const WorkArray& w, const Problem& pb, int& info);

// Internal factorisation: saves the diagonal, raises it by diag where needed and factorises
// G into the R block. Returns false when diag cannot be made finite (G holds NaN or Inf);
// the diagonal is then already restored.
bool factorise_regularised(const WorkArray& w, const Problem& pb, double vsmall, double& diag);

// Factor mode: copies the caller's upper triangle of G into the R block.
void copy_supplied_factor(const WorkArray& w, const Problem& pb);

// Z = inv(L), row by row, from the factor in the R block.
void invert_factor(const WorkArray& w, int n);

// Puts the saved diagonal back into G (internal factorisation).
void restore_diagonal(const WorkArray& w, const Problem& pb);

}  // namespace ql
