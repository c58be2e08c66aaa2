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
// The lines of FILES and DATA are trace lines (framework/reader/trace_lines.hpp). The format
// (kTraceFormat) says the kind of its check sums. Traces of earlier formats: format 1 (check
// sums of another kind) has no FORMAT line; format 0 begins at CONDITION and has no FILES.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/axisym/aretab_table.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/files/dis_file.hpp"
#include "fatigue/files/file_check_sums.hpp"
#include "framework/reader/trace_lines.hpp"
#include "framework/reader/value_uses.hpp"
#include "numerics/store/time_window.hpp"

// The axi-symmetric response that the fatigue data give the helix stresses instead of a solve
// of the model at each step: the tabulation they ask for, or the table they give.
struct TracedResponse {
  bool tabulated = false;
  double first_tension = 0.0;
  double last_tension = 0.0;
  int points = 0;
  const AretabTable* table = nullptr;  // the table given; nullptr: none
};

// This run's data lines of a condition's trace, but the conditions file's: the main input's
// (main_input, as the main program hands them: the values the axi-symmetric analysis and the
// fatigue take from it), the fatigue data's (the element, its SN curve and stress factors, the
// load cases, positions and hot-spots, the stress model, the series processing and the classes
// of the cycle distributions; not the switches of the listings, exports and plots, nor the
// accumulation time, which the damage rates do not depend on), those of the fatigue data's
// axi-symmetric response source, the SN curve's that the fatigue data name, and the
// cross-section model's (a check sum of its counts and one of each layer with everything the
// model holds of it: components, hot-spots, constraints and thermal loads). A value of the
// fatigue data that the run does not use (not_used, as its read judged them) is traced as the
// run takes it (a load as 0, a tension series as "ZERO", a tabulation's tensions as its grid)
// and matches any value of a trace (TraceLine::free_values); a value of the model that the run
// does not use (by uses, the run's held ends and the analyses it does not take, as the readers
// that warn of it judge it: the cross section's, the main input's thermal loads) enters the
// check sums as though it were not given, and the sums of the values as given match too
// (TraceLine::given_values); so that no combination is refused over such a value.
std::vector<TraceLine> FATIGUE_DATA_TRACE_LINES(const std::vector<TraceLine>& main_input,
                                                const FatigueInputData& f,
                                                const reader::GivenValues& not_used,
                                                const TracedResponse& response,
                                                const SnCurveData& sn,
                                                const reader::RunValueUses& uses);
// The conditions file's line: its short-term uncertainty assessment.
TraceLine CONDITIONS_TRACE_LINE(const FatigueConditionData& conditions);

// The data lines of a condition's trace: this run's lines (run: FATIGUE_DATA_TRACE_LINES and
// the conditions file's), with the analysis time window as the condition's analysis took it.
// Where it did not use the window given (window_not_used: the time span of the condition's
// series, which the window lies outside of; the whole series was analysed), the window's line
// holds the whole series, as that of data without a window does, and a line after it
// ("... analysis time window not used (start, end, series first time, series last time)")
// names the window given and the series' time span, by which a run that takes the condition's
// damage tells how its own window would be taken (HELD_LINES_FOR_TRACE). The run's lines as
// they stand where the window was used or none was given.
std::vector<TraceLine> CONDITION_TRACE_LINES(const std::vector<TraceLine>& run,
                                             const std::optional<SeriesTimeSpan>& window_not_used);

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
};

// Reads the trace file on the unit (closed again) through the reader toolkit. Returns the lines
// that say why it cannot be used ("File open Error" with the system's reason, or "File read
// Error" with the line and what it should hold, or the line of a FILES quantity given again),
// none when it was read.
std::vector<std::string> READ_CONDITION_TRACE(int unit, std::string_view file, ConditionTrace& trace);

// This run's lines of a trace, made ready once for the comparison of many traces: each line's
// text and the place of each quantity by its key (TRACE_QUANTITY_KEY).
class HeldTraceLines {
 public:
  // Made from a run's lines wherever they are handed over (implicit).
  HeldTraceLines(const std::vector<TraceLine>& lines);
  const std::vector<TraceLine>& lines() const { return lines_; }
  const std::string& text(size_t i) const { return texts_[i]; }
  // The place among the lines of the quantity of a trace's line: the line whose key is the
  // longest beginning of the text before a " =" (a quantity's name may hold " = " itself); npos
  // when none is.
  size_t line_of(std::string_view text) const;

 private:
  std::vector<TraceLine> lines_;
  std::vector<std::string> texts_;
  std::unordered_map<std::string, size_t> by_key_;
};

// This run's lines as they hold for the condition whose trace's DATA lines are given: the
// trace's line of a window not used (CONDITION_TRACE_LINES) is taken out of them, and where
// this run's analysis time window would not be used on the condition's series either, this
// run's window line becomes the whole series, as the condition's analysis would take it (its
// values as given matching too, TraceLine::given_values, as a trace of an earlier build holds
// them): a window that ends before it starts, for any series; one that lies outside the series
// whose time span the trace names (WINDOW_OUTSIDE_SPAN), or that is the window given there; and
// where the trace's condition took the whole series with no window given, one that lies
// outside the series at hand (series_at_hand: its time span, asked for then alone; nullopt
// where there is none). A window that this run would use, or whose use on the series neither
// tells, stays as given, so that a trace of another window is refused. nullopt: this run's
// lines hold as they are (no window given, or one used).
using SeriesAtHand = std::function<std::optional<SeriesTimeSpan>()>;
std::optional<HeldTraceLines> HELD_LINES_FOR_TRACE(std::vector<ConditionTrace::Line>& trace,
                                                   const HeldTraceLines& held,
                                                   const SeriesAtHand& series_at_hand = {});

// What a trace is compared with this run's lines in.
enum class TraceScope {
  // This build's trace: every quantity once, no other, each value checked.
  Whole,
  // Another build's, of this format: the values of the quantities both hold are checked; a
  // quantity that only one holds is not checked.
  Shared,
  // A trace of another format: as Shared, and the lines of check sums (of another kind) are
  // not checked either.
  SharedWithoutCheckSums,
};

// Where a trace's lines (of FILES or of DATA) differ from the lines that this run holds, quantity
// by quantity (found by their keys, so that a line whose values a switch changes is one
// quantity), each value read as this run holds it: for each difference its lines, in the order
// of the trace. refused: a quantity whose line differs, named once with both lines ("Line <n>
// of the trace: <its line>", "<held_by>: <this run's line>"), and, in the scope Whole, a
// quantity it lacks ("The trace has no line of: <quantity>", "<held_by>: <this run's line>"),
// one it has twice ("Line <n> of the trace: ...", "It gives the quantity of line <m> again") or
// one that this run does not hold ("Line <n> of the trace: ...", "<held_by> no such quantity").
// unchecked: in the other scopes, each quantity that this run holds and the trace does not (or
// holds as a check sum of another kind), and each line of the trace of a quantity that this run
// does not hold, a line each.
struct TraceDifference {
  std::vector<std::string> refused;
  std::vector<std::string> unchecked;
};
// held_by: what holds this run's lines, in the refusal's words ("This run's data give").
TraceDifference TRACE_DIFFERENCE(const std::vector<ConditionTrace::Line>& trace,
                                 const HeldTraceLines& held, TraceScope scope,
                                 std::string_view held_by = "This run's data give");
