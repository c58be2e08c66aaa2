#pragma once
// The working data of the helix stress tabulation: what the helix stress returned for one
// component at every tension level, which its listing, plot file and capacity curve use.
// Allocated once per tabulation and overwritten component by component.
#include <algorithm>
#include <string>

#include "platform/array1.hpp"

struct HelixTabulationWork {
  HelixTabulationWork(int nt, int ncurv, int npos, int nuf, int nlay, int ndof)
      : AXIAL_FORCE(nt), AXIAL_STRESS(nt), BENDING_STRESS(nt), AVAILABLE_FRICTION(nt),
        SLIP_ONSET_CURVATURE(nt), TRUE_TGRID(nt), MAX_AXIAL_STRESS(ncurv, nt),
        MAX_VON_MISES_STRESS(ncurv, nt), UTILISATION(ncurv, nt), FRICTION_STRESS(npos, nt),
        POSITION_ANGLE(npos), CONTACT_FORCE(std::max(nlay, 1), nt),
        DISPLACEMENT(std::max(ndof, 1), nt), ELEMENT_CURVE(nt, std::max(nuf, 1)),
        UNUSED_LEVELS(ncurv) {}

  // Per tension level.
  recio::Vec1<double> AXIAL_FORCE;           // in the element
  recio::Vec1<double> AXIAL_STRESS;          // axi-symmetric
  recio::Vec1<double> BENDING_STRESS;        // axi-symmetric, at X3 = 1
  recio::Vec1<double> AVAILABLE_FRICTION;
  recio::Vec1<double> SLIP_ONSET_CURVATURE;
  recio::Vec1<double> TRUE_TGRID;            // effective tension + QP(IADOF)
  // Per curvature level (rows) and tension level (columns).
  recio::Mat1<double> MAX_AXIAL_STRESS;      // largest absolute stress over the hot-spots
  recio::Mat1<double> MAX_VON_MISES_STRESS;  // pipe elements; 0 for others
  recio::Mat1<double> UTILISATION;           // against the component's own capacity curve
  recio::Mat1<double> FRICTION_STRESS;       // (npos, nt) at the last curvature level
  recio::Vec1<double> POSITION_ANGLE;        // radians as returned; degrees once printed
  recio::Mat1<double> CONTACT_FORCE;         // (nlay, nt) between layers i and i + 1
  recio::Mat1<double> DISPLACEMENT;          // (NDOF, nt) axi-symmetric
  recio::Mat1<double> ELEMENT_CURVE;         // (nt, nuf) allowable curvature
  recio::Vec1<double> UNUSED_LEVELS;         // a per-level output of the helix stress not used here
  int PIPE_FLAG = 0;
  int CURVE_FLAG = 0;
  int COMPONENT_COUNT = 0;  // components begun so far
  std::string IDENTIFIER;   // of the current component, left-adjusted, trailing blanks dropped
};
