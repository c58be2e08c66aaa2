#pragma once
// What the helix printout and the response tabulation take of one component type of a
// helix layer: the section and geometry of its elements, and the axial stress that its
// pipe pressures and temperature change add to the stress of the deformation. Read the model
// data only.

struct HelixComponentSection {
  int component = 0;   // HELIX_COMPONENT_DATA index
  double alpha = 0.0;  // lay angle, radians
  double r_in = 0.0;   // inner radius of the element
  double d = 0.0;      // radial size of the element (record field 1)
  double rc = 0.0;     // pitch radius (2 r_in + d) / 2
  double e = 0.0;      // modulus of elasticity
  double area = 0.0;
};

// Component type iht of helix layer ilay (both in range). own_geometry: the type's own
// element lay angle and inner radius instead of the layer's.
HelixComponentSection HELIX_COMPONENT_SECTION(int ilay, int iht, bool own_geometry);

// value += factor times the Poisson axial stress of the type when the model has Poisson
// pipes, then += factor times its thermal stress -E cte dt when the model has helix thermal
// entries (two additions, in that order).
void ADD_POISSON_THERMAL_STRESS(int ilay, int iht, double factor, double& value);
