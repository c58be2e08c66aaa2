/*
 * Finds the contact line forces on the two faces of a helix element and the friction they can
 * carry. HELIX_CONTACT_FORCE checks the layer and type, gathers their data and hands them to one
 * of three models. Each model starts from the same share of an interface force plus the initial
 * contact force. The simple model reads an interface for each face, while the other two read one
 * and get the opposite face from radial equilibrium.
 */
#include "model/helix/helix_contact_force.hpp"

#include <cmath>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/settings/run_settings.hpp"
#include "model/helix/helix_element_view.hpp"
#include "numerics/kit/array_ops.hpp"

namespace {

// The element's share of an interface force and its initial contact line force.
struct ElementShare {
  double g, c0;
};

ElementShare element_share(double alpha, double pinit, double w3, double w) {
  // For cos(alpha) = 0.8, w = 5 and w3 = 100 the share is 0.04, so an interface force of 50 gives
  // 2.
  return {std::cos(alpha) * w / w3, w * pinit};
}

// R(1) of R = k3 xv: the radial force of the element's own stiffness.
double element_radial_force(const double* xv, const double* k3) {
  double r[3];
  // k3 is stored by columns, so the radial row is k3[0], k3[3] and k3[6]. All three displacements
  // contribute, not the radial one alone.
  MATRIX_PRODUCT_D(k3, xv, r, 3, 3, 1);
  return r[0];
}

enum class Model { Simple, P, N };

Model chosen_model(int type_count, double w) {
  const int m = CONTACT_FORCE_MODEL;
  // The comparison is strict: a radial displacement of exactly 0 goes to model N.
  const Model by_sign = w > 0.0 ? Model::P : Model::N;
  if (m == 1) return type_count == 1 ? Model::Simple : by_sign;
  if (m == -1) return Model::Simple;
  if (m == -2) return Model::N;
  return by_sign;
}

}  // namespace

void HELIX_CONTACT_SIMPLE(int ilay, int nlay, double alpha, double mu_in, double mu_out,
                          double pinit, double w3, double w, const double* p, double& ffric,
                          double& fin, double& fout) {
  const ElementShare e = element_share(alpha, pinit, w3, w);
  // p[k - 1] holds the force between layers k and k + 1, so the inner interface of layer 3 is
  // p[1].
  const double pi = ilay == 1 ? 0.0 : p[ilay - 2];
  double po = 0.0;
  // Layer 1 is tested before nlay, so it reads p[0] even in a model of one layer.
  if (ilay == 1)
    po = p[0];
  else if (ilay != nlay)
    po = p[ilay - 1];
  fin = e.g * std::abs(pi) + e.c0;
  fout = e.g * std::abs(po) + e.c0;
  ffric = mu_in * fin + mu_out * fout;
}

void HELIX_CONTACT_MODEL_P(int ilay, int, double alpha, double mu_in, double mu_out, double pinit,
                           double w3, double w, const double* p, const double* xv, const double* k3,
                           double& ffric, double& fin, double& fout) {
  const ElementShare e = element_share(alpha, pinit, w3, w);
  const double pi = ilay == 1 ? 0.0 : p[ilay - 2];
  const double radial = element_radial_force(xv, k3);
  fin = e.g * std::abs(pi) + e.c0;
  // With fin = 10, cos(alpha) = 0.8 and radial = 5, the outer face gets 6.
  fout = fin - std::cos(alpha) * radial;
  ffric = mu_in * fin + mu_out * fout;
}

void HELIX_CONTACT_MODEL_N(int ilay, int nlay, double alpha, double mu_in, double mu_out,
                           double pinit, double w3, double w, const double* p, const double* xv,
                           const double* k3, double& ffric, double& fin, double& fout) {
  const ElementShare e = element_share(alpha, pinit, w3, w);
  // The outermost layer must not index p here: its entry would be p[nlay - 1], and p need only
  // hold nlay - 1 values.
  const double po = ilay == nlay ? 0.0 : p[ilay - 1];
  const double radial = element_radial_force(xv, k3);
  fout = e.g * std::abs(po) + e.c0;
  // The same equilibrium as in model P, solved for the other face: fout = 6, cos(alpha) = 0.8 and
  // radial = 5 give fin = 10.
  fin = fout + std::cos(alpha) * radial;
  ffric = mu_in * fin + mu_out * fout;
}

void HELIX_CONTACT_FORCE(int ilay, int iht, const double* p, const double* x, const int* dofs,
                         const double* hcstif, double& ffric, double& fin, double& fout) {
  // Set before the tests so that both early returns leave zeros rather than the caller's old
  // values.
  ffric = fin = fout = 0.0;
  const int nlay = MODEL_SCALARS.nlay;
  // The range tests stand first, so the type lookup is made only for a layer of the model.
  if (ilay < 1 || ilay > nlay || !layer_type::is_helix(LAYER_DATA.type(ilay))) return;
  const HelixLayerData& hl = HELIX_LAYER_DATA;
  if (iht < 1 || iht > hl.type_count(ilay)) return;

  const int type = LAYER_DATA.type(ilay);
  const double mu_in = LAYER_DATA.inner_friction(ilay);
  const double mu_out = LAYER_DATA.outer_friction(ilay);
  const double w3 = LAYER_DATA.geometry(ilay)(layer_geom::CONTACT_WIDTH);
  const double pinit = MODEL_SCALARS.initial_helix_contact_pressure;
  // Tendon and beam layers: the layer's lay angle and the element's section width; the other
  // layers: the type's own lay angle and contact width.
  const HelixElementView v = helix_view_with_element_geometry(ilay, iht);
  const double alpha = v.alpha;
  const double w = type == layer_type::HELIX_TENDON || type == layer_type::HELIX_BEAM
                       ? v.width
                       : hl.contact_width(iht, ilay);

  double xv[3];
  // dofs count from 1 and x from 0. The order radial, axial, twist must match the rows and columns
  // of the element matrix.
  for (int j = 0; j < 3; ++j) xv[j] = x[dofs[j] - 1];
  // Both numbers count from 1, hence the - 2: a first type number of 4 and iht = 2 mean type 5,
  // whose matrix starts at value 36.
  const double* k3 = hcstif + 9 * (hl.first_type_number(ilay) + iht - 2);

  // xv[0] is the layer's radial displacement, whose sign can decide between models P and N.
  switch (chosen_model(hl.type_count(ilay), xv[0])) {
    case Model::Simple:
      HELIX_CONTACT_SIMPLE(ilay, nlay, alpha, mu_in, mu_out, pinit, w3, w, p, ffric, fin, fout);
      break;
    case Model::P:
      HELIX_CONTACT_MODEL_P(ilay, nlay, alpha, mu_in, mu_out, pinit, w3, w, p, xv, k3, ffric, fin,
                            fout);
      break;
    case Model::N:
      HELIX_CONTACT_MODEL_N(ilay, nlay, alpha, mu_in, mu_out, pinit, w3, w, p, xv, k3, ffric, fin,
                            fout);
      break;
  }
}
