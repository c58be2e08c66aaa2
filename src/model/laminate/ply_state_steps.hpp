#pragma once
// The steps of a ply's state (PLY_INIT) and its strain modes, for the ply operations and
// their tests.
#include "data/model/laminate_records.hpp"

// C_MATERIAL from the elastic constants: the normal stiffness with the 1-2 shear G12 in
// positions 1 to 4, the 1-3 shear G13 at (5,5) and the shear of the ply surface G23 at
// (6,6) (the modulus that the orthotropic cylinder layers take for it); C_CYLINDER =
// T_PLY C_MATERIAL T_PLY'. Needs T_PLY.
void PLY_STIFFNESS(Ply& ply, const PlyIn& in);

// EXPONENTS (0, 0, -l2, l2, -l1, l1) from the roots l1^2, l2^2 of the characteristic
// equation a k^4 + b k^2 + c = 0 of the ply's equilibrium, and MODES. Needs C_CYLINDER.
// Leaves not-a-numbers when the roots are not positive reals.
void PLY_EXPONENTS_AND_MODES(Ply& ply);

// C_PARTICULAR: the amplitudes (c1, c2, c3) of the displacement (c1 r^2, c2 r^2, c3 r^2)
// that balances the axial strain -r sin(theta), solving M(2) c = (2 C13 - C23, C23, C36).
// A regular M(2) is inverted by cofactors. A singular one (2 is an exponent of the ply, as
// for an isotropic material) is solved by elimination with full pivoting, the free part set
// to zero; false when the right-hand side is outside the range of M(2).
bool PLY_PARTICULAR_SOLUTION(Ply& ply);

// wm(6, 6), stored by columns: column j holds the strain amplitudes of homogeneous solution
// j at radius r (rows 1, 2, 3, 6 with sin(theta), rows 4, 5 with cos(theta); row 3 is 0).
void PLY_STRAIN_MODES(const Ply& ply, const PlyIn& in, double r, double* wm);
