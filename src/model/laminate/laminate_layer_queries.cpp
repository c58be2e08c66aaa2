// The laminate array of the composite pipes, and the ply results of a layer of the cross
// section.
#include "data/model/tcp_laminate_data.hpp"
#include "model/laminate/laminate_operations.hpp"
#include "model/laminate/laminate_utilities.hpp"

void LAMINATES_GROW(std::vector<Laminate>& laminates) { laminates.emplace_back(); }

void PLY_POINT_STRESS_STRAIN(int ilay, double r, double theta, double k, double* s4, double* t4,
                             double* sm4, double* tm4) {
  const Laminate& lam = TCP_LAMINATE_DATA.LAMINATES[static_cast<size_t>(
      TCP_LAMINATE_DATA.LAMINATE_INDEX(ilay) - 1)];
  const int iply = TCP_LAMINATE_DATA.PLY_INDEX(ilay);
  const Ply& ply = lam.PLIES(iply);
  const PlyIn& in = lam.PLYINS(iply);
  double s[6], t[6], sm[6], tm[6];
  PLY_STRAIN(ply, in, r, theta, s);
  PLY_STRESS(ply, in, r, theta, t);
  PLY_MATERIAL_STRAIN(ply, in, r, theta, sm);
  PLY_MATERIAL_STRESS(ply, in, r, theta, tm);
  constexpr int components[4] = {1, 2, 3, 6};  // radial, hoop, axial, hoop-axial shear
  for (int e = 0; e < 4; ++e) {
    const int c = components[e] - 1;
    s4[e] -= k * s[c];
    t4[e] -= k * t[c];
    sm4[e] -= k * sm[c];
    tm4[e] -= k * tm[c];
  }
}
