#include "axisym/axi_solve.hpp"

#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/value_behind.hpp"
#include "model/layer_elements/layer_loads.hpp"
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

// Whether an unknown of QL's optimum lies on its bound: its bound's multiplier is not zero, or
// it reached the bound with none.
bool on_a_bound(const double* x, const double* u, int n, int m) {
  for (int i = 0; i < n; ++i)
    if (u[m + i] != 0.0 || u[m + n + i] != 0.0 || !(std::fabs(x[i]) < kBound)) return true;
  return false;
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
  // A regularised C (a mechanism) leaves x free along the mechanism, up to the bounds: that
  // solve stands, with the singular stiffness warning of its caller.
  if (ifail == 0 && !(diag > 0.0) && on_a_bound(x, w.U.data(), n, m)) return AXI_SOLUTION_ON_A_BOUND;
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

// Adds the line of the value behind a quantity of layer l, where the reads kept it.
void add_value_behind(AnalysisFailure& failure, int l, bool thermal) {
  const ModelPart layer[] = {{l, 0}};
  failure.name_values_behind(VALUES_BEHIND({}, {.parts = layer, .thermal = thermal}));
}

// The name of dof i of the model.
std::string dof_name(int i) {
  const AxisymModel& am = AXISYM_MODEL;
  if (i == am.IADOF) return "the axial strain";
  if (i == am.ITDOF) return "the twist";
  return "dof " + std::to_string(i);
}

// The line of the input's value behind the load state's axial force (else its torsional
// moment), where the input gives it and it is not 0.
void add_input_load_behind(AnalysisFailure& failure, const AxiInputLoads& loads, bool axial) {
  const double value = axial ? loads.axial_force : loads.torsional_moment;
  const std::string_view place =
      axial || loads.torsional_moment_place.empty() ? loads.place : loads.torsional_moment_place;
  if (value == 0.0 || place.empty()) return;
  const std::string named = axial && !loads.axial_force_text.empty()
                                ? std::string(loads.axial_force_text)
                                : std::string(axial ? "the axial force " : "the torsional moment ") +
                                      reader::value_text(value);
  failure.name_value_behind(named + " in " + std::string(place));
}

// A load of the solve that is not a finite number, though the layers' own loads are (the reads
// check them): the load state's axial force or torsional moment added to them.
bool add_load_not_finite(AnalysisFailure& failure, const double* q, const AxiInputLoads* loads) {
  const AxisymModel& am = AXISYM_MODEL;
  for (int i = 1; i <= am.NDOF; ++i) {
    if (std::isfinite(q[i - 1])) continue;
    const double own = am.QP(i) + am.QPR(i) + am.QDT(i);
    failure.detail.push_back("The load on " + dof_name(i) + " is not a finite number: the model's own load there, " +
                    value_text(own, "(G12.5)") + ", and the load state's axial force or torsional moment added to it");
    if (loads != nullptr && (i == am.IADOF || i == am.ITDOF)) add_input_load_behind(failure, *loads, i == am.IADOF);
    return true;
  }
  return false;
}

// A load of one layer of the model, of one kind, at one of its element dofs, with the response
// that it asks of the layer alone there (the load over the layer's own stiffness).
struct LayerLoad {
  double response = 0.0;
  double load = 0.0;
  int layer = 0;
  const char* kind = "";
  bool thermal = false;
};

// The layer's load that asks the largest response of its layer alone.
LayerLoad largest_layer_load() {
  const AxisymModel& am = AXISYM_MODEL;
  LayerLoad largest;
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    LayerLoads loads;
    LAYER_LOADS(l, loads);
    double pressure[4] = {};
    for (int i = 0; i < loads.pressure_count; ++i) pressure[loads.pressure[i].dof - 1] += loads.pressure[i].value;
    const int nd = am.NLDOF(l);
    for (int i = 1; i <= nd; ++i) {
      const double k = am.LAYSTIF((i - 1) * nd + i, l);
      if (!(k > 0.0)) continue;
      const auto consider = [&](double load, const char* kind, bool thermal) {
        const double response = std::fabs(load) / k;
        if (response > largest.response) largest = {response, load, l, kind, thermal};
      };
      consider(pressure[i - 1], "load of the pressures", false);
      if (MODEL_SCALARS.poisson_pipe_count > 0) consider(loads.poisson[i - 1], "Poisson load", false);
      consider(loads.thermal[i - 1], "thermal load", true);
    }
  }
  return largest;
}

// The unknown of x (NDOF) on the bound: the largest in size, the axial strain and the twist
// first among equals.
int unknown_on_the_bound(const double* x) {
  const AxisymModel& am = AXISYM_MODEL;
  int on = am.IADOF;
  const auto consider = [&](int i) {
    if (i >= 1 && i <= am.NDOF && std::fabs(x[i - 1]) > std::fabs(x[on - 1])) on = i;
  };
  consider(am.ITDOF);
  for (int i = 1; i <= am.NDOF; ++i) consider(i);
  return on;
}

// The lines of the unknown on the bound, and of the input's load behind it where the load
// state's axial force or torsional moment loads it.
void add_unknown_on_the_bound(AnalysisFailure& failure, const double* q, const double* x,
                              const AxiInputLoads* loads) {
  const AxisymModel& am = AXISYM_MODEL;
  const int i = unknown_on_the_bound(x);
  std::string line = "The unknown on the bound: " + dof_name(i);
  if (q != nullptr) line += ", under a load of " + value_text(q[i - 1], "(G12.5)") + " there";
  failure.detail.push_back(std::move(line));
  if (loads == nullptr || q == nullptr) return;
  // The input's force or moment is behind the unknown where it is the larger part of the load
  // there (the rest: the model's own loads, the pressures' end cap, thermal and Poisson loads).
  if (i == am.IADOF && std::fabs(loads->axial_force) >= std::fabs(q[i - 1] - loads->axial_force))
    add_input_load_behind(failure, *loads, true);
  if (i == am.ITDOF && std::fabs(loads->torsional_moment) >= std::fabs(q[i - 1] - loads->torsional_moment))
    add_input_load_behind(failure, *loads, false);
}

// The input's axial force or torsional moment that asks of the model alone a response beyond
// the bounds at its dof: its line and the value behind it.
void add_input_load_beyond_the_bounds(AnalysisFailure& failure, const AxiInputLoads* loads) {
  if (loads == nullptr) return;
  const AxisymModel& am = AXISYM_MODEL;
  const auto consider = [&](const char* name, double value, int i, bool axial) {
    const double k = am.C.data()[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(am.NDOF + 1)];
    if (value == 0.0 || !(k > 0.0) || !(std::fabs(value) / k > kBound)) return;
    failure.detail.push_back("The " + std::string(name) + " of the load state asks of the model a response of " +
                    value_text(std::fabs(value) / k, "(G12.5)") + " at " + dof_name(i) +
                    ", beyond the bounds of the solver's unknowns, " + value_text(kBound, "(G12.5)"));
    add_input_load_behind(failure, *loads, axial);
  };
  consider("axial force", loads->axial_force, am.IADOF, true);
  consider("torsional moment", loads->torsional_moment, am.ITDOF, false);
}

}  // namespace

AnalysisFailure axi_solve_failure(int ifail, const double* q, const double* x, const AxiInputLoads* loads) {
  AnalysisFailure failure;
  if (ifail == 1)
    failure.detail.push_back("The solver of the axi-symmetric model found no solution: too many iterations");
  else if (ifail == 2)
    failure.detail.push_back("The solver of the axi-symmetric model found no solution: the accuracy of the "
                    "numbers does not suffice");
  else if (ifail == 5)
    failure.detail.push_back("The solver of the axi-symmetric model found no solution: its work arrays are "
                    "too short");
  else if (ifail == AXI_SOLUTION_ON_A_BOUND)
    failure.detail.push_back("The solver of the axi-symmetric model found no solution: an unknown reached "
                    "its bound, " + value_text(kBound, "(G12.5)") + " in size");
  else
    failure.detail.push_back(recio::internal_write(
        "('The solver of the axi-symmetric model found no solution: the contact and constraint ',"
        "'conditions cannot all hold (condition ',I0,')')",
        ifail - 10));
  if (ifail == AXI_SOLUTION_ON_A_BOUND && x != nullptr) add_unknown_on_the_bound(failure, q, x, loads);
  // The diagonal terms of the layers' element matrices: the first that is not a finite
  // number, else the largest and the smallest.
  const AxisymModel& am = AXISYM_MODEL;
  LayerTerm largest, smallest;
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    const int nd = am.NLDOF(l);
    for (int i = 1; i <= nd; ++i) {
      const double v = std::fabs(am.LAYSTIF((i - 1) * nd + i, l));
      if (!std::isfinite(v)) {
        failure.detail.push_back("The stiffness of layer " + std::to_string(l) + " (inner radius " +
                        value_text(LAYER_SECTION_DATA.section(l)(layer_section::INNER_RADIUS), "(G12.5)") +
                        " m) is not a finite number");
        add_value_behind(failure, l, false);
        return failure;
      }
      if (!(v > 0.0)) continue;
      if (v > largest.size) largest = {v, l};
      if (smallest.layer == 0 || v < smallest.size) smallest = {v, l};
    }
  }
  if (q != nullptr && add_load_not_finite(failure, q, loads)) return failure;
  // A load that asks its layer alone for a response beyond the bounds of the solver's unknowns.
  if (const LayerLoad load = largest_layer_load(); load.response > kBound) {
    failure.detail.push_back("The " + std::string(load.kind) + " of layer " + std::to_string(load.layer) + ", " +
                    value_text(load.load, "(G12.5)") + ", asks of the layer alone a response of " +
                    value_text(load.response, "(G12.5)") + ", beyond the bounds of the solver's unknowns, " +
                    value_text(kBound, "(G12.5)"));
    add_value_behind(failure, load.layer, load.thermal);
  }
  // The input's axial force or torsional moment, when it alone asks of the model a response
  // beyond the bounds at its dof (over the model's stiffness there).
  if (ifail != AXI_SOLUTION_ON_A_BOUND) add_input_load_beyond_the_bounds(failure, loads);
  if (smallest.layer != 0 && largest.size / smallest.size > 1.0 / DBL_EPSILON) {
    failure.detail.push_back("The stiffness terms of the layers span more than the precision of the numbers:");
    failure.detail.push_back("the largest is " + layer_place(largest) + ",");
    failure.detail.push_back("the smallest " + layer_place(smallest));
    // Where no load is named behind the failure, the value of the model that drew the terms
    // apart: the farthest from 1 of the two layers' values.
    if (!failure.value_named) {
      const ModelPart layers[] = {{largest.layer, 0}, {smallest.layer, 0}};
      failure.name_values_behind(VALUES_BEHIND({}, {.parts = layers, .thermal = false}));
    }
  }
  return failure;
}
