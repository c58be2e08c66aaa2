#pragma once
// The axi-symmetric response file of a series of axial forces by interpolation: the model
// is solved at a few equidistant tensions spanning the series (AXSYRESP, no torsional
// moment), and each state's record is interpolated linearly between the two tabulated
// solutions that bracket its tension (the first and last segments continued beyond the
// ends). Records as axsyresp_records.hpp says; the ring part, when the model has one, is
// interpolated as well.
#include <cstdint>
#include <vector>

// The tabulation tensions of a series t (nt >= 1 values) for npts requested points:
// max(npts, 2) points from the smallest to the largest value; a series whose spread is
// below 1e-6 of its mean (single-precision constants, strict test) is tabulated from
// mean / 1.1 to mean x 1.1 instead, ascending for a positive mean and descending for a
// negative one.
void AXSYRESP_IP_TENSIONS(int npts, int nt, const double* t, std::vector<double>& tensions);

// npts  requested number of tabulation points (0, 1 or 2 give the two ends).
// nt    number of states; t (nt) the axial force of each.
// iunit unit of the open file; irec in: the last record written, out: irec + nt, the
//       state j in record irec + j.
// ierr  out: 0, or -1 when nt is below 1, a tabulation point could not be solved or a
//       record not be written; irec is then unchanged (and a record written before the
//       failure is not counted).
// A series whose tabulation tensions do not differ (all zero) is solved state by state
// instead, each run of equal tensions once, all before the first record. A failed solve writes the solver's lines and
// the groups "** Error in routine AXSYRESP_IP_FILE **" and "** Error in Axis-symmetrical
// analysis **" to listing_unit (layout /, 5X, A).
void AXSYRESP_IP_FILE(int npts, int nt, const double* t, int iunit, int& irec, int& ierr,
                      int listing_unit);

// The memory AXSYRESP_IP_FILE needs per tabulation point for the current model: the point's
// tension and its record's values (DOUBLE).
uint64_t AXSYRESP_IP_POINT_BYTES();
