#pragma once
// The periodic method with the choice of precision for its first/last-point test:
// RAINFLOW_PERIODIC forms the product of the end slopes in REAL, CYCLE_COUNT_METHOD in
// DOUBLE (they differ only where the REAL product underflows to 0).

namespace rainflow_detail {
void periodic_count(const float* x, int n, float* ranges, int& ncyc, bool wide_product);
}
