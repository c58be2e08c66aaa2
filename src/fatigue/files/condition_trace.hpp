#pragma once
// The trace of a fatigue condition ("<name>_trace.txt"): what its short-term damage was made
// with, written beside its damage file by the run that analyses the condition, so that a run
// that takes the damage from those files ("READ SHORT TERM FATIGUE DAMAGE") can tell whether
// its own data would have made the same: the condition's name, the status of its analysis
// (NORMAL or WARNING) and the values that its damage and distribution files depend on, one
// quantity a line, as the reads of the main input, the cross section, the SN library, the
// fatigue data and the conditions gave them (a comment or a blank in a data file changes none).
//
//   ** <comment lines>
//   CONDITION
//   <name>
//   STATUS
//   NORMAL
//   DATA
//   fatigue data: stress concentration factor = 1.15
//   fatigue data: analysis time window (switch, start, end) = 1 100 3700
//   ...
//   END
//
// Each data line is "<source>: <quantity> = <values>", the quantity followed by the names of
// its values where it has several, numbers in the shortest text that reads back to the value
// held, texts without trailing blanks; the cross section's layers show a check sum of
// everything the model holds of the layer (16 hexadecimal digits).
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "data/axisym/aretab_table.hpp"

// The data lines that the run's data give a condition's trace: the main input's helix contact
// force and local bending models, the fatigue data (the element, its SN curve and stress
// factors, the load cases, positions and hot-spots, the stress model, the series processing
// and the classes of the cycle distributions; not the switches of the listings, exports and
// plots, nor the accumulation time, which the damage rates do not depend on), the SN curve
// that the fatigue data name, the short-term uncertainty assessment of the conditions file
// and the cross-section model read (its layers, components, hot-spots, constraints and
// thermal loads). response: the lines of the fatigue data's axi-symmetric response source
// (RESPONSE_SOURCE_TRACE_LINES), which follow the fatigue data's own.
std::vector<std::string> CONDITION_TRACE_LINES(const FatigueInputData& f, const SnCurveData& sn,
                                               const FatigueConditionData& conditions,
                                               const std::vector<std::string>& response);

// The axi-symmetric response that the fatigue data give the helix stresses instead of a solve
// of the model at each step: the tabulation they ask for, or the table they give.
struct TracedResponse {
  bool tabulated = false;
  double first_tension = 0.0;
  double last_tension = 0.0;
  int points = 0;
  const AretabTable* table = nullptr;  // the table given; nullptr: none
};

// Its trace lines: the tabulation's first and last tension and points, the table's points and
// a check sum of its columns; none when the model is solved at each step.
std::vector<std::string> RESPONSE_SOURCE_TRACE_LINES(const TracedResponse& response);

// The status words of a trace.
inline constexpr std::string_view kTraceNormal = "NORMAL";
inline constexpr std::string_view kTraceWarning = "WARNING";

// Writes the trace of the condition (its name as the conditions file gives it; status 0
// NORMAL, above 0 WARNING) to the file (replaced) on the unit, closed again. Returns the lines
// that say why it could not be written ("File open Error" or "File write Error", the unit and
// the file), none when it was.
std::vector<std::string> WRITE_CONDITION_TRACE(int unit, std::string_view file,
                                               std::string_view condition, int status,
                                               const std::vector<std::string>& lines);

// A trace as read: the condition, its status word and its data lines with their line numbers.
struct ConditionTrace {
  struct Line {
    int number = 0;
    std::string text;
  };
  std::string condition;
  std::string status;
  std::vector<Line> lines;
};

// Reads the trace file on the unit (closed again) through the reader toolkit. Returns the lines
// that say why it cannot be used ("File open Error" with the system's reason, or "File read
// Error" with the line and what it should hold), none when it was read.
std::vector<std::string> READ_CONDITION_TRACE(int unit, std::string_view file, ConditionTrace& trace);

// Where the trace differs from the data lines of this run: the lines that say so (the trace's
// line and what it holds, and what this run's data give), none when every line is the same.
std::vector<std::string> TRACE_DIFFERENCE(const ConditionTrace& trace,
                                          const std::vector<std::string>& lines);
