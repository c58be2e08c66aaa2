// The value behind a failed quantity among the values that the reads kept of the umbilical's
// cross section: only those of the quantity's own part of the model (its layer, one helix
// component of it), of the whole cross section where the failure names no part, or of the
// analysis's inputs alone where no value of the model makes it; the one farthest from 1, every
// one of those equally far; of a product, the factor that took it out of range.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../../support/cross_section_reading.hpp"
#include "data/model/value_behind.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/input_value.hpp"

namespace {

const std::string kModel = std::string(QUELTA_SOURCE_DIR) + "/examples/umbilical/umbilical.csd";

std::string in_model(const std::string& value, int line) {
  return value + " in line " + std::to_string(line) + " of " + kModel;
}

struct Search {
  const char* what;
  std::vector<ModelPart> failure_parts;  // the parts that the failure names
  std::vector<ModelPart> analysis_parts;  // the analysis's own (ValuesBehind::parts)
  bool of_the_model;
  std::vector<InputValue> inputs;
  std::string named;  // the line added; "" for none
  std::vector<double> factors = {};  // the failing quantity's, where it is their product
};
void PrintTo(const Search& c, std::ostream* os) { *os << c.what; }

class KeptValueBehind : public ::testing::TestWithParam<Search> {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(read_cross_section(kModel).status, 0); }
  static void TearDownTestSuite() { reset_run_state(); }
};

TEST_P(KeptValueBehind, IsSoughtAmongTheValuesThatMakeTheQuantity) {
  const Search& c = GetParam();
  AnalysisFailure failure = AnalysisFailure::of_value({"The quantity is not a finite number"});
  failure.parts = c.failure_parts;
  failure.factors = c.factors;
  NAME_VALUE_BEHIND(failure, c.inputs, {.of_the_model = c.of_the_model, .parts = c.analysis_parts});
  std::vector<std::string> expected = {"The quantity is not a finite number"};
  if (!c.named.empty()) expected.push_back(c.named);
  EXPECT_EQ(failure.detail, expected);
  EXPECT_EQ(failure.value_named, !c.named.empty());
}

// The umbilical's values farthest from 1: the armour wire's Young's modulus 2.07e11 (line 17,
// the component of layers 5 and 6), the tube's 2.0e11 (line 7, a component of layer 3), the
// fibre optic unit's axial stiffness 2.0e6 (line 11, another component of layer 3).
INSTANTIATE_TEST_SUITE_P(
    Parts, KeptValueBehind,
    ::testing::Values(
        Search{"WholeCrossSection", {}, {}, true, {}, "The value behind it: the " + in_model("Young's modulus 2.07e+11", 17)},
        Search{"LayerWithAllItsTypes", {{3, 0}}, {}, true, {},
               "The value behind it: the " + in_model("Young's modulus 2e+11", 7)},
        // One component of layer 3: not the tube's modulus beside it.
        Search{"OneComponentOfTheLayer", {{3, 2}}, {}, true, {},
               "The value behind it: the " + in_model("axial stiffness 2e+06", 11)},
        // The analysis's component where the failure names none; the failure's own where it does.
        Search{"TheAnalysisComponent", {}, {{3, 2}}, true, {},
               "The value behind it: the " + in_model("axial stiffness 2e+06", 11)},
        Search{"TheFailuresPartBeforeTheAnalysis", {{5, 1}}, {{3, 2}}, true, {},
               "The value behind it: the " + in_model("Young's modulus 2.07e+11", 17)},
        // An input farther from 1 than the part's values.
        Search{"AnInputOfTheAnalysis", {{5, 1}}, {}, true, {{"bitumen period", 1e308, "line 14 of bitumen.inp"}},
               "The value behind it: the bitumen period 1e+308 in line 14 of bitumen.inp"},
        // A cylinder layer: not the wires' moduli of the layers around it.
        Search{"ACylinderLayer", {{4, 0}}, {}, true, {{"curvature", 0.1, "line 16 of pipe.inp"}},
               "The value behind it: the " + in_model("Young's modulus 8e+08", 45)},
        // The two layers of an interface.
        Search{"AnInterface", {{2, 0}, {4, 0}}, {}, true, {},
               "The value behind it: the " + in_model("Young's modulus 1e+09", 32)},
        // No value of the model makes the quantity: the inputs alone, none when they give
        // none other than 0 with a place.
        Search{"OutsideTheModel", {ModelPart::outside()}, {}, true, {{"axial force", 2.0e5, "line 9 of umbilical.inp"}},
               "The value behind it: the axial force 200000 in line 9 of umbilical.inp"},
        Search{"AnalysisOfItsOwnData", {}, {}, false, {{"amplitude ratio", 0.0, "line 22 of damping.inp"},
                                                       {"diameter", 1e5, ""}},
               ""},
        // Values equally far from 1: every one of them.
        Search{"EquallyFar", {ModelPart::outside()}, {}, true,
               {{"first level", -1e30, "line 3 of a.inp"}, {"moment", 0.5, "line 4 of a.inp"},
                {"last level", 1e30, "line 3 of a.inp"}},
               "The values behind it: the first level -1e+30 in line 3 of a.inp, the last level 1e+30 in line 3 of "
               "a.inp"}),
    [](const auto& info) { return std::string(info.param.what); });

// A quantity that is a product of factors (a bending stress of the inner sheath, layer 4: its
// modulus 8e8 of line 45, a radius, a curvature of the analysis): the factor farthest above 1
// is behind it, not a value of its part or input farther from 1; a factor that is no value of
// either, or factors none of which lies above 1, leave the search to the farthest from 1.
const std::vector<InputValue> kCurvatureBesideATinyValue = {{"curvature", 1e38, "line 16 of pipe.inp"},
                                                            {"outer pressure", 1e-39, "line 17 of pipe.inp"}};
INSTANTIATE_TEST_SUITE_P(
    Factors, KeptValueBehind,
    ::testing::Values(Search{"TheFactorThatTookTheProductOut", {{4, 0}}, {}, true, kCurvatureBesideATinyValue,
                             "The value behind it: the curvature 1e+38 in line 16 of pipe.inp", {8e8, 0.0495, 1e38}},
                      Search{"AFactorOfTheModel", {{4, 0}}, {}, true, {{"curvature", 0.5, "line 16 of pipe.inp"}},
                             "The value behind it: the " + in_model("Young's modulus 8e+08", 45), {8e8, 0.0495, 0.5}},
                      Search{"AFactorOfNoValue", {{4, 0}}, {}, true, kCurvatureBesideATinyValue,
                             "The value behind it: the outer pressure 1e-39 in line 17 of pipe.inp",
                             {8e8, 0.0495, 2e38}},
                      Search{"NoFactorAboveOne", {{4, 0}}, {}, true, {{"curvature", 0.5, "line 16 of pipe.inp"}},
                             "The value behind it: the " + in_model("Young's modulus 8e+08", 45), {0.5, 0.0495}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(KeptValueBehindOnce, AFailureThatNamesItsValueOrIsNoneOfAValueStaysAsItIs) {
  ASSERT_EQ(read_cross_section(kModel).status, 0);
  const InputValue inputs[] = {{"axial force", 1e38, "line 9 of umbilical.inp"}};
  AnalysisFailure named = AnalysisFailure::of_value({"The value behind it: the period 1e+308 in line 14 of b.inp"});
  named.value_named = true;
  NAME_VALUE_BEHIND(named, inputs);
  EXPECT_EQ(named.detail.size(), 1u);
  AnalysisFailure other{{"Open error of plot file"}};
  NAME_VALUE_BEHIND(other, inputs);
  EXPECT_EQ(other.detail.size(), 1u);
  EXPECT_FALSE(other.value_named);
  reset_run_state();
}

}  // namespace
