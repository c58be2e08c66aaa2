#pragma once
// Gamma values of the Weibull moments for the shape c, in REAL:
// g[k-1] = Gamma(1 + k/c), k = 1..4, as exp(LOG_GAMMA(...)). The arguments are formed as
// 1 + 1/c, then + 1/c again for k = 2, and 1 + 3(1/c), 1 + 4(1/c) for k = 3, 4.
struct WeibullGammas {
  float g1, g2, g3, g4;
};
WeibullGammas weibull_gammas_r(float c);
