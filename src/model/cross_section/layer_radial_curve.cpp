/*
 * Collects a layer's constraints through CONSTRAINT_INDEX into two parallel arrays, turning each
 * circumferential stiffness into a radial one, and sums the ramps at a displacement.
 */
#include "model/cross_section/layer_radial_curve.hpp"

#include "data/model/radial_constraint_data.hpp"
#include "model/multilinear_curve.hpp"
#include "model/stiffness_forms.hpp"

double LayerRadialCurve::force(double u) const {
  return MULTILINEAR_CURVE_SUM(stiffness.data(), activation.data(), count(), u);
}

LayerRadialCurve LAYER_RADIAL_CURVE(int ilay) {
  LayerRadialCurve curve;
  const RadialConstraintData& rc = RADIAL_CONSTRAINT_DATA;
  for (int i = 1; i <= rc.ncons(ilay); ++i) {
    // Constraint i, counted from 1, becomes element i - 1 of both vectors.
    const int k = rc.CONSTRAINT_INDEX(i, ilay);
    curve.stiffness.push_back(CIRC_TO_RADIAL_STIFFNESS(rc.stiffness(k)));
    curve.activation.push_back(rc.activation_displacement(k));
  }
  return curve;
}
