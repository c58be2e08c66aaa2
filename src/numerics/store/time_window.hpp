#pragma once
// Index range of a time window on an ascending time axis t(1..n).

// With window_switch 1 and t2 > t1: i1 is the last sample at or before t1 (1 when t1 lies at
// or before t(1), or at or beyond t(n)), i2 the last sample at or before t2 (n when t2 lies at
// or beyond t(n), or when t(i1) >= t2). Otherwise the whole series. nw = i2 - i1 + 1.
void TIME_WINDOW_INDICES(const float* t, int n, float t1, float t2, int window_switch, int& i1,
                         int& i2, int& nw);
