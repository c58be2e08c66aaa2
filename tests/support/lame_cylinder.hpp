#pragma once
// Lamé's thick-walled cylinder, the textbook oracle of the cylinder and layer formulas: a
// closed-ended isotropic tube of inner radius a and outer radius b under inner pressure pi
// and outer pressure po, with free ends carrying the end-cap force. Stresses are tension
// positive (the radial stress at the faces is -pi and -po).
#include <cmath>

struct LameCylinder {
  double a, b;    // inner, outer radius
  double e, nu;   // modulus, Poisson's ratio
  double pi, po;  // inner, outer pressure

  double lame_a() const { return (pi * a * a - po * b * b) / (b * b - a * a); }
  double lame_b() const { return (pi - po) * a * a * b * b / (b * b - a * a); }
  double radial(double r) const { return lame_a() - lame_b() / (r * r); }
  double hoop(double r) const { return lame_a() + lame_b() / (r * r); }
  // Axial stress of the closed ends: the end-cap force over the wall area.
  double axial() const { return (pi * a * a - po * b * b) / (b * b - a * a); }
  // Strains by Hooke's law.
  double axial_strain() const { return (axial() - nu * (radial(a) + hoop(a))) / e; }
  double hoop_strain(double r) const { return (hoop(r) - nu * (radial(r) + axial())) / e; }
  double radial_strain(double r) const { return (radial(r) - nu * (hoop(r) + axial())) / e; }
  double displacement(double r) const { return r * hoop_strain(r); }
  double shear_modulus() const { return e / (2.0 * (1.0 + nu)); }
};
