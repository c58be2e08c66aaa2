#pragma once
// The extreme analysis data file as its reader reads it, and the echo it prints.
#include <string>
#include <string_view>

#include "data/capacity/capacity_curve_data.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "framework/reader/input_file.hpp"

// What the data file says besides the data areas.
struct ExtremeDataOutcome {
  bool curve_file_given = false;  // "CROSS SECTION CAPACITY CURVE"
  std::string curve_file;         // its file name line, as the data give it (padded)
  bool print_polar = false;       // "PRINT POLAR CAPACITY CURVE"
};

// What the read of the extreme analysis data keeps for its step.
struct ExtremeRead {
  int status = 0;         // the data file's read
  ExtremeInputData data;  // with the key lists of the conditions read
  ExtremeParameters parameters;
  ExtremeDataOutcome outcome;
  // Whether the curve file of the data was read (into curve); if not, the step reads it (a
  // file that the run's stress tabulation writes) or takes the tabulation's curve.
  bool curve_read = false;
  CapacityCurveData curve;
};

// The data file: through extreme_reading::READ_EXTREME_DATA_FILE (same units, flag, name and
// reports) the keyword lines up to "END" into r's data, parameters (their defaults first) and
// outcome (reset first), none of the keywords of the data or of the main input
// (main_input_keywords; none without a main input) read as a value or a name. Returns
// reader::READ_OK (READ_WARNING after warnings of lines of the main input file that no one
// takes, or of text beyond a line's values), or reader::READ_FAILED with whatever the lines
// before the failure gave. Neither the banner nor the echo nor the curve.
int read_extreme_data(int input_unit, int listing_unit, int file_flag, const std::string& name,
                      ExtremeRead& r, reader::InputFile::KeywordTest main_input_keywords = nullptr);

// The name the reader opens the cross-section capacity curve file by, given the name as the
// data give it: FOLDER_PATH in front, blank-padded as reader::padded_file_name pads it.
std::string extreme_capacity_curve_file(std::string_view given);

// The heading of the reader's error blocks, "** Error in READ_EXTREME_ANALYSIS_INPUT **", on
// the unit (nothing when it is negative).
void EXTREME_INPUT_ERROR_HEADING(int unit);

// The error heading of the extreme analysis.
inline constexpr std::string_view kExtremeAnalysisHeading = "** Error in routine EXTREME_ANALYSIS **";

// Prints the parameters, the load cases and the conditions to the unit.
void PRINT_EXTREME_ANALYSIS_INPUT(int unit, const ExtremeInputData& d, const ExtremeParameters& p);
