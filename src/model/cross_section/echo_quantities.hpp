#pragma once
// The quantities that the echo of the cross section shows beside the model's own values,
// formed in one place for the echo that prints them and for the check after "END" that refuses
// a model in which one of them is not a finite number (model_quantities.hpp).
#include "data/model/helix_component_data.hpp"

// An isotropic cylinder layer (types 11 to 13) as the echo shows it: its section, shear modulus
// E / (2 (1 + nu)), stiffnesses E A, E I and G 2I, and the end-cap force of its hydrostatic
// pressures, pi (p_in r_in^2 - p_out r_out^2).
struct IsotropicCylinderEcho {
  double area = 0.0;     // pi (r_out^2 - r_in^2)
  double inertia = 0.0;  // pi / 4 (r_out^4 - r_in^4)
  double shear_modulus = 0.0;
  double axial_stiffness = 0.0;
  double bending_stiffness = 0.0;
  double torsional_stiffness = 0.0;
  double endcap_force = 0.0;
};
IsotropicCylinderEcho ISOTROPIC_CYLINDER_ECHO(int ilay);

// The Poisson ratios of the other directions of an orthotropic layer or ply, which its
// stiffness takes from the three given: P21 = P12 E22/E11, P31 = P13 E33/E11, P32 = P23 E33/E22.
struct MinorPoissonRatios {
  double p21 = 0.0, p31 = 0.0, p32 = 0.0;
};
MinorPoissonRatios MINOR_POISSON_RATIOS(int ilay);

// The end-cap force of the pressures of a pipe element: pi (p_in (d/2 - t)^2 - p_out (d/2)^2).
double PIPE_ENDCAP_FORCE(const ComponentRecord& f);
