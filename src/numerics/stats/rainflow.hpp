#pragma once
// Rainflow cycle counting of a sequence of turning points. Every routine returns full
// cycles only: ranges(1..ncyc) in the order in which the cycles close. The caller gives
// room for n ranges. Stacks and work arrays are sized from the input, so there is no
// limit on the length of a sequence but memory; counting is O(n).

// Counts x(1..n) by a method: 1 the periodic three-point method, 2 the moving-start
// method, any other number the four-point method with the residue doubled.
// n <= 3 gives no cycles.
void CYCLE_COUNT_METHOD(int method, const float* x, int n, float* ranges, int& ncyc);

// Method 1: the history taken as repeating, rotated to begin and end at its largest value,
// then counted by the three-point pass. n <= 2 gives no cycles.
void RAINFLOW_PERIODIC(const float* x, int n, float* ranges, int& ncyc);

// Method 2: one pass with a moving starting point; the residue is closed on itself.
// n <= 2, or a sequence of equal values, gives no cycles.
void RAINFLOW_MOVING_START(const float* x, int n, float* ranges, int& ncyc);

// Method 3: the four-point pass, then a second pass over the doubled residue.
// n <= 3 gives no cycles.
void RAINFLOW_FOUR_POINT(const float* x, int n, float* ranges, int& ncyc);

// The three-point pass over x in its own order; what stays on the stack is not counted.
void RAINFLOW_STACK_PASS(const float* x, int n, float* ranges, int& ncyc);

// One four-point pass over w(1..n) in place: on return w(1..n) holds the residue and n
// its length. n <= 3 counts nothing and leaves w and n as they are.
void FOUR_POINT_PASS(float* w, int& n, float* ranges, int& ncyc);

// The four-point count of method 3 that also gives the mean of each cycle, half the sum
// of its two bounding values: the count of the fatigue analysis's RAINFLOW_COUNT (same
// arguments in the same order), which needs the means for its mean stress correction.
// means may be null; it needs room for n values like ranges.
void rainflow_four_point_means(const float* x, int n, float* ranges, float* means, int& ncyc);

// The same count of the turning points of x(1..n) - level (TURNING_POINTS of the shifted
// series), found and counted as the series is read, without an array of them: level 0 gives
// the count of TURNING_POINTS(x), level MEAN_R(x) that of TURNING_POINTS_ABOUT_MEAN(x).
// Fewer than four turning points give no cycles. means may be null; ranges (and means) need
// room for n values.
void RAINFLOW_FOUR_POINT_OF_SERIES(const float* x, int n, float level, float* ranges,
                                   float* means, int& ncyc);
