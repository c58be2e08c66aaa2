// The analysis time window of a condition's trace: its lines as the analysis took the window,
// and this run's window judged against them.
#include "fatigue/files/trace_window.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

#include "data/fatigue/fatigue_input_data.hpp"
#include "framework/reader/input_file.hpp"

namespace {

// The lines of a window given that took the whole series: this build's (CONDITION_TRACE_LINES),
// and that of a window not used, which earlier builds wrote without the series' second time.
constexpr std::string_view kWholeSeriesQuantity =
    "analysis time window taking the whole series (start, end, series first time, series second time, "
    "series last time)";
constexpr std::string_view kNotUsedQuantity =
    "analysis time window not used (start, end, series first time, series last time)";
const std::string& window_line_quantity() {
  static const std::string quantity = "fatigue data: " + std::string(kTraceWindowQuantity);
  return quantity;
}
const std::string& whole_series_line_quantity() {
  static const std::string quantity = "fatigue data: " + std::string(kWholeSeriesQuantity);
  return quantity;
}
const std::string& not_used_line_quantity() {
  static const std::string quantity = "fatigue data: " + std::string(kNotUsedQuantity);
  return quantity;
}
// What the three begin with.
std::string_view window_quantities() { return "fatigue data: analysis time window "; }

// The window line's values of data without a window: the whole series.
std::vector<TraceValue> no_window_values() {
  static const FatigueInputData none;
  return {none.TIME_WINDOW_FLAG, none.TIME_WINDOW_START, none.TIME_WINDOW_END};
}

// The values of a trace's line of the quantity (the words after "<quantity> ="), each read whole
// as a number of its type; false where they do not read so or another word follows.
template <class... T>
bool read_values(std::string_view text, std::string_view quantity, T&... values) {
  text.remove_prefix(std::min(quantity.size() + 2, text.size()));
  const auto one = [&text](auto& value) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || (end != text.data() + text.size() && *end != ' ')) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
  };
  return (one(values) && ...) && text.find_first_not_of(' ') == std::string_view::npos;
}

// A window's line: its switch (1: given), start and end.
struct Window {
  int flag = 0;
  float start = 0.0f;
  float end = 0.0f;
  bool operator==(const Window&) const = default;
};

// The trace's line of a window given that took the whole series: the window, the series' span
// and its second time (not named by an earlier build's line of a window not used).
struct WholeSeriesTaken {
  float start = 0.0f;
  float end = 0.0f;
  SeriesTimeSpan span;
  std::optional<float> second;
};

// The part of the condition's series that a window takes, as far as what is known tells.
enum class Part { Whole, Some, Unknown };
Part part(bool whole) { return whole ? Part::Whole : Part::Some; }

// "<a> to <b>" of two times.
std::string times_text(float a, float b) { return reader::value_text(a) + " to " + reader::value_text(b); }

// The windows of the trace and of this run, and what tells the part of the condition's series
// that each takes.
class Judge {
 public:
  Judge(const std::optional<WholeSeriesTaken>& taken, const SeriesAtHand& series_at_hand)
      : taken_(taken), series_at_hand_(series_at_hand) {}

  // The part of the condition's series that the window takes; Unknown where neither the trace
  // nor the series at hand tells.
  Part part_taken(const Window& w) {
    if (w.flag != 1 || w.end <= w.start) return Part::Whole;
    if (!taken_) {
      const std::optional<SeriesTimes>& times = at_hand();
      return times ? part(WINDOW_TAKES_WHOLE_SERIES(w.start, w.end, *times)) : Part::Unknown;
    }
    if (w.start == taken_->start && w.end == taken_->end) return Part::Whole;
    const SeriesTimeSpan& span = taken_->span;
    if (taken_->second) return part(WINDOW_TAKES_WHOLE_SERIES(w.start, w.end, {span, *taken_->second}));
    // An earlier build's line names no second time: the series at hand, where it is the
    // trace's, tells a window that starts within the first step.
    if (WINDOW_TAKES_WHOLE_SERIES(w.start, w.end, {span, std::nextafter(span.first, span.last)})) return Part::Whole;
    if (w.start <= span.first || w.end < span.last) return Part::Some;
    const std::optional<SeriesTimes>& times = at_hand();
    if (!times || times->span.first != span.first || times->span.last != span.last) return Part::Unknown;
    return part(WINDOW_TAKES_WHOLE_SERIES(w.start, w.end, *times));
  }

  // The condition's series' span as the trace or the series at hand (where it was asked for)
  // gives it.
  std::optional<SeriesTimeSpan> span() const {
    if (taken_) return taken_->span;
    if (at_hand_ && *at_hand_) return (*at_hand_)->span;
    return std::nullopt;
  }

 private:
  const std::optional<SeriesTimes>& at_hand() {
    if (!at_hand_) at_hand_ = series_at_hand_ ? series_at_hand_() : std::nullopt;
    return *at_hand_;
  }

  const std::optional<WholeSeriesTaken>& taken_;
  const SeriesAtHand& series_at_hand_;
  std::optional<std::optional<SeriesTimes>> at_hand_;  // asked for once
};

// The part of the series that a window takes, for a refusal's words.
std::string part_text(Part p) {
  switch (p) {
    case Part::Whole:
      return " (the whole series)";
    case Part::Some:
      return " (a part of the series)";
    case Part::Unknown:
      break;
  }
  return "";
}

}  // namespace

std::vector<TraceLine> CONDITION_TRACE_LINES(const std::vector<TraceLine>& run,
                                             const std::optional<SeriesTimes>& whole_series_window) {
  std::vector<TraceLine> lines = run;
  if (!whole_series_window) return lines;
  const auto window = std::find_if(lines.begin(), lines.end(),
                                   [](const TraceLine& line) { return line.quantity == window_line_quantity(); });
  if (window == lines.end() || window->values.size() != 3) return lines;
  const SeriesTimes& times = *whole_series_window;
  TraceLine taken{whole_series_line_quantity(),
                  {window->values[1], window->values[2], times.span.first, times.second, times.span.last}};
  window->values = no_window_values();
  lines.insert(window + 1, std::move(taken));
  return lines;
}

TraceWindowJudgement JUDGE_TRACE_WINDOW(std::vector<ConditionTrace::Line>& trace, const HeldTraceLines& held,
                                        std::string_view window_place, const SeriesAtHand& series_at_hand) {
  TraceWindowJudgement judgement;
  // In one pass over the trace's lines (the window's quantities begin alike): the window's line,
  // and the line of a window given that took the whole series, which is taken out where it reads
  // as its values (one that does not stays, a quantity that this run does not hold).
  std::optional<WholeSeriesTaken> taken;
  size_t theirs = trace.size(), taken_at = trace.size();
  for (size_t k = 0; k < trace.size(); ++k) {
    const std::string& text = trace[k].text;
    if (!text.starts_with(window_quantities())) continue;
    if (IS_LINE_OF(text, window_line_quantity())) {
      if (theirs == trace.size()) theirs = k;
      continue;
    }
    if (taken_at < trace.size() || taken) continue;
    WholeSeriesTaken w;
    float second = 0.0f;
    if (IS_LINE_OF(text, whole_series_line_quantity())) {
      if (read_values(text, whole_series_line_quantity(), w.start, w.end, w.span.first, second, w.span.last)) {
        w.second = second;
        taken = w;
      }
    } else if (IS_LINE_OF(text, not_used_line_quantity())) {
      if (read_values(text, not_used_line_quantity(), w.start, w.end, w.span.first, w.span.last)) taken = w;
    } else {
      continue;
    }
    taken_at = k;
  }
  if (taken) {
    trace.erase(trace.begin() + static_cast<std::ptrdiff_t>(taken_at));
    if (theirs > taken_at) --theirs;
  }
  judgement.trace_not_used = taken && WINDOW_OUTSIDE_SPAN(taken->start, taken->end, taken->span);
  // The window lines of this run and of the trace.
  const std::vector<TraceLine>& lines = held.lines();
  const auto mine = std::find_if(lines.begin(), lines.end(),
                                 [](const TraceLine& line) { return line.quantity == window_line_quantity(); });
  if (mine == lines.end() || mine->values.size() != 3) return judgement;
  const int* flag = std::get_if<int>(&mine->values[0]);
  const float* start = std::get_if<float>(&mine->values[1]);
  const float* end = std::get_if<float>(&mine->values[2]);
  if (flag == nullptr || start == nullptr || end == nullptr) return judgement;
  const Window h{*flag, *start, *end};
  Window t;
  if (theirs >= trace.size() || !read_values(trace[theirs].text, window_line_quantity(), t.flag, t.start, t.end))
    return judgement;
  judgement.judged = static_cast<size_t>(mine - lines.begin());
  if (t == h) return judgement;

  Judge judge(taken, series_at_hand);
  const Part t_part = judge.part_taken(t);
  const Part h_part = t_part == Part::Some ? Part::Unknown : judge.part_taken(h);
  const std::optional<SeriesTimeSpan> span = judge.span();
  std::string place(window_place);
  if (!place.empty()) place[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(place[0])));
  if (t_part == Part::Whole && h_part == Part::Whole) {
    // One run takes the whole series for either; this run's window, where it is not used there,
    // is warned of as one run warns of it.
    if (h.flag != 1 || (h.start < h.end && !(span && WINDOW_OUTSIDE_SPAN(h.start, h.end, *span))))
      return judgement;
    judgement.not_used = {"The analysis time window is not used: the whole series is used",
                          h.end <= h.start ? "It ends before it starts" : "It lies outside the condition's time series",
                          "Analysis time window: " + times_text(h.start, h.end) +
                              (place.empty() ? "" : " (" + std::string(window_place) + ")")};
    if (span) judgement.not_used.push_back("Series time span....: " + times_text(span->first, span->last));
    return judgement;
  }
  if (h.flag != 1) {
    judgement.refused.push_back("This run's data give no analysis time window: the whole series");
  } else {
    judgement.refused.push_back((place.empty() ? "This run's analysis time window: " : place + ": the analysis time window ") +
                                times_text(h.start, h.end) + part_text(h_part));
  }
  std::string analysis = "Line " + std::to_string(trace[theirs].number) + " of the trace: the condition's analysis ";
  if (t.flag == 1) {
    analysis += "took the window " + times_text(t.start, t.end) + part_text(t_part);
  } else if (taken) {
    analysis += "was given the window " + times_text(taken->start, taken->end) + " and took the whole series, " +
                times_text(taken->span.first, taken->span.last);
  } else {
    analysis += "was given no window and took the whole series";
  }
  judgement.refused.push_back(std::move(analysis));
  if (t_part == Part::Unknown || (t_part == Part::Whole && h_part == Part::Unknown))
    judgement.refused.push_back(
        "The condition's series, which would tell whether a window takes the whole series, is not at hand");
  return judgement;
}
