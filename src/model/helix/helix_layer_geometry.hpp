#pragma once
// Geometry of helix layers: pitch and lay angle, the pitch radius of a closed ring of N
// touching helix elements, the direction factor of the contact force between neighbouring
// elements of such a ring, and the radial load-displacement table of a contact layer.
// Pure functions: no shared data, no files, no messages (but CLPIRAD's). Angles in radians,
// lengths in the model's unit.

// Helix pitch (always positive) of lay angle alpha at pitch radius r; 1e10 when
// tan|alpha| <= 1e-10. The caller gives it the sign of the lay angle.
double PITCH_FROM_LAY_ANGLE(double alpha, double r);

// Lay angle, with the sign of the pitch l, of a helix of pitch l at radius r; +pi/2 (single
// precision) when |l| <= 1e-10, whatever the sign of l.
double LAY_ANGLE_FROM_PITCH(double l, double r);

// Pitch radius of a closed ring of n touching elements of radius r wound at pitch l, from
// the elliptic section of each element in the plane normal to the axis:
// r / sqrt(sin^2(pi/n) - (2 pi r cos(pi/n) / l)^2). n <= 2 gives r. No check of the radicand:
// a pitch too short for the ring gives NaN (see CONTACT_LAYER_PITCH_RADICAND).
double CONTACT_LAYER_PITCH_RADIUS(double l, int n, double r);

// The radicand of CONTACT_LAYER_PITCH_RADIUS for n >= 3 (1.0 for n <= 2): the ring closes
// only where it is above 0.
double CONTACT_LAYER_PITCH_RADICAND(double l, int n, double r);

// As CONTACT_LAYER_PITCH_RADIUS with single-precision pi values, and 0 for n < 3.
double CONTACT_LAYER_PITCH_RADIUS2(double l, int n, double r);

// Pitch radius of the closed ring for a given lay angle: r sqrt(1 + (tan(pi/2 - pi/n) /
// cos alpha)^2); 0 for n < 3.
double CONTACT_LAYER_RADIUS_AT_ANGLE(double alpha, int n, double r);

// Direction factor K of the contact force between neighbouring elements of a ring of n
// elements at lay angle alpha: the smaller root of sa^2 K^2 - 2 sqrt(Q) K + X / sa^2 = 0.
// It tends to sin(pi/n) as alpha goes to 0 and falls with the lay angle through 0 (near 57.3
// degrees for 3 elements, 50.1 for 20) to negative values; 0 for n < 3. A radial line load W
// on the ring gives the force cos(alpha) W / (2 n K) between neighbours.
double CONTACT_FORCE_DIRECTION(double alpha, int n);

// Radial value of a circumferential value f: 2 k f n / cos(alpha).
double CIRC_FORCE_TO_RADIAL_LOAD(double k, double f, int n, double alpha);

// Turns m points of a contact layer's component force table (force f(i) between neighbours
// at the element's radial deformation disp(i)) into the layer's radial table: w(i) the
// radial load on the ring, u(i) the fall of its pitch radius, for elements of average
// diameter d, pitch l and n elements. Both outputs are 0 when n < 3.
void HELIX_LAYER_GEOMETRY(const double* f, const double* disp, int m, double d, double l, int n,
                          double* w, double* u);

// Lay angle alpha (with the sign of pitch) and pitch radius rp at which the ring of nhel
// elements of radius rhel closes at the given pitch. status 0, or -1 when no solution is
// found (then alpha and rp hold the last values of the search and, when unit > 0, a message
// is written to it).
void CLPIRAD(double pitch, int nhel, double rhel, double& alpha, double& rp, int unit,
             int& status);
