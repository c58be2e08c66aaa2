#include "axisym/axi_solve.hpp"

#include <cfloat>
#include <cmath>

#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/result_reals.hpp"
#include "numerics/ql/ql.hpp"
#include "platform/layout.hpp"

void AXI_TOTAL_LOAD(bool loads_given, double axial_force, double torsional_moment, double* q) {
  const AxisymModel& am = AXISYM_MODEL;
  const ModelScalars& ms = MODEL_SCALARS;
  const int n = am.NDOF;
  for (int i = 1; i <= n; ++i) q[i - 1] = am.QP(i);
  if (loads_given) {
    q[am.IADOF - 1] += axial_force;
    q[am.ITDOF - 1] = torsional_moment;
  }
  if (ms.poisson_pipe_count > 0)
    for (int i = 1; i <= n; ++i) q[i - 1] += am.QPR(i);
  if (ms.NTHERM_HELIX > 0 || ms.NTHERM_CYL > 0)
    for (int i = 1; i <= n; ++i) q[i - 1] += am.QDT(i);
}

namespace {

constexpr double kBound = 1.0e10;

// LWAR of every solve: floor(3 N^2 / 2) + 10 N + 2 M + 1, in 64 bits while it is formed.
std::size_t work_length(int n, int m) {
  const long long nn = n;
  return static_cast<std::size_t>(3 * nn * nn / 2 + 10 * nn + 2LL * m + 1);
}

}  // namespace

AxiSolveWork::AxiSolveWork()
    : D(static_cast<std::size_t>(AXISYM_MODEL.NDOF)),
      XL(static_cast<std::size_t>(AXISYM_MODEL.NDOF), -kBound),
      XU(static_cast<std::size_t>(AXISYM_MODEL.NDOF), kBound),
      U(static_cast<std::size_t>(AXISYM_MODEL.M + 2 * AXISYM_MODEL.NDOF)),
      WAR(work_length(AXISYM_MODEL.NDOF, AXISYM_MODEL.M)),
      IWAR(static_cast<std::size_t>(AXISYM_MODEL.NDOF)) {}

int AXI_SOLVE(const double* q, double* x, AxiSolveWork& w, int listing_unit, double& diag) {
  AxisymModel& am = AXISYM_MODEL;
  const int n = am.NDOF, m = am.M;
  for (int i = 0; i < n; ++i) w.D[static_cast<std::size_t>(i)] = -q[i];
  w.IWAR[0] = 1;  // QL factorises C itself
  // A model without constraint rows has an empty A; QL reads no row of it.
  static const double no_rows = 0.0;
  const double* a = m > 0 ? am.A.data() : &no_rows;
  int ifail = 0;
  QL(m, am.ME, m, n, n, m + 2 * n, am.C.data(), w.D.data(), a, am.B.data(), w.XL.data(),
     w.XU.data(), x, w.U.data(), listing_unit, ifail, 10, w.WAR.data(), static_cast<int>(w.WAR.size()),
     w.IWAR.data(), n, diag);
  return ifail;
}

namespace {

// A term of an element matrix and the layer it belongs to.
struct LayerTerm {
  double size = 0.0;
  int layer = 0;
};

std::string layer_place(const LayerTerm& t) {
  return value_text(t.size, "(G12.5)") + " in layer " + std::to_string(t.layer) + ", inner radius " +
         value_text(LAYER_SECTION_DATA.section(t.layer)(layer_section::INNER_RADIUS), "(G12.5)") + " m";
}

}  // namespace

std::vector<std::string> axi_solve_failure(int ifail) {
  std::vector<std::string> lines;
  if (ifail == 1)
    lines.push_back("The solver of the axi-symmetric model found no solution: too many iterations");
  else if (ifail == 2)
    lines.push_back("The solver of the axi-symmetric model found no solution: the accuracy of the "
                    "numbers does not suffice");
  else if (ifail == 5)
    lines.push_back("The solver of the axi-symmetric model found no solution: its work arrays are "
                    "too short");
  else
    lines.push_back(recio::internal_write(
        "('The solver of the axi-symmetric model found no solution: the contact and constraint ',"
        "'conditions cannot all hold (condition ',I0,')')",
        ifail - 10));
  // The diagonal terms of the layers' element matrices: the first that is not a finite
  // number, else the largest and the smallest.
  const AxisymModel& am = AXISYM_MODEL;
  LayerTerm largest, smallest;
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    const int nd = am.NLDOF(l);
    for (int i = 1; i <= nd; ++i) {
      const double v = std::fabs(am.LAYSTIF((i - 1) * nd + i, l));
      if (!std::isfinite(v)) {
        lines.push_back("The stiffness of layer " + std::to_string(l) + " (inner radius " +
                        value_text(LAYER_SECTION_DATA.section(l)(layer_section::INNER_RADIUS), "(G12.5)") +
                        " m) is not a finite number");
        return lines;
      }
      if (!(v > 0.0)) continue;
      if (v > largest.size) largest = {v, l};
      if (smallest.layer == 0 || v < smallest.size) smallest = {v, l};
    }
  }
  if (smallest.layer != 0 && largest.size / smallest.size > 1.0 / DBL_EPSILON) {
    lines.push_back("The stiffness terms of the layers span more than the precision of the numbers:");
    lines.push_back("the largest is " + layer_place(largest) + ",");
    lines.push_back("the smallest " + layer_place(smallest));
  }
  return lines;
}
