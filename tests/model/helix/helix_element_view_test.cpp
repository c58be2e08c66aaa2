// The helix element views against a small cross section: a tendon layer, a pitch layer of two
// component types at radii of their own, and a contact and a ring layer whose elements of two
// sizes lie at one pitch radius (so their inner radii differ from the layer's mean).
#include <gtest/gtest.h>

#include <string>

#include "../../support/axisym_model_builder.hpp"
#include "model/helix/helix_element_view.hpp"

namespace {

using Builder = HelixElementView (*)(int, int);

struct Rule {
  const char* name;
  Builder build;
};
const Rule kLayer{"layer geometry", helix_view_with_layer_geometry};
const Rule kPitchOwn{"pitch layer element geometry", helix_view_with_pitch_layer_element_geometry};
const Rule kOwn{"element geometry", helix_view_with_element_geometry};
const Rule kStiffness{"stiffness", helix_stiffness_view_with_pitch_layer_element_geometry};

// Layers of the fixture, from the inside out.
constexpr int kTendon = 1, kPitch = 2, kContact = 3, kRing = 4;

class HelixElementViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelBuilder m;
    // Flat wire: 12.5 mm by 12 mm; round wire: 10 mm.
    flat_ = m.component(0.0125, 1.5e-4, 1.0, 1.0, 2.1e11, 8.0e10, element_type::RECTANGULAR);
    round_ = m.component(0.01, 7.85e-5, 1.0, 1.0, 2.0e11, 7.7e10, element_type::CIRCULAR);
    HELIX_COMPONENT_DATA.record(flat_)(component_field::WIDTH) = 0.012;
    HELIX_COMPONENT_DATA.record(round_)(component_field::WIDTH) = 0.01;
    // As the completion leaves them: a tendon layer's types at the layer's radius and angle,
    // a pitch layer's at their own, a contact or ring layer's at one pitch radius 0.45 with
    // the ring's lay angle.
    m.helix(layer_type::HELIX_TENDON, 0.2, 0.61, {{30, flat_, 0.2, 0.61}});
    m.helix(layer_type::HELIX_PITCH, 0.32, -0.5, {{4, flat_, 0.3, 0.2}, {6, round_, 0.105, 0.25}});
    m.helix(layer_type::HELIX_CONTACT, 0.444, 0.7,
            {{2, flat_, 0.44375, 0.7}, {3, round_, 0.445, 0.7}});
    m.helix(layer_type::HELIX_RING, 0.444, 0.7,
            {{2, flat_, 0.44375, 0.7}, {3, round_, 0.445, 0.7}});
  }
  int flat_ = 0, round_ = 0;
};

TEST_F(HelixElementViewTest, EachRulePlacesTheElementWhereItsAnalysesExpect) {
  struct Case {
    Rule rule;
    int ilay, iht;
    double alpha, r_in, rc;  // rc: the centre radius r_in + d / 2
  };
  const Case cases[] = {
      // Tendon layers sit at the layer's geometry under every rule.
      {kLayer, kTendon, 1, 0.61, 0.2, 0.20625},
      {kPitchOwn, kTendon, 1, 0.61, 0.2, 0.20625},
      {kOwn, kTendon, 1, 0.61, 0.2, 0.20625},
      {kStiffness, kTendon, 1, 0.61, 0.2, 0.20625},
      // A pitch layer's types: their own geometry, except under the layer rule.
      {kLayer, kPitch, 1, -0.5, 0.32, 0.32625},
      {kLayer, kPitch, 2, -0.5, 0.32, 0.325},
      {kPitchOwn, kPitch, 1, 0.2, 0.3, 0.30625},
      {kPitchOwn, kPitch, 2, 0.25, 0.105, 0.11},
      {kOwn, kPitch, 2, 0.25, 0.105, 0.11},
      {kStiffness, kPitch, 2, 0.25, 0.105, 0.11},
      // A contact or ring layer's types: their own inner radius only under the element rule;
      // their centres then meet at the ring's pitch radius.
      {kLayer, kContact, 1, 0.7, 0.444, 0.45025},
      {kPitchOwn, kContact, 1, 0.7, 0.444, 0.45025},
      {kStiffness, kContact, 2, 0.7, 0.444, 0.449},
      {kOwn, kContact, 1, 0.7, 0.44375, 0.45},
      {kOwn, kContact, 2, 0.7, 0.445, 0.45},
      {kPitchOwn, kRing, 2, 0.7, 0.444, 0.449},
      {kOwn, kRing, 2, 0.7, 0.445, 0.45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rule.name) + ", layer " + std::to_string(c.ilay) + ", type " +
                 std::to_string(c.iht));
    const HelixElementView v = c.rule.build(c.ilay, c.iht);
    EXPECT_EQ(v.alpha, c.alpha);
    EXPECT_EQ(v.r_in, c.r_in);
    EXPECT_DOUBLE_EQ(v.rc, c.rc);
  }
}

TEST_F(HelixElementViewTest, CarriesTheSectionOfItsComponent) {
  const HelixElementView v = helix_view_with_element_geometry(kContact, 2);
  EXPECT_EQ(v.ilay, kContact);
  EXPECT_EQ(v.iht, 2);
  EXPECT_EQ(v.layer_type, layer_type::HELIX_CONTACT);
  EXPECT_EQ(v.component, round_);
  EXPECT_EQ(v.element_type, element_type::CIRCULAR);
  EXPECT_EQ(v.nht, 3);
  EXPECT_EQ(v.d, 0.01);
  EXPECT_EQ(v.width, 0.01);
  EXPECT_EQ(v.area, 7.85e-5);
  EXPECT_EQ(v.e, 2.0e11);
}

// The stiffness sums the pitch radius as r_in + (r_in + d), the other views as 2 r_in + d, and
// every result and printout keeps the sum it was made with: for these two elements the sums
// round to neighbouring doubles, once above and once below.
TEST_F(HelixElementViewTest, StiffnessAndCentreRadiiKeepTheirOwnRounding) {
  struct Case {
    int iht;
    double centre, stiffness;
  };
  const Case cases[] = {
      {1, 0.30624999999999997, 0.30625},  // r_in 0.3, d 0.0125
      {2, 0.11, 0.10999999999999999},     // r_in 0.105, d 0.01
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iht);
    EXPECT_EQ(helix_view_with_pitch_layer_element_geometry(kPitch, c.iht).rc, c.centre);
    EXPECT_EQ(helix_view_with_element_geometry(kPitch, c.iht).rc, c.centre);
    EXPECT_EQ(helix_stiffness_view_with_pitch_layer_element_geometry(kPitch, c.iht).rc, c.stiffness);
    EXPECT_NE(c.centre, c.stiffness);
  }
}

}  // namespace
