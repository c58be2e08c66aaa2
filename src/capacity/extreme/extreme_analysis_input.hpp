#pragma once
// The extreme analysis data file as its reader reads it, and the echo it prints.
#include <string>
#include <string_view>

// What the data file says besides the data areas.
struct ExtremeDataOutcome {
  bool curve_file_given = false;  // "CROSS SECTION CAPACITY CURVE"
  std::string curve_file;         // its file name line, as the data give it (padded)
  bool print_polar = false;       // "PRINT POLAR CAPACITY CURVE"
};

// The data file part of READ_EXTREME_ANALYSIS_INPUT: EXTREME_PARAMETERS set to their defaults
// and, through extreme_reading::READ_EXTREME_DATA_FILE (same units, flag, name and reports),
// the keyword lines up to "END" into EXTREME_INPUT_DATA, EXTREME_PARAMETERS and outcome
// (reset first). Returns reader::READ_OK (READ_WARNING after warnings of lines of the main
// input file that no one takes), or reader::READ_FAILED with whatever the lines before the
// failure gave. Neither the banner nor the echo nor the curve.
int read_extreme_data(int input_unit, int listing_unit, int file_flag, const std::string& name,
                      ExtremeDataOutcome& outcome);

// The name the reader opens the cross-section capacity curve file by, given the name as the
// data give it: FOLDER_PATH in front, blank-padded as reader::padded_file_name pads it.
std::string extreme_capacity_curve_file(std::string_view given);

// The heading of the reader's error blocks, "** Error in READ_EXTREME_ANALYSIS_INPUT **", on
// the unit (nothing when it is negative).
void EXTREME_INPUT_ERROR_HEADING(int unit);

// The error heading of the extreme analysis.
inline constexpr std::string_view kExtremeAnalysisHeading = "** Error in routine EXTREME_ANALYSIS **";

// Prints the parameters (EXTREME_PARAMETERS), the load cases and the conditions
// (EXTREME_INPUT_DATA) to the unit.
void PRINT_EXTREME_ANALYSIS_INPUT(int unit);
