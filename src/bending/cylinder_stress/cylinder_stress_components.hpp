#pragma once
// The stress and strain components of the cylinder layers, or of the composite-pipe plies,
// of the cross section for one load case. CYLINDER_STRESS_COMPONENTS (bending_analyses.hpp)
// runs it for every load case of the main input.
#include <string_view>

// Solves the axi-symmetric response under the effective axial force axf and the torsional
// moment tmom, and lists on listing_unit the components at the inner wall, the middle and the
// outer wall of each layer, the bending strain of the curvature curv taken at the angle
// rpos (radians) around the cross section; the same go to the block "AXI-BEN CYLINDER
// RESPONSE" of the result interface file, after the three lines of the case.
// itype 1 lists the layers of types 11, 12 and 14; any other non-zero value the plies of
// each composite pipe, in cylinder and in material axes. itype 0, or a model of helix
// layers only, writes nothing.
// ierr (out): 0, or -1 when the axi-symmetric model has not been built or its solve fails
// ("** Error in routine AXSYBEND_CYLINDER **" on listing_unit after the solver's messages), or
// a value of the result interface block lies beyond the 4-byte reals (the heading, then the
// quantity and where it belongs).
// place: where the input gives the case ("line 16 of riser.inp"; empty: none), named with the
// value behind a solve that fails under the case's loads or a result beyond the range of the
// numbers.
// TCP_LAMINATE_DATA.CURRENT_TCP_LAYER is left at the last layer evaluated.
void AXSYBEND_CYLINDER(double axf, double tmom, double curv, double rpos, int itype, int listing_unit,
                       int& ierr, std::string_view place = {});
