#pragma once
// The comparison of a condition's trace (condition_trace.hpp) with this run's lines, quantity by
// quantity.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fatigue/files/condition_trace.hpp"
#include "framework/reader/trace_lines.hpp"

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
// one it has twice ("Line <n> of the trace: ...", "It gives the quantity of line <m> again") and
// the lines of quantities that this run does not hold, named once: the first ("Line <n> of the
// trace: ...", "<held_by> no such quantity") and, where there are more, their count and the
// last one ("Nor the quantities of <k> more lines of the trace, the last line <m>"); a line of the
// trace that it names, with the note on a character of it that a user cannot see
// (reader::unseen_character_note), if any, after the reason.
// unchecked: in the other scopes, each quantity that this run holds and the trace does not (or
// holds as a check sum of another kind), a line each, and the lines of the trace of quantities
// that this run does not hold, named once as above ("the trace's line <n>, which this run's
// data do not give: ...", "nor those of the trace's <k> more lines, the last line <m>").
struct TraceDifference {
  std::vector<std::string> refused;
  std::vector<std::string> unchecked;
};
// held_by: what holds this run's lines, in the refusal's words ("This run's data give").
// judged: the place among the held lines of a quantity that is judged elsewhere (the analysis
// time window's, JUDGE_TRACE_WINDOW of trace_window.hpp): the trace's first line of it is not
// compared, a second is one given again; npos: none.
TraceDifference TRACE_DIFFERENCE(const std::vector<ConditionTrace::Line>& trace,
                                 const HeldTraceLines& held, TraceScope scope,
                                 std::string_view held_by = "This run's data give",
                                 size_t judged = std::string_view::npos);
