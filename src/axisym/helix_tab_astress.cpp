/*
 * Reads stresses and friction for a series of axial forces out of a table computed beforehand,
 * after checking that there are load cases and a table. Both checks come before the first output
 * is written, and ierr is set only on failure, so the caller must initialise it.
 */
#include "axisym/helix_tab_astress.hpp"

#include "data/axisym/aretab_table.hpp"
#include "numerics/kit/interpolation.hpp"
#include "platform/units.hpp"

void HELIX_TAB_ASTRESS(int n, double x3, int ifric, double tref, const double* t, double* sa,
                       double* sb, double* af, int listing_unit, int& ierr) {
  if (n < 1) {
    ierr = -1;
    recio::write(listing_unit,
                 R"f((/,5X,'** Error in routine HELIX_TAB_ASTRESS **',/,/,)f"
                 R"f(5X,'Impossible load case specification ',/,/,)f"
                 R"f(5X,'Number of load cases ..............: ',I8))f",
                 n);
    return;
  }
  const AretabTable& tab = ARETAB_TABLE;
  // Neither writer leaves a table of fewer than 2 points; an empty one means none was made.
  if (tab.NTAB < 1) {
    ierr = -1;
    recio::write(listing_unit, R"f((/,5X,'** Error in routine HELIX_TAB_ASTRESS **',/,/,)f"
                        R"f(5X,'No tabulated axi-symmetric response'))f");
    return;
  }
  const double* tension = tab.TENSION.data();
  for (int i = 0; i < n; ++i) {
    TABLE_INTERP_D(tension, tab.ASTRESS.data(), tab.NTAB, t[i], sa[i]);
    TABLE_INTERP_D(tension, tab.BSTRESS.data(), tab.NTAB, t[i], sb[i]);
    // BSTRESS is held per unit distance, so 0.5 from the table at x3 = 4 gives 2.
    sb[i] *= x3;
  }
  if (ifric == 0) {
    for (int i = 0; i < n; ++i) af[i] = 0.0;
  } else if (ifric == 1) {
    // Looked up once, since tref is the same for all steps.
    double f = 0.0;
    TABLE_INTERP_D(tension, tab.AFRIC.data(), tab.NTAB, tref, f);
    for (int i = 0; i < n; ++i) af[i] = f;
  } else {
    for (int i = 0; i < n; ++i) TABLE_INTERP_D(tension, tab.AFRIC.data(), tab.NTAB, t[i], af[i]);
  }
}
