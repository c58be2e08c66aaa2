// The analysis time window in a condition's trace: a window given that took the whole series is
// traced as the whole series with the window and the series' times after it, and a combining
// run's window is judged against the trace as one run of its data would take it on the
// condition's series. Which part of the series a window takes is told by TIME_WINDOW_INDICES on
// the series' time axis, the oracle of every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "fatigue/files/condition_trace.hpp"
#include "fatigue/files/trace_comparison.hpp"
#include "fatigue/files/trace_window.hpp"
#include "framework/reader/trace_lines.hpp"
#include "numerics/store/time_window.hpp"

namespace {

using Lines = std::vector<std::string>;

struct Window {
  int flag;
  float start, end;
};
const Window kNone{0, 0.0f, 1.0e12f}, kOutside{1, 1.0e6f, 2.0e6f}, kBefore{1, -200.0f, -100.0f},
    kBackwards{1, 200.0f, 100.0f}, kUsed{1, 100.0f, 3700.0f}, kHolds{1, -1.0f, 1.0e12f}, kFromZero{1, 0.0f, 1.0e12f},
    kFirstStep{1, 0.2f, 5000.0f}, kSecondStep{1, 0.5f, 5000.0f};

const std::string kWindowLine = "fatigue data: analysis time window (switch, start, end) = ";
const std::string kPlace = "line 33 of riser_fatigue.fat";

// The condition's series: 0 to 3700 s in steps of 0.5 s.
const std::vector<float>& time_axis() {
  static const std::vector<float> t = [] {
    std::vector<float> axis(7401);
    for (size_t k = 0; k < axis.size(); ++k) axis[k] = 0.5f * static_cast<float>(k);
    return axis;
  }();
  return t;
}
const SeriesTimes kTimes{{0.0f, 3700.0f}, 0.5f};

// The steps of the series that an analysis takes with the window (TIME_WINDOW_INDICES).
std::pair<int, int> steps(const Window& w) {
  int i1 = 0, i2 = 0, nw = 0;
  TIME_WINDOW_INDICES(time_axis().data(), static_cast<int>(time_axis().size()), w.start, w.end, w.flag, i1, i2, nw);
  return {i1, i2};
}
bool takes_whole_series(const Window& w) {
  return w.flag == 1 && steps(w) == std::pair<int, int>(1, static_cast<int>(time_axis().size()));
}

// A run's lines with the window among them.
std::vector<TraceLine> lines_of(const Window& w) {
  return {{"fatigue data: stress concentration factor", {1.15f}},
          {"fatigue data: analysis time window (switch, start, end)", {w.flag, w.start, w.end}},
          {"fatigue data: cycle counting method", {3}}};
}
Lines texts(const std::vector<TraceLine>& lines) {
  Lines t;
  for (const TraceLine& line : lines) t.push_back(TRACE_LINE_TEXT(line));
  return t;
}
// A trace's DATA lines of these texts, numbered from 30.
std::vector<ConditionTrace::Line> numbered(const Lines& text) {
  std::vector<ConditionTrace::Line> lines;
  for (size_t i = 0; i < text.size(); ++i) lines.push_back({static_cast<int>(i) + 30, text[i]});
  return lines;
}
// The DATA lines of a task's trace as its analysis took its window on the series.
Lines task_trace(const Window& w) {
  return texts(CONDITION_TRACE_LINES(lines_of(w), takes_whole_series(w) ? std::optional(kTimes) : std::nullopt));
}

// What a combining run of the window makes of the trace: the refusal (the other quantities'
// and the window's), the warning of a window not used, and how often it asked for the series.
struct Combined {
  Lines refused;
  TraceWindowJudgement window;
  int asked = 0;
};
Combined combine(const Lines& trace_text, const Window& mine, bool at_hand) {
  Combined c;
  std::vector<ConditionTrace::Line> trace = numbered(trace_text);
  const HeldTraceLines held(lines_of(mine));
  c.window = JUDGE_TRACE_WINDOW(trace, held, mine.flag == 1 ? kPlace : "", [&]() -> std::optional<SeriesTimes> {
    ++c.asked;
    return at_hand ? std::optional(kTimes) : std::nullopt;
  });
  c.refused = TRACE_DIFFERENCE(trace, held, TraceScope::Whole, "This run's data give", c.window.judged).refused;
  c.refused.insert(c.refused.end(), c.window.refused.begin(), c.window.refused.end());
  return c;
}

TEST(TraceWindow, AWindowThatTookTheWholeSeriesIsTracedAsTheWholeSeriesWithTheSeriesTimes) {
  for (const Window& w : {kOutside, kHolds, kFirstStep}) {
    ASSERT_TRUE(takes_whole_series(w));
    const Lines trace = task_trace(w);
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[1], kWindowLine + "0 0 1e+12");
    EXPECT_TRUE(trace[2].starts_with("fatigue data: analysis time window taking the whole series (start, end, series "
                                     "first time, series second time, series last time) = "))
        << trace[2];
  }
  EXPECT_TRUE(task_trace(kFirstStep)[2].ends_with(" = 0.2 5000 0 0.5 3700"));
  // A window that takes a part of the series, and data without one, stand as they are.
  EXPECT_EQ(task_trace(kUsed), texts(lines_of(kUsed)));
  EXPECT_EQ(task_trace(kSecondStep), texts(lines_of(kSecondStep)));
  EXPECT_EQ(task_trace(kNone), texts(lines_of(kNone)));
}

// Each row a task's window and a combining run's: the combination is one run's where both take
// the whole series (or the same window), with the warning that one run of the combining data
// gives where its window lies outside the series, whatever the task's; it is refused, naming
// this run's window at its line, where they take other parts or where neither the trace nor a
// series at hand tells.
TEST(TraceWindow, ACombiningRunsWindowIsTakenAsOneRunWouldTakeItOnTheConditionsSeries) {
  struct Case {
    const char* what;
    Window task, mine;
    bool at_hand;        // the condition's series beside the combining run
    bool combined;
    const char* warned;  // the reason of the combining run's warning of its window; "": none
    int asked;           // the times the series at hand is asked for
  } cases[] = {
      {"outside, none", kOutside, kNone, false, true, "", 0},
      {"outside, the same", kOutside, kOutside, false, true, "It lies outside the condition's time series", 0},
      {"outside, before", kOutside, kBefore, false, true, "It lies outside the condition's time series", 0},
      {"outside, holding", kOutside, kHolds, false, true, "", 0},
      {"outside, from within the first step", kOutside, kFirstStep, false, true, "", 0},
      {"outside, from the second time", kOutside, kSecondStep, true, false, "", 0},
      {"outside, used", kOutside, kUsed, true, false, "", 0},
      {"first step, none", kFirstStep, kNone, false, true, "", 0},
      {"first step, from 0", kFirstStep, kFromZero, false, true, "", 0},
      {"holding, used", kHolds, kUsed, true, false, "", 0},
      {"backwards, none", kBackwards, kNone, false, true, "", 0},
      {"none, backwards", kNone, kBackwards, false, true, "It ends before it starts", 0},
      {"none, outside at hand", kNone, kOutside, true, true, "It lies outside the condition's time series", 1},
      {"none, holding at hand", kNone, kHolds, true, true, "", 1},
      {"none, from 0 at hand", kNone, kFromZero, true, true, "", 1},
      {"none, from within the first step at hand", kNone, kFirstStep, true, true, "", 1},
      {"none, from the second time at hand", kNone, kSecondStep, true, false, "", 1},
      {"none, used at hand", kNone, kUsed, true, false, "", 1},
      {"none, outside not at hand", kNone, kOutside, false, false, "", 1},
      {"none, holding not at hand", kNone, kHolds, false, false, "", 1},
      {"used, none", kUsed, kNone, true, false, "", 1},
      {"used, outside", kUsed, kOutside, true, false, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The table against the oracle: a combination is one run's where the two take the same steps.
    if (c.combined) {
      EXPECT_EQ(steps(c.task), steps(c.mine));
    } else if (c.at_hand) {
      EXPECT_NE(steps(c.task), steps(c.mine));
    }
    const Combined made = combine(task_trace(c.task), c.mine, c.at_hand);
    EXPECT_EQ(made.refused.empty(), c.combined) << testing::PrintToString(made.refused);
    EXPECT_EQ(made.asked, c.asked);
    if (*c.warned == '\0') {
      EXPECT_EQ(made.window.not_used, Lines{});
    } else {
      ASSERT_GE(made.window.not_used.size(), 3u);
      EXPECT_EQ(made.window.not_used[0], "The analysis time window is not used: the whole series is used");
      EXPECT_EQ(made.window.not_used[1], c.warned);
      EXPECT_TRUE(made.window.not_used[2].ends_with("(" + kPlace + ")")) << made.window.not_used[2];
    }
    // The task's warning is that of its window not used, which the combining run's own stands for.
    EXPECT_EQ(made.window.trace_not_used, c.task.flag == 1 && WINDOW_OUTSIDE_SPAN(c.task.start, c.task.end, kTimes.span));
    if (c.combined) continue;
    // Refused: this run's window named at its line, the task's at the trace's line, not as
    // the values that the trace writes for it.
    ASSERT_GE(made.refused.size(), 2u);
    EXPECT_EQ(std::count_if(made.refused.begin(), made.refused.end(),
                            [](const std::string& line) { return line.find(kWindowLine) != std::string::npos; }),
              0);
    const std::string mine = c.mine.flag == 1 ? "Line 33 of riser_fatigue.fat: the analysis time window "
                                              : "This run's data give no analysis time window";
    EXPECT_TRUE(made.refused[0].starts_with(mine)) << made.refused[0];
    EXPECT_TRUE(made.refused[1].starts_with("Line 31 of the trace: the condition's analysis ")) << made.refused[1];
    EXPECT_EQ(made.refused.back() ==
                  "The condition's series, which would tell whether a window takes the whole series, is not at hand",
              !c.at_hand);
  }
}

TEST(TraceWindow, TheRefusalSaysWhatEachWindowTook) {
  EXPECT_EQ(combine(task_trace(kNone), kUsed, true).refused,
            (Lines{"Line 33 of riser_fatigue.fat: the analysis time window 100 to 3700 (a part of the series)",
                   "Line 31 of the trace: the condition's analysis was given no window and took the whole series"}));
  EXPECT_EQ(combine(task_trace(kFirstStep), kSecondStep, false).refused,
            (Lines{"Line 33 of riser_fatigue.fat: the analysis time window 0.5 to 5000 (a part of the series)",
                   "Line 31 of the trace: the condition's analysis was given the window 0.2 to 5000 and took the "
                   "whole series, 0 to 3700"}));
  EXPECT_EQ(combine(task_trace(kUsed), kNone, true).refused,
            (Lines{"This run's data give no analysis time window: the whole series",
                   "Line 31 of the trace: the condition's analysis took the window 100 to 3700 (a part of the series)"}));
  EXPECT_EQ(combine(task_trace(kNone), kOutside, true).window.not_used,
            (Lines{"The analysis time window is not used: the whole series is used",
                   "It lies outside the condition's time series",
                   "Analysis time window: 1e+06 to 2e+06 (line 33 of riser_fatigue.fat)",
                   "Series time span....: 0 to 3700"}));
}

// The traces of the builds before: a window not used named without the series' second time,
// and a window that held the series written as used. The series at hand, where it is the
// trace's, tells what the trace does not.
TEST(TraceWindow, AnEarlierBuildsTraceIsJudgedOnWhatItNames) {
  const Lines not_used = {texts(lines_of(kNone))[0], kWindowLine + "0 0 1e+12",
                          "fatigue data: analysis time window not used (start, end, series first time, series last "
                          "time) = 1e+06 2e+06 0 3700",
                          texts(lines_of(kNone))[2]};
  const Lines held_as_used = texts(lines_of(kHolds));
  struct Case {
    const char* what;
    const Lines& trace;
    Window mine;
    bool at_hand;
    bool combined;
    int asked;
  } cases[] = {
      {"not used, none", not_used, kNone, false, true, 0},
      {"not used, the same", not_used, kOutside, false, true, 0},
      {"not used, holding", not_used, kHolds, false, true, 0},
      {"not used, used: the span alone does not tell where the first step ends", not_used, kUsed, false, false, 1},
      {"not used, from within the first step at hand", not_used, kFirstStep, true, true, 1},
      {"not used, from within the first step not at hand", not_used, kFirstStep, false, false, 1},
      {"held as used, none at hand", held_as_used, kNone, true, true, 1},
      {"held as used, none not at hand", held_as_used, kNone, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Combined made = combine(c.trace, c.mine, c.at_hand);
    EXPECT_EQ(made.refused.empty(), c.combined) << testing::PrintToString(made.refused);
    EXPECT_EQ(made.asked, c.asked);
  }
  EXPECT_TRUE(combine(not_used, kNone, false).window.trace_not_used);
  // A series at hand of another span than the trace names is not the condition's.
  std::vector<ConditionTrace::Line> trace = numbered(not_used);
  const TraceWindowJudgement other = JUDGE_TRACE_WINDOW(trace, HeldTraceLines(lines_of(kFirstStep)), kPlace, [] {
    return std::optional(SeriesTimes{{0.0f, 1800.0f}, 0.5f});
  });
  EXPECT_FALSE(other.refused.empty());
}

// A line of the whole series taken that does not read as its values stays, a quantity that this
// run does not hold; a second window line is one given again.
TEST(TraceWindow, ALineThatDoesNotReadAsItsValuesIsComparedAsAnyLine) {
  Lines damaged = task_trace(kOutside);
  damaged[2].replace(damaged[2].rfind(' '), 1, "x");
  EXPECT_EQ(combine(damaged, kNone, false).refused,
            (Lines{"Line 32 of the trace: " + damaged[2], "This run's data give no such quantity"}));
  Lines twice = task_trace(kNone);
  twice.push_back(kWindowLine + "1 100 3700");
  EXPECT_EQ(combine(twice, kNone, false).refused,
            (Lines{"Line 33 of the trace: " + twice.back(), "It gives the quantity of line 31 again"}));
}

}  // namespace
