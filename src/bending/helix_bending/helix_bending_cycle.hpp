#pragma once
// The helix element bending analysis (HELIX_BENDING) of one component through a harmonic
// bending cycle: its working record, and the reports that follow the helix positions.
#include <vector>

#include "model/helix/helix_component_section.hpp"
#include "model/helix/helix_element_view.hpp"

struct HelixBendingCycle {
  int ilay = 0, iht = 0;
  int layer_type = 0;
  double axial_force = 0.0;       // tension of every step
  double x2 = 0.0, x3 = 0.0;      // the stress point in the element's section
  HelixElementView section;       // the element's (a pitch layer's elements their own geometry)
  std::vector<double> tension, curv2, curv3, time;  // the steps of the cycle
  std::vector<double> largest_friction;  // largest friction stress of each helix position
};

// The record of component type iht of helix layer ilay (both in range), steps not yet made.
HelixBendingCycle HELIX_BENDING_CYCLE(double axial_force, double x2, double x3, int ilay, int iht);

// The available friction f per unit length of the element in the state of record 1 of the
// response file on unit (HELIX_CONTACT_FORCE). False, after "Error reading Axi-symmetric
// solution from file" on listing_unit, when the record cannot be read.
bool HELIX_BENDING_FRICTION_AT_REFERENCE(const HelixBendingCycle& c, int unit, int listing_unit,
                                         double& f);

// The friction stress table on listing_unit: for each helix position (its angle (j - 1) step in
// degrees) the slip-limit stress of the element at that angle from the neutral axis of the
// curvature axis_angle (HELIX_FOLDED_ANGLE_TERM with the friction f; with the bundle option
// times the area and b1) beside the largest friction stress the kernel gave there. An estimate
// that is not a finite number (a lay angle too near 0 to divide by) throws the failure of a
// value (result_range_failure) naming it and its position, before the table is listed.
void HELIX_BENDING_FRICTION_TABLE(const HelixBendingCycle& c, double f, double axis_angle,
                                  double step, bool bundle, double b1, int listing_unit);

// "max_friction_stress.plo": the largest friction stress against the position angle. False,
// after "Open error of plot file" and the name on listing_unit, when it cannot be created.
bool HELIX_BENDING_MAX_FRICTION_PLOT(const HelixBendingCycle& c, double step, int listing_unit);

// Two plot blocks on unit: the full-stick bending stress (HELIX_BENDING_STRESS at the
// curvature amplitude; with the bundle option times b2 over the modulus) around the
// circumference at nine points of the section: its four corners, the middles of its four
// sides, its centre.
void HELIX_BENDING_FULL_STICK_PLOT(const HelixBendingCycle& c, double amplitude, bool bundle,
                                   double b2, int unit);
