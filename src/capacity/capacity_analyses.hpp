#pragma once
// The stress tabulation and the extreme-response analyses that the main program calls.
#include <string>

// Helix and cylinder stresses over the tension and curvature levels, and capacity curves.
void STRESS_TABULATION(const double* tension_levels, const double* curvature_levels,
                       int tension_level_count, int curvature_level_count, int option,
                       int usage_factor_count, const double* usage_factors, int test_print,
                       double torsional_moment, int print_unit, int& status);

// Reads the extreme analysis data (the second print unit is not used). Flag 0: the name is
// the path the main input file was opened with; open it as it stands, without FOLDER_PATH.
void READ_EXTREME_ANALYSIS_INPUT(int input_unit, int print_unit, int file_flag, std::string& name,
                                 int second_print_unit, int& status);

// The extreme response analysis on the data read before.
void EXTREME_ANALYSIS(int print_unit, int screen_unit, int& status);

// Reads the composite-pipe extreme analysis data (flag 1: separate file, 0: main input, whose
// path as it was opened is passed: open it as it stands, without FOLDER_PATH).
void READ_TCP_EXTREME_ANALYSIS_INPUT(int input_unit, int print_unit, int file_flag,
                                     std::string& name, int second_print_unit, int& status);

// The composite-pipe load-and-resistance-factor checks on the data read before.
void TCP_EXTREME_ANALYSIS(int print_unit, int screen_unit, int& status);
