/*
 * Turns the multipliers and displacements of a solution into contact forces. The order of the
 * steps matters: the constraint step assigns hcf and the ring step adds to it.
 */
#include "axisym/axi_contact_forces.hpp"

#include "axisym/axisym_constraints.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "numerics/kit/pi_constants.hpp"

double TWOPI_PRODUCT(double a, double b) { return kTwoPiSingle * a * b; }

void AXI_CONTACT_FORCES(const double* x, const double* u, double* rcf, double* hcf) {
  const AxisymModel& am = AXISYM_MODEL;
  const ModelScalars& ms = MODEL_SCALARS;
  const int nlay = ms.nlay;
  // 1.
  for (int l = 0; l < nlay; ++l) hcf[l] = 0.0;
  // 2.
  if (nlay > 1) {
    int rows[MAX_LAYERS];
    AXI_INTERFACE_ROWS(rows);
    // Row numbers count from 1, so row 7 is u[6].
    for (int i = 1; i < nlay; ++i) rcf[i - 1] = u[rows[i - 1] - 1];
  }
  // 3.
  if (ms.nhclay > 0) {
    for (int l = 1; l <= nlay; ++l) {
      const int n = RADIAL_CONSTRAINT_DATA.ncons(l);
      if (n <= 0) continue;
      double sum = 0.0;
      // The rows of a layer are contiguous: ICONLAY 5 with three constraints sums u[4] to u[6].
      for (int j = 0; j < n; ++j) sum += u[am.ICONLAY(l) + j - 1];
      hcf[l - 1] = -sum / kTwoPiSingle;
    }
  }
  // 4.
  if (ms.RING_LAYER_COUNT > 0) {
    for (int l = 1; l <= nlay; ++l) {
      if (LAYER_DATA.ring_flag(l) != 1) continue;
      const double w = x[am.LAYDOF(1, l) - 1];
      hcf[l - 1] += TWOPI_PRODUCT(LAYER_DATA.geometry(l)(layer_geom::RING_STIFFNESS), w);
    }
  }
}
