// Contact forces of helix elements: the choice of the element model, the faces each model
// takes from the interfaces, and the contact force between neighbouring elements of a ring.
#include "model/helix/helix_contact_force.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "data/reset_run_state.hpp"
#include "framework/settings/run_settings.hpp"

namespace {

constexpr double kPi = 3.141592653589793;

// Three layers: a thick cylinder, then helix layer 2 of the given type with `types` component
// types, then a thin cylinder. Every type of layer 2: lay angle 60 degrees (cos 0.5), contact
// width 0.01 of the layer's total 0.02 (so g = 0.25), one element matrix diag(4, 1, 1). The
// layer's types are numbered from 2 in the model; type number 1 has a decoy matrix that no
// element of layer 2 may take. Interface forces p = (-8, 4): g|p| gives 2 on the inner and 1
// on the outer face.
class ContactForce : public ::testing::Test {
 protected:
  static constexpr double kAlpha = kPi / 3.0;
  double p[3] = {-8.0, 4.0, 0.0};
  // Layer 2's element dofs: its radial dof 3, the axial dof 5 and the twist 6 of a six-dof
  // model.
  const int dofs[3] = {3, 5, 6};
  std::vector<double> hcstif;

  void SetUp() override { reset_run_state(); }
  void TearDown() override { reset_run_state(); }

  void build(int type, int types) {
    ModelScalars& ms = MODEL_SCALARS;
    ms.nlay = 3;
    ms.nhlay = 1;
    ms.nhcomp = types;
    LAYER_DATA.type(1) = layer_type::THICK_CYLINDER;
    LAYER_DATA.type(2) = type;
    LAYER_DATA.type(3) = layer_type::THIN_CYLINDER;
    LAYER_DATA.inner_friction(2) = 0.1;
    LAYER_DATA.outer_friction(2) = 0.3;
    LayerGeometry& g = LAYER_DATA.geometry(2);
    g(layer_geom::LAY_ANGLE) = kAlpha;
    g(layer_geom::CONTACT_WIDTH) = 0.02;
    HelixLayerData& hl = HELIX_LAYER_DATA;
    hl.type_count(2) = types;
    hl.first_type_number(2) = 2;
    hcstif.assign(9 * static_cast<size_t>(types + 1), 0.0);
    hcstif[0] = 100.0;
    for (int t = 1; t <= types; ++t) {
      const int k = ++ms.helix_component_count;
      HELIX_COMPONENT_DATA.record(k)(component_field::WIDTH) = 0.01;
      hl.component(t, 2) = k;
      hl.nht(t, 2) = 1;
      hl.lay_angle(t, 2) = kAlpha;
      hl.contact_width(t, 2) = 0.01;
      double* k3 = &hcstif[9 * static_cast<size_t>(t)];
      k3[0] = 4.0;
      k3[4] = 1.0;
      k3[8] = 1.0;
    }
  }

  struct Forces {
    double fric, in, out;
  };
  Forces forces(int ilay, int iht, double w) {
    double xs[6] = {0.0, 0.0, w, 0.0, 0.0, 0.0};
    Forces f{-1.0, -1.0, -1.0};
    HELIX_CONTACT_FORCE(ilay, iht, p, xs, dofs, hcstif.data(), f.fric, f.in, f.out);
    return f;
  }
};

enum class Expect { Simple, P, N };

// With w = radial displacement of layer 2 and R(1) = 4 w, cos(alpha) R(1) = 2 w:
//   simple: in 2, out 1;  P: in 2, out 2 - 2w;  N: out 1, in 1 + 2w.
TEST_F(ContactForce, TheSettingChoosesTheModel) {
  struct Case {
    int setting;
    int types;
    double w;
    Expect model;
  };
  const Case cases[] = {
      {1, 1, 1.0, Expect::Simple}, {1, 1, -1.0, Expect::Simple}, {1, 2, 1.0, Expect::P},
      {1, 2, 0.0, Expect::N},      {1, 2, -1.0, Expect::N},      {0, 1, 1.0, Expect::P},
      {0, 1, -1.0, Expect::N},     {2, 1, 1.0, Expect::P},       {3, 2, 0.0, Expect::N},
      {7, 1, 1.0, Expect::P},      {-1, 1, 1.0, Expect::Simple}, {-1, 2, -1.0, Expect::Simple},
      {-2, 1, 1.0, Expect::N},     {-2, 2, 1.0, Expect::N},      {-3, 1, 1.0, Expect::P},
      {-3, 2, -1.0, Expect::N},    {-9, 1, 0.0, Expect::N},
  };
  for (const Case& c : cases) {
    reset_run_state();
    build(layer_type::HELIX_PITCH, c.types);
    CONTACT_FORCE_MODEL = c.setting;
    double in = 0.0, out = 0.0;
    switch (c.model) {
      case Expect::Simple:
        in = 2.0, out = 1.0;
        break;
      case Expect::P:
        in = 2.0, out = 2.0 - 2.0 * c.w;
        break;
      case Expect::N:
        out = 1.0, in = 1.0 + 2.0 * c.w;
        break;
    }
    const std::string what = "setting " + std::to_string(c.setting) + ", " +
                             std::to_string(c.types) + " types, w " + std::to_string(c.w);
    for (int iht = 1; iht <= c.types; ++iht) {
      const Forces f = forces(2, iht, c.w);
      EXPECT_NEAR(f.in, in, 1e-14) << what;
      EXPECT_NEAR(f.out, out, 1e-14) << what;
      EXPECT_NEAR(f.fric, 0.1 * in + 0.3 * out, 1e-14) << what;
    }
  }
}

TEST_F(ContactForce, OnlyHelixLayersAndTheirTypesHaveForces) {
  build(layer_type::HELIX_PITCH, 2);
  const struct { int ilay, iht; } outside[] = {{0, 1}, {4, 1}, {1, 1}, {3, 1}, {2, 0}, {2, 3}};
  for (const auto& c : outside) {
    const Forces f = forces(c.ilay, c.iht, 1.0);
    EXPECT_EQ(f.fric, 0.0) << c.ilay << " " << c.iht;
    EXPECT_EQ(f.in, 0.0) << c.ilay << " " << c.iht;
    EXPECT_EQ(f.out, 0.0) << c.ilay << " " << c.iht;
  }
}

// Interface forces count by magnitude; the initial contact pressure adds its line force
// w pinit on both faces; the innermost layer's outer face takes p(1), the outermost layer has
// nothing outside it.
TEST_F(ContactForce, SimpleModelSharesTheInterfaceForces) {
  build(layer_type::HELIX_TENDON, 1);
  const Forces base = forces(2, 1, 0.0);
  p[0] = 8.0;
  p[1] = -4.0;
  const Forces flipped = forces(2, 1, 0.0);
  EXPECT_EQ(flipped.in, base.in);
  EXPECT_EQ(flipped.out, base.out);

  MODEL_SCALARS.initial_helix_contact_pressure = 100.0;  // w = 0.01: 1.0 on each face
  const Forces pressed = forces(2, 1, 0.0);
  EXPECT_NEAR(pressed.in, base.in + 1.0, 1e-14);
  EXPECT_NEAR(pressed.out, base.out + 1.0, 1e-14);

  double fric = 0.0, in = 0.0, out = 0.0;
  HELIX_CONTACT_SIMPLE(1, 3, kAlpha, 0.1, 0.3, 0.0, 0.02, 0.01, p, fric, in, out);
  EXPECT_EQ(in, 0.0);
  EXPECT_NEAR(out, 2.0, 1e-14);  // |p(1)| = 8
  HELIX_CONTACT_SIMPLE(3, 3, kAlpha, 0.1, 0.3, 0.0, 0.02, 0.01, p, fric, in, out);
  EXPECT_NEAR(in, 1.0, 1e-14);  // |p(2)| = 4
  EXPECT_EQ(out, 0.0);
  HELIX_CONTACT_SIMPLE(1, 1, kAlpha, 0.1, 0.3, 0.0, 0.02, 0.01, p, fric, in, out);
  EXPECT_NEAR(out, 2.0, 1e-14);  // a one-layer model's p(1), which the analysis leaves 0
}

// A tendon or beam layer takes its own lay angle and the component's width, a pitch layer
// each type's element lay angle and contact width.
TEST_F(ContactForce, AngleAndWidthComeFromTheLayerOrTheElement) {
  for (const int type : {layer_type::HELIX_TENDON, layer_type::HELIX_BEAM, layer_type::HELIX_PITCH,
                         layer_type::HELIX_CONTACT, layer_type::HELIX_RING}) {
    reset_run_state();
    build(type, 1);
    CONTACT_FORCE_MODEL = -1;
    LAYER_DATA.geometry(2)(layer_geom::LAY_ANGLE) = 0.0;            // cos 1
    HELIX_COMPONENT_DATA.record(1)(component_field::WIDTH) = 0.02;  // share 1
    const bool layer_values = type <= layer_type::HELIX_BEAM;
    const Forces f = forces(2, 1, 0.0);
    EXPECT_NEAR(f.in, layer_values ? 8.0 : 2.0, 1e-14) << type;
    EXPECT_NEAR(f.out, layer_values ? 4.0 : 1.0, 1e-14) << type;
  }
}

// A ring of n elements pushed in by the radial line load W = 2 pi |hc|: each element is held
// by its two neighbours at pi/n to its own radial line, 2 F sin(pi/n) = W / n. The routine
// reports both neighbours' forces, 2F, with the direction factor sin(pi/n) of a ring at lay
// angle 0.
TEST_F(ContactForce, RingElementsPressOnTheirNeighbours) {
  const int n = 6;
  build(layer_type::HELIX_RING, 1);
  HELIX_LAYER_DATA.element_count(2) = n;
  LAYER_DATA.geometry(2)(layer_geom::LAY_ANGLE) = 0.0;
  LAYER_DATA.geometry(2)(layer_geom::CONTACT_DIRECTION) = std::sin(kPi / n);
  LAYER_DATA.circumferential_friction(2) = 0.2;
  LAYER_DATA.ring_flag(2) = 1;
  const double hc[3] = {0.0, -300.0, 0.0};
  double q = 0.0, qf = 0.0;
  HELIX_CONTACT_LINE_LOAD(2, hc, q, qf);
  const double w = 2.0 * kPi * 300.0;
  const double neighbour = w / n / (2.0 * std::sin(kPi / n));
  EXPECT_NEAR(q, 2.0 * neighbour, 1e-6 * neighbour);
  EXPECT_NEAR(qf, 0.2 * q, 1e-12 * q);
}

TEST_F(ContactForce, NoRingForceWithoutACompressedRing) {
  build(layer_type::HELIX_CONTACT, 1);
  HELIX_LAYER_DATA.element_count(2) = 3;
  LAYER_DATA.geometry(2)(layer_geom::CONTACT_DIRECTION) = 0.8;
  RADIAL_CONSTRAINT_DATA.ncons(2) = 1;
  struct Case {
    const char* name;
    int ilay;
    double hc;
    int ncons, ring;
    double k;
  };
  const Case cases[] = {
      {"ring in tension", 2, 5.0, 1, 0, 0.8},         {"no force", 2, 0.0, 1, 0, 0.8},
      {"no constraint, no ring", 2, -5.0, 0, 0, 0.8}, {"no direction factor", 2, -5.0, 0, 1, 0.0},
      {"cylinder layer", 1, -5.0, 1, 1, 0.8},         {"beyond the layers", 4, -5.0, 1, 1, 0.8}};
  for (const Case& c : cases) {
    RADIAL_CONSTRAINT_DATA.ncons(2) = c.ncons;
    LAYER_DATA.ring_flag(2) = c.ring;
    LAYER_DATA.geometry(2)(layer_geom::CONTACT_DIRECTION) = c.k;
    const double hc[4] = {c.hc, c.hc, c.hc, c.hc};
    double q = -1.0, qf = -1.0;
    HELIX_CONTACT_LINE_LOAD(c.ilay, hc, q, qf);
    EXPECT_EQ(q, 0.0) << c.name;
    EXPECT_EQ(qf, 0.0) << c.name;
  }
  const double hc[3] = {0.0, -5.0, 0.0};
  double q = 0.0, qf = 0.0;
  RADIAL_CONSTRAINT_DATA.ncons(2) = 1;
  LAYER_DATA.geometry(2)(layer_geom::CONTACT_DIRECTION) = 0.8;
  HELIX_CONTACT_LINE_LOAD(2, hc, q, qf);
  EXPECT_GT(q, 0.0);  // the same layer, compressed
}

}  // namespace
