// Conversions of moments: central from raw, and standard deviation, skewness, kurtosis.
// Each twin computes in its own precision with its own constants.
#include <cmath>

#include "numerics/stats/moments.hpp"

void CM_TO_STD_SKEW_KURT_R(float mu2, float mu3, float mu4, float& sd, float& skew, float& kurt) {
  if (!(mu2 > 0.0f)) {
    sd = skew = kurt = 0.0f;
    return;
  }
  sd = std::sqrt(mu2);
  skew = mu3 / (sd * mu2);
  kurt = mu4 / (mu2 * mu2);
}

void CM_TO_STD_SKEW_KURT_D(double mu2, double mu3, double mu4, double& sd, double& skew,
                           double& kurt) {
  if (!(mu2 > 0.0)) {
    sd = skew = kurt = 0.0;
    return;
  }
  sd = std::sqrt(mu2);
  skew = mu3 / (sd * mu2);
  kurt = mu4 / (mu2 * mu2);
}

void RAW_TO_CENTRAL4_R(float r1, float r2, float r3, float r4, float& mu2, float& mu3,
                       float& mu4) {
  mu2 = r2 - r1 * r1;
  mu3 = (2.0f * r1 * r1 - 3.0f * r2) * r1 + r3;
  mu4 = ((6.0f * r2 - 3.0f * r1 * r1) * r1 - 4.0f * r3) * r1 + r4;
}

void RAW_TO_CENTRAL4_D(double r1, double r2, double r3, double r4, double& mu2, double& mu3,
                       double& mu4) {
  mu2 = r2 - r1 * r1;
  mu3 = (2.0 * r1 * r1 - 3.0 * r2) * r1 + r3;
  mu4 = ((6.0 * r2 - 3.0 * r1 * r1) * r1 - 4.0 * r3) * r1 + r4;
}

void RAW_TO_STD_SKEW_KURT_R(float r1, float r2, float r3, float r4, float& sd, float& skew,
                            float& kurt) {
  float mu2, mu3, mu4;
  RAW_TO_CENTRAL4_R(r1, r2, r3, r4, mu2, mu3, mu4);
  CM_TO_STD_SKEW_KURT_R(mu2, mu3, mu4, sd, skew, kurt);
}

void RAW_TO_STD_SKEW_KURT_D(double r1, double r2, double r3, double r4, double& sd,
                            double& skew, double& kurt) {
  double mu2, mu3, mu4;
  RAW_TO_CENTRAL4_D(r1, r2, r3, r4, mu2, mu3, mu4);
  CM_TO_STD_SKEW_KURT_D(mu2, mu3, mu4, sd, skew, kurt);
}

void RAW_TO_CENTRAL6_R(float r1, float r2, float r3, float r4, float r5, float r6, float& mu2,
                       float& mu3, float& mu4, float& mu5, float& mu6) {
  RAW_TO_CENTRAL4_R(r1, r2, r3, r4, mu2, mu3, mu4);
  mu5 = ((((4.0f * r1) * r1 - 10.0f * r2) * r1 + 10.0f * r3) * r1 - 5.0f * r4) * r1 + r5;
  mu6 = ((((15.0f * r2 - 5.0f * r1 * r1) * r1 - 20.0f * r3) * r1 + 15.0f * r4) * r1 -
         6.0f * r5) * r1 + r6;
}

void RAW_TO_CENTRAL6_D(double r1, double r2, double r3, double r4, double r5, double r6,
                       double& mu2, double& mu3, double& mu4, double& mu5, double& mu6) {
  RAW_TO_CENTRAL4_D(r1, r2, r3, r4, mu2, mu3, mu4);
  mu5 = ((((4.0 * r1) * r1 - 10.0 * r2) * r1 + 10.0 * r3) * r1 - 5.0 * r4) * r1 + r5;
  mu6 = ((((15.0 * r2 - 5.0 * r1 * r1) * r1 - 20.0 * r3) * r1 + 15.0 * r4) * r1 - 6.0 * r5) *
            r1 + r6;
}

void SCALE_MOMENTS_R(float s, float c2, float c3, float c4, float& o2, float& o3, float& o4) {
  o2 = c2 / (s * s);
  o3 = c3 / (s * s * s);
  o4 = c4 / (s * s * s * s);
}
