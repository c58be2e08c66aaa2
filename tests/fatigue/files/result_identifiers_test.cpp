// Result identifiers of each element kind.
#include <gtest/gtest.h>

#include <string>

#include "data/fatigue/fatigue_input_data.hpp"
#include "data/reset_run_state.hpp"
#include "fatigue/files/result_identifiers.hpp"

namespace {

// The argument may hold at most 80 characters: for a longer one the unsigned subtraction wraps and
// the string constructor throws.
std::string padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

// Location appears in the fatigue identifier for method 1 only, and the cylinder switch with
// method 0 drops the component too. The hotspot identifier keeps every field, writing location 0
// where 12 does not apply.
TEST(ResultIdentifiers, TheFormFollowsTheElement) {
  struct Case {
    int method, cylinder;
    const char* identifier;
    const char* hotspot_identifier;
  };
  const Case cases[] = {
      {1, 0, "case2_layer5_component1_location12_hotspot3", "layer5_component1_location12_hotspot3"},
      {2, 0, "case2_layer5_component1_hotspot3", "layer5_component1_location0_hotspot3"},
      {3, 0, "case2_layer5_component1_hotspot3", "layer5_component1_location0_hotspot3"},
      {0, 1, "case2_layer5_hotspot3", "layer5_component1_location0_hotspot3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier);
    reset_run_state();
    FATIGUE_INPUT_DATA.STRESS_METHOD = c.method;
    FATIGUE_INPUT_DATA.CYLINDER_SWITCH = c.cylinder;
    std::string id = "old";
    // Arguments run layer, component, case, location, hotspot, so the case comes third although
    // the text starts with it.
    FATIGUE_RESULT_IDENTIFIER(5, 1, 2, 12, 3, id);
    EXPECT_EQ(id, padded(c.identifier));
    HOTSPOT_RESULT_IDENTIFIER(5, 1, 12, 3, id);
    EXPECT_EQ(id, padded(c.hotspot_identifier));
  }
  // The settings are global, so the last row's cylinder switch would otherwise reach later tests.
  reset_run_state();
}

TEST(ResultIdentifiers, NumbersInFullAndTheLengthCut) {
  reset_run_state();
  std::string id;
  FATIGUE_RESULT_IDENTIFIER(200, 100, 10000, 50, 50, id);
  EXPECT_EQ(id, padded("case10000_layer200_component100_location50_hotspot50"));
  FATIGUE_RESULT_IDENTIFIER(-1, 0, 10, 1, 1, id);
  EXPECT_EQ(id, padded("case10_layer-1_component0_location1_hotspot1"));
  FATIGUE_RESULT_IDENTIFIER(2000000000, 2000000000, 2000000000, 2000000000, 2000000000, id);
  const std::string full =
      "case2000000000_layer2000000000_component2000000000_location2000000000_hotspot2000000000";
  // The full text has 87 characters, so the cut leaves it ending in hotspot200.
  EXPECT_EQ(id, full.substr(0, 80));
}

}  // namespace
