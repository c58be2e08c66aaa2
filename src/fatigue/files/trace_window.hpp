#pragma once
// The analysis time window in a condition's trace: how the condition's analysis took it, and how
// a run that takes the condition's damage from its files judges its own window against it.
#include <functional>
#include <optional>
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
// Where it did not use the window given (window_not_used: the time span of the condition's
// series, which the window lies outside of; the whole series was analysed), the window's line
// holds the whole series, as that of data without a window does, and a line after it
// ("... analysis time window not used (start, end, series first time, series last time)")
// names the window given and the series' time span, by which a run that takes the condition's
// damage tells how its own window would be taken (HELD_LINES_FOR_TRACE). The run's lines as
// they stand where the window was used or none was given.
std::vector<TraceLine> CONDITION_TRACE_LINES(const std::vector<TraceLine>& run,
                                             const std::optional<SeriesTimeSpan>& window_not_used);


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

