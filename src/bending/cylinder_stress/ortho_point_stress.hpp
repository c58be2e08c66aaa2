#pragma once
// Stress and strain of an orthotropic cylinder layer, or of one ply of a composite pipe, at
// one point of its wall: the axi-symmetric response of the layer plus the bending of the
// cross section, in cylinder axes and in the ply's material axes.

// ri, ro: inner and outer radius of the layer; r: radius of the point; theta: its angle
// around the cross section (radians), measured so that the bending strain is
// sin(theta) r kappa; alpha: the ply's material direction (radians); e11 .. p23: the seven
// material constants in the order of the layer's section record; u (4): the layer's element
// displacements (radial at ri, radial at ro, axial strain, twist); kappa: the curvature.
// Out, 4 entries each: stress and strain in cylinder axes (radial, hoop, axial, hoop-axial
// shear), local_stress and local_strain in material axes (radial, normal, fibre,
// normal-fibre shear), the two related by the material law in the ply's own axes.
//
// The bending term is ADD_ORTHO_BENDING's.
// No status, no message.
void ORTHO_POINT_STRESS_STRAIN(double ri, double ro, double r, double theta, double alpha,
                               double e11, double e22, double e33, double g23, double p12,
                               double p13, double p23, const double* u, double kappa,
                               double* stress, double* strain, double* local_stress,
                               double* local_strain);

// Adds the bending of the cross section under the curvature kappa at radius r and angle
// theta to stress and strain (cylinder axes, 4 each) of an orthotropic layer or ply of
// stiffness cc (cylinder axes, 4 by 4 by columns). The term follows COMPOSITE_BENDING_MODEL
// of MODEL_SCALARS:
//  0 - a beam of the layer's axial modulus with the hoop and radial stresses free
//      (ORTHO_BENDING_STRESS):
//      sin(theta) r kappa on the axial strain, times that modulus on the axial stress;
//  2 - the ply strains and stresses of the solved laminate of the composite pipe to which
//      layer TCP_LAMINATE_DATA.CURRENT_TCP_LAYER belongs, scaled by kappa (radial, hoop,
//      axial and hoop-axial shear entries); a layer of no composite pipe bends as under 0;
//  any other value - no bending term.
// No status, no message.
void ADD_ORTHO_BENDING(double r, double theta, const double* cc, double kappa, double* stress,
                       double* strain);

// The laminate term of COMPOSITE_BENDING_MODEL 2 alone: adds the ply strains and stresses of
// the solved laminate to which layer TCP_LAMINATE_DATA.CURRENT_TCP_LAYER belongs, scaled by
// kappa, and returns true; returns false, adding nothing, for a layer of no composite pipe.
bool ADD_LAMINATE_BENDING(double r, double theta, double kappa, double* stress, double* strain);
