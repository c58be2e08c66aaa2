// Large-sample covariances of the sample mean and the sample central moments
// (Kendall and Stuart), in DOUBLE from REAL moments, stored in REAL.
#include "numerics/stats/moments.hpp"
#include "platform/array1.hpp"

namespace {

// Fills the symmetric order x order matrix (order 3 or 4) from mu(1..) = mu2, mu3, ...
void moment_covariance(const float* mup, int n, int order, float* covp) {
  recio::Vec1View<const float> mu(mup, order == 3 ? 5 : 7);
  recio::Mat1View<float> cov(covp, order, order);
  const double q = 1.0 / n;
  const double mu2 = mu(1), mu3 = mu(2), mu4 = mu(3), mu5 = mu(4), mu6 = mu(5);
  auto set = [&](int i, int j, double v) { cov(i, j) = cov(j, i) = static_cast<float>(v); };
  set(1, 1, mu2 * q);
  set(1, 2, mu3 * q);
  set(1, 3, (mu4 - 3.0 * mu2 * mu2) * q);
  set(2, 2, (mu4 - mu2 * mu2) * q);
  set(2, 3, (mu5 - 4.0 * mu2 * mu3) * q);
  set(3, 3, ((9.0 * mu2 * mu2 - 6.0 * mu4) * mu2 + mu6 - mu3 * mu3) * q);
  if (order == 3) return;
  const double mu7 = mu(6), mu8 = mu(7);
  set(1, 4, (mu5 - 4.0 * mu2 * mu3) * q);
  set(2, 4, (mu6 - 4.0 * mu3 * mu3 - mu2 * mu4) * q);
  set(3, 4, ((12.0 * mu2 * mu3 - 3.0 * mu5) * mu2 + mu7 - 5.0 * mu3 * mu4) * q);
  set(4, 4, ((16.0 * mu2 * mu3 - 8.0 * mu5) * mu3 + mu8 - mu4 * mu4) * q);
}

}  // namespace

void MOMENT_COVARIANCE3(const float* mu, int n, float* cov) { moment_covariance(mu, n, 3, cov); }

void MOMENT_COVARIANCE4(const float* mu, int n, float* cov) { moment_covariance(mu, n, 4, cov); }
