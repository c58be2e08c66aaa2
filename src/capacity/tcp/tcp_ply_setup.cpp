/*
 * Builds the matrices that later turn a ply's degrees of freedom into stresses and strains at
 * three radii. The shared tables are cleared and sized for all plies first, then filled ply by
 * ply, the stiffness before the modulus and transfer matrices computed from it.
 */
#include "capacity/tcp/tcp_ply_setup.hpp"

#include <algorithm>

#include "data/capacity/tcp_ply_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "model/matrix4.hpp"
#include "model/orthotropic_stiffness.hpp"
#include "model/tube_transfer_matrix.hpp"

void TCP_PLY_SETUP(int ipipe) {
  const LayerSectionData& lsd = LAYER_SECTION_DATA;
  int first = 0;
  int nply = 0;
  if (ipipe >= 1 && ipipe <= MODEL_SCALARS.composite_pipe_count) {
    first = lsd.pipe_first_layer(ipipe);
    // Layers 5 to 7 give 7 - 5 + 1 = 3 plies; the floor at 0 keeps a negative count from becoming
    // a huge size_t below.
    nply = std::max(lsd.pipe_last_layer(ipipe) - first + 1, 0);
  }
  TcpPlyData& d = TCP_PLY_DATA;
  d = TcpPlyData{};
  d.NPLY = nply;
  const size_t n = static_cast<size_t>(nply);
  d.TCP_PLY_TRANSFER.assign(16 * n * 3, 0.0);
  d.TCP_PLY_TRANSFORMATION.assign(16 * n, 0.0);
  d.TCP_PLY_STRAIN_TRANSFORMATION.assign(16 * n, 0.0);
  d.TCP_PLY_STIFFNESS.assign(16 * n, 0.0);
  d.TCP_PLY_AXIAL_MODULUS.assign(n, 0.0);

  namespace ls = layer_section;
  for (int k = 1; k <= nply; ++k) {
    const SectionRecord& s = lsd.section(first + k - 1);
    const double angle = s(ls::REFERENCE_DIRECTION);
    double* stiffness = &d.TCP_PLY_STIFFNESS[d.at(k, 1)];
    ORTHO_PLY_STIFFNESS(s(ls::E11), s(ls::E22), s(ls::E33), s(ls::G23), s(ls::P12), s(ls::P13),
                        s(ls::P23), angle, stiffness);
    PLY_TRANSFORMATION_MATRIX(-angle, &d.TCP_PLY_TRANSFORMATION[d.at(k, 1)]);
    double tp[16];
    PLY_TRANSFORMATION_MATRIX(angle, tp);
    // Transposing the opposite rotation keeps the product of stress and strain equal in both sets
    // of axes.
    transpose4(tp, &d.TCP_PLY_STRAIN_TRANSFORMATION[d.at(k, 1)]);
    d.TCP_PLY_AXIAL_MODULUS[static_cast<size_t>(k - 1)] = ORTHO_CONDENSED_MODULUS(stiffness);
    const double ri = s(ls::INNER_RADIUS);
    const double ro = s(ls::OUTER_RADIUS);
    const double radius[3] = {ri, (ri + ro) * 0.5, ro};
    for (int p = 1; p <= 3; ++p)
      TUBE_TRANSFER_MATRIX(radius[p - 1], ri, ro, stiffness, &d.TCP_PLY_TRANSFER[d.at(k, p)]);
  }
}
