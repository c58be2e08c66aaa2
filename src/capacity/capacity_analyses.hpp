#pragma once
// The stress tabulation and the extreme-response analyses that the main program calls.
#include <string>
#include <string_view>
#include <vector>

#include "framework/run_file_list.hpp"

// The stress tabulation: the cylinder layer and helix component stresses over the tension
// levels tension_levels(nt) and the curvature levels curvature_levels(ncurv) (npos helix
// positions, torsional moment of every state), and from those with a stress capacity the
// capacity curve of the cross section for the usage_factor_count usage factors: its listing,
// "cross_section_capacity_curve.dat", "capacity_curve.plo", the result interface blocks
// "CAP SPECIFICATION", "CAP CROSS-SECTION" and "CAP COMPONENTS", and CC_CAPACITY_CURVE_DATA
// for the extreme analysis of the run. With RESULT_DATABASE_SWITCH 1 it writes the result
// database. test_print 1 adds the helix tabulation's plot file.
// status: 0; 1 after a warning (a curve that needs curvatures beyond the last level, or one
// that has no polar form); -1 after "** Error in routine STRESS_TABULATION **" (no
// axi-symmetric analysis in the run, a tabulation or file that failed).
void STRESS_TABULATION(const double* tension_levels, const double* curvature_levels,
                       int tension_level_count, int curvature_level_count, int npos,
                       int usage_factor_count, const double* usage_factors, int test_print,
                       double torsional_moment, int listing_unit, int& status);

// Reads the extreme analysis data (the second print unit is not used). Flag 0: the name is
// the path the main input file was opened with; open it as it stands, without FOLDER_PATH.
// Status 0; 1 after the warnings of the main input file's lines that no reader of it takes
// (flag 0, framework/reader/main_input_lines.hpp); -1 after an error.
void READ_EXTREME_ANALYSIS_INPUT(int input_unit, int listing_unit, int file_flag, std::string& name,
                                 int second_print_unit, int& status);

// The extreme response analysis on the data read before. Status 0; 1 when a condition's
// analysis time window was not used (its warning block in the listing); -1 after an error.
void EXTREME_ANALYSIS(int listing_unit, int screen_unit, int& status);

// Reads the composite-pipe extreme analysis data (flag 1: separate file, 0: main input, whose
// path as it was opened is passed: open it as it stands, without FOLDER_PATH). Status as
// READ_EXTREME_ANALYSIS_INPUT's.
void READ_TCP_EXTREME_ANALYSIS_INPUT(int input_unit, int listing_unit, int file_flag,
                                     std::string& name, int second_print_unit, int& status);

// The keywords of the extreme analysis data and of the composite-pipe extreme analysis data,
// spellings of one keyword included (for the input reference and its test).
std::vector<std::string_view> EXTREME_DATA_KEYWORDS();
std::vector<std::string_view> TCP_EXTREME_DATA_KEYWORDS();

// The composite-pipe load-and-resistance-factor checks on the data read before. Status 0; 1
// after a warning (the delamination limit state asked for, which is not evaluated, or a
// condition's analysis time window not used); -1 after an error.
void TCP_EXTREME_ANALYSIS(int listing_unit, int screen_unit, int& status);

// The files of these steps, for the run's file list before its first analysis (the contract
// of AnalysisServices). Nothing is written on any unit, no file is changed, and the data
// areas the readers fill are left as they were.
//
// The extreme analysis: reads the data file (flag and name as READ_EXTREME_ANALYSIS_INPUT is
// handed them; a blank name adds nothing) on INPUT_UNIT through the reader's own data-file
// read, and adds as inputs the cross-section capacity curve file it names and the global
// response key and series files of its conditions, and as outputs the load combination's plot
// file when the data ask for cases to output (or cannot be read), and with "UTILISATION
// TIMESERIES EXPORT" the export files of every condition. Its read is the check of the data
// file; the capacity curve file and the conditions' key files are added as checks to make.
// Returns 0, or -1 when the data file cannot be read or is incomplete (the names of the lines
// before are added).
int EXTREME_RUN_FILES(int flag, const std::string& data_file, RunFileList& files);
// The composite-pipe extreme analysis, alike through READ_TCP_EXTREME_ANALYSIS_INPUT: the
// functional load case file and the conditions' global response files, as inputs, and its
// working files; the read is the check of the data file, and the functional load case file and
// the key files are added as checks to make.
int TCP_EXTREME_RUN_FILES(int flag, const std::string& data_file, RunFileList& files);
// The stress tabulation of the model read before, with usage_factor_count and test_print as
// STRESS_TABULATION is handed them: the capacity-curve files of the model's helix components
// that the helix stress tabulation reads, as inputs, and as outputs the result database
// (RESULT_DATABASE_SWITCH), the helix tabulation's plot file, and the capacity curve files
// of the cross section with the working file they are made through, and the checks of the
// components' capacity curve files; before the model is read
// (a model without layers), every output that the tabulation of some model writes.
void STRESS_TABULATION_RUN_FILES(int usage_factor_count, int test_print, RunFileList& files);
// The working files of the capacity analyses' own, which no input of any run may be: the
// element capacity curves, and the composite-pipe checks' displacement, stress and strain
// files (FOLDER in front).
void CAPACITY_WORKING_FILES(RunFileList& files);
