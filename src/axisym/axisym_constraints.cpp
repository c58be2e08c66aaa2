/*
 * Builds the constraint rows of the quadratic programme in AXISYM_MODEL, with the equalities
 * placed ahead of the inequalities. AXI_CONSTRAINT_ROWS fills the rows from a list of fixed dofs
 * in the form AXI_FIXED_DOFS writes. AXI_INTERFACE_ROWS later recomputes the interface row numbers
 * from NFIXDOF alone, so the row order in both must change together.
 */
#include "axisym/axisym_constraints.hpp"

#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"

int AXI_FIXED_DOFS(const int* bc, int* fixed) {
  const AxisymModel& am = AXISYM_MODEL;
  int n = 0;
  if (bc[1] == 1) fixed[n++] = am.ITDOF;
  if (bc[0] == 1) fixed[n++] = am.IADOF;
  if (bc[2] == 1 && LAYER_DATA.type(1) == layer_type::THICK_CYLINDER) fixed[n++] = 1;
  return n;
}

bool AXI_BONDED_INTERFACE(int l) {
  // The pipe's last layer is excluded because its outer interface leaves the pipe: for layers 2 to
  // 4, interfaces 2 and 3 are bonded and 4 is not.
  for (int p = 1; p <= MODEL_SCALARS.composite_pipe_count; ++p)
    if (l >= LAYER_SECTION_DATA.pipe_first_layer(p) && l < LAYER_SECTION_DATA.pipe_last_layer(p))
      return true;
  return false;
}

void AXI_INTERFACE_ROWS(int* rows) {
  const int nlay = MODEL_SCALARS.nlay;
  int bonded = 0;
  for (int l = 1; l < nlay; ++l)
    if (AXI_BONDED_INTERFACE(l)) ++bonded;
  // With NFIXDOF 1, four layers and only interface 2 bonded, the counters start at 2 and 3, and
  // rows becomes 3, 2, 4.
  int next_bonded = AXISYM_MODEL.NFIXDOF + 1;
  int next_other = next_bonded + bonded;
  for (int l = 1; l < nlay; ++l) rows[l - 1] = AXI_BONDED_INTERFACE(l) ? next_bonded++ : next_other++;
}

namespace {

// -1 at the outer radial dof of layer l, +1 at the inner radial dof of layer l+1.
void interface_row(AxisymModel& am, int row, int l) {
  // A layer with three dofs has one radial dof for both faces; with four, the outer face is the
  // dof after MRDOF(l).
  am.A(row, am.MRDOF(l) + (am.NLDOF(l) > 3 ? 1 : 0)) = -1.0;
  am.A(row, am.MRDOF(l + 1)) = 1.0;
}

}  // namespace

void AXI_CONSTRAINT_ROWS(const int* fixed, int nfixed) {
  AxisymModel& am = AXISYM_MODEL;
  const int nlay = MODEL_SCALARS.nlay;
  int bonded = 0, constraints = 0;
  for (int l = 1; l < nlay; ++l)
    if (AXI_BONDED_INTERFACE(l)) ++bonded;
  for (int l = 1; l <= nlay; ++l) constraints += RADIAL_CONSTRAINT_DATA.ncons(l);
  am.NFIXDOF = nfixed;
  am.ME = nfixed + bonded;
  // Each interface takes one row whether bonded or not, so nlay - 1 covers both groups.
  am.M = nfixed + constraints + nlay - 1;
  am.A.resize(am.M, am.NDOF);

  int row = 0;
  // 1. Fixed dofs.
  for (int i = 0; i < nfixed; ++i) am.A(++row, fixed[i]) = 1.0;
  // 2. Bonded interfaces.
  for (int l = 1; l < nlay; ++l)
    if (AXI_BONDED_INTERFACE(l)) interface_row(am, ++row, l);
  // 3. Other interfaces.
  for (int l = 1; l < nlay; ++l)
    if (!AXI_BONDED_INTERFACE(l)) interface_row(am, ++row, l);
  // 4. Radial constraints of the helix contact layers.
  for (int l = 1; l <= nlay; ++l) {
    const int n = RADIAL_CONSTRAINT_DATA.ncons(l);
    if (n <= 0) continue;
    // Taken before row advances, so it points at the layer's first constraint; layers without
    // constraints keep zero.
    am.ICONLAY(l) = row + 1;
    for (int j = 1; j <= n; ++j) {
      const int k = RADIAL_CONSTRAINT_DATA.CONSTRAINT_INDEX(j, l);
      ++row;
      am.A(row, am.MRDOF(l)) = 1.0;
      am.A(row, am.MCDOF(l) + j - 1) = -1.0;
      am.B(row) = RADIAL_CONSTRAINT_DATA.activation_displacement(k);
    }
  }
}
