#pragma once
// Products of the Hessian with a vector: with the stored matrix G (both triangles, the
// diagonal as raised) in internal factorisation, as L'(L y) from the upper triangle L in
// factor mode (the saved-diagonal block holds L y).
#include "numerics/ql/ql_work_array.hpp"

namespace ql {

// t = d + G * y, with row i of G for t_i.
void gradient_at(const WorkArray& w, const Problem& pb, const double* y, double* t);
// t = t + G * y, as t_j + sum_i y_i G(i, j).
void add_hessian_times(const WorkArray& w, const Problem& pb, const double* y, double* t);
// Twice the objective increase from ys to y and its rounding scale:
// f = sum_i q_i (y_i - ys_i), fa = sum_i p_i |y_i - ys_i| with q = 2d + G (ys + y) and
// p = |2d| + sum_j |G(i,j) (ys_j + y_j)|; sum = ys + y is formed in the scratch block.
void objective_increase(const WorkArray& w, const Problem& pb, const double* ys, const double* y,
                        double& f, double& fa);

}  // namespace ql
