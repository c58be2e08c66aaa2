#pragma once
// Classification of paired samples (x(i), y(i)) by x, with per-class counts and statistics
// of y. Class k holds xlim(k) <= x < xlim(k+1); a value at or above xlim(nclas) belongs to
// class nclas, one below xlim(1) is an error. ierr 0 or -1; messages for listing_unit >= 0.
// nclas is in/out where classes can be removed or merged; the per-class arrays and xlim are
// then compacted to the new count.

// nclas equal classes between the smallest and largest x and their counts; icomp = 1
// removes empty classes (an empty class widens the one below it); ifmax/ifmin = 1 keep the
// largest/smallest x per class in xmaxc/xminc (not touched otherwise, may be null).
void NOCLAS(const float* x, int nx, float* xlim, int& nclas, int icomp, int ifmax, int ifmin,
            float* xminc, float* xmaxc, int* icnt, int listing_unit, int& ierr);
// Count and extremes of y per class of the given limits.
void MICLAS(const float* x, const float* y, int n, const float* xlim, int nclas, float* ymin,
            float* ymax, int* icnt, int listing_unit, int& ierr);
// Count, extremes, mean and standard deviation (divisor n) of y per class; imerge = 1
// merges classes with fewer than nmin members with the following ones (a sparse tail goes
// into the class before it). A class without members gets mean and deviation 0.
void SIGCLA(const float* x, const float* y, int n, float* xlim, int& nclas, float* ymin,
            float* ymax, int* icnt, float* ymean, float* ystd, int imerge, int nmin, int listing_unit,
            int& ierr);
// NOCLAS with empty classes removed, then MICLAS.
void DSPACE(const float* x, const float* y, int n, int& nclas, float* xlim, float* ymin,
            float* ymax, int* icnt, int listing_unit, int& ierr);
// NOCLAS with empty classes removed, then SIGCLA, merging when nmin > 1.
void CLASTA(const float* x, const float* y, int n, int& nclas, int nmin, float* xlim, float* ymin,
            float* ymax, int* icnt, float* ymean, float* ystd, int listing_unit, int& ierr);
