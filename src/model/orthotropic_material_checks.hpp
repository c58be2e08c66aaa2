#pragma once
// Orthotropic material constants on input: the exchange of material axes 1 and 3 for data
// written in the other axis convention, and the admissibility checks that every set of
// constants passes before the model stores it. Constants: moduli E11, E22, E33, shear moduli
// G12, G13, G23 and Poisson ratios P12, P13, P23 (Pij the contraction along j under stress
// along i, so that Pij / Eii = Pji / Ejj).

// Exchanges axes 1 and 3 in place: E11 <-> E33, G12 <-> G23, and the new P12, P13, P23 are
// the former P32, P31, P21. G13 stays.
void SWAP_MATERIAL_AXES_13(double& e11, double& e22, double& e33, double& g12, double& g13,
                           double& g23, double& p12, double& p13, double& p23);

// Statuses of the checks.
inline constexpr int MATERIAL_ADMISSIBLE = 0;
inline constexpr int MATERIAL_INADMISSIBLE = -1;

// ierr = MATERIAL_ADMISSIBLE when E11, E22, E33 and G23 are above 0 and MPROP_CHECK passes,
// else MATERIAL_INADMISSIBLE with its error block on listing_unit (when listing_unit > 0): the moduli when
// one is 0 or below, or after MPROP_CHECK's own block. G12 and G13 are not tested.
void MPROP_CHECK4(double e11, double e22, double e33, double g23, double p12, double p13,
                  double p23, int listing_unit, int& ierr);

// The positive definiteness of the compliance, in four tests, the first that fails making
// the constants inadmissible: |P12| < sqrt(E11/E22), |P13| < sqrt(E11/E33),
// |P23| < sqrt(E22/E33), 1 - P12 P21 - P13 P31 - P23 P32 - 2 P21 P32 P13 > 0. On a failure
// its block (the failed condition, the constants, and for the last test the derived
// ratios) goes to listing_unit when listing_unit > 0; never to the screen.
void MPROP_CHECK(double e11, double e22, double e33, double p12, double p13, double p23,
                 int listing_unit, int& ierr);
