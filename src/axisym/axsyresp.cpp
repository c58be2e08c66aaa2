#include "axisym/axsyresp.hpp"

#include <vector>

#include "axisym/axi_contact_forces.hpp"
#include "axisym/axi_solve.hpp"
#include "data/axisym/axisym_model.hpp"
#include "platform/units.hpp"

void AXSYRESP(double fa, double tm, double* x, double* rcforce, double* hcforce, int& ierr,
              int listing_unit) {
  std::vector<double> q(static_cast<std::size_t>(AXISYM_MODEL.NDOF));
  AXI_TOTAL_LOAD(true, fa, tm, q.data());
  AxiSolveWork work;
  double diag = 0.0;
  if (AXI_SOLVE(q.data(), x, work, listing_unit, diag) != 0) {
    recio::write(listing_unit, R"f((/,5X,A))f", "** Error in routine AXSYRESP **");
    recio::write(listing_unit, R"f((/,5X,A))f", "** Error in Axis-symmetrical analysis **");
    ierr = -1;
    return;
  }
  AXI_CONTACT_FORCES(x, work.U.data(), rcforce, hcforce);
  ierr = 0;
}
