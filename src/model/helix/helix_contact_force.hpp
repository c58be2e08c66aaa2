#pragma once
// Contact line forces and available friction of the helix elements in an axi-symmetric
// state of the cross section (forces per unit length along the element).
//
// Inputs of a state: p, the radial contact forces between layer k and k+1 (the axi-symmetric
// model's RCFORCE or a stored record of them, at least max(nlay - 1, 1) values); x, the
// solution vector (NDOF values); hc, the circumferential force of each helix contact or ring
// layer (HCFORCE, nlay values). Of the axi-symmetric model the caller passes what the element
// models need: dofs, the system dofs (1-based) of the layer's three element dofs, radial,
// axial and twist (LAYDOF(1..3, ilay)); hcstif, the 3x3 element matrix of every component
// type by columns, 9 values per type in the model's type numbering (HCSTIF). Model data are
// read, never written. No messages.

// The contact forces fin, fout on the inner and outer face of one element of component type
// iht of layer ilay, and ffric = mu_in fin + mu_out fout, the friction they can carry. All
// three are 0 when ilay is not a helix layer of the model or iht is not one of its types.
// The model is chosen by CONTACT_FORCE_MODEL:
//   1: HELIX_CONTACT_SIMPLE for a layer of one component type, else by the sign of the
//      layer's radial displacement w;
//  -1: HELIX_CONTACT_SIMPLE;  -2: HELIX_CONTACT_MODEL_N;
//   any other value: by the sign of w, HELIX_CONTACT_MODEL_P when w > 0, else _N.
// Tendon and beam layers take the layer's lay angle and the component's width (record field
// 2); pitch, contact and ring layers their element lay angle and contact width. dofs and
// hcstif are read only for a helix layer and one of its types.
void HELIX_CONTACT_FORCE(int ilay, int iht, const double* p, const double* x, const int* dofs,
                         const double* hcstif, double& ffric, double& fin, double& fout);

// The element models, with g = cos(alpha) w / w3 the element's share of an interface force
// (w its contact width, w3 the layer's total) and c0 = w pinit its initial contact line force.
// Interface forces enter by magnitude.

// Both faces from their interfaces: fin = g |p(ilay-1)| + c0 (0 force below layer 1),
// fout = g |p(ilay)| + c0 (p(1) for layer 1, 0 force above layer nlay).
void HELIX_CONTACT_SIMPLE(int ilay, int nlay, double alpha, double mu_in, double mu_out,
                          double pinit, double w3, double w, const double* p, double& ffric,
                          double& fin, double& fout);

// One face from its interface, the other from the element's radial equilibrium: with
// R = k3 xv (k3 the element's 3x3 matrix by columns, xv its three dof values), R(1) the
// radial force of the element's own stiffness, fin - fout = cos(alpha) R(1).
// _P takes fin from the inner interface (none below layer 1), _N fout from the outer one
// (none above layer nlay).
void HELIX_CONTACT_MODEL_P(int ilay, int nlay, double alpha, double mu_in, double mu_out,
                           double pinit, double w3, double w, const double* p, const double* xv,
                           const double* k3, double& ffric, double& fin, double& fout);
void HELIX_CONTACT_MODEL_N(int ilay, int nlay, double alpha, double mu_in, double mu_out,
                           double pinit, double w3, double w, const double* p, const double* xv,
                           const double* k3, double& ffric, double& fin, double& fout);

// The circumferential contact force q on one element of a ring (helix layer with the ring
// stiffness flag or radial constraints) from both its neighbours, and its friction qf = q
// times the layer's circumferential friction coefficient. Both are 0 unless ilay is such a
// layer and hc(ilay) < 0 (the ring in compression), and 0 for a layer whose contact force
// direction factor (geometry field 9) is 0.
void HELIX_CONTACT_LINE_LOAD(int ilay, const double* hc, double& q, double& qf);

// Whether layer ilay can have such a force between its neighbouring elements (a helix layer
// with the ring stiffness flag or radial constraints, and a contact force direction factor):
// only then does its circumferential friction coefficient enter a result.
bool HAS_CIRCUMFERENTIAL_CONTACT(int ilay);
