#pragma once
// The stiffness of a layer in the axi-symmetric model, per unit length of pipe, formed from the
// model data: the one formula of the matrices that the analysis assembles, and that the
// cross-section reader checks after "END" before any analysis sees them (the loads beside
// them: layer_loads.hpp). Matrices by columns; element dofs as cylinder_elements.hpp and
// helix_elements.hpp give them. The model data must be complete (after "END": identifiers
// resolved, helix geometry derived).

// K(3,3) of one element of component type t of helix layer l: HELIX_AXI_STIFFNESS at the
// element's pitch radius and lay angle (helix_stiffness_view_with_pitch_layer_element_geometry),
// with its EA, EI about the normal axis and G It, the bending terms unless l is a tendon layer.
void HELIX_TYPE_STIFFNESS(int l, int t, double* k);

// The element matrix of cylinder layer l (thin, thick and beam cylinders by their formulas,
// orthotropic layers and plies by ORTHO_LAYER_STIFFNESS, general cylinders as given) in k
// (16 places); returns its number of dofs, 3 or 4.
int CYLINDER_LAYER_STIFFNESS(int l, double* k);

// The element matrix of layer l of any type in k (16 places); returns its number of dofs. A
// helix layer's is the sum over its component types of n_t times the type's matrix
// (HELIX_TYPE_STIFFNESS), in the order of the types, plus its radial ring stiffness on the
// radial dof when it has one. type_matrices, when not null, gets a helix layer's type matrices
// that the sum takes, 9 values a type in the order of the types (type_count(l) times 9
// places); it is not touched for a cylinder layer.
int LAYER_STIFFNESS(int l, double* k, double* type_matrices = nullptr);
