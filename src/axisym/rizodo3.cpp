// The axi-symmetric analysis driver: build the model, solve it once, report.
#include <vector>

#include "axisym/axi_check_printouts.hpp"
#include "axisym/axi_contact_forces.hpp"
#include "axisym/axi_solve.hpp"
#include "axisym/axisym_analyses.hpp"
#include "axisym/axisym_constraints.hpp"
#include "axisym/axisym_dofs.hpp"
#include "axisym/element_assembly.hpp"
#include "axisym/print_axi_cylinder.hpp"
#include "axisym/print_axi_helix.hpp"
#include "axisym/print_axi_results.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "data/model/value_behind.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/settings/interface_units.hpp"
#include "model/layer_elements/layer_loads.hpp"
#include "model/layer_elements/layer_stiffness.hpp"
#include "model/stiffness_forms.hpp"
#include "platform/units.hpp"

namespace {

// Steps 5 and 6: every layer's element matrix into C (and LAYSTIF, a helix layer's type
// matrices into HCSTIF), its loads into QP, QPR and QDT (and EF, EFDT): the matrices and loads
// that the cross-section and thermal loads readers checked. The pressure loads go into QP one
// by one, so that the sum over the layers at the axial dof takes them in their order.
void assemble_layers() {
  AxisymModel& am = AXISYM_MODEL;
  const ModelScalars& ms = MODEL_SCALARS;
  const bool poisson = ms.poisson_pipe_count > 0;
  const bool thermal = ms.NTHERM_HELIX > 0 || ms.NTHERM_CYL > 0;
  for (int l = 1; l <= ms.nlay; ++l) {
    double ke[16];
    double* type_matrices = layer_type::is_helix(LAYER_DATA.type(l))
                                ? &am.HCSTIF(1, HELIX_LAYER_DATA.first_type_number(l))
                                : nullptr;
    const int ndof = LAYER_STIFFNESS(l, ke, type_matrices);
    LayerLoads loads;
    LAYER_LOADS(l, loads);
    const int* dofs = &am.LAYDOF(1, l);
    for (int i = 0; i < loads.pressure_count; ++i)
      am.QP(dofs[loads.pressure[i].dof - 1]) += loads.pressure[i].value;
    ADD_ELEMENT_MATRIX(dofs, ndof, am.NDOF, ke, am.C.data());
    for (int i = 0; i < ndof * ndof; ++i) am.LAYSTIF(i + 1, l) = ke[i];
    if (poisson) {
      ADD_ELEMENT_VECTOR(dofs, ndof, am.NDOF, loads.poisson, am.QPR.data());
      for (int i = 1; i <= 3; ++i) am.EF(i, l) = loads.poisson[i - 1];
    }
    if (thermal) {
      ADD_ELEMENT_VECTOR(dofs, ndof, am.NDOF, loads.thermal, am.QDT.data());
      for (int i = 1; i <= 4; ++i) am.EFDT(i, l) = loads.thermal[i - 1];
    }
  }
}

// Step 7: the spring of each radial constraint on its circumferential dof, (2 pi)^2 times
// the constraint's stiffness.
void add_circumferential_springs() {
  AxisymModel& am = AXISYM_MODEL;
  if (MODEL_SCALARS.nhclay <= 0) return;
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    for (int j = 1; j <= RADIAL_CONSTRAINT_DATA.ncons(l); ++j) {
      const int k = RADIAL_CONSTRAINT_DATA.CONSTRAINT_INDEX(j, l);
      const int c = am.MCDOF(l) + j - 1;
      const double spring = CIRC_TO_RADIAL_STIFFNESS(RADIAL_CONSTRAINT_DATA.stiffness(k));
      ADD_ELEMENT_MATRIX(&c, 1, am.NDOF, &spring, am.C.data());
    }
  }
}

// A singular stiffness matrix (a mechanism: e.g. tendon layers alone, free to twist) that the
// solver had to regularise: the result stands, with a warning.
void singular_stiffness_warning(double diag, double axial_force, double torsional_moment,
                                int listing_unit) {
  recio::write(
      listing_unit,
      R"f((/,5X,'** Warning in routine RIZODO3 **',/,)f"
      R"f(5X,'Axis-symmetrical analysis: the stiffness matrix of the model is singular.',/,)f"
      R"f(5X,'The solver added ',E12.5,' to its diagonal to solve the load state',/,)f"
      R"f(5X,'axial force ',E12.5,' and torsional moment ',E12.5,'.',/,)f"
      R"f(5X,'Displacements along the mechanism of the model are not determined.'))f",
      diag, axial_force, torsional_moment);
}

}  // namespace

namespace {

void solve_and_report(int loads_given, double& axial_force, double& torsional_moment,
                      int* boundary_conditions, int test_print, int print_layer_stiffness,
                      int plot_unit, int& status, int listing_unit, std::string_view loads_place) {
  const int manager_unit = MANAGER_INTERFACE_UNIT;
  const ModelScalars& ms = MODEL_SCALARS;
  // 1.
  if (ms.nlay < 1) return;
  AxisymModel& am = AXISYM_MODEL;
  // 2. Sizes the model (all arrays zero: step 4's clearing) and numbers the dofs.
  AXI_NUMBER_DOFS();
  // 3.
  int fixed[3];
  const int nfixed = AXI_FIXED_DOFS(boundary_conditions, fixed);
  // 4.
  if (boundary_conditions[1] == 1) torsional_moment = 0.0;
  if (boundary_conditions[0] == 1) axial_force = 0.0;
  // 5.-6.
  assemble_layers();
  // 7.
  add_circumferential_springs();
  // 8.
  am.QP(am.IADOF) += ms.additional_endcap_force;
  // 9.
  std::vector<double> q(static_cast<std::size_t>(am.NDOF));
  AXI_TOTAL_LOAD(loads_given == 1, axial_force, torsional_moment, q.data());
  // 10.
  AXI_CONSTRAINT_ROWS(fixed, nfixed);
  // 11.-12.
  AxiSolveWork work;
  double diag = 0.0;
  const int ifail = AXI_SOLVE(q.data(), am.X.data(), work, listing_unit, diag);
  // 13.
  if (ifail != 0) {
    const AxiInputLoads loads{axial_force, torsional_moment, loads_given == 1 ? loads_place : ""};
    throw axi_solve_failure(ifail, q.data(), am.X.data(), &loads);
  }
  // 14.
  AXI_CONTACT_FORCES(am.X.data(), work.U.data(), am.RCFORCE.data(), am.HCFORCE.data());
  if (diag > 0.0)
    singular_stiffness_warning(diag, loads_given == 1 ? axial_force : 0.0,
                               loads_given == 1 ? torsional_moment : 0.0, listing_unit);
  // 15.
  if (test_print > 0) AXI_TEST_PRINTOUT(q.data(), work.U.data(), listing_unit);
  // 16.
  PRINT_AXI_RESULTS(loads_given, axial_force, torsional_moment, boundary_conditions, test_print,
                    am.X.data(), q.data(), work.U.data(), am.RCFORCE.data(), am.HCFORCE.data(),
                    plot_unit, listing_unit);
  // 17.
  if (ms.nhlay > 0) {
    PRINT_AXI_HELIX(am.RCFORCE.data(), am.HCFORCE.data(), am.X.data(), q.data(), test_print,
                    listing_unit);
    if (manager_unit > 0)
      PRINT_AXI_HELIX(am.RCFORCE.data(), am.HCFORCE.data(), am.X.data(), q.data(), test_print,
                      manager_unit);
  }
  // 18.
  if (ms.nhlay < ms.nlay) {
    PRINT_AXI_CYLINDER(am.X.data(), q.data(), listing_unit, plot_unit);
    if (manager_unit > 0) PRINT_AXI_CYLINDER(am.X.data(), q.data(), manager_unit, 0);
  }
  // 19.
  if (print_layer_stiffness == 1) AXI_LAYER_STIFFNESS_PRINTOUT(listing_unit);
  // 20.
  status = diag > 0.0 ? 1 : 0;
}

}  // namespace

void RIZODO3(int loads_given, double& axial_force, double& torsional_moment,
             int* boundary_conditions, int test_print, int print_layer_stiffness, int plot_unit,
             int& status, int listing_unit, std::string_view loads_place) {
  try {
    solve_and_report(loads_given, axial_force, torsional_moment, boundary_conditions, test_print,
                     print_layer_stiffness, plot_unit, status, listing_unit, loads_place);
  } catch (AnalysisFailure& failure) {
    // A result beyond the range of the numbers: the value of the model or of the load state
    // behind it.
    const InputValue loads[] = {{"axial force", axial_force, loads_given == 1 ? loads_place : ""},
                                {"torsional moment", torsional_moment, loads_given == 1 ? loads_place : ""}};
    NAME_VALUE_BEHIND(failure, loads);
    REPORT_ANALYSIS_FAILURE(listing_unit, "** Error in routine RIZODO3 **", failure, status);
  }
}
