/*
 * Numbers the unknowns of the axi-symmetric model: radial dofs first, then the axial and torsional
 * ones shared by all layers, then the circumferential ones. NDOF is final only after the last
 * group, so size_model runs after the numbering, and the NLDOF and LAYDOF tables are filled after
 * that because sizing zeroes them.
 */
#include "axisym/axisym_dofs.hpp"

#include <algorithm>

#include "data/axisym/axisym_model.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/radial_constraint_data.hpp"

int AXI_LAYER_DOF_COUNT(int layer_type_code) {
  return layer_type_code == layer_type::THICK_CYLINDER || layer_type_code == layer_type::ORTHOTROPIC ||
                 layer_type_code == layer_type::GENERAL_4DOF
             ? 4
             : 3;
}

namespace {

// Every array but A at its size, all zero (a second model of the run gets fresh arrays).
void size_model(AxisymModel& am, int nlay) {
  const int ndof = am.NDOF;
  am.NLDOF.resize(nlay);
  am.LAYDOF.resize(MXLDOF, nlay);
  am.LAYSTIF.resize(16, nlay);
  am.EF.resize(3, nlay);
  am.EFDT.resize(4, nlay);
  am.HCSTIF.resize(9, std::max(MODEL_SCALARS.nhcomp, 1));
  am.C.resize(ndof, ndof);
  am.QP.resize(ndof);
  am.QPR.resize(ndof);
  am.QDT.resize(ndof);
  am.X.resize(ndof);
  // B is indexed by constraint row, yet NDOF entries suffice: a third fixed dof needs a thick
  // first layer, which brings an extra radial dof.
  am.B.resize(ndof);
  am.RCFORCE.resize(nlay);
  am.HCFORCE.resize(nlay);
}

}  // namespace

void AXI_NUMBER_DOFS() {
  AxisymModel& am = AXISYM_MODEL;
  const int nlay = MODEL_SCALARS.nlay;
  // 1.
  am.MRDOF.resize(nlay + 1);
  am.MCDOF.resize(nlay + 1);
  am.ICONLAY.resize(nlay + 1);
  // 2.
  int k = 0;
  // Layers with 2, 1 and 2 radial dofs get MRDOF 1, 3 and 4, and k ends at 5, so IADOF is 6 and
  // ITDOF 7.
  for (int l = 1; l <= nlay; ++l) {
    am.MRDOF(l) = k + 1;
    k += AXI_LAYER_DOF_COUNT(LAYER_DATA.type(l)) == 4 ? 2 : 1;
  }
  am.NRDOF = k;
  // This closing entry is the last radial dof itself, not one past it.
  am.MRDOF(nlay + 1) = k;
  // 3.
  am.IADOF = k + 1;
  am.ITDOF = k + 2;
  am.NDOF = k + 2;
  // 4.
  if (MODEL_SCALARS.nhclay > 0) {
    for (int l = 1; l <= nlay; ++l) {
      const int n = RADIAL_CONSTRAINT_DATA.ncons(l);
      if (n <= 0) continue;
      am.MCDOF(l) = am.NDOF + 1;
      am.NDOF += n;
    }
    am.MCDOF(nlay + 1) = am.NDOF;
  }

  size_model(am, nlay);
  for (int l = 1; l <= nlay; ++l) {
    const int n = AXI_LAYER_DOF_COUNT(LAYER_DATA.type(l));
    am.NLDOF(l) = n;
    int j = 1;
    am.LAYDOF(j++, l) = am.MRDOF(l);
    if (n == 4) am.LAYDOF(j++, l) = am.MRDOF(l) + 1;
    am.LAYDOF(j++, l) = am.IADOF;
    am.LAYDOF(j, l) = am.ITDOF;
  }
}
