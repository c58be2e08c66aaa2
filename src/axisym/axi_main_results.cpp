/*
 * Reduces one solution to the loads, displacements, stiffnesses, layer forces and contact
 * pressures that are reported. AXI_MAIN_RESULTS first fills the applied loads and the global dof
 * values, because cross_section_response divides these by one another. The per-layer arrays are
 * then sized before layer_forces writes into them. The model data is only read, and a stiffness
 * that cannot be formed keeps its default of -1.0.
 */
#include "axisym/axi_main_results.hpp"

#include <cmath>

#include "axisym/axi_contact_forces.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "numerics/kit/array_ops.hpp"

namespace {

// Thresholds held in single precision.
constexpr double kSmall = static_cast<double>(1.0e-20f);
constexpr double kPoissonLoad = static_cast<double>(1.0e-5f);

// Inner radius of a layer: the helix layers keep it in their geometry record.
double inner_radius(int ilay) {
  if (layer_type::is_helix(LAYER_DATA.type(ilay)))
    return LAYER_DATA.geometry(ilay)(layer_geom::INNER_RADIUS);
  return LAYER_SECTION_DATA.section(ilay)(layer_section::INNER_RADIUS);
}

// Stiffnesses and ratios of the cross section.
void cross_section_response(int loads_given, bool poisson, AxiMainResults& r) {
  const bool loads = loads_given == 1;
  // Both magnitudes are tested: a near-zero displacement would make the quotient blow up, and a
  // near-zero load would give a meaningless stiffness close to zero. Tt -100 with Adef 0.002 gives
  // 50000.
  if (r.axial_free && loads && std::abs(r.Adef) > kSmall && std::abs(r.Tt) > kSmall)
    r.Astf = std::abs(r.Tt / r.Adef);
  if (r.torsion_free && loads && std::abs(r.Tdef) > kSmall && std::abs(r.torque) > kSmall)
    r.Tstf = std::abs(r.torque / r.Tdef);
  // With Poisson pipes the radial load is a difference of two loads, so rounding can leave a small
  // remainder; the higher floor rejects it. A load of 5.0e-6 gives no Rstf there but can give one
  // without Poisson pipes.
  const double least_load = poisson ? kPoissonLoad : kSmall;
  if (std::abs(r.Rdef) > kSmall && std::abs(r.outer_radial_load) > least_load)
    r.Rstf = std::abs(r.outer_radial_load / r.Rdef);
  // The radial ratio does not need a free axial dof, just an axial displacement above the
  // threshold; the torsional ratio needs both directions free.
  if (r.torsion_free && std::abs(r.Adef) > kSmall) {
    if (r.axial_free) {
      r.torsion_axial_ratio = r.Tdef / r.Adef;
      r.torsion_axial_flag = 1;
    }
    r.radial_axial_ratio = r.Rdef / r.Adef;
    r.radial_axial_flag = 1;
  }
}

// Element forces f = K u of every layer, net of the Poisson and thermal reactions (entries
// 1 to 3 only, for 4-dof layers too), and the layer results taken from them.
void layer_forces(const double* x, const double* hcforce, bool poisson, bool thermal,
                  AxiMainResults& r) {
  const AxisymModel& am = AXISYM_MODEL;
  const int nlay = MODEL_SCALARS.nlay;
  const recio::Vec1View<const double> xv(x, am.NDOF);
  const recio::Vec1View<const double> hc(hcforce, nlay);
  for (int l = 1; l <= nlay; ++l) {
    const int n = am.NLDOF(l);
    double u[MXLDOF];
    double f[MXLDOF];
    for (int k = 1; k <= n; ++k) u[k - 1] = xv(am.LAYDOF(k, l));
    MATRIX_PRODUCT_D(&am.LAYSTIF(1, l), u, f, n, n, 1);
    for (int k = 1; k <= 3; ++k) {
      if (poisson) f[k - 1] -= am.EF(k, l);
      if (thermal) f[k - 1] -= am.EFDT(k, l);
    }
    // A 3-dof layer orders its entries radial, axial, torsion; a 4-dof layer has two radial
    // entries first. f = (3, 4, 100, 9) gives radial 7, axial 100 and moment 9, before any contact
    // part.
    double radial = n == 3 ? f[0] : f[0] + f[1];
    if (RADIAL_CONSTRAINT_DATA.ncons(l) > 0) {
      r.contact_radial_force(l) = TWOPI_PRODUCT(hc(l), 1.0);
      radial += r.contact_radial_force(l);
    }
    r.helix_radial_force(l) = f[0];
    r.radial_force(l) = radial;
    r.axial_force(l) = n == 3 ? f[1] : f[2];
    r.torsion_moment(l) = n == 3 ? f[2] : f[3];
    r.sum_axial_force += r.axial_force(l);
    r.sum_torsion_moment += r.torsion_moment(l);
    r.sum_radial_force += r.radial_force(l);
  }
}

}  // namespace

AxiMainResults AXI_MAIN_RESULTS(int loads_given, double te, double torque, const int* bc,
                                const double* x, const double* q, const double* rcforce,
                                const double* hcforce) {
  const AxisymModel& am = AXISYM_MODEL;
  const ModelScalars& ms = MODEL_SCALARS;
  const bool poisson = ms.poisson_pipe_count > 0;
  const bool thermal = ms.NTHERM_HELIX > 0 || ms.NTHERM_CYL > 0;
  const recio::Vec1View<const double> xv(x, am.NDOF);
  const recio::Vec1View<const double> qv(q, am.NDOF);
  AxiMainResults r;
  r.axial_free = bc[0] != 1;
  r.torsion_free = bc[1] != 1;
  r.Te = te;
  r.torque = torque;
  r.endcap = am.QP(am.IADOF);
  r.Tt = te + r.endcap;
  r.Adef = xv(am.IADOF);
  r.Tdef = xv(am.ITDOF);
  r.Rdef = xv(am.NRDOF);
  r.outer_radial_load = qv(am.NRDOF);
  if (poisson) r.outer_radial_load = qv(am.NRDOF) - am.QPR(am.NRDOF);
  cross_section_response(loads_given, poisson, r);

  r.axial_force.resize(ms.nlay);
  r.torsion_moment.resize(ms.nlay);
  r.radial_force.resize(ms.nlay);
  r.helix_radial_force.resize(ms.nlay);
  r.contact_radial_force.resize(ms.nlay);
  layer_forces(x, hcforce, poisson, thermal, r);

  r.contact_pressure.resize(ms.nlay - 1);
  const recio::Vec1View<const double> rcf(rcforce, ms.nlay - 1);
  // A force of 628.3185 per unit length at radius 0.1 gives 1000. With one layer the array is
  // empty and the loop does not run.
  for (int i = 1; i <= ms.nlay - 1; ++i)
    r.contact_pressure(i) = rcf(i) / TWOPI_PRODUCT(inner_radius(i + 1), 1.0);
  return r;
}
