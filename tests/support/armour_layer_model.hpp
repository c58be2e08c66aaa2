#pragma once
// Armour layers for the tests of the helix stresses: 40 steel wires 12 x 4 mm at 35 degrees
// from an inner radius of 0.1 m, frictional on both faces, held radially by a ring stiffness
// and pressed by an initial contact pressure, with hot-spots at the four corners of the wire.
#include <numbers>

#include "axisym_model_builder.hpp"
#include "data/model/hotspot_data.hpp"

namespace armour {

constexpr double kAlpha = 35.0 * std::numbers::pi / 180.0, kInner = 0.1, kThick = 0.004,
                 kWidth = 0.012, kArea = kThick * kWidth, kE = 2.07e11, kMu = 0.15,
                 kContactPressure = 1.0e5;
constexpr int kWires = 40;

// Available friction per unit length: both faces pressed by the contact pressure over the
// wire's width.
inline double friction() { return 2 * kMu * kWidth * kContactPressure; }

// The wire as a component of the element type given.
inline int wire(ModelBuilder& m, int type = element_type::RECTANGULAR) {
  const int c = m.component(kThick, kArea, 6.4e-11, 2.0e-10, kE, 7.96e10, type);
  HELIX_COMPONENT_DATA.record(c)(component_field::WIDTH) = kWidth;
  return c;
}

// n layers of kWires elements of component c, the l-th from kInner + (l - 1) kThick at
// +kAlpha for odd l and -kAlpha for even l; the model finished, with the contact pressure and
// the corner hot-spots of the wire on c.
inline void layers(ModelBuilder& m, int c, int n = 1) {
  for (int l = 1; l <= n; ++l) {
    m.helix(layer_type::HELIX_TENDON, kInner + (l - 1) * kThick, l % 2 ? kAlpha : -kAlpha,
            {{kWires, c}});
    LAYER_DATA.geometry(l)(layer_geom::CONTACT_WIDTH) = kWires * kWidth;
    LAYER_DATA.inner_friction(l) = LAYER_DATA.outer_friction(l) = kMu;
    m.ring(l, 1.0e10);
  }
  m.finish();
  MODEL_SCALARS.initial_helix_contact_pressure = kContactPressure;
  HOTSPOT_DATA.count(c) = 4;
  const double x2[4] = {kWidth / 2, -kWidth / 2, -kWidth / 2, kWidth / 2};
  const double x3[4] = {kThick / 2, kThick / 2, -kThick / 2, -kThick / 2};
  for (int h = 1; h <= 4; ++h) {
    HOTSPOT_DATA.X2(h, c) = x2[h - 1];
    HOTSPOT_DATA.X3(h, c) = x3[h - 1];
  }
}

}  // namespace armour
