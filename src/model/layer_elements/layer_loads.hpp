#pragma once
// The loads of a layer's element in the axi-symmetric model, per unit length of pipe, formed
// from the model data: what the analysis adds to its load vectors, and what the cross-section
// reader (pressures and Poisson loads, after "END") and the thermal loads reader (thermal
// loads) check before any analysis sees them. Element dofs as LAYER_STIFFNESS gives them. The
// model data must be complete (after "END": identifiers resolved, helix geometry derived).
#include "data/model/model_limits.hpp"

// One load of the pressures on one element dof.
struct PressureLoad {
  int dof = 0;  // element dof, 1 to the layer's number of dofs
  double value = 0.0;
};

// At most one end cap per component type of a helix layer; a cylinder layer has at most five
// pressure loads.
inline constexpr int MAX_PRESSURE_LOADS = MAX_COMPONENT_TYPES;
static_assert(MAX_PRESSURE_LOADS >= 5);

struct LayerLoads {
  int ndof = 0;  // the layer's number of element dofs, 3 or 4
  // The loads of the pressures one by one, in the order in which the analysis adds them to its
  // vector of pressure loads (which sums over the layers at the axial dof): a cylinder's
  // hydrostatic and then initial contact pressures on its radial dofs, then the end cap of its
  // hydrostatic pressures on its axial dof; a helix layer's end caps of its pressurised pipe
  // elements on its axial dof, type by type.
  PressureLoad pressure[MAX_PRESSURE_LOADS] = {};
  int pressure_count = 0;
  // The Poisson load of a helix layer's pipe elements with the Poisson flag, summed over its
  // types (0 for other layers; the fourth entry always 0).
  double poisson[4] = {};
  // The thermal load, summed over a helix layer's types: formed for the isotropic cylinders
  // once the model has thermal entries of cylinders (NTHERM_CYL), for the helix layers once it
  // has entries of helix components (NTHERM_HELIX); 0 otherwise, and for orthotropic and
  // general cylinders always.
  double thermal[4] = {};
};

// Fills loads (every field, from zero) with the loads of layer l.
void LAYER_LOADS(int l, LayerLoads& loads);
