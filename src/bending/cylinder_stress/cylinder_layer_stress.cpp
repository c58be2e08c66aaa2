/*
 * Computes the largest von Mises stress of one isotropic cylinder layer at one or more curvatures,
 * with its axial force and wall stresses. The axi-symmetric response is solved once for the load;
 * the layer's displacements and stiffness then give the force, and each curvature only adds its
 * bending stress. The beam, thin and thick wall kinds each have their own stress function. Outputs
 * are cleared first and ierr becomes 0 only at the end, so callers must test ierr before using the
 * zeros a failure leaves.
 */
#include "bending/cylinder_stress/cylinder_layer_stress.hpp"

#include <algorithm>
#include <vector>

#include "axisym/axsyresp.hpp"
#include "bending/cross_section_bending/axisym_model_check.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "model/cylinder_stress.hpp"
#include "model/tube_von_mises.hpp"
#include "numerics/kit/array_ops.hpp"
#include "platform/units.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {


// The range test comes first because ilay is then used as an index into the layer data.
bool is_isotropic_cylinder(int ilay) {
  if (ilay < 1 || ilay > MODEL_SCALARS.nlay) return false;
  const int type = LAYER_DATA.type(ilay);
  return type == layer_type::THIN_CYLINDER || type == layer_type::THICK_CYLINDER ||
         type == layer_type::THIN_CYLINDER_BEAM;
}

struct Wall {
  double ri, ro, e, nu, cte, dt, p_in, p_out;
  bool thermal;  // the model has cylinder thermal entries
};

// Thin cylinder beam: the axial force over the wall area, less the stress of its free
// thermal expansion, which the element force still holds.
void beam_stresses(const Wall& w, double curv, double fax, double& svm, double* sig) {
  // The divisor is the wall's cross-sectional area: for ri 1 and ro 2 it is 3 pi.
  double sa = fax / (kPiSingle * (w.ro * w.ro - w.ri * w.ri));
  if (w.thermal) sa += THERMAL_STRESS(w.e, w.cte, w.dt);
  const double sb = curv * w.ro * w.e;
  svm = TUBE_MAX_VON_MISES(w.p_in, w.p_out, 2.0 * w.ro, w.ro - w.ri, sa, sb);
  // sig holds radial, hoop and axial stress at the outer wall, then the same at the inner wall. A
  // beam sets only the two axial entries; the others keep the zeros the caller filled in.
  sig[2] = sa;
  sig[5] = sa;
}

void thin_stresses(const Wall& w, const double* u, double curv, double& svm, double* sig) {
  double s[3], e[3];
  CYL_THIN_STRESS(w.ri, w.ro, w.e, w.nu, u, s, e);
  if (w.thermal) {
    double st[3], et[3];
    CYL_THIN_THERMAL_STRESS(w.ri, w.ro, w.e, w.nu, w.cte, w.dt, st, et);
    for (int i = 0; i < 3; ++i) s[i] += st[i];
  }
  const double sb_out = w.e * w.ro * curv;
  const double sb_in = w.e * w.ri * curv;
  // Bending pulls on one side of the section and presses on the other, so both signs are tried at
  // both walls. The radial stress there is minus the pressure on that wall.
  svm = std::max({VON_MISES3(s[0], s[1] + sb_out, -w.p_out), VON_MISES3(s[0], s[1] - sb_out, -w.p_out),
                  VON_MISES3(s[0], s[1] + sb_in, -w.p_in), VON_MISES3(s[0], s[1] - sb_in, -w.p_in)});
  const double walls[6] = {-w.p_out, s[0], s[1], -w.p_in, s[0], s[1]};
  std::copy(walls, walls + 6, sig);
}

void thick_stresses(const Wall& w, const double* u, double curv, double& svm, double* sig) {
  svm = 0.0;
  // The outer wall goes first so that 3 * k puts it in sig[0..2] and the inner wall in sig[3..5],
  // as in the thin case.
  const double radii[2] = {w.ro, w.ri};
  for (int k = 0; k < 2; ++k) {
    const double r = radii[k];
    double s[4], e[4];
    CYL_THICK_STRESS(w.ri, w.ro, r, w.e, w.nu, u, s, e);
    if (w.thermal) {
      double st[4], et[4];
      CYL_THICK_THERMAL_STRESS(w.ri, w.ro, r, w.e, w.nu, w.cte, w.dt, st, et);
      for (int i = 0; i < 4; ++i) s[i] += st[i];
    }
    const double sb = w.e * r * curv;
    svm = std::max({svm, VON_MISES3(s[0], s[1], s[2] + sb), VON_MISES3(s[0], s[1], s[2] - sb)});
    std::copy(s, s + 3, sig + 3 * k);
  }
}

}  // namespace

void CYLINDER_STRESS(double fa, double tm, double curv, int ilay, double& svm, double& fax,
                     double* sig, int listing_unit, int& ierr) {
  CYLINDER_STRESS_LEVELS(fa, tm, &curv, 1, ilay, &svm, fax, sig, listing_unit, ierr);
}

void CYLINDER_STRESS_LEVELS(double fa, double tm, const double* curv, int ncurv, int ilay,
                            double* svm, double& fax, double* sig, int listing_unit, int& ierr,
                            const AxiInputLoads* loads) {
  std::fill(sig, sig + 6, 0.0);
  // A negative ncurv would put the end before the start of the range, so it counts as zero here
  // and is rejected below.
  std::fill(svm, svm + std::max(ncurv, 0), 0.0);
  fax = 0.0;
  const auto fail = [&] {
    recio::write(listing_unit, R"f((/,5X,A))f", "** Error in routine CYLINDER_STRESS **");
    ierr = -1;
  };
  if (ncurv < 1 || !is_isotropic_cylinder(ilay) || !AXISYM_MODEL_BUILT(listing_unit)) return fail();

  const AxisymModel& am = AXISYM_MODEL;
  const int nlay = MODEL_SCALARS.nlay;
  std::vector<double> x(static_cast<std::size_t>(am.NDOF));
  std::vector<double> rcforce(static_cast<std::size_t>(nlay)), hcforce(rcforce.size());
  AXSYRESP(fa, tm, x.data(), rcforce.data(), hcforce.data(), ierr, listing_unit, loads);
  // Whatever code the solver returned, the caller sees -1 after the message.
  if (ierr != 0) return fail();

  const int n = am.NLDOF(ilay);
  double u[MXLDOF], f[MXLDOF];
  for (int j = 1; j <= n; ++j) u[j - 1] = x[static_cast<std::size_t>(am.LAYDOF(j, ilay) - 1)];
  MATRIX_PRODUCT_D(&am.LAYSTIF(1, ilay), u, f, n, n, 1);
  // The axial force is the last but one element force: f[1] for a layer with 3 displacements, f[2]
  // for one with 4.
  const double axial_force = f[n - 2];

  const SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  namespace ls = layer_section;
  // The values are matched to the members of Wall by position, so the two orders must change
  // together.
  const Wall w{s(ls::INNER_RADIUS),
               s(ls::OUTER_RADIUS),
               s(ls::MODULUS),
               s(ls::POISSON_RATIO),
               s(ls::THERMAL_EXPANSION),
               s(ls::TEMPERATURE_CHANGE),
               LAYER_SECTION_DATA.inner_pressure(ilay),
               LAYER_SECTION_DATA.outer_pressure(ilay),
               MODEL_SCALARS.NTHERM_CYL > 0};
  const int type = LAYER_DATA.type(ilay);
  for (int k = 0; k < ncurv; ++k) {
    // The beam is recognised by type before the displacement count is looked at; the count only
    // separates thin from thick. Curvature does not enter sig, so each pass rewrites the same
    // values there and only svm[k] differs between levels.
    if (type == layer_type::THIN_CYLINDER_BEAM)
      beam_stresses(w, curv[k], axial_force, svm[k], sig);
    else if (n == 3)
      thin_stresses(w, u, curv[k], svm[k], sig);
    else
      thick_stresses(w, u, curv[k], svm[k], sig);
  }
  fax = axial_force;
  ierr = 0;
}
