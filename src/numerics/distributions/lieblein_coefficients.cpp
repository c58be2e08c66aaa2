#include "numerics/distributions/lieblein_coefficients.hpp"

namespace {

// Rows for n = 2..6, from the means and covariances of the Gumbel order statistics
// (generalised least squares), rounded to five decimals. After rounding a row may miss its
// exact sum (1 for location, 0 for scale) by 1e-5.
constexpr float kLocation[5][6] = {
    {0.91637f, 0.08363f},
    {0.65632f, 0.25571f, 0.08797f},
    {0.51100f, 0.26394f, 0.15368f, 0.07138f},
    {0.41893f, 0.24628f, 0.16761f, 0.10882f, 0.05835f},
    {0.35545f, 0.22549f, 0.16562f, 0.12105f, 0.08352f, 0.04887f},
};
constexpr float kScale[5][6] = {
    {-0.72135f, 0.72135f},
    {-0.63054f, 0.25582f, 0.37473f},
    {-0.55862f, 0.08590f, 0.22392f, 0.24880f},
    {-0.50313f, 0.00653f, 0.13045f, 0.18166f, 0.18448f},
    {-0.45927f, -0.03599f, 0.07320f, 0.12672f, 0.14953f, 0.14581f},
};

}  // namespace

void LIEBLEIN_COEFFICIENTS(int n, float* cu, float* cb) {
  if (n < 2 || n > 6) return;
  for (int i = 0; i < n; ++i) {
    cu[i] = kLocation[n - 2][i];
    cb[i] = kScale[n - 2][i];
  }
}
