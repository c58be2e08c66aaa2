#pragma once
// Kernels that the helix fatigue analysis applies to the stress series of a hot-spot: the
// damage sum with a mean-stress correction, frequency filtering, the statistics of a series
// and the weighted sum of two series. They write no messages and return no status.
#include <string_view>

#include "fatigue/sn/sn_curve.hpp"

// Miner damage of the ncyc cycles (ranges and means, REAL), each range divided first by the
// mean-stress correction factor f of the method (1 and 3: 1 - Sm/Sref; 2: 1 - (Sm/Sref)^2;
// any other: 1), f not below 1.0E-6; the cycle damages (SN_CYCLE_DAMAGE) summed in DOUBLE.
// damage = 0 for no cycle.
void MEAN_STRESS_DAMAGE_SUM(const SnCurve& curve, int method, float reference, int ncyc,
                            const float* ranges, const float* means, float& damage);

// Filters x(1..n) in place through FFT_FILTER: filter type 1 low pass (cut-off 1/period), 2
// high pass (1/period), 3 band pass (1/band2 to 1/band1). The low pass keeps the mean, the
// other two return the series without it. Any other type, and n below 3, change nothing.
void FILTER_STRESS_SERIES(float* x, int n, float dt, float period, float band1, float band2,
                          int filter_type);

// Writes the mean, standard deviation (divisor n - 1), minimum, maximum, the number of
// up-crossings of the mean and the mean up-crossing period n dt / count (0 without
// up-crossing) of x(1..n), six labelled lines. Returns "", or the name of the first of them
// that is not a finite number ("standard deviation": the squares of a series of huge values
// overflow), and then writes nothing.
std::string_view PRINT_SERIES_STATISTICS(const float* x, int n, float dt, int unit);

// out(i) = (a(i) wa + b(i) wb) factor, i = 1..n (note the order: the weight of b comes
// first); nothing for n below 1.
void COMBINE_STRESS_SERIES(int n, const double* a, const double* b, double factor, double wb,
                           double wa, double* out);
