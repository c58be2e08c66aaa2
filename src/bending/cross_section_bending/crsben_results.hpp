#pragma once
// CRSBEN_RESULTS: the working record of one cross-section bending analysis
// (CROSS_SECTION_BENDING). It lives for one call: the stiffness step fills the component
// rows, the layer rows and the totals; the performance step the curve; the reports read it
// all. Values are in the units of the model data.
#include <string>

#include "platform/array1.hpp"

struct CrsbenResults {
  // Component rows k = 1..nhcomp: every component type of every helix layer, by layer and
  // within a layer by its number iht.
  int nhcomp = 0;
  recio::Vec1<int> component;  // record in HELIX_COMPONENT_DATA
  recio::Vec1<int> elements;   // elements of the type in the layer (nht)
  recio::Vec1<int> ilay;
  recio::Vec1<int> iht;
  recio::Vec1<double> baxial;  // stick bending stiffness from the elements' axial stiffness
  recio::Vec1<double> bslip;   // the elements' own bending and torsion stiffness (0: tendons)
  recio::Vec1<double> cislip;  // initial slip curvature
  recio::Vec1<double> cfslip;  // full slip curvature
  recio::Vec1<double> afric;   // available friction per unit length along one element

  // Layer rows ilay = 1..nlay.
  int nlay = 0;
  recio::Vec1<std::string> description;  // 200 characters, blank-padded
  recio::Vec1<double> bstif;  // bending stiffness of a cylinder layer, 0 for a helix layer

  // Cross-sectional totals.
  double sum_baxial = 0.0;
  double sum_bslip = 0.0;
  double sum_bstif = 0.0;   // over the cylinder layers
  double full_slip = 0.0;   // sum_bslip + sum_bstif
  double full_stick = 0.0;  // full_slip + sum_baxial

  // Bending performance curve, points 1..npts (room for 100 per component).
  int npts = 0;
  recio::Vec1<double> curvature;
  recio::Vec1<double> stiffness;
  recio::Vec1<double> moment;

  // Stick bending stiffness of component row k.
  double bstick(int k) const { return baxial(k) + bslip(k); }
};
