#pragma once
// The axi-symmetric stress parts of one helix element read off the axi-symmetric response
// (axsyresp_record_source.hpp) state by state: the axial stress, the local bending stress at a
// point of the element's section, the available friction and the contact force.
#include "axisym/axsyresp_record_source.hpp"

// Contact force cont and available friction fric per unit length of one element of component
// type iht of layer ilay in one axi-symmetric state (rcforce: the radial contact forces
// between layers, hcforce: the circumferential force of each helix contact or ring layer, x:
// the solution vector): the faces' contact forces and their friction (HELIX_CONTACT_FORCE),
// plus, for a helix contact or ring layer of a model with ring layers, the circumferential
// contact force between neighbouring elements and its friction (HELIX_CONTACT_LINE_LOAD).
void HELIX_CONTACT_AND_FRICTION(int ilay, int iht, const double* rcforce, const double* hcforce,
                                const double* x, double& fric, double& cont);

// Statuses of HELIX_ASTRESS.
inline constexpr int HELIX_ASTRESS_OK = 0;
inline constexpr int HELIX_ASTRESS_FAILED = -1;

// For load cases k = 1..nlc, from record k + 1 of the records (the response file open on
// iunit for the second form; record 1 holds the reference state), for the element of component type iht of helix layer ilay (a pitch layer
// with its element's own lay angle and inner radius):
//   saxi(k)  the axial stress (E times the strain along the helix, plus the Poisson stress of
//            a Poisson pipe's pressures and the thermal stress -E cte dt where the model has
//            them);
//   sbaxi(k) the local bending stress at x3 of the element's section (1.0: per unit x3);
//   fric(k), cont(k)  the available friction and the contact force (HELIX_CONTACT_AND_FRICTION)
//            by icfmode: 1, those of record 1 for every load case; 2, those of record k + 1
//            (record 1 is not read); any other value, 0.
// ierr: HELIX_ASTRESS_OK, or HELIX_ASTRESS_FAILED after "** Error in routine HELIX_ASTRESS **"
// on listing_unit with:
//   - "Impossible Helix component specification " and the two numbers: ilay not a helix layer
//     of the model or iht not one of its types; outputs untouched;
//   - "Impossible load case specification " and "Number of load cases ..............: ":
//     nlc below 1; outputs untouched;
//   - "Error reading Axi-symmetric solution from file": a record missing or too short (or no
//     axi-symmetric model); the load cases before it keep their values, the rest untouched.
void HELIX_ASTRESS(int nlc, double x3, int ilay, int iht, int icfmode, double* saxi,
                   double* sbaxi, double* fric, double* cont, AxsyrespRecordSource& records,
                   int listing_unit, int& ierr);
void HELIX_ASTRESS(int nlc, double x3, int ilay, int iht, int icfmode, double* saxi,
                   double* sbaxi, double* fric, double* cont, int iunit, int listing_unit, int& ierr);
