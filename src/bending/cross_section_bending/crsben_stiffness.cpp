// Bending stiffness of the helix components and the cylinder layers of the cross section.
#include <cmath>
#include <string>

#include "bending/cross_section_bending/crsben_steps.hpp"
#include "bending/kernels/helix_bending_kernels.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/tcp_laminate_data.hpp"
#include "model/helix/helix_contact_force.hpp"
#include "model/helix/helix_element_view.hpp"
#include "model/helix_friction_stress.hpp"
#include "model/laminate/laminate_operations.hpp"
#include "platform/fixed_text.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {


// Both counts are copied from the model first, because every resize below depends on them. The
// rows are 1-based, so k runs up to nhcomp and ilay up to nlay.
void size_record(CrsbenResults& r) {
  r.nhcomp = MODEL_SCALARS.nhcomp;
  r.nlay = MODEL_SCALARS.nlay;
  for (recio::Vec1<int>* v : {&r.component, &r.elements, &r.ilay, &r.iht}) v->resize(r.nhcomp);
  for (recio::Vec1<double>* v : {&r.baxial, &r.bslip, &r.cislip, &r.cfslip, &r.afric})
    v->resize(r.nhcomp);
  r.description.resize(r.nlay);
  r.bstif.resize(r.nlay);
}

// One row per component type of every helix layer, and each layer's description.
void build_rows(CrsbenResults& r) {
  // k numbers the rows across the whole model and is not reset per layer. With two helix layers of
  // 2 and 1 component types, rows 1 and 2 belong to the first and row 3 to the second.
  int k = 0;
  for (int ilay = 1; ilay <= r.nlay; ++ilay) {
    if (!layer_type::is_helix(LAYER_DATA.type(ilay))) {
      r.description(ilay) = recio::fixed(LAYER_SECTION_DATA.identifier(ilay), MODEL_TEXT_LENGTH);
      continue;
    }
    const int types = HELIX_LAYER_DATA.type_count(ilay);
    // The second condition stops at the size the row arrays were given. If the layers' type counts
    // add up to more than nhcomp, the surplus types get no row instead of being written past the
    // end.
    for (int iht = 1; iht <= types && k < r.nhcomp; ++iht) {
      ++k;
      r.component(k) = HELIX_LAYER_DATA.component(iht, ilay);
      r.elements(k) = HELIX_LAYER_DATA.nht(iht, ilay);
      r.ilay(k) = ilay;
      r.iht(k) = iht;
    }
    // Only a layer with exactly one type takes its component's own name. Any other count, zero
    // included, gets the general text, so component(1, ilay) is read here only when that entry
    // exists.
    const std::string& name = types == 1
                                  ? HELIX_COMPONENT_DATA.identifier(HELIX_LAYER_DATA.component(1, ilay))
                                  : std::string("Multi-component helix layer");
    r.description(ilay) = recio::fixed(name, MODEL_TEXT_LENGTH);
  }
}

// Stiffness, slip curvatures and available friction of component row k.
void component_stiffness(const double* rcforce, const double* hcforce, const double* x, int k,
                         CrsbenResults& r) {
  namespace cf = component_field;
  const ComponentRecord& c = HELIX_COMPONENT_DATA.record(r.component(k));
  const int ilay = r.ilay(k), iht = r.iht(k);
  // A pitch layer's component types lie at their own radius and lay angle.
  const HelixElementView v = helix_stiffness_view_with_pitch_layer_element_geometry(ilay, iht);
  const int type = v.layer_type;
  const double alpha = v.alpha;
  const double e = v.e;
  const double ea = v.area * e;
  const double rp = v.rc;  // pitch radius

  double friction = 0.0, f_in = 0.0, f_out = 0.0;
  HELIX_CONTACT_FORCE(ilay, iht, rcforce, x, &AXISYM_MODEL.LAYDOF(1, ilay), AXISYM_MODEL.HCSTIF.data(),
                      friction, f_in, f_out);
  // With ring layers the circumferential forces press on the helix as well. Their friction share
  // qf is added before afric and the slip curvatures are set, so both include it; q is not used
  // here.
  if (MODEL_SCALARS.RING_LAYER_FLAG == 1) {
    double q = 0.0, qf = 0.0;
    HELIX_CONTACT_LINE_LOAD(ilay, hcforce, q, qf);
    friction += qf;
  }
  r.afric(k) = friction;
  r.cislip(k) = HELIX_CRITICAL_CURVATURE(alpha, friction, ea);
  // Full slip is the initial slip curvature scaled by a factor of the layer, so any change in
  // friction moves both ends of the slip range in proportion.
  r.cfslip(k) = r.cislip(k) * SLIP_CURVATURE_FACTOR(ilay);

  const double s = std::sin(alpha), co = std::cos(alpha);
  const double n = static_cast<double>(r.elements(k));
  // The factor 0.5 is the mean of the squared sine around the circumference for n evenly spread
  // elements. For ea 2, n 10, rp 3 and alpha 0 this gives 2 * 0.5 * 10 * 9 = 90.
  r.baxial(k) = ea * 0.5 * n * rp * rp * co * co * co;
  // Tendons carry axial force only.
  r.bslip(k) = type == layer_type::HELIX_TENDON
                   ? 0.0
                   : 0.5 * n * ((c(cf::I3) + c(cf::I2) * (co * co)) * e +
                                c(cf::TORSION_CONSTANT) * c(cf::SHEAR_MODULUS) * (s * s));
}

// Bending stiffness of cylinder layer ilay: the tube formula for the isotropic kinds, the
// ply's moment for a ply of a laminate under the laminate bending model, else 0.
double cylinder_stiffness(int ilay) {
  const SectionRecord& sec = LAYER_SECTION_DATA.section(ilay);
  switch (LAYER_DATA.type(ilay)) {
    case layer_type::THIN_CYLINDER:
    case layer_type::THICK_CYLINDER:
    case layer_type::THIN_CYLINDER_BEAM: {
      const double ri = sec(layer_section::INNER_RADIUS), ro = sec(layer_section::OUTER_RADIUS);
      const double ri2 = ri * ri, ro2 = ro * ro;
      // For ri 1 and ro 2 the bracket is 16 - 1 = 15, so the result is about 11.8 times the
      // modulus.
      return kQuarterPiSingle * sec(layer_section::MODULUS) * (ro2 * ro2 - ri2 * ri2);
    }
    case layer_type::ORTHOTROPIC: {
      // An orthotropic layer outside every composite pipe has no ply in a laminate.
      const int lam = TCP_LAMINATE_DATA.LAMINATE_INDEX(ilay);
      const int ply = TCP_LAMINATE_DATA.PLY_INDEX(ilay);
      // The lower bounds are tested before the index is used: lam counts from 1 while LAMINATES
      // counts from 0, so lam 0 would wrap round in the cast to size_t.
      if (MODEL_SCALARS.COMPOSITE_BENDING_MODEL != 2 || lam < 1 || ply < 1 ||
          lam > static_cast<int>(TCP_LAMINATE_DATA.LAMINATES.size()))
        return 0.0;
      const Laminate& l = TCP_LAMINATE_DATA.LAMINATES[static_cast<size_t>(lam - 1)];
      if (ply > l.PLIES.size()) return 0.0;
      return PLY_MOMENT(l.PLIES(ply), l.PLYINS(ply));
    }
    default:
      return 0.0;
  }
}

}  // namespace

// The rows must exist before component_stiffness reads their layer and type number, hence the
// order of the calls. The sums start again from zero, so a record used before does not carry old
// totals over.
void CRSBEN_STIFFNESS(const double* rcforce, const double* hcforce, const double* x,
                      CrsbenResults& r) {
  size_record(r);
  build_rows(r);
  r.sum_baxial = 0.0;
  r.sum_bslip = 0.0;
  for (int k = 1; k <= r.nhcomp; ++k) {
    component_stiffness(rcforce, hcforce, x, k, r);
    r.sum_baxial += r.baxial(k);
    r.sum_bslip += r.bslip(k);
  }
  r.sum_bstif = 0.0;
  for (int ilay = 1; ilay <= r.nlay; ++ilay) {
    r.bstif(ilay) = layer_type::is_cylinder(LAYER_DATA.type(ilay)) ? cylinder_stiffness(ilay) : 0.0;
    r.sum_bstif += r.bstif(ilay);
  }
  r.full_slip = r.sum_bslip + r.sum_bstif;
  r.full_stick = r.full_slip + r.sum_baxial;
}

// A cylinder layer has no component rows and returns its bstif for both values. A helix layer with
// rows of baxial 5, bslip 1 and baxial 3, bslip 0 returns stick 9 and slip 1.
void CRSBEN_LAYER_STIFFNESS(const CrsbenResults& r, int ilay, double& stick, double& slip) {
  stick = r.bstif(ilay);
  slip = r.bstif(ilay);
  for (int k = 1; k <= r.nhcomp; ++k) {
    if (r.ilay(k) != ilay) continue;
    stick += r.bstick(k);
    slip += r.bslip(k);
  }
}
