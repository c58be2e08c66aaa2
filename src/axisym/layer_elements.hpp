#pragma once
// The element of one layer of the axi-symmetric model: its matrix and load vectors, formed
// from the model data by the layer's type. The pressure loads of the layer (hydrostatic and
// initial contact pressures, end caps of the layer and of its pressurised pipe elements) go
// straight into AXISYM_MODEL.QP at the layer's dofs; helix layers also fill their columns of
// AXISYM_MODEL.HCSTIF. Needs the dofs numbered.

struct LayerElement {
  int ndof = 0;               // NLDOF of the layer, 3 or 4
  double ke[16] = {};         // element matrix, ndof by ndof by columns
  // Poisson load of the pipe elements with the Poisson flag; an entry for every element dof
  // (the fourth stays 0: only 3-dof helix layers have pipe elements).
  double poisson[4] = {};
  double thermal[4] = {};     // thermal load (used when the model has thermal entries)
};

// Helix layers (types 1 to 5): per component type t, n_t times the matrix of one element at
// its pitch radius r_in + d/2 (pitch layers take the type's own lay angle and inner radius),
// plus the ring stiffness (2 pi)^2 k on the radial dof when the layer has its flag.
void HELIX_LAYER_ELEMENT(int l, LayerElement& el);

// Cylinder layers (types 11, 12, 13, 14, 21, 22).
void CYLINDER_LAYER_ELEMENT(int l, LayerElement& el);
