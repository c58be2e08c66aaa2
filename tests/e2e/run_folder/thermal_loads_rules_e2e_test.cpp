// The rules of the thermal loads file, each broken once in the folder of a finished gallery
// run: the run ends before its analyses with every earlier result as it was, its error naming
// the file, the line and the rule.
#include <gtest/gtest.h>

#include "../../support/broken_rule.hpp"

namespace {

class ThermalLoadsRulesTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(ThermalLoadsRulesTest, EndsTheRunBeforeItsAnalysesNamingTheLineAndTheRule) {
  expect_broken_rule_refused(GetParam());
}

BrokenRule thermal(const char* what, const char* line, const char* changed, const char* reason,
                   int named_line_after = 0) {
  return broken_line(what, gallery("flexible_pipe", "flexible_pipe_thermal.inp"),
              "flexible_pipe_thermal.dat", line, changed, reason, "Read thermal loads from file",
              named_line_after);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ThermalLoadsRulesTest,
    ::testing::Values(
        // Another component of the model: the layer's own would keep no temperature change.
        thermal("ComponentOfAnotherLayer", "Zeta wire", "Carcass strip",
                "Layer 3 has no component type Carcass strip: its types are Zeta wire"),
        thermal("UnknownComponent", "Zeta wire", "Zeta",
                "Layer 3 has no component type Zeta: its types are Zeta wire"),
        thermal("EntryBeyondTheLastLayer", "2.0E-4 -10.0", "2.0E-4 -10.0\n1.0E-4  5.0",
                "The model has 8 layers, whose entries end before this line", 1),
        thermal("TemperatureChangeLeftOut", "1.3E-4  37.0", "1.3E-4",
                "The line gives 1 value; 2 are needed: the temperature change is missing"),
        thermal("ThreeValues", "1.3E-4  37.0", "1.3E-4  37.0  1.0",
                "The line gives more than its 2 values")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
