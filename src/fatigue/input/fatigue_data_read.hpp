#pragma once
// What the read of the fatigue data keeps for the run's later reads, its listers and the step
// that takes the data for the analysis (TAKE_FATIGUE_DATA): the data themselves, what their
// listing shows and what needs the axi-symmetric model solved first.
#include <array>
#include <string>
#include <vector>

#include "data/axisym/aretab_table.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "framework/reader/trace_lines.hpp"
#include "framework/reader/value_uses.hpp"

struct FatigueDataRead {
  // The fatigue data as read; completed (hot-spots, result tables sized) only when the read
  // passed: a read that failed leaves the result tables empty.
  FatigueInputData data;
  // "HOTSPOT SPECIFICATION" gave the hot-spots' coordinates; else they follow from the element.
  bool hotspot_coordinates_given = false;
  // A table given in the file ("TABULATED AXIS-SYMMETRICAL RESPONSE"), which becomes
  // ARETAB_TABLE when the data are taken (an earlier step of the run may tabulate another).
  bool table_imported = false;
  AretabTable imported_table;
  // The response tabulation that the file asks for, made when the data are taken.
  bool tabulation_requested = false;
  double tabulation_first_tension = 0.0;
  double tabulation_last_tension = 0.0;
  int tabulation_points = 0;
  int tabulation_line = 0;  // the line of its range
  // The values of the data that the run does not use (unused_fatigue_values.hpp), which the
  // trace holds as the run takes them.
  reader::GivenValues values_not_used;
  // This run's data lines of a fatigue condition's trace but the conditions file's: the main
  // input's that the main program handed the read, these data's, the SN curve's and the
  // cross section's (FATIGUE_DATA_TRACE_LINES); none when the read failed.
  std::vector<TraceLine> trace;
  // For messages: the fatigue data file as the main input names it, and the lines that give
  // each load case's identifiers (y-curvature, z-curvature, tension, contact pressure; 0 where
  // a case has none).
  std::string file_name;
  std::vector<std::array<int, 4>> case_lines;

  // Whether the data were read whole (their reader sizes the result tables only then).
  bool complete() const { return !data.DAMAGE_TABLE.empty(); }
};
