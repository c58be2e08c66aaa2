#pragma once
// Computational kernel of the quadratic-programming solver: minimises d'x + x'Gx/2 subject
// to n_k'x >= b_k (equality for the first ME general constraints), by a dual active-set
// method. Constraints k = 1 .. M are the rows of A with b = bneg, M+i the lower bound of
// x(i) and M+N+i its upper bound. info: 0 solved, 1 iteration limit, 2 accuracy
// insufficient (also for a point that is not finite), -k constraint k inconsistent with
// the active set iact(1 .. nact).
// On return w(1 .. nact) holds the multipliers of the active constraints.
void QL_CORE(int n, int m, int me, int mmax, int mn, int mnn, int nmax, bool factorise,
             const double* a, const double* bneg, const double* d, double* g, const double* xl,
             const double* xu, double* x, int& nact, int* iact, int maxit, double vsmall, int& info,
             double& diag, double* w, int lw);
