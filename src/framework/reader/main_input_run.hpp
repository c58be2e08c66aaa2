#pragma once
// What the main input says of the run that the read of a data file checks the file against,
// beyond the file itself: the main program fills it from its switches; a read made without a
// main input gets the default (a run with a model, no conditions accumulated, no trace lines,
// ends free).
#include <string>
#include <vector>

#include "framework/reader/input_file.hpp"
#include "framework/reader/trace_lines.hpp"
#include "framework/reader/value_uses.hpp"

struct MainInputRun {
  // The values that the fatigue conditions' traces take from the main input.
  std::vector<TraceLine> trace_lines;
  // In a run without a model, the switch that leaves it out and where the main input gives it
  // ("CROSS SECTION DATA NONE in line 6 of riser_fatigue.inp"); empty in a run with one.
  std::string no_model;
  // The conditions file whose conditions' cycle distributions the fatigue analysis accumulates,
  // as the main input names it (the histogram converter's too); empty when the run makes one
  // short-term analysis of a global response ("GLOBAL RESPONSE FILE") or no fatigue analysis.
  std::string accumulated_conditions;
  // Where the run's histogram converter writes the series that the fatigue analysis reads
  // ("the conditions file fatigue_condition.inp"); empty when the series are not the
  // converter's. Its load cases can then ask for the converter's series alone.
  std::string converted_series;
  // The run's held ends and the analyses it does not take, by which a read warns of the values
  // that the run does not use (the default: ends free, every analysis taken).
  reader::RunValueUses uses;
  // Whether a line (upper-cased, without trailing blanks) is a keyword of the main input, for
  // the data readers' refusal of a keyword where a value or a name stands
  // (reader::InputFile::set_keywords); none in a read made without a main input.
  reader::InputFile::KeywordTest main_input_keywords = nullptr;
};
