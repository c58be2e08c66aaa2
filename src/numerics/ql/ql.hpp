#pragma once
// Dense, strictly convex quadratic programming:
//   minimise x'Cx/2 + D'x  subject to  A(j,.)x + B(j) = 0 (j <= ME),  A(j,.)x + B(j) >= 0
//   (ME < j <= M),  XL <= x <= XU.
// The caller provides all working storage. IWAR(1) = 1 selects the factorisation of C here;
// on return IWAR(1 .. NACT) lists the active constraints (1 .. M general, M+i lower bound,
// M+N+i upper bound of x(i)) and WAR(MMAX+k) their multipliers. U (length MNN) receives the
// multipliers of all constraints when IFAIL = 0.
// IFAIL: 0 solved, 1 iteration limit, 2 accuracy insufficient, 5 work array too short,
// 10+k constraint k inconsistent. C(NMAX,NMAX) is raised to 1.0E-15 when smaller in
// magnitude; the rest of C leaves the call as it came.
void QL(int m, int me, int mmax, int n, int nmax, int mnn, double* c, const double* d,
        const double* a, const double* b, const double* xl, const double* xu, double* x, double* u,
        int iout, int& ifail, int iprint, double* war, int lwar, int* iwar, int liwar);

// As QL, and DIAG (out) tells whether C had to be regularised: the multiple of the unit
// matrix that the internal factorisation added to C's diagonal to make it positive definite
// (0 when C was factorised as it came; C's diagonal is restored before the return). A DIAG
// above 0 means C is singular or not positive definite: the solution then has an arbitrary
// part along C's null space. Set on every return that got as far as the factorisation, else 0.
void QL(int m, int me, int mmax, int n, int nmax, int mnn, double* c, const double* d,
        const double* a, const double* b, const double* xl, const double* xu, double* x, double* u,
        int iout, int& ifail, int iprint, double* war, int lwar, int* iwar, int liwar,
        double& diag);
