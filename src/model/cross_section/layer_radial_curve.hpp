#pragma once
// The radial constraints of a helix contact layer seen as its radial force curve: constraint
// i of the layer (through CONSTRAINT_INDEX) is a ramp of its radial stiffness from its
// activation displacement on.
#include <vector>

struct LayerRadialCurve {
  std::vector<double> stiffness;   // radial stiffness of the layer's i-th constraint
  std::vector<double> activation;  // its activation displacement

  int count() const { return static_cast<int>(stiffness.size()); }
  // The radial force of the layer at the radial displacement u.
  double force(double u) const;
};

// The curve of layer ilay (no ramps when the layer has no constraints).
LayerRadialCurve LAYER_RADIAL_CURVE(int ilay);
