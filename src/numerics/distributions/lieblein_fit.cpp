#include "numerics/distributions/lieblein_fit.hpp"

#include "numerics/distributions/lieblein_coefficients.hpp"
#include "numerics/distributions/vector_algebra_r.hpp"
#include "numerics/kit/array_ops.hpp"
#include "numerics/kit/sorting.hpp"

namespace {

struct Partition {
  int full_groups = 0;  // K groups of size `size`
  int size = 0;
  int rest = 0;         // then one group of `rest` values (0: none)
  int rest2 = 0;        // then one group of `rest2` values (0: none)
};

// Sub-sample sizes of n > 1: groups of 6 or 5 with remainders that are never a single value.
Partition partition(int n) {
  Partition p;
  if (n <= 6) {
    p.rest = n;
    return p;
  }
  const int q6 = n / 6, r6 = n % 6, q5 = n / 5, r5 = n % 5;
  if (r6 == 0) {
    p = {q6, 6, 0, 0};
  } else if (r6 != 1 && r5 <= r6) {
    p = {q6, 6, r6, 0};
  } else if (r5 != 1) {
    p = {q5, 5, r5, 0};
  } else {
    p = {q6 - 1, 6, 5, 2};
  }
  return p;
}

// Location and scale estimates of one group of m values (2 <= m <= 6).
void group_estimates(const float* x, int m, float& u, float& b) {
  float sorted[6], cu[6], cb[6];
  COPY_ARRAY_R(x, sorted, m);
  SORT_INSERTION_R(m, sorted);
  LIEBLEIN_COEFFICIENTS(m, cu, cb);
  u = DOT_PRODUCT_R(sorted, cu, m);
  b = DOT_PRODUCT_R(sorted, cb, m);
}

}  // namespace

void LIEBLEIN_FIT_R(const float* x, int n, float& an, float& un) {
  if (n < 2) return;
  const Partition p = partition(n);
  float u_full = 0.0f, b_full = 0.0f;
  int first = 0;
  for (int k = 0; k < p.full_groups; ++k, first += p.size) {
    float u = 0.0f, b = 0.0f;
    group_estimates(x + first, p.size, u, b);
    u_full = u_full + u;
    b_full = b_full + b;
  }
  float u_rest = 0.0f, b_rest = 0.0f, u_rest2 = 0.0f, b_rest2 = 0.0f;
  if (p.rest > 0) group_estimates(x + first, p.rest, u_rest, b_rest);
  first += p.rest;
  if (p.rest2 > 0) group_estimates(x + first, p.rest2, u_rest2, b_rest2);
  const float g = static_cast<float>(p.size), r = static_cast<float>(p.rest),
              r2 = static_cast<float>(p.rest2), fn = static_cast<float>(n);
  un = (g * u_full + r * u_rest + r2 * u_rest2) / fn;
  an = fn / (g * b_full + r * b_rest + r2 * b_rest2);
}
