/*
 * Chains the moment routines to the conversion from central moments into deviation, skewness and
 * kurtosis, once for a tabulated density and once for a callable one. The central moments stay
 * local, while area and mean pass straight to the caller.
 */
#include "numerics/distributions/density_moments.hpp"
#include "numerics/stats/moments.hpp"

void DENSITY_STATS_TRAP_R(const float* x, const float* f, int n, float& area, float& mean,
                          float& std, float& skew, float& kurt) {
  float m2 = 0.0f, m3 = 0.0f, m4 = 0.0f;
  DENSITY_MOMENTS_TRAP_R(x, f, n, area, mean, m2, m3, m4);
  CM_TO_STD_SKEW_KURT_R(m2, m3, m4, std, skew, kurt);
}

void DENSITY_STATS_GAUSS3_R(DensityFunction func, const float* p, float a, float b, int n,
                            float& area, float& mean, float& std, float& skew, float& kurt) {
  float m2 = 0.0f, m3 = 0.0f, m4 = 0.0f;
  DENSITY_MOMENTS_GAUSS3_R(func, p, a, b, n, area, mean, m2, m3, m4);
  CM_TO_STD_SKEW_KURT_R(m2, m3, m4, std, skew, kurt);
}
