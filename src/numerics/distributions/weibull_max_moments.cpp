/*
 * Chooses an upper limit according to n, samples the exact density of the maximum between a and
 * that limit, and leaves the integration to DENSITY_STATS_TRAP_R.
 */
#include "numerics/distributions/weibull_max_moments.hpp"

#include <array>
#include <cmath>

#include "numerics/distributions/density_moments.hpp"
#include "numerics/distributions/weibull_gammas.hpp"
#include "numerics/distributions/weibull_max_functions.hpp"
#include "numerics/kit/grids.hpp"

void WEIBULL_MAX_MOMENTS_R(int n, float a, float b, float c, float& area, float& xmean,
                           float& xstd, float& xskew, float& xkurt) {
  if (n < 1) {
    area = xmean = xstd = xskew = xkurt = 0.0f;
    return;
  }
  constexpr int kPoints = 1500;
  float upper = 0.0f;
  if (n > 1) {
    float un = 0.0f, an = 0.0f;
    WEIBULL_MAX_GUMBEL_R(a, b, c, n, un, an);
    // Gumbel mean plus 15 standard deviations: un = 10 and an = 2 give 10 + 0.2886 + 15 * 0.6413,
    // about 19.91.
    upper = un + 0.577216f / an + 15.0f * (1.28255f / an);
  } else {
    // The Gumbel parameters degenerate at n = 1 because ln 1 = 0, so the limit comes from the
    // parent's own moments.
    const WeibullGammas g = weibull_gammas_r(c);
    upper = a + b * g.g1 + 15.0f * b * std::sqrt(g.g2 - g.g1 * g.g1);
  }
  std::array<float, kPoints> grid{};
  std::array<float, kPoints> density{};
  EQUIDISTANT_GRID_R(a, upper, kPoints, grid.data());
  for (int i = 0; i < kPoints; ++i) density[i] = WEIBULL_MAX_PDF_R(a, b, c, n, grid[i]);
  DENSITY_STATS_TRAP_R(grid.data(), density.data(), kPoints, area, xmean, xstd, xskew, xkurt);
}
