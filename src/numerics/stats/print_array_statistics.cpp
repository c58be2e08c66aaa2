// The four-line statistics block of an array in the listings.
#include "numerics/kit/extremes.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "platform/units.hpp"

void PRINT_ARRAY_STATISTICS(const float* x, int n, int unit) {
  // A negative unit suppresses the block before x is read.
  if (unit < 0) return;
  float sd = 0.0f, mean = 0.0f, xmin = 0.0f, xmax = 0.0f;
  // For n < 1 neither routine is called and the zeros set above are printed for all four values.
  if (n >= 1) {
    int imin, imax;
    MEAN_STDDEV_R(x, n, sd, mean);
    // The positions imin and imax are required arguments but are not printed.
    MINMAX_INDEX_R(x, n, xmin, imin, xmax, imax);
  }
  recio::write(unit,
               R"f((5X,'Mean value....................: ',G12.6,/,)f"
               R"f(5X,'Standard deviation............: ',G12.6,/,)f"
               R"f(5X,'Min value.....................: ',G12.6,/,)f"
               R"f(5X,'Max value.....................: ',G12.6))f",
               mean, sd, xmin, xmax);
}
