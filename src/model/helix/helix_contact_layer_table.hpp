#pragma once
// The radial response of a helix contact layer (a closed ring of touching elements) from the
// elastic contact of its elements: under a radial load the contact force between neighbours
// flattens each element at its contacts, the elements' effective diameter shrinks and the
// ring's pitch radius falls.

// Contact force between two neighbouring elements of a ring of n elements with direction
// factor k at lay angle alpha under the radial load f: cos(alpha) f / n / (2 k).
double HELIX_ELEMENT_CONTACT_FORCE(double k, double f, int n, double alpha);

// Reduction of the diameter d of an element of modulus e and Poisson's ratio nu under the
// contact line load q (line contact of two cylinders). Needs q > 0, e > 0 and |nu| < 1.
double WIRE_CONTACT_COMPLIANCE(double q, double e, double nu, double d);

// Fall u(1..count) of the pitch radius of the ring (elements of diameter d and material e,
// nu; pitch l; n elements) at the radial force levels f(1..count). The lay angle and direction
// factor of the unloaded ring are used at every level. n < 3 leaves u at 0 and changes
// nothing else. While COMPONENT_RESULTS_FLAG is 1, CONTACT_LAYER_RESULTS is sized anew with
// count entries and receives the contact force and half the diameter reduction per level.
void HELIX_CONTACT_LAYER_TABLE(const double* f, int count, double e, double nu, double d, double l,
                               int n, double* u);
