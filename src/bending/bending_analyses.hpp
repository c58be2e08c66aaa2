#pragma once
// The bending, stress and modal damping analyses that the main program calls.
#include <span>
#include <string>
#include <string_view>

#include "framework/data_reads.hpp"
#include "framework/kept_read.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/run_file_list.hpp"
#include "framework/input_value.hpp"

// What the steps' reads keep (their headers in the folders of their readers).
struct HelixTimeSeries;  // helix_bending/helix_time_series_file.hpp
struct EigenmodeData;    // modal_damping/eigenmode_data.hpp
// The values of the modal damping's groups of the main input.
struct ModalDampingInput;  // data/bending/modal_damping_input.hpp

// Cross-sectional bending stiffness from the axi-symmetric solution (rcforce: radial contact
// forces between the layers, hcforce: circumferential forces of the layers, nlay values each;
// x: the solution, NDOF values): the stick and slip bending stiffness, slip curvatures and
// available friction of every helix component, the bending stiffness of every cylinder
// layer, and the bending moment and stiffness of the cross section against the curvature up
// to curvature_limit. Writes the stiffness tables to listing_unit, the plot blocks to plot_unit
// when it is positive, the tables with the performance table to the manager result interface
// file and the CRSBEN blocks to the result interface file while their units are positive.
// test_print is not used. status: 0, or -1 when the axi-symmetric analysis has not built its
// model (message on listing_unit, nothing else written), or after the error block of a result
// beyond the range of its file, which names the value behind it (of the model, or
// curvature_limit where curvature_place, "line 10 of riser.inp", gives it).
void CROSS_SECTION_BENDING(const double* rcforce, const double* hcforce, const double* x,
                           double curvature_limit, int test_print, int plot_unit, int& status,
                           int listing_unit, std::string_view curvature_place = {});

// Helix element bending analysis: component type iht of helix layer ilay (a tendon, beam or
// pitch layer) through one harmonic cycle of cross-section bending of 1000 steps, the
// curvature amplitude about the axis axis_angle (radians from the 2-axis towards the 3-axis),
// at the tension axial_force, at the point (x2, x3) of the element's section, at npos helix
// positions equally spaced over position_range (radians) from 0. method: 2 the force method
// (HELIX_BSTRESS3), any other the curvature method (HELIX_BSTRESS). bundle 1: axial stresses
// per unit area times b1, bending stresses per unit modulus times b2.
// Writes the listing (legend, positions with their stress range tables, friction stress
// table) to listing_unit, "hysteresis.plo", "bending_stress.plo" and "max_friction_stress.plo" to
// the working folder, a block " HELIX ELEMENT BENDING" per position to the result interface
// file and the heading and position tables to the manager result interface file while
// their units are positive. The working file "axisymmetrical_response.dat" exists only
// during the call.
// status: 0, or -1 after "** Error in routine HELIX_BENDING **" (behind the messages of a
// failing routine): a layer or type that is no helix tendon, beam or pitch component, npos
// below 2, no axi-symmetric model, a failed solve, read or file open.
// values: the main input's values that the analysis takes (the axial force, the cycle's
// curvature and point) with their places, of which the error of a result beyond the range of
// the numbers names the one behind it (or the model's).
void HELIX_BENDING(double axial_force, double amplitude, double x2, double x3,
                   double position_range, int npos, double axis_angle, int ilay, int iht,
                   int method, int bundle, double b1, double b2, int listing_unit, int& status,
                   std::span<const InputValue> values = {});

// The read of the time-series bending step before the run's analyses (through reads,
// read_texts::kTimeSeries): the time-series file (name as the input gave it, opened as it
// stands on TIME_SERIES_UNIT, closed again), one step per data line: its time, effective
// tension and curvatures about the 2- and the 3-axis (comment lines "**", "'", "!" skipped;
// the data end at a line "END" or the end of the file). A file that cannot be opened or read,
// without data lines, or with a line of fewer than four values or a value that is no finite
// number, or a keyword of the main input (main_input_keywords; none: a read without a main
// input) in place of a data line, fails with "** Error in routine HELIX_TS_BENDING **" and the
// file's messages ("** Error opening formatted ts input file **", "** Error reading formatted ts
// input file **" and the line). Text of a line beyond its four values, and a likely decimal
// comma, are warned of at the line ("** Warning in routine HELIX_TS_BENDING **"), and the read's
// status is then a warning. The series are left in kept for HELIX_TS_BENDING.
void READ_HELIX_TS_SERIES(std::string_view time_series_file, DataReads& reads,
                          Kept<HelixTimeSeries>& kept,
                          reader::InputFile::KeywordTest main_input_keywords = nullptr);

// Helix element bending from a time series: component type iht of helix layer ilay (a
// tendon, beam or pitch layer) at the position angle hpos (radians) and the point (x2, x3)
// of its section, under the steps that READ_HELIX_TS_SERIES left in series. The
// available friction follows each step's tension. method as for HELIX_BENDING; axial_force:
// the tension of the response file's reference record, which no result uses.
// Writes the listing to listing_unit, "ts_bending_stress.plo" and "ts_bending_stress.dat" to the
// working folder, the block " HELIX ELEMENT TS BENDING" to the result interface file and the
// heading and position table to the manager result interface file while their units are
// positive.
// status: 0, or -1 after "** Error in routine HELIX_TS_BENDING **": the failures of
// HELIX_BENDING, and no series read (series nullptr).
// values: as for HELIX_BENDING (the axial force, the reported point).
void HELIX_TS_BENDING(const HelixTimeSeries* series, double axial_force, double x2, double x3,
                      double hpos, int ilay, int iht, int method, int listing_unit, int& status,
                      std::span<const InputValue> values = {});

// Why the helix element bending analyses (plain and time series) cannot take component type
// iht of layer ilay of the model read (a layer beyond the model, a layer that is no helix
// tendon, beam or pitch layer, a type beyond the layer's), and why the bitumen bending
// analysis cannot (the same, for a helix tendon or beam layer); empty when they can. For the
// check of their groups of the main input before the run's analyses.
std::string HELIX_BENDING_COMPONENT_PROBLEM(int ilay, int iht);
std::string HELIX_BITUMEN_BENDING_COMPONENT_PROBLEM(int ilay, int iht);

// Helix element bending with a bitumen interlayer (HELIX_BITUMEN_BSTRESS, interlayer
// stiffness k and viscosity c): component type iht of helix layer ilay (a tendon or beam
// layer) at the point (x2, x3) of its section through nper periods of period t of a
// harmonic curvature of the given amplitude about the axis curv_direction (radians), ntper
// steps per period, step 1 at time 0, at the tension axial_force, at npos helix positions
// equally spaced over apos_range (radians) from 0; each position compared with full stick
// and with the stick/slip curvature method.
// Writes the listing and a summary (also on the screen) to listing_unit, "bitumen_hysteresis.plo",
// "bitumen_bending_stress.plo" and "bitumen_bending_stress2.plo" to the working folder and a
// block " HELIX ELEMENT BITUMEN BENDING" per position to the result interface file while its
// unit is positive.
// status: 0, or -1 after "** Error in routine HELIX_BITUMEN_BENDING **": a layer or type that
// is no helix tendon or beam component, npos below 2, t or ntper 0 or below, no step
// (nper below 1: the load case error of HELIX_ASTRESS), no axi-symmetric model, a failed
// solve, kernel or file open.
// values: as for HELIX_BENDING.
void HELIX_BITUMEN_BENDING(double axial_force, double amplitude, double x2, double x3,
                           double apos_range, int npos, double curv_direction, double t, int ntper,
                           int nper, int ilay, int iht, double k, double c, int listing_unit, int& status,
                           std::span<const InputValue> values = {});

// Stress and strain components of the cylinder layers (kind 1) or of the composite-pipe
// plies (kind 2) for each load case (AXSYBEND_CYLINDER), on listing_unit and in the block
// "AXI-BEN CYLINDER RESPONSE" of the result interface file. load_cases holds 4 values per
// case (effective axial force, torsional moment, curvature, angle in radians), case i in
// column i of a 4 x 20 array. kind 0 or no load case: nothing is written, status 0.
// status: 0, or -1 when a load case fails ("** Error in routine CYLINDER_STRESS_COMPONENTS **"
// after its messages); the later cases are not evaluated. case_places: where the input gives
// each case ("line 16 of riser.inp"; none: no place named), which the error of a case names as
// the place of the value behind it.
void CYLINDER_STRESS_COMPONENTS(const double* load_cases, int load_case_count, int kind,
                                int listing_unit, int& status,
                                std::span<const std::string> case_places = {});

// The read of the modal damping step before the run's analyses (through reads, see
// framework/data_reads.hpp): the eigenmode file (its name as the input gave it; FOLDER is put
// in front; read_texts::kEigenmodes) read whole, its levels put on the grid that input asks
// for and every mode checked there: a file that cannot be opened, a line that cannot be read
// or used, a grid coordinate or tension that is not a finite number (at the line of the level
// behind it) and a mode whose shape is zero at every grid point fail with the read-error block
// of the file and its line. Then the slip curvature at every grid point from the table of
// input, one that is not a finite number a read error of the main input's line of the table
// value behind it, and the modes that "MODAL DAMPING PLOT" asks for (input) against the file's
// (a mode beyond them is a read error of the group's line); both read_texts::kAnalysisData, of
// the main input file (main_input_name as the run names it). A keyword of the main input
// (main_input_keywords; none: a read without a main input) in place of a line is a read error
// naming it; text of a line beyond the values it is read for, and a likely decimal comma, are
// warned of at the line, and the read's status is then a warning. What was read is left in
// kept for MODAL_DAMPING, which takes it with the same input.
void READ_EIGENMODES(std::string_view eigenmode_file, const ModalDampingInput& input,
                     std::string_view main_input_name, DataReads& reads,
                     Kept<EigenmodeData>& kept,
                     reader::InputFile::KeywordTest main_input_keywords = nullptr);

// Modal damping that friction between the layers adds to the vibration modes of a structure,
// from the modes that READ_EIGENMODES left in modes and the main input's values (input; of its
// modes to plot those the file has, in their order). Writes "modal_damping.lis" and, as asked,
// "modal_damping.plo", "modes.lis" and the three mode plot files in the working folder; errors
// go to listing_unit. status: 0 when the analysis ran through, -1 when it could not be done
// (no modes read, a working file that failed, a mode without potential energy; message
// written). The working file "temp_modes.dat" is gone on return. values: the main input's
// values of input with their places, of which the error of a damping that is not a finite
// number names the one behind it.
void MODAL_DAMPING(const ModalDampingInput& input, EigenmodeData* modes, int listing_unit,
                   int& status, std::span<const InputValue> values = {});

// The files of the analyses above for the run's list of its files: each adds the files it
// writes under fixed names and its working files.
void HELIX_BENDING_RUN_FILES(RunFileList& files);
void HELIX_TS_BENDING_RUN_FILES(RunFileList& files);
void HELIX_BITUMEN_BENDING_RUN_FILES(RunFileList& files);
// The modal damping's, as input asks for them: the plot of the damping curves with modes to
// plot, the listing and plots of the modes with "PRINT MODES"; those it does not ask for are
// outputs to clear (OutputFate::Cleared), so that no earlier run's file of them stays beside
// this run's results.
void MODAL_DAMPING_RUN_FILES(const ModalDampingInput& input, RunFileList& files);
// The working files of the bending analyses' own, which no input of any run may be:
// "temp_modes.dat".
void BENDING_WORKING_FILES(RunFileList& files);
