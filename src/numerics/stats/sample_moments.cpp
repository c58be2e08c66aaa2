// Sample moments about the mean and about zero, summed in DOUBLE.
#include <vector>

#include "numerics/stats/moments.hpp"
#include "platform/array1.hpp"
#include "platform/stop_request.hpp"

void MOMENTS_ABOUT_MEAN_R(const float* xp, int n, int m, float* rmp) {
  if (m < 1) return;
  recio::Vec1View<const float> x(xp, n);
  recio::Vec1View<float> rm(rmp, m);
  // Zeroing comes before the test of n, so an empty sample still leaves rm defined.
  for (int k = 1; k <= m; ++k) rm(k) = 0.0f;
  if (n < 1) return;
  std::vector<double> w(static_cast<size_t>(m) + 1, 0.0);  // power sums, w[1..m]
  recio::for_each_checking_stops(1, n + 1, [&](int i) { w[1] += double(x(i)); });
  const double mean = w[1] / n;
  // The second pass needs the finished mean. For x = 1, 2, 6 the mean is 3, the deviations are -2,
  // -1, 3, and mu2 = 14 / 3, mu3 = 18 / 3 = 6.
  recio::for_each_checking_stops(1, n + 1, [&](int i) {
    const double d = double(x(i)) - mean;
    double p = d;
    for (int k = 2; k <= m; ++k) {
      p = p * d;
      w[static_cast<size_t>(k)] += p;
    }
  });
  // The second pass starts at k = 2, so w[1] still holds the plain sum and rm(1) becomes the mean.
  for (int k = 1; k <= m; ++k) rm(k) = static_cast<float>(w[static_cast<size_t>(k)] / n);
}

void MOMENTS_ABOUT_ZERO_R(const float* xp, int n, int m, float* rmp) {
  if (m < 1) return;
  recio::Vec1View<const float> x(xp, n);
  recio::Vec1View<float> rm(rmp, m);
  for (int k = 1; k <= m; ++k) rm(k) = 0.0f;
  if (n < 1) return;
  std::vector<double> w(static_cast<size_t>(m) + 1, 0.0);
  recio::for_each_checking_stops(1, n + 1, [&](int i) {
    double p = 1.0;
    for (int k = 1; k <= m; ++k) {
      p = p * double(x(i));
      w[static_cast<size_t>(k)] += p;
    }
  });
  for (int k = 1; k <= m; ++k) rm(k) = static_cast<float>(w[static_cast<size_t>(k)] / n);
}

namespace {
// d**k for an integer k >= 1 by binary powering, as a compiled integer power does.
double integer_power(double d, int k) {
  double result = 1.0;
  double base = d;
  // For k = 5 (binary 101) result takes d, base goes to d^2 and d^4, and result ends as d^5.
  // Returning before the next squaring avoids an unused power that might overflow.
  for (;;) {
    if (k & 1) result *= base;
    k >>= 1;
    if (k == 0) return result;
    base *= base;
  }
}
}  // namespace

float CENTRAL_MOMENT_R(const float* xp, int n, int k) {
  // k = 1 gives 0 here, whereas rm(1) of MOMENTS_ABOUT_MEAN_R is the mean.
  if (n < 1 || k < 2) return 0.0f;
  recio::Vec1View<const float> x(xp, n);
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) sum += double(x(i));
  const double mean = sum / n;
  double s = 0.0;
  for (int i = 1; i <= n; ++i) s += integer_power(double(x(i)) - mean, k);
  return static_cast<float>(s / n);
}
