#pragma once
// Cycle counting of one stress series (REAL, n points, time step dt) for the fatigue
// analysis. The series is prepared the same way by each routine:
// - no cycles when n <= 2 or the standard deviation (divisor n - 1) does not exceed the
//   threshold;
// - deadband 1: points within 1.0E-6 of the series range of the last point kept are dropped
//   (DEADBAND_FILTER);
// - truncation 1: the series is cut to the points from the first point above its mean after
//   the first up-crossing of the mean to the first point above it after the last one (the
//   mean taken before the dead band); fewer than 2 points left count nothing.
// The kept points move to the front of x and n becomes their number. The duration is the real
// time span of the series counted: (n - 1) dt of the series as given, or of the truncated
// window in the given series' time, also when the dead band dropped points; when nothing is
// counted, the span of the series as given (0 for fewer than 2 points). The callers give room
// for n ranges (and means). No routine writes a message or returns a status.
#include "fatigue/sn/sn_curve.hpp"

// Rainflow count of the turning points (TURNING_POINTS) by the four-point rule, the residue
// closed on itself and counted again: ranges and means of full cycles.
void COUNT_CYCLES(float* x, int& n, float dt, int deadband, int truncation, float threshold,
                  int& ncyc, float* ranges, float* means, float& duration);

// Ranges only, by the counting method: 10 the ranges between successive up-crossings of the
// mean of the series as given (the truncation is then always on); any other the turning
// points about the mean counted by CYCLE_COUNT_METHOD (1 periodic, 2 moving start, else
// four-point).
void COUNT_CYCLES_METHOD(float* x, int& n, float dt, int method, int deadband, int truncation,
                         float threshold, int& ncyc, float* ranges, float& duration);

// The four-point count with means of tp(1..nt) (rainflow_four_point_means): fewer than 4
// turning points give no cycle.
void RAINFLOW_COUNT(const float* tp, int nt, float* ranges, float* means, int& ncyc);

// The damage per unit time of the series on an SN curve: prepared as above (method 10 does
// not force the truncation), then counted and summed by SERIES_DAMAGE_UPCROSSINGS (method 10)
// or SERIES_DAMAGE_PEAKS, the ranges times the stress factor. ranges receives the counted
// ranges without the factor. A rate over points the dead band dropped is taken over their
// real time span.
void SERIES_DAMAGE_RATE(float* x, int& n, float dt, float factor, const SnCurve& curve, int method,
                        int deadband, int truncation, float threshold, float& damage, int& ncyc,
                        float* ranges);
