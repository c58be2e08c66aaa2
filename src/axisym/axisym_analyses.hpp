#pragma once
// The axi-symmetric analyses that the main program calls.
#include <string>
#include <string_view>

#include "framework/run_file_list.hpp"

// The axi-symmetric analysis of the cross section under axial force, torsional moment,
// hydrostatic and contact pressures, pipe pressures and temperature changes: builds
// AXISYM_MODEL from the model data (dofs, layer elements, loads, constraint rows), solves its
// quadratic programme, derives the contact forces and prints the results.
// loads_given: 1 applies axial_force and torsional_moment, any other value neither.
// axial_force, torsional_moment (in/out): set to 0 when the axial or torsional boundary
// condition is constrained, before anything uses them.
// boundary_conditions(3): axial, torsional (1 constrained, else free) and the inner radial
// one (1 fixes the inner radial dof of layer 1 when it is a thick cylinder; the main program
// passes 0).
// test_print above 0 writes the test printout, print_layer_stiffness 1 the layer matrices;
// plot_unit receives the plot blocks, listing_unit the listing and the solver's messages.
// status (out): 0 normal; 1 when the stiffness matrix is singular and the solver had to
// regularise it (a warning on listing_unit; the results stand as computed); -1 when the solver
// finds no solution ("** Error in routine RIZODO3 **" with the reason, no results printed).
// loads_place: where the input gives the axial force and torsional moment ("line 9 of
// riser.inp"), named as the value behind a solve that fails with the axial strain or the twist
// on the solver's bound; empty: none named.
// With no layer it
// returns at once with status unchanged. AXISYM_MODEL stays as built, also after a failure.
void RIZODO3(int loads_given, double& axial_force, double& torsional_moment,
             int* boundary_conditions, int test_print, int print_layer_stiffness, int plot_unit,
             int& status, int listing_unit, std::string_view loads_place = {});

// The response of component type `component` of helix layer `layer` tabulated over `points`
// equally spaced effective axial forces from first_tension to last_tension (descending when
// the first is the larger): one solve of AXISYM_MODEL per point (AXSYRESP, no torque), the
// contact forces, available friction, axial stress and local bending stress of the element
// printed on listing_unit and plotted in "tabulated_axi_symmetric_reponse.plo" (working
// folder), and the table left in ARETAB_TABLE with the bending stress per unit x3.
// status (out): 0 after a complete tabulation; -1 with "** Error in routine ARETAB **" and
// its reason on listing_unit when points is below 2, no model has been analysed, the layer is
// no helix layer of the model or the component no type of it, the element is a resulting
// one, a value of the table is beyond the 4-byte reals of the plot file, a solve fails (after
// the solver's messages), or the plot file cannot be written.
// ARETAB_TABLE changes only after a complete tabulation. tensions_place: where the input gives
// the first and last tension ("line 23 of riser.inp"; empty: none), which the reason of a solve
// that fails under them, or of a value of the table beyond the range of the numbers, names.
void ARETAB(int layer, int component, double first_tension, double last_tension, int points,
            int listing_unit, int& status, std::string_view tensions_place = {});
// Why ARETAB cannot take component type iht of layer ilay of the model read (a layer beyond
// the model, no helix layer, a type beyond the layer's, a resulting element); empty when it
// can. For the check of the group of the main input before the run's analyses.
std::string ARETAB_COMPONENT_PROBLEM(int ilay, int iht);
// The plot file of ARETAB, in the working folder.
inline constexpr std::string_view kResponseTabulationPlotFile = "tabulated_axi_symmetric_reponse.plo";

// The files of ARETAB for the run's list of its files: its plot file.
void ARETAB_RUN_FILES(RunFileList& files);
// The working files of the axi-symmetric analyses, which no input of any run may be: the
// response file "axisymmetrical_response.dat" in the working folder.
void AXISYM_WORKING_FILES(RunFileList& files);
