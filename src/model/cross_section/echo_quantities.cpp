/*
 * Derives printed values from the stored layer and component records at each call and stores
 * nothing itself, so the records must be filled first.
 */
#include "model/cross_section/echo_quantities.hpp"

#include "data/model/layer_section_data.hpp"
#include "numerics/kit/pi_constants.hpp"

IsotropicCylinderEcho ISOTROPIC_CYLINDER_ECHO(int ilay) {
  const SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  const double ri = s(layer_section::INNER_RADIUS);
  const double ro = s(layer_section::OUTER_RADIUS);
  const double e = s(layer_section::MODULUS);
  const double nu = s(layer_section::POISSON_RATIO);
  const double p_in = LAYER_SECTION_DATA.inner_pressure(ilay);
  const double p_out = LAYER_SECTION_DATA.outer_pressure(ilay);
  IsotropicCylinderEcho q;
  q.area = kPiSingle * (ro * ro - ri * ri);
  q.inertia = kQuarterPiSingle * ((ro * ro) * (ro * ro) - (ri * ri) * (ri * ri));
  // E = 200 and nu = 0.25 give 200 / 1.25 * 0.5 = 80.
  q.shear_modulus = e / (nu + 1.0) * 0.5;
  q.axial_stiffness = e * q.area;
  q.bending_stiffness = e * q.inertia;
  q.torsional_stiffness = q.shear_modulus * 2.0 * q.inertia;
  q.endcap_force = kPiSingle * (p_in * (ri * ri) - p_out * (ro * ro));
  return q;
}

// Symmetry of the elastic compliance ties the ratios, P12 / E11 = P21 / E22: P12 = 0.3, E11 = 100
// and E22 = 10 give p21 = 0.03.
MinorPoissonRatios MINOR_POISSON_RATIOS(int ilay) {
  const SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  return {s(layer_section::P12) * s(layer_section::E22) / s(layer_section::E11),
          s(layer_section::P13) * s(layer_section::E33) / s(layer_section::E11),
          s(layer_section::P23) * s(layer_section::E33) / s(layer_section::E22)};
}

double PIPE_ENDCAP_FORCE(const ComponentRecord& f) {
  const double d = f(component_field::OUTER_DIAMETER);
  const double t = f(component_field::WALL_THICKNESS);
  const double p_in = f(component_field::INNER_PRESSURE);
  const double p_out = f(component_field::OUTER_PRESSURE);
  // With d = 10 and t = 1 the radii are 4 and 5, so equal pressures p leave pi p (16 - 25), a
  // negative force.
  return kPiSingle * (p_in * ((d / 2.0 - t) * (d / 2.0 - t)) - p_out * ((d / 2.0) * (d / 2.0)));
}
