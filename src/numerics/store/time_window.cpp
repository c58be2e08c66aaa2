/*
 * Picks the index range of a time series that a window covers, falling back to the whole series
 * when the window selects nothing usable.
 */
#include "numerics/store/time_window.hpp"

#include "numerics/kit/interpolation.hpp"
#include "platform/array1.hpp"

void TIME_WINDOW_INDICES(const float* t, int n, float t1, float t2, int window_switch, int& i1,
                         int& i2, int& nw) {
  const recio::Vec1View<const float> tv(t, n);
  // Testing n here keeps tv(1) and tv(n) from being read on an empty series; n = 0 gives nw = 0.
  if (window_switch != 1 || t2 <= t1 || n < 1) {
    i1 = 1;
    i2 = n;
  } else {
    if (t1 <= tv(1) || t1 >= tv(n)) {
      i1 = 1;
    } else {
      LOCATE_R(t, n, t1, i1);
      if (i1 == 0) i1 = 1;
    }
    if (tv(i1) >= t2 || t2 >= tv(n)) {
      i2 = n;
    } else {
      LOCATE_R(t, n, t2, i2);
    }
  }
  nw = i2 - i1 + 1;
}

bool WINDOW_OUTSIDE_SPAN(float t1, float t2, SeriesTimeSpan span) {
  return t2 <= t1 || t2 <= span.first || t1 >= span.last;
}

bool WINDOW_TAKES_WHOLE_SERIES(float t1, float t2, const SeriesTimes& times) {
  return WINDOW_OUTSIDE_SPAN(t1, t2, times.span) || (t1 < times.second && t2 >= times.span.last);
}
