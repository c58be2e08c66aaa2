/*
 * Solves one further load state on the model already built. The total load vector goes to
 * AXI_SOLVE, whose displacements and multipliers AXI_CONTACT_FORCES then turns into layer forces.
 */
#include "axisym/axsyresp.hpp"

#include <string>
#include <vector>

#include "axisym/axi_contact_forces.hpp"
#include "axisym/axi_solve.hpp"
#include "data/axisym/axisym_model.hpp"
#include "framework/result_reals.hpp"
#include "platform/units.hpp"

void AXSYRESP(double fa, double tm, double* x, double* rcforce, double* hcforce, int& ierr,
              int listing_unit, const AxiInputLoads* loads) {
  std::vector<double> q(static_cast<std::size_t>(AXISYM_MODEL.NDOF));
  AXI_TOTAL_LOAD(true, fa, tm, q.data());
  AxiSolveWork work;
  double diag = 0.0;
  // A nonzero code returns before the contact forces are derived, so rcforce and hcforce keep the
  // caller's earlier values and ierr must be checked first.
  if (const int ifail = AXI_SOLVE(q.data(), x, work, listing_unit, diag); ifail != 0) {
    recio::write(listing_unit, R"f((/,5X,A))f", "** Error in routine AXSYRESP **");
    for (const std::string& line : axi_solve_failure(ifail, q.data(), x, loads).detail)
      recio::write(listing_unit, "(5X,A)", line);
    recio::write(listing_unit, "(5X,'Load state: axial force ',A,', torsional moment ',A)",
                 value_text(fa, "(G12.5)"), value_text(tm, "(G12.5)"));
    recio::write(listing_unit, R"f((/,5X,A))f", "** Error in Axis-symmetrical analysis **");
    ierr = -1;
    return;
  }
  // The displacements and multipliers must come from the same solve.
  AXI_CONTACT_FORCES(x, work.U.data(), rcforce, hcforce);
  ierr = 0;
}
