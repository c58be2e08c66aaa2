#pragma once
// Von Mises stresses of a pipe wall under inner and outer pressure, axial and bending
// stress: the hoop stresses are Lamé's at the inner and the outer fibre of a closed pipe,
// written with diameters, and the bending stress acts on both sides of the bending axis.
// Pure functions; no message.

// sqrt(((s1 - s2)^2 + (s2 - s3)^2 + (s3 - s1)^2) / 2): the equivalent stress of three
// principal stresses.
double VON_MISES3(double s1, double s2, double s3);

// The largest equivalent stress over the inner and the outer fibre of a pipe of outer
// diameter d and wall t under pressures pin, pout, axial stress sa and bending stress sb at
// the outer fibre (scaled to the inner diameter at the inner fibre), each fibre on both
// sides of the bending axis. d <= 0 gives 0.
double TUBE_MAX_VON_MISES(double pin, double pout, double d, double t, double sa, double sb);

// For positions i = 1..n of a helix pipe element: axial stress axial1(i) + axial2(i); the
// bending quantity per unit distance from the element axis has the components
// bend2(i) / f2 and (bend3a(i) + bend3b(i)) / f3, and its resultant times d / 2 is the
// bending stress; vm(i) = TUBE_MAX_VON_MISES with these. n < 1 does nothing.
void HELIX_TUBE_VON_MISES(int n, double f2, double f3, const double* bend3a, const double* axial1,
                          const double* axial2, const double* bend2, const double* bend3b,
                          double d, double t, double pin, double pout, double* vm);

// For i = 1..n: axial stress force(i) over the wall area, bending stress d / 2 E times the
// resultant of the curvatures curv2(i), curv3(i); vm(i) = TUBE_MAX_VON_MISES with these
// (pi/4 of single precision in the wall area). n < 1 does nothing.
void TUBE_VON_MISES_FROM_CURVATURE(int n, const double* curv2, const double* curv3,
                                   const double* force, double d, double t, double e, double pin,
                                   double pout, double* vm);
