/*
 * Solves a series of axial forces at its tabulation points, then writes one interpolated record
 * per state behind the caller's last record.
 */
#include "axisym/axsyresp_ip_file.hpp"

#include "platform/units.hpp"

void AXSYRESP_IP_FILE(int npts, int nt, const double* t, int iunit, int& irec, int& ierr,
                      int listing_unit) {
  if (nt < 1) {
    recio::write(listing_unit, R"f((/,5X,A))f", "** Error in routine AXSYRESP_IP_FILE **");
    recio::write(listing_unit,
                 R"f((/,5X,'Impossible load case specification ',/,/,)f"
                 R"f(5X,'Number of load cases ..............: ',I8))f",
                 nt);
    ierr = -1;
    return;
  }
  AxsyrespInterpolation interpolation;
  // The solve has already written its error lines, so only the code is set here.
  if (!interpolation.solve(npts, nt, t, listing_unit)) {
    ierr = -1;
    return;
  }
  // With irec = 1 and nt = 3 the states go to records 2, 3 and 4, and irec ends at 4.
  for (int j = 1; j <= nt; ++j) {
    const int code = WRITE_AXSYRESP_RECORD(iunit, irec + j, interpolation.layout(), interpolation.record(j));
    if (code != 0) {
      AXSYRESP_WRITE_ERROR("AXSYRESP_IP_FILE", irec + j, iunit, code, listing_unit);
      ierr = -1;
      return;
    }
  }
  irec += nt;
  ierr = 0;
}
