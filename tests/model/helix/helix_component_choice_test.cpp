// Whether an analysis of one helix component can take the layer and component that a group
// names, against a small cross section of every layer kind: each analysis's own rule (the
// bending analyses, the bitumen bending, the response tabulation with its resulting elements)
// and the reason it gives.
#include <gtest/gtest.h>

#include <string>

#include "../../support/axisym_model_builder.hpp"
#include "axisym/axisym_analyses.hpp"
#include "bending/bending_analyses.hpp"
#include "model/helix/helix_component_choice.hpp"

namespace {

// Layers of the fixture, from the inside out.
constexpr int kTendon = 1, kBeam = 2, kPitch = 3, kContact = 4, kCylinder = 5, kResulting = 6;

class HelixComponentChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelBuilder m;
    const int wire = m.component(0.004, 4.8e-5, 6.4e-11, 2.0e-10, 2.07e11, 7.96e10);
    const int rod = m.component(0.01, 7.9e-5, 4.9e-10, 9.8e-10, 2.07e11, 7.96e10, element_type::CIRCULAR);
    const int given = m.component(0.01, 7.9e-5, 4.9e-10, 9.8e-10, 2.07e11, 7.96e10, element_type::RESULTING);
    m.helix(layer_type::HELIX_TENDON, 0.10, 0.6, {{40, wire}});
    m.helix(layer_type::HELIX_BEAM, 0.11, 0.6, {{20, wire}, {20, rod}});
    m.helix(layer_type::HELIX_PITCH, 0.12, 0.6, {{10, rod, 0.12, 0.6}});
    m.helix(layer_type::HELIX_CONTACT, 0.13, 0.6, {{10, rod}});
    m.cylinder(layer_type::THIN_CYLINDER, 0.14, 0.145, 1.0e9, 0.4);
    m.helix(layer_type::HELIX_TENDON, 0.15, 0.6, {{10, given}});
    m.finish();
  }
};

TEST_F(HelixComponentChoice, EachAnalysisTakesItsOwnLayersAndNamesWhyNot) {
  struct Case {
    int layer, component, max_type;
    std::string reason;  // empty: taken
  };
  const Case cases[] = {
      {kTendon, 1, layer_type::HELIX_BEAM, ""},
      {kBeam, 2, layer_type::HELIX_BEAM, ""},
      {kPitch, 1, layer_type::HELIX_PITCH, ""},
      {kContact, 1, layer_type::HELIX_RING, ""},
      {kPitch, 1, layer_type::HELIX_BEAM,
       "Layer 3 is a helix pitch layer: the analysis takes a helix tendon or beam layer"},
      {kContact, 1, layer_type::HELIX_PITCH,
       "Layer 4 is a helix contact layer: the analysis takes a helix tendon, beam or pitch layer"},
      {kCylinder, 1, layer_type::HELIX_RING,
       "Layer 5 is a cylinder layer: the analysis takes a helix layer"},
      {0, 1, layer_type::HELIX_PITCH, "The model has no layer 0: its layers are 1 to 6"},
      {7, 1, layer_type::HELIX_PITCH, "The model has no layer 7: its layers are 1 to 6"},
      {kTendon, 2, layer_type::HELIX_PITCH, "Layer 1 has 1 component type: the group names type 2"},
      {kBeam, 0, layer_type::HELIX_PITCH, "Layer 2 has 2 component types: the group names type 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.layer) + " " + std::to_string(c.component));
    EXPECT_EQ(HELIX_COMPONENT_PROBLEM(c.layer, c.component, c.max_type), c.reason);
  }
  // The analyses' own rules.
  EXPECT_EQ(HELIX_BENDING_COMPONENT_PROBLEM(kPitch, 1), "");
  EXPECT_NE(HELIX_BITUMEN_BENDING_COMPONENT_PROBLEM(kPitch, 1), "");
  EXPECT_EQ(ARETAB_COMPONENT_PROBLEM(kContact, 1), "");
  EXPECT_EQ(ARETAB_COMPONENT_PROBLEM(kResulting, 1),
            "Component type 1 of layer 6 is a resulting helix element, whose response the "
            "tabulation cannot take");
}

}  // namespace
