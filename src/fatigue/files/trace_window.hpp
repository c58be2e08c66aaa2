#pragma once
// The analysis time window in a condition's trace: the window as the condition's analysis took
// it, and how a run that takes the condition's damage from its files holds its own window
// against it, as one run of its own data would take it on the condition's series.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fatigue/files/condition_trace.hpp"
#include "fatigue/files/trace_comparison.hpp"
#include "framework/reader/trace_lines.hpp"
#include "numerics/store/time_window.hpp"

// The fatigue data's line of the analysis time window, after its source ("fatigue data: ").
inline constexpr std::string_view kTraceWindowQuantity = "analysis time window (switch, start, end)";

// The data lines of a condition's trace: this run's lines (run: FATIGUE_DATA_TRACE_LINES and
// the conditions file's), with the analysis time window as the condition's analysis took it.
// Where the window given took the whole series (whole_series_window: the series' times; a
// window that lies outside the series, which the analysis did not use, or one that holds every
// step of it, WINDOW_TAKES_WHOLE_SERIES), the window's line holds the whole series, as that of
// data without a window does, and a line after it ("fatigue data: analysis time window taking
// the whole series (start, end, series first time, series second time, series last time)")
// names the window given and the series' times, by which a run that takes the condition's
// damage tells how its own window would be taken on that series (JUDGE_TRACE_WINDOW). The run's
// lines as they stand where the window took a part of the series or none was given.
std::vector<TraceLine> CONDITION_TRACE_LINES(const std::vector<TraceLine>& run,
                                             const std::optional<SeriesTimes>& whole_series_window);

// The times of the condition's series beside this run (GlobalResponseCondition::series_times),
// asked for where the trace does not tell whether a window takes the whole series; nullopt
// where there is none.
using SeriesAtHand = std::function<std::optional<SeriesTimes>()>;

// This run's analysis time window as it holds for a condition whose trace is read.
struct TraceWindowJudgement {
  // The place among this run's lines of the window's line, which this judgement stands for
  // (TRACE_DIFFERENCE's judged); npos where this run or the trace has no window line, or the
  // trace's does not read as its values, which the comparison then takes as any line.
  size_t judged = std::string::npos;
  // Where the condition's analysis took another part of its series than one run of this run's
  // data would: the lines that say so, this run's window named at its line of the data and the
  // trace's at its line; empty where the two take the same part.
  std::vector<std::string> refused;
  // Where they take the same part and this run's window is not used on the condition's series
  // (it ends before it starts, or lies outside the series): the words of the warning that one
  // run gives, with the window, its line and the series' time span; empty otherwise.
  std::vector<std::string> not_used;
  // Whether the trace names a window given that its condition's analysis did not use (it lies
  // outside the series), of which that analysis warned: what the trace's status WARNING says.
  bool trace_not_used = false;
};

// Judges this run's window (its line among held; window_place: where the data give it, "line 33
// of riser_fatigue.fat", empty where they give none or its place is not known) against the
// trace's DATA lines, taking out of them the line of a window given that took the whole series
// where it reads as its values (CONDITION_TRACE_LINES', or an earlier build's of a window not
// used: "... analysis time window not used (start, end, series first time, series last
// time)"). The two take the same part of the condition's series where their lines give the same
// values, or where each takes the whole series: no window (switch 0, as the trace writes a
// window that took the whole series too), a window that ends before it starts, the window given
// in the trace's line of the whole series taken, or one that WINDOW_TAKES_WHOLE_SERIES on the
// series' times as that line names them, else as series_at_hand gives them (asked for then
// alone, at most once; where the trace names the times, only to tell the series' first step,
// and only a series of the trace's span). A window whose part neither tells is refused, saying
// that the condition's series would tell.
TraceWindowJudgement JUDGE_TRACE_WINDOW(std::vector<ConditionTrace::Line>& trace, const HeldTraceLines& held,
                                        std::string_view window_place, const SeriesAtHand& series_at_hand = {});
