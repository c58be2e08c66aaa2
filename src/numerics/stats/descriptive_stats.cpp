// Mean, variance, covariance and central moments of REAL arrays.
#include <cmath>

#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/moments.hpp"
#include "platform/array1.hpp"
#include "platform/stop_request.hpp"

float MEAN_R(const float* xp, int n) {
  if (n < 1) return 0.0f;
  recio::Vec1View<const float> x(xp, n);
  float sum = 0.0f;
  recio::for_each_checking_stops(1, n + 1, [&](int i) { sum += x(i); });
  return sum / static_cast<float>(n);
}

float VARIANCE_R(const float* xp, int n) {
  if (n < 1) return 0.0f;
  recio::Vec1View<const float> x(xp, n);
  const float mean = MEAN_R(xp, n);
  float s = 0.0f;
  recio::for_each_checking_stops(1, n + 1, [&](int i) {
    const float d = x(i) - mean;
    s += d * d;
  });
  return n >= 2 ? s / static_cast<float>(n - 1) : s;
}

float COVARIANCE_R(const float* xp, const float* yp, int n) {
  if (n < 1) return 0.0f;
  recio::Vec1View<const float> x(xp, n), y(yp, n);
  const float mx = MEAN_R(xp, n);
  const float my = MEAN_R(yp, n);
  float s = 0.0f;
  recio::for_each_checking_stops(1, n + 1, [&](int i) { s += (x(i) - mx) * (y(i) - my); });
  return n >= 2 ? s / static_cast<float>(n - 1) : s;
}

void COVARIANCE_MATRIX_R(const float* xp, int ldx, int n, int m, float* cp) {
  if (m < 1) return;
  recio::Mat1View<const float> x(xp, ldx, m);
  recio::Mat1View<float> c(cp, m, m);
  for (int j = 1; j <= m - 1; ++j) {
    c(j, j) = VARIANCE_R(x.at(1, j), n);
    for (int k = j + 1; k <= m; ++k) c(j, k) = c(k, j) = COVARIANCE_R(x.at(1, j), x.at(1, k), n);
  }
  c(m, m) = VARIANCE_R(x.at(1, m), n);
}

void CENTRAL_MOMENTS4_R(const float* xp, int n, float& mean, float& m2, float& m3, float& m4) {
  if (n < 1) {
    mean = m2 = m3 = m4 = 0.0f;
    return;
  }
  recio::Vec1View<const float> x(xp, n);
  double sum = 0.0;
  recio::for_each_checking_stops(1, n + 1, [&](int i) { sum += double(x(i)); });
  const double dmean = sum / n;
  double s2 = 0.0, s3 = 0.0, s4 = 0.0;
  recio::for_each_checking_stops(1, n + 1, [&](int i) {
    const double d = double(x(i)) - dmean;
    const double d2 = d * d;
    s2 += d2;
    s3 += d2 * d;
    s4 += d2 * d2;
  });
  mean = static_cast<float>(dmean);
  m2 = static_cast<float>(s2 / n);
  m3 = static_cast<float>(s3 / n);
  m4 = static_cast<float>(s4 / n);
}

void MEAN_STD_SKEW_KURT_R(const float* x, int n, float& mean, float& sd, float& skew,
                          float& kurt) {
  float m2, m3, m4;
  CENTRAL_MOMENTS4_R(x, n, mean, m2, m3, m4);
  CM_TO_STD_SKEW_KURT_R(m2, m3, m4, sd, skew, kurt);
}

namespace {

// The sum of the squared REAL deviations from the mean, in DOUBLE.
double squared_deviations(const float* x, int n, float mean) {
  double s = 0.0;
  recio::for_each_checking_stops(0, n, [&](int i) {
    const float d = mean - x[i];
    s += double(d * d);
  });
  return s;
}

}  // namespace

void MEAN_STDDEV_R(const float* xp, int n, float& sd, float& mean) {
  if (n < 1) {
    sd = mean = 0.0f;
    return;
  }
  recio::Vec1View<const float> x(xp, n);
  double sum = 0.0;
  recio::for_each_checking_stops(1, n + 1, [&](int i) { sum += double(x(i)); });
  mean = static_cast<float>(sum / n);
  const double s = squared_deviations(xp, n, mean);
  sd = static_cast<float>(n >= 2 ? std::sqrt(std::abs(s) / (n - 1)) : std::sqrt(std::abs(s)));
}

bool STDDEV_ABOVE_R(const float* x, int n, float threshold, float& mean, float& mean_r) {
  if (n < 1) {
    mean = mean_r = 0.0f;
    return !(threshold >= 0.0f);
  }
  double sum = 0.0;
  float sum_r = 0.0f;
  recio::for_each_checking_stops(0, n, [&](int i) {
    sum += double(x[i]);
    sum_r += x[i];
  });
  mean = static_cast<float>(sum / n);
  mean_r = sum_r / static_cast<float>(n);
  if (threshold > 0.0f) {
    const double s = squared_deviations(x, n, mean);
    const float sd =
        static_cast<float>(n >= 2 ? std::sqrt(std::abs(s) / (n - 1)) : std::sqrt(std::abs(s)));
    return !(threshold >= sd);
  }
  // The deviation is 0 only when every squared deviation is 0: the first that is not (or is
  // NaN) decides.
  for (int i = 0; i < n; ++i) {
    const float d = mean - x[i];
    if (!(d * d == 0.0f)) return true;
  }
  return !(threshold >= 0.0f);
}
