/*
 * Evaluates one point of an orthotropic wall in a fixed sequence: ply stiffness, axi-symmetric
 * stress and strain, bending added on top, then the turn into material axes. The bending comes
 * either from a beam formula or from a solved laminate, as the model's setting selects. The
 * laminate is found through the shared TCP_LAMINATE_DATA.CURRENT_TCP_LAYER and not through an
 * argument, so a caller must set that layer before asking for a point.
 */
#include "bending/cylinder_stress/ortho_point_stress.hpp"

#include "data/model/model_limits.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/tcp_laminate_data.hpp"
#include "model/laminate/laminate_operations.hpp"
#include "model/orthotropic_layer.hpp"
#include "model/orthotropic_stiffness.hpp"

namespace {

constexpr int N = 4;

// The laminate and ply of the layer being evaluated, or nullptr for a layer outside every
// composite pipe.
const Laminate* current_laminate(int& ply) {
  const TcpLaminateData& tcp = TCP_LAMINATE_DATA;
  const int layer = tcp.CURRENT_TCP_LAYER;
  if (layer < 1 || layer > MAX_LAYERS) return nullptr;
  const int index = tcp.LAMINATE_INDEX(layer);
  // Laminate indices count from 1, hence the index - 1 below; a value outside the list means that
  // the layer has no laminate.
  if (index < 1 || index > static_cast<int>(tcp.LAMINATES.size())) return nullptr;
  const Laminate& lam = tcp.LAMINATES[static_cast<std::size_t>(index - 1)];
  ply = tcp.PLY_INDEX(layer);
  return ply >= 1 && ply <= lam.NPLY ? &lam : nullptr;
}

void add_beam_bending(double r, double theta, const double* cc, double kappa, double* stress,
                      double* strain) {
  double sb = 0.0, eb = 0.0;
  ORTHO_BENDING_STRESS(r, theta, cc, kappa, sb, eb);
  strain[2] += eb;
  stress[2] += sb;
}

// The laminate's strains and stresses are per unit curvature with the axial strain
// -r sin(theta): subtracted, they bend the ply the way the beam term does.
void add_laminate_bending(const Laminate& lam, int ply, double r, double theta, double kappa,
                          double* stress, double* strain) {
  double e[6], s[6];
  PLY_STRAIN(lam.PLIES(ply), lam.PLYINS(ply), r, theta, e);
  PLY_STRESS(lam.PLIES(ply), lam.PLYINS(ply), r, theta, s);
  // The ply routines give six entries and this module keeps four: entries 3 and 4 are dropped, and
  // 5 becomes the fourth.
  constexpr int from[N] = {0, 1, 2, 5};  // radial, hoop, axial, hoop-axial shear
  // At theta = 90 degrees, r = 0.1 and kappa = 0.02 the laminate's axial strain is -0.1 per unit
  // curvature; subtracting -0.1 x 0.02 adds 0.002, the same as sin(theta) r kappa.
  for (int j = 0; j < N; ++j) {
    strain[j] -= e[from[j]] * kappa;
    stress[j] -= s[from[j]] * kappa;
  }
}

}  // namespace

bool ADD_LAMINATE_BENDING(double r, double theta, double kappa, double* stress, double* strain) {
  int ply = 0;
  const Laminate* lam = current_laminate(ply);
  if (lam == nullptr) return false;
  add_laminate_bending(*lam, ply, r, theta, kappa, stress, strain);
  return true;
}

void ADD_ORTHO_BENDING(double r, double theta, const double* cc, double kappa, double* stress,
                       double* strain) {
  switch (MODEL_SCALARS.COMPOSITE_BENDING_MODEL) {
    case 0:
      add_beam_bending(r, theta, cc, kappa, stress, strain);
      break;
    case 2:
      // A false return has added nothing, so the beam term that follows cannot count the bending
      // twice.
      if (!ADD_LAMINATE_BENDING(r, theta, kappa, stress, strain))
        add_beam_bending(r, theta, cc, kappa, stress, strain);
      break;
    default:
      break;
  }
}

void ORTHO_POINT_STRESS_STRAIN(double ri, double ro, double r, double theta, double alpha,
                               double e11, double e22, double e33, double g23, double p12,
                               double p13, double p23, const double* u, double kappa,
                               double* stress, double* strain, double* local_stress,
                               double* local_strain) {
  double cc[N * N];
  ORTHO_PLY_STIFFNESS(e11, e22, e33, g23, p12, p13, p23, alpha, cc);
  ORTHO_WALL_STRESS(ri, ro, r, cc, u, stress, strain);
  // Must stand between its neighbours: it adds to the wall stresses set above, and the
  // material-axes values below include bending only if it is already in.
  ADD_ORTHO_BENDING(r, theta, cc, kappa, stress, strain);
  PLY_MATERIAL_AXES(alpha, stress, strain, local_stress, local_strain);
}
