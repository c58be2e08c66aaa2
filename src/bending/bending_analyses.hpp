#pragma once
// The bending, stress and modal damping analyses that the main program calls.
#include <string>
#include <string_view>

// Cross-sectional bending stiffness from the axi-symmetric solution (rcforce: radial contact
// forces between the layers, hcforce: circumferential forces of the layers, nlay values each;
// x: the solution, NDOF values): the stick and slip bending stiffness, slip curvatures and
// available friction of every helix component, the bending stiffness of every cylinder
// layer, and the bending moment and stiffness of the cross section against the curvature up
// to curvature_limit. Writes the stiffness tables to print_unit, the plot blocks to plot_unit
// when it is positive, the tables with the performance table to the manager result interface
// file and the CRSBEN blocks to the result interface file while their units are positive.
// test_print is not used. status: 0, or -1 when the axi-symmetric analysis has not built its
// model (message on print_unit, nothing else written).
void CROSS_SECTION_BENDING(const double* rcforce, const double* hcforce, const double* x,
                           double curvature_limit, int test_print, int plot_unit, int& status,
                           int print_unit);

// Helix element bending of one component (angles b1, b3 in radians; method 1 curvature,
// 2 force).
void HELIX_BENDING(double axial_force, double b4, double b5, double b6, double b1, int b2,
                   double b3, int layer, int component, int method, int bundle_stress_switch,
                   double bundle_value1, double bundle_value2, int print_unit, int& status);

// Helix element bending from a time series (t1 in radians).
void HELIX_TS_BENDING(std::string_view time_series_file, double axial_force, double t2, double t3,
                      double t1, int layer, int component, int method, int print_unit, int& status);

// Helix element bending in a bitumen layer (p1, p3 in radians).
void HELIX_BITUMEN_BENDING(double axial_force, double p4, double p5, double p6, double p1, int p2,
                           double p3, double q1, int q2, int q3, int layer, int component,
                           double q4, double q5, int print_unit, int& status);

// Stress and strain components of the cylinder layers (kind 1) or of the composite-pipe
// plies (kind 2) for each load case (AXSYBEND_CYLINDER), on print_unit and in the block
// "AXI-BEN CYLINDER RESPONSE" of the result interface file. load_cases holds 4 values per
// case (effective axial force, torsional moment, curvature, angle in radians), case i in
// column i of a 4 x 20 array. kind 0 or no load case: nothing is written, status 0.
// status: 0, or -1 when a load case fails ("** Error in routine CYLINDER_STRESS_COMPONENTS **"
// after its messages); the later cases are not evaluated.
void CYLINDER_STRESS_COMPONENTS(const double* load_cases, int load_case_count, int kind,
                                int print_unit, int& status);

// Modal damping that friction between the layers adds to the vibration modes of a structure,
// from the eigenmode file (eigenmode_file, 200 characters; the folder is put in front of it in
// place) and MODAL_DAMPING_INPUT, whose PLOT_MODES it compacts to the modes the file has.
// Writes "modal_damping.lis" and, as asked, "modal_damping.plo", "modes.lis" and the three
// mode plot files in the working folder; errors go to print_unit. status: 0 when the analysis
// ran through, -1 when the eigenmode file could not be opened or read or the analysis could
// not be done (message written). The working file "temp_modes.dat" is gone on return.
void MODAL_DAMPING(std::string& eigenmode_file, int print_unit, int& status);
