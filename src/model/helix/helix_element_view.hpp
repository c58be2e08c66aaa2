#pragma once
// A read-only view of one helix element: component type iht of helix layer ilay with the lay
// angle, inner radius and pitch radius it is computed with, and the section values of its
// component. The analyses place an element by one of three rules, and each rule has its own
// builder, so that a place that reads the view says which rule it follows:
//
//   layer geometry                  the layer's lay angle and (mean) inner radius, whatever
//                                   the layer's type;
//   pitch layer element geometry    a pitch layer's types at their own lay angle and inner
//                                   radius, every other layer at the layer's;
//   element geometry                pitch, contact and ring layers' types at their own lay
//                                   angle and inner radius (a contact or ring layer's element
//                                   inner radius is the ring's pitch radius less half the
//                                   element's size, not the layer's mean), tendon and beam
//                                   layers at the layer's.
//
// The pitch radius is (2 r_in + d) / 2, except in the stiffness view, where it is summed as
// (r_in + (r_in + d)) / 2: the two can differ in the last bit, and the layer matrices and the
// bending stiffness have always been formed with the second. (Forms that only swap the terms
// of a sum or halve by * 0.5 instead of / 2 give the same bits and share a builder.)
//
// Every builder needs ilay a helix layer (types 1 to 5) and iht in 1..its type count with a
// component resolved; it reads the model data only.

struct HelixElementView {
  int ilay = 0, iht = 0;
  int layer_type = 0;    // code of the layer's type
  int component = 0;     // HELIX_COMPONENT_DATA index
  int element_type = 0;  // the component's element type code
  int nht = 0;           // elements of the type in the layer
  double alpha = 0.0;    // lay angle, radians
  double r_in = 0.0;     // inner radius of the element
  double rc = 0.0;       // pitch (centre) radius of the element
  double d = 0.0;        // radial size of the element (record field 1)
  double width = 0.0;    // width of the element's section (tangential size)
  double e = 0.0;        // modulus of elasticity
  double area = 0.0;     // section area
};

// Layer geometry; rc = (2 r_in + d) / 2. The bitumen bending analysis and its kernel.
HelixElementView helix_view_with_layer_geometry(int ilay, int iht);

// Pitch layer element geometry; rc = (2 r_in + d) / 2. The helix bending and time-series
// bending analyses and their curvature-method kernel, the axial stress series, the stress and
// response tabulations, the local stress test print of the axi-symmetric helix printout and
// the fatigue hot-spot radius.
HelixElementView helix_view_with_pitch_layer_element_geometry(int ilay, int iht);

// Element geometry; rc = (2 r_in + d) / 2. The force-method bending kernel, the component
// forces and axial stresses of the axi-symmetric helix printout, and the lay angle of the
// contact force models.
HelixElementView helix_view_with_element_geometry(int ilay, int iht);

// Pitch layer element geometry; rc = (r_in + (r_in + d)) / 2. The layer matrices and loads of
// the axi-symmetric model and the cross-section bending stiffness.
HelixElementView helix_stiffness_view_with_pitch_layer_element_geometry(int ilay, int iht);
