#pragma once
// Building blocks of the dual active-set iteration: products with Z', triangular solves
// with the packed R, plane rotations, folding a new constraint's scalar products, dropping
// an active constraint, the choice of the constraint to drop and the magnitude estimate.
#include "numerics/ql/ql_work_array.hpp"

namespace ql {

// Plane rotation from (a, b), not both zero: h = sqrt(a^2 + b^2) formed with scaling,
// c = a/h, s = b/h. Applied to (p, q) it gives (c*p + s*q, c*q - s*p).
struct Rotation {
  double c, s, h;
};
Rotation make_rotation(double a, double b);
// Rotates columns j1 and j2 of Z, row by row.
void rotate_z_columns(const WorkArray& w, const Rotation& rot, int j1, int j2);

// S_i = sum_j Z(j, i) * T_j for i = 1 .. N; s is 0-based (s[0] = S_1).
void z_transpose_times_t(const WorkArray& w, double* s);
// Solves R' * y = S(1 .. nact) in place.
void forward_solve_rt(const WorkArray& w, int nact, double* s);
// Solves R * t = S(1 .. nact) into T(1 .. nact).
void back_solve_r(const WorkArray& w, int nact, const double* s);

// Folds S(nact+2 .. nu) into S(nact+1) by rotations, rotating the columns of Z alike.
void fold_products(const WorkArray& w, int nact, int nu, double* s);

// Position (1 .. nact, 0 for none) of the active inequality whose multiplier reaches zero
// first along a step for a pending constraint with residual r; T holds its coefficients.
struct DropChoice {
  int position;
  double ratio;
};
DropChoice choose_drop(const WorkArray& w, const Problem& pb, const int* iact, int nact, double r);

// Removes the constraint at position p from the active set. With pending, the column
// NACT+1 of R (a constraint being added) follows the change and is moved and folded into
// its new place right after the remaining active columns.
void drop_active(const WorkArray& w, const Problem& pb, int* iact, int& nact, int p, bool pending);

// Running estimate of the magnitude of x: returns this call's sum s and raises xmag to it.
double magnitude_estimate(const Problem& pb, const double* x, double& phi, double& xmag);

}  // namespace ql
