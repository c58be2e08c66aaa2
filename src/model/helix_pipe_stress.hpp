#pragma once
// The axial stress and force that the inner and outer pressure of a pipe element cause by
// the Poisson effect (the element's ends held), for the pipe components given as metallic
// or Poisson pipes. Read the model data (MODEL_SCALARS, LAYER_DATA, HELIX_LAYER_DATA,
// HELIX_COMPONENT_DATA); no message.

// s = the Poisson axial stress of component type iht of layer ilay, or 0 when the model has
// no Poisson pipe, ilay is not a helix layer of the model, iht is not one of its types, or
// the type's component is not a pipe with the Poisson flag set.
void HELIX_PIPE_ASTRESS(int ilay, int iht, double& s);

// s = that stress times the component's cross-sectional area: the axial force.
void HELIX_PIPE_AFORCE(int ilay, int iht, double& s);
