#include "numerics/distributions/class_search.hpp"

#include "numerics/kit/interpolation.hpp"

int class_of(const float* xlim, int nclas, float x) {
  // Locating among all nclas + 1 limits keeps the ascending rule for a single class too.
  int j = 0;
  LOCATE_R(xlim, nclas + 1, x, j);
  return j > nclas ? nclas : j;
}
