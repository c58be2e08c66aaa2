// The input record of a ply and the stability test of its material.
#include <cmath>

#include "data/model/tcp_laminate_data.hpp"
#include "platform/fixed_text.hpp"
#include "model/laminate/laminate_operations.hpp"
#include "model/laminate/laminate_utilities.hpp"

// Fills a ply's input record and judges its material in the same call. PLYIN_SET stores the values
// first because the test reads them from the record; an unstable ply therefore stays stored. The
// verdict leaves both as the returned bool and as the shared status text, which the next call
// overwrites.
bool MATERIAL_STABILITY_TEST(const PlyIn& in, std::string& status) {
  recio::assign_fixed(status, "Stable material");
  // Every condition is evaluated; a not-a-number fails its comparison.
  const bool moduli = in.E11 > 0.0 && in.E22 > 0.0 && in.E33 > 0.0;
  const bool shear = in.G12 > 0.0 && in.G23 > 0.0 && in.G13 > 0.0;
  // E11 = 160 and E22 = 10 allow |P12| below 4. Two negative moduli would also give a positive
  // ratio, so the moduli test is needed beside this one.
  const bool p12 = std::fabs(in.P12) < std::sqrt(in.E11 / in.E22);
  const bool p23 = std::fabs(in.P23) < std::sqrt(in.E22 / in.E33);
  const bool p13 = std::fabs(in.P13) < std::sqrt(in.E11 / in.E33);
  const bool stable = moduli && shear && p12 && p23 && p13;
  if (!stable) recio::assign_fixed(status, "Unstable material paremeters");
  return stable;
}

bool PLYIN_SET(PlyIn& in, int iply, double angle, double rin, double rout, double e11, double e22,
               double e33, double g12, double g23, double g13, double p12, double p23,
               double p13) {
  in.IPLY = iply;
  in.ANGLE = angle;
  in.RIN = rin;
  in.ROUT = rout;
  in.E11 = e11;
  in.E22 = e22;
  in.E33 = e33;
  in.G12 = g12;
  in.G23 = g23;
  in.G13 = g13;
  in.P12 = p12;
  in.P23 = p23;
  in.P13 = p13;
  return MATERIAL_STABILITY_TEST(in, TCP_LAMINATE_DATA.MATERIAL_STATUS);
}
