#pragma once
// Index range of a time window on an ascending time axis t(1..n).

// With window_switch 1 and t2 > t1: i1 is the last sample at or before t1 (1 when t1 lies at
// or before t(1), or at or beyond t(n)), i2 the last sample at or before t2 (n when t2 lies at
// or beyond t(n), or when t(i1) >= t2). Otherwise the whole series. nw = i2 - i1 + 1.
void TIME_WINDOW_INDICES(const float* t, int n, float t1, float t2, int window_switch, int& i1,
                         int& i2, int& nw);

// The first and last time of a series.
struct SeriesTimeSpan {
  float first = 0.0f;
  float last = 0.0f;
};

// Whether a window from t1 to t2 is not used on any series of the span, whatever its times
// between: it ends before it starts, or it lies wholly before the series (ends at or before
// its first time) or after it (starts at or after its last time). TIME_WINDOW_INDICES then
// gives the whole series, which does not lie in the window. (A window that starts between the
// series' first two times and ends at or after its last takes the whole series too, which the
// span alone does not tell: WINDOW_TAKES_WHOLE_SERIES.)
bool WINDOW_OUTSIDE_SPAN(float t1, float t2, SeriesTimeSpan span);

// The times of a series that tell whether a window takes all of it: its span and its second
// time, where its first step ends.
struct SeriesTimes {
  SeriesTimeSpan span;
  float second = 0.0f;
};

// Whether TIME_WINDOW_INDICES gives the whole series for a window from t1 to t2 (switch 1): one
// that lies outside the series (WINDOW_OUTSIDE_SPAN), or that starts before its second time and
// ends at or after its last (it holds the series, or starts within its first step, whose first
// time a window's start is taken at).
bool WINDOW_TAKES_WHOLE_SERIES(float t1, float t2, const SeriesTimes& times);
