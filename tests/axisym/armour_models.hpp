#pragma once
// Small models of the helix tests whose forces follow from equilibrium alone: tendon armour
// wires on a core of given radial, axial and torsional stiffness, and a ring of three elements
// whose radial constraint has locked.
#include <numbers>

#include "model/helix/helix_layer_geometry.hpp"
#include "model_builder.hpp"

namespace armour {

inline constexpr double kAlpha = 35.0 * std::numbers::pi / 180.0;
inline constexpr double kWire = 0.004, kWidth = 0.012, kArea = 4.8e-5, kEw = 2.07e11;
inline constexpr int kWires = 40;
inline constexpr double kCore = 0.09;  // outer radius of the core
inline constexpr double kKa = 1.0e6;   // axial stiffness of the core
inline constexpr double kMuIn = 0.1, kMuOut = 0.2;

// A layer of kWires tendon wires (radial size kWire, width kWidth) at kAlpha from r_in, with
// the layer's contact width and friction kMuIn, kMuOut. Returns the layer.
inline int tendon_armour(ModelBuilder& m, double r_in, int element = element_type::RECTANGULAR) {
  const int k = m.component(kWire, kArea, 6.4e-11, 1.0e-10, kEw, 7.96e10, element);
  HELIX_COMPONENT_DATA.record(k)(component_field::WIDTH) = kWidth;
  const int l = m.helix(layer_type::HELIX_TENDON, r_in, kAlpha, {{kWires, k}});
  LAYER_DATA.geometry(l)(layer_geom::CONTACT_WIDTH) = kWires * kWidth;
  LAYER_DATA.inner_friction(l) = kMuIn;
  LAYER_DATA.outer_friction(l) = kMuOut;
  return l;
}

// Layer 1: a general cylinder to kCore, radially stiff, of axial stiffness kKa and a small
// torsional one. With torsion held, wires on it carry T - kKa u of a tension T.
inline void stiff_core(ModelBuilder& m) {
  m.general(0.08, kCore, {1e12, 0, 0, 0, kKa, 0, 0, 0, 1e4});
}

// The core and, as layer 2, the armour on it; the model finished.
inline void wires_on_a_core(ModelBuilder& m, int element = element_type::RECTANGULAR) {
  stiff_core(m);
  tendon_armour(m, kCore, element);
  m.finish();
}

// A helix contact layer of three circular elements at lay angle alpha, its direction factor
// and contact widths set and circumferential friction 0.25, with a stiff radial constraint
// that locks once the layer contracts by 1e-6; the model finished. Returns the layer.
inline int locked_ring(ModelBuilder& m, double alpha) {
  const int k = m.component(0.03, 7.0e-4, 4.0e-8, 8.0e-8, 1.5e10, 6.0e9, element_type::CIRCULAR);
  const int l = m.helix(layer_type::HELIX_CONTACT, 0.0, alpha, {{3, k, 0.0, alpha}});
  HELIX_LAYER_DATA.contact_width(1, l) = 0.03;
  LAYER_DATA.geometry(l)(layer_geom::CONTACT_WIDTH) = 0.09;
  LAYER_DATA.geometry(l)(layer_geom::CONTACT_DIRECTION) = CONTACT_FORCE_DIRECTION(alpha, 3);
  LAYER_DATA.circumferential_friction(l) = 0.25;
  m.constraint(l, 1e-6, 1e16);
  m.finish();
  return l;
}

}  // namespace armour
