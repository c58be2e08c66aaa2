/*
 * Solves the axi-symmetric model at equally spaced axial forces, keeps one row of ADISTAB_TABLE
 * per force and interpolates between those rows. ADISTAB has to run before ADISTAB_INTERP, since
 * the two share that one table, and the row length is the NDOF of the model that was current when
 * the table was filled.
 */
#include "axisym/adistab.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "axisym/axi_solve.hpp"
#include "axisym/axsyresp.hpp"
#include "data/axisym/adistab_table.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/reader/input_file.hpp"
#include "numerics/kit/grids.hpp"
#include "numerics/kit/interpolation.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

// A negative NDOF counts as 0, as it would wrap to a huge value in the unsigned type. With 8-byte
// doubles, NDOF = 10 gives 8 * (1 + 10) = 88 bytes.
uint64_t ADISTAB_POINT_BYTES() {
  return sizeof(double) * (1 + static_cast<uint64_t>(std::max(AXISYM_MODEL.NDOF, 0)));
}

void ADISTAB(double tfrom, double tto, int npts, int listing_unit, int& ierr,
             std::string_view tensions_place) {
  AdistabTable& tab = ADISTAB_TABLE;
  const int ndof = AXISYM_MODEL.NDOF;
  tab.NDIS = npts > 2 ? npts : 2;
  tab.TLOAD.resize(tab.NDIS);
  tab.XTAB.resize(tab.NDIS, ndof);
  EQUIDISTANT_GRID_D(tfrom, tto, tab.NDIS, tab.TLOAD.data());
  const std::size_t nlay = static_cast<std::size_t>(std::max(MODEL_SCALARS.nlay, 1));
  std::vector<double> x(static_cast<std::size_t>(ndof)), rcf(nlay), hcf(nlay);
  const std::string tensions =
      "the tensions from " + reader::value_text(tfrom) + " to " + reader::value_text(tto) + " of the tabulation";
  AxiInputLoads loads{0.0, 0.0, tensions_place, {}, tensions};
  for (int i = 1; i <= tab.NDIS; ++i) {
    recio::check_stop_request();
    loads.axial_force = tab.TLOAD(i);
    AXSYRESP(tab.TLOAD(i), 0.0, x.data(), rcf.data(), hcf.data(), ierr, listing_unit, &loads);
    if (ierr != 0) {
      recio::write(listing_unit, R"f((/,5X,A))f", "** Error in routine ADISTAB **");
      recio::write(listing_unit, R"f((/,5X,A))f", "** Error in Axis-symmetrical analysis **");
      ierr = -1;
      return;
    }
    // x is used again by the next solve, so its values go into row i now.
    for (int k = 1; k <= ndof; ++k) tab.XTAB(i, k) = x[static_cast<std::size_t>(k - 1)];
  }
  ierr = 0;
}

void ADISTAB_INTERP(double v, double* xv) {
  const AdistabTable& tab = ADISTAB_TABLE;
  TABLE_INTERP_COLUMNS_D(tab.TLOAD.data(), tab.XTAB.data(), tab.NDIS, tab.XTAB.cols(), v, xv);
}
