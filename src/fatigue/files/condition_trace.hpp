#pragma once
// The trace of a fatigue condition ("<name>_trace.txt"): what made its short-term damage,
// written with its damage file by every run that writes that file, so that a run that takes
// the damage from those files ("READ SHORT TERM FATIGUE DAMAGE") can tell whether they are the
// files the trace was written with and whether its own data would have made the same: the
// program and build that wrote it, the condition's name, the status of its analysis (NORMAL or
// WARNING), a check sum of the damage file and of the distribution file it was written with,
// and the values that those files depend on, one quantity a line, as the reads of the main
// input, the cross section, the SN library, the fatigue data and the conditions gave them and
// the analysis took them (a comment or a blank in a data file changes none).
//
//   ** <comment lines>
//   PROGRAM
//   QUELTA 4.0-02 build 00d09170dc75
//   FORMAT
//   2
//   CONDITION
//   <name>
//   STATUS
//   NORMAL
//   FILES
//   damage file (check sum of its values) = 3f1a6b0c9d8e7f60
//   cycle distribution file (check sum of its values) = 98ab01cd23ef4567
//   DATA
//   main input: axi-symmetrical boundary conditions (axial, torsional) = 0 0
//   fatigue data: stress concentration factor = 1.15
//   ...
//   END
//
// The lines of FILES and DATA are trace lines (framework/reader/trace_lines.hpp): this run's
// data lines are made in condition_trace_lines.hpp, compared in trace_comparison.hpp, and the
// analysis time window's are made and judged in trace_window.hpp. The format
// (kTraceFormat) says the kind of its check sums. Traces of earlier formats: format 1 (check
// sums of another kind) has no FORMAT line; format 0 begins at CONDITION and has no FILES.
#include <string>
#include <string_view>
#include <vector>

#include "framework/reader/trace_lines.hpp"

// The format of the traces this build writes: 2, check sums of TraceCheckSum's kind.
inline constexpr int kTraceFormat = 2;

// The status words of a trace.
inline constexpr std::string_view kTraceNormal = "NORMAL";
inline constexpr std::string_view kTraceWarning = "WARNING";

// The FILES lines: the check sums of the damage file and of the distribution file
// (file_check_sums.hpp), taken by the run that writes the files as it writes them and by the run
// that reads them as it reads them.

// Writes the trace of the condition (its name as the conditions file gives it; status 0
// NORMAL, above 0 WARNING) to the file (replaced) on the unit, closed again: this program and
// build, the FILES lines of the files it was written with (as their writers took them) and the
// data lines. Returns the lines that say why it could not be written ("File open Error" or
// "File write Error", the unit and the file), none when it was.
std::vector<std::string> WRITE_CONDITION_TRACE(int unit, std::string_view file,
                                               std::string_view condition, int status,
                                               const std::vector<TraceLine>& files,
                                               const std::vector<TraceLine>& lines);

// A trace as read: the program that wrote it (empty for a trace of format 0), its format, the
// condition, its status word, and its FILES and DATA lines with their line numbers.
struct ConditionTrace {
  struct Line {
    int number = 0;
    std::string text;
  };
  std::string program;
  int format = 0;
  std::string condition;
  std::string status;
  std::vector<Line> files;
  std::vector<Line> lines;
  bool lines_after_end = false;  // lines after its END were warned of
};

// The heading of the warnings of a trace's read.
inline constexpr std::string_view kTraceWarningHeading = "** Warning in routine FATIGUE_ANALYSIS **";

// Reads the trace file on the unit (closed again) through the reader toolkit: comment lines are
// passed over, and so are blank lines among the FILES and DATA lines, which give no quantity.
// Returns the lines that say why it cannot be used ("File open Error" with the system's reason,
// or "File read Error" with the line and what it should hold, the note on a character of that
// line that a user cannot see, or the line of a FILES quantity given again), none when it was
// read. Lines after its END that are neither blank nor comments are warned of on listing_unit
// (none when negative) as the toolkit warns of them (InputFile::warn_lines_after_end, under
// kTraceWarningHeading), and lines_after_end says so.
std::vector<std::string> READ_CONDITION_TRACE(int unit, std::string_view file, ConditionTrace& trace,
                                              int listing_unit = -1);

