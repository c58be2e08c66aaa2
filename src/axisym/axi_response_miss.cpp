/*
 * Walks both vectors once, keeping the largest size and the largest difference separately for
 * forces and for displacements, and returns the worse of the two quotients.
 */
#include "axisym/axi_response_miss.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"

double AXI_RESPONSE_MISS(int front_forces, int total, const double* a, const double* b) {
  const AxisymModel& am = AXISYM_MODEL;
  const int nlay = MODEL_SCALARS.nlay;
  const double r_out =
      nlay >= 1 ? std::fabs(LAYER_SECTION_DATA.section(nlay)(layer_section::OUTER_RADIUS)) : 1.0;
  // Scale of value i: 0 for a force, else the length that makes it a displacement.
  auto length = [&](int i) {
    const int dof = i - front_forces + 1;
    // With front_forces 3 and NDOF 5, indices 3 to 7 are dofs 1 to 5; index 2 gives dof 0 and
    // index 8 dof 6, both forces.
    if (dof < 1 || dof > am.NDOF) return 0.0;
    return dof == am.IADOF || dof == am.ITDOF ? r_out : 1.0;
  };
  double fmax = 0.0, df = 0.0, xmax = 0.0, dx = 0.0;
  for (int i = 0; i < total; ++i) {
    // Tested first because std::max(fmax, NaN) keeps fmax, which would hide the NaN.
    if (std::isnan(a[i]) || std::isnan(b[i])) return std::numeric_limits<double>::infinity();
    const double s = length(i);
    const double size = std::max(std::fabs(a[i]), std::fabs(b[i])), diff = std::fabs(a[i] - b[i]);
    if (s == 0.0) {
      fmax = std::max(fmax, size);
      df = std::max(df, diff);
    } else {
      xmax = std::max(xmax, size * s);
      dx = std::max(dx, diff * s);
    }
  }
  return std::max(fmax > 0.0 ? df / fmax : df, xmax > 0.0 ? dx / xmax : dx);
}
