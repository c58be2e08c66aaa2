#pragma once
// Whether an analysis of one helix component can take the component that a group of the main
// input names: a layer of the model read, of a type the analysis takes, and one of its
// component types.
#include <string>

// Why component type iht of layer ilay cannot be taken by an analysis that takes the helix
// layer types from HELIX_TENDON to max_type (layer_type::HELIX_BEAM, HELIX_PITCH or
// HELIX_RING); empty when it can. Reads the model data only.
std::string HELIX_COMPONENT_PROBLEM(int ilay, int iht, int max_type);
