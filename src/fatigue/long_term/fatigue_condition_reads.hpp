#pragma once
// What the run reads for the fatigue analysis of its conditions before its first analysis,
// from the fatigue data and the conditions that the reads before kept, and hands to
// FATIGUE_ANALYSIS: the key file of every condition analysed, checked against its series file
// and the load cases of the fatigue data, and the damage file of every condition taken from an
// earlier run, checked with its trace and its distribution file (earlier_condition_files.hpp).
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "fatigue/long_term/earlier_condition_files.hpp"
#include "framework/reader/trace_lines.hpp"
#include "numerics/store/condition_keys.hpp"

struct FatigueConditionsRead {
  ConditionKeys keys;
  // This run's data lines of its conditions' traces: those the fatigue data's read made, and
  // the conditions file's.
  std::vector<TraceLine> trace;
  // The conditions taken from an earlier run.
  EarlierConditions earlier;

  // The damage read of the condition; nullptr when none was.
  const ConditionDamage* earlier_damage(std::string_view name) const;
};

// Why the analysis of the conditions c under the fatigue data f cannot run (its error lines),
// none when it can: no condition; a long-term uncertainty assessment without cycle
// distributions, which it resamples; cycle distributions of fixed classes fewer than 3, which
// the accumulation refuses (and the read of the fatigue data of a run that accumulates
// conditions refuses at their line before).
std::vector<std::string> FATIGUE_ANALYSIS_REQUEST_PROBLEM(const FatigueInputData& f,
                                                          const FatigueConditionData& c);

// The series that the short-term analysis asks of every global response under the fatigue
// data read (load case c: its y- and z-curvature and tension, and its contact pressure under
// contact pressure loading), what asks for each and the line of the data that names it.
std::vector<WantedSeries> FATIGUE_WANTED_SERIES(const FatigueDataRead& read);
