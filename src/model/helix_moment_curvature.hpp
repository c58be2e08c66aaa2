#pragma once
// Bending of a cross section whose helix components slip. Each component adds its stick
// bending stiffness S up to its initial slip curvature K1, loses it gradually as its elements
// begin to slip, and adds nothing beyond its full slip curvature K2; a base stiffness EI0
// holds at every curvature. Pure routines: no shared data, no messages.

// Tangent stiffness of one component at the curvature K: S up to K1, S F(K) from K1 to K2,
// 0 beyond K2, with the stick fraction F(k) = 1 - 2 (a - sin(2a)/2) / pi and
// a = 1.7835987864890663 acos(K1 / k), which falls from 1 at K1 to nearly 0 at (pi/2) K1.
// A component with K1 <= 1e-30 gives 0.
void HELIX_SLIP_STIFFNESS(double s, double k1, double k2, double k, double& sk);

// The curve of one component on m points KC, with its tangent stiffness SC and its moment MC
// (the running integral of SC): KC = 0, K1, then m - 3 equal steps to K2, and 5 K2 last,
// where the moment stays at its full-slip value. A component with K1 <= 1e-30 gives the grid
// 0..1 with zero stiffness and moment. Needs m >= 3 (m >= 4 for a slip range).
void HELIX_COMPONENT_MOMENT_CURVATURE(double s, double k1, double k2, int m, double* kc,
                                      double* sc, double* mc);

// Moment-curvature curve of the whole cross section from the n components S(1..n),
// K1(1..n), K2(1..n), the base stiffness EI0 and the largest curvature of interest KMAX.
// In: np, the number of points wanted, at least 2 per component (the bending analysis asks
// for 100 per component); the arrays KAP, STF, MOM must hold max(np, 10) points.
// Out: np, the number of points made; KAP(1..np) the curvature grid, strictly ascending from
// 0, STF(1..np) the tangent stiffness, MOM(1..np) the moment at each grid point.
// The grid resolves the slip ranges: equal steps from 0 to (pi/2) times the smallest slip
// curvature, then from there to (pi/2) times each further one not above KMAX (the first is
// always kept); its last point is KMAX, or just beyond the last slip range. A grid point that
// would not lie above the one before (equal slip curvatures, a segment joint, a last point
// below the slip range) is left out, and np counts only the points kept.
// When no component slips (every K1 <= 1e-12), np becomes 10 and the curve is the straight
// line of EI0 from 0 to KMAX. With n < 1 nothing is computed: np and the arrays stay as they
// came.
void HELIX_LAYER_MOMENT_CURVATURE(int n, const double* s, const double* k1, const double* k2,
                                  double ei0, double kmax, int& np, double* kap, double* stf,
                                  double* mom);
