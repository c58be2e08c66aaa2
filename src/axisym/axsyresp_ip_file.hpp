#pragma once
// The axi-symmetric response file of a series of axial forces by interpolation
// (axsyresp_interpolation.hpp): one record per state.
#include "axisym/axsyresp_interpolation.hpp"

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
