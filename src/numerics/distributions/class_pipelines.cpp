/*
 * Chains the building of classes from x with the statistics of y in them. The first step drops
 * empty classes and lowers nclas, and the second works with that reduced number; a failure skips
 * the second step and adds a closing heading to the messages.
 */
#include "numerics/distributions/paired_classification.hpp"
#include "platform/units.hpp"

namespace {

void trailer(const char* heading, int listing_unit) {
  if (listing_unit >= 0) recio::write(listing_unit, R"f((/,5X,A))f", heading);
}

}  // namespace

void DSPACE(const float* x, const float* y, int n, int& nclas, float* xlim, float* ymin,
            float* ymax, int* icnt, int listing_unit, int& ierr) {
  NOCLAS(x, n, xlim, nclas, 1, 0, 0, nullptr, nullptr, icnt, listing_unit, ierr);
  if (ierr == 0) MICLAS(x, y, n, xlim, nclas, ymin, ymax, icnt, listing_unit, ierr);
  if (ierr != 0) trailer("** Error in routine DSPACE **", listing_unit);
}

void CLASTA(const float* x, const float* y, int n, int& nclas, int nmin, float* xlim, float* ymin,
            float* ymax, int* icnt, float* ymean, float* ystd, int listing_unit, int& ierr) {
  NOCLAS(x, n, xlim, nclas, 1, 0, 0, nullptr, nullptr, icnt, listing_unit, ierr);
  if (ierr == 0) {
    // Merging is requested only for nmin above 1, because the classes left by NOCLAS already have
    // at least one member each.
    SIGCLA(x, y, n, xlim, nclas, ymin, ymax, icnt, ymean, ystd, nmin > 1 ? 1 : 0, nmin, listing_unit,
           ierr);
  }
  if (ierr != 0) trailer("** Error in routine CLASTA **", listing_unit);
}
