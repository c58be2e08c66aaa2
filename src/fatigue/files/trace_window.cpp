// The analysis time window of a condition's trace: its lines as the analysis took the window,
// and this run's window as it holds for a trace.
#include "fatigue/files/trace_window.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "data/fatigue/fatigue_input_data.hpp"

namespace {

// The analysis time window's line (of the fatigue data), and the line of a window that a
// condition's analysis did not use (CONDITION_TRACE_LINES).
constexpr std::string_view kWindowNotUsedQuantity =
    "analysis time window not used (start, end, series first time, series last time)";
const std::string& window_line_quantity() {
  static const std::string quantity = "fatigue data: " + std::string(kTraceWindowQuantity);
  return quantity;
}
const std::string& window_not_used_line_quantity() {
  static const std::string quantity = "fatigue data: " + std::string(kWindowNotUsedQuantity);
  return quantity;
}

// The window line's values of data without a window: the whole series.
std::vector<TraceValue> whole_series_window() {
  static const FatigueInputData none;
  return {none.TIME_WINDOW_FLAG, none.TIME_WINDOW_START, none.TIME_WINDOW_END};
}

}  // namespace

std::vector<TraceLine> CONDITION_TRACE_LINES(const std::vector<TraceLine>& run,
                                             const std::optional<SeriesTimeSpan>& window_not_used) {
  std::vector<TraceLine> lines = run;
  if (!window_not_used) return lines;
  const auto window = std::find_if(lines.begin(), lines.end(),
                                   [](const TraceLine& line) { return line.quantity == window_line_quantity(); });
  if (window == lines.end() || window->values.size() != 3) return lines;
  TraceLine not_used{window_not_used_line_quantity(),
                     {window->values[1], window->values[2], window_not_used->first, window_not_used->last}};
  window->values = whole_series_window();
  lines.insert(window + 1, std::move(not_used));
  return lines;
}

std::optional<HeldTraceLines> HELD_LINES_FOR_TRACE(std::vector<ConditionTrace::Line>& trace,
                                                   const HeldTraceLines& held,
                                                   const SeriesAtHand& series_at_hand) {
  // The window that the trace's condition was given and did not use, and its series' time span,
  // its line taken out; a line that does not read as four numbers stays, a quantity that this
  // run does not hold.
  std::optional<std::array<float, 4>> not_used;
  for (auto line = trace.begin(); line != trace.end(); ++line) {
    if (!IS_LINE_OF(line->text, window_not_used_line_quantity())) continue;
    std::array<float, 4> values{};
    std::string_view text = std::string_view(line->text).substr(window_not_used_line_quantity().size() + 2);
    size_t read = 0;
    for (float& v : values) {
      text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
      if (error != std::errc() || (end != text.data() + text.size() && *end != ' ')) break;
      text.remove_prefix(static_cast<size_t>(end - text.data()));
      ++read;
    }
    if (read == values.size() && text.find_first_not_of(' ') == std::string_view::npos) {
      not_used = values;
      trace.erase(line);
    }
    break;
  }
  const std::vector<TraceLine>& lines = held.lines();
  const auto window = std::find_if(lines.begin(), lines.end(),
                                   [](const TraceLine& line) { return line.quantity == window_line_quantity(); });
  if (window == lines.end() || window->values.size() != 3) return std::nullopt;
  const int* flag = std::get_if<int>(&window->values[0]);
  const float* start = std::get_if<float>(&window->values[1]);
  const float* end = std::get_if<float>(&window->values[2]);
  if (flag == nullptr || *flag != 1 || start == nullptr || end == nullptr) return std::nullopt;
  // Whether the trace's condition took the whole series without a window given: its window
  // line's switch 0 (the whole series) and no line of a window not used.
  const auto took_whole_series_given_none = [&] {
    if (not_used) return false;
    const auto line = std::find_if(trace.begin(), trace.end(), [](const ConditionTrace::Line& l) {
      return IS_LINE_OF(l.text, window_line_quantity());
    });
    return line != trace.end() &&
           std::string_view(line->text).substr(window_line_quantity().size()).starts_with(" = 0 ");
  };
  bool whole_series = *end <= *start;
  if (!whole_series && not_used)
    whole_series = (*start == (*not_used)[0] && *end == (*not_used)[1]) ||
                   WINDOW_OUTSIDE_SPAN(*start, *end, SeriesTimeSpan{(*not_used)[2], (*not_used)[3]});
  if (!whole_series && series_at_hand && took_whole_series_given_none()) {
    const std::optional<SeriesTimeSpan> span = series_at_hand();
    whole_series = span && WINDOW_OUTSIDE_SPAN(*start, *end, *span);
  }
  if (!whole_series) return std::nullopt;
  std::vector<TraceLine> taken = lines;
  TraceLine& line = taken[static_cast<size_t>(window - lines.begin())];
  line.given_values = line.values;
  line.values = whole_series_window();
  return HeldTraceLines(taken);
}
