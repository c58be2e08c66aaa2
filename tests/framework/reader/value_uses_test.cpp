// The table of what each value needs: one row a value, and the reason a value is not used
// taken in one order whatever group gives it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/reader/value_uses.hpp"

namespace {

using reader::GivenValue;
using reader::LoadedEnd;
using reader::RunValueUses;
using reader::TakingAnalysis;

// Each value up to the last enumerator has its row, found by NEEDS_OF, with its group and
// name.
TEST(ValueNeeds, EachValueHasOneRow) {
  ASSERT_EQ(reader::VALUE_NEEDS().size(), reader::kGivenValueCount);
  std::set<std::string> warnings;
  for (size_t v = 0; v < reader::kGivenValueCount; ++v) {
    const auto value = static_cast<GivenValue>(v);
    const reader::ValueNeeds& needs = reader::NEEDS_OF(value);
    EXPECT_EQ(needs.value, value) << v;
    EXPECT_EQ(&needs, &reader::VALUE_NEEDS()[v]) << v;
    EXPECT_FALSE(needs.group.empty()) << v;
    EXPECT_FALSE(needs.name.empty()) << v;
    // Two values of one group are told apart by their names.
    EXPECT_TRUE(warnings.insert(std::string(needs.group) + ": " + std::string(needs.name)).second)
        << needs.group << ": " << needs.name;
  }
}

// The guards beside the code that handles each value of a file fail to build on a list that
// misses a value, has one too many or lists them out of order.
using reader::ValueFile;
static_assert(reader::HELD_END_LOADS_ARE(ValueFile::CrossSection, {GivenValue::AdditionalEndcapForce}));
static_assert(!reader::HELD_END_LOADS_ARE(ValueFile::CrossSection, {}));
static_assert(!reader::HELD_END_LOADS_ARE(ValueFile::CrossSection,
                                          {GivenValue::AdditionalEndcapForce, GivenValue::HelixContactPressure}));
static_assert(reader::FILE_VALUES_ARE(ValueFile::FatigueData,
                                      {GivenValue::HelixModelForce, GivenValue::FatigueResponseTabulationTensions,
                                       GivenValue::FatigueTensionSeries}));
static_assert(!reader::FILE_VALUES_ARE(ValueFile::FatigueData,
                                       {GivenValue::FatigueTensionSeries, GivenValue::HelixModelForce,
                                        GivenValue::FatigueResponseTabulationTensions}));

// A held end takes its loads as 0, but a tabulation's levels, which stay its grid; a free end
// or a value of no end takes nothing as 0.
TEST(ValueNeeds, AHeldEndTakesItsLoadsAsZeroButAGrid) {
  RunValueUses held;
  held.axial_held_line = 7;
  held.twist_held_line = 7;
  std::set<GivenValue> zero;
  for (const reader::ValueNeeds& needs : reader::VALUE_NEEDS()) {
    EXPECT_FALSE(reader::TAKEN_AS_ZERO(needs.value, RunValueUses{})) << needs.group;
    if (reader::TAKEN_AS_ZERO(needs.value, held)) zero.insert(needs.value);
  }
  EXPECT_EQ(zero, (std::set<GivenValue>{GivenValue::LoadsAxialForce, GivenValue::LoadsTorsionalMoment,
                                        GivenValue::TabulationTorsionalMoment, GivenValue::CylinderCaseTension,
                                        GivenValue::CylinderCaseTorsionalMoment, GivenValue::AdditionalEndcapForce,
                                        GivenValue::HelixModelForce, GivenValue::FatigueTensionSeries}));
  RunValueUses twist_held;
  twist_held.twist_held_line = 3;
  EXPECT_TRUE(reader::TAKEN_AS_ZERO(GivenValue::LoadsTorsionalMoment, twist_held));
  EXPECT_FALSE(reader::TAKEN_AS_ZERO(GivenValue::LoadsAxialForce, twist_held));
}

// Every load on an end, whichever group gives it, is one rule: not used when its end is held.
TEST(ValueNeeds, EveryLoadOnAHeldEndIsNotUsed) {
  RunValueUses run;
  run.axial_held_line = 7;
  run.twist_held_line = 7;
  int loads = 0;
  for (const reader::ValueNeeds& needs : reader::VALUE_NEEDS()) {
    const std::string why = reader::WHY_NOT_USED(needs.value, run);
    if (needs.loads == LoadedEnd::None) {
      EXPECT_EQ(why, "") << needs.group;
      continue;
    }
    ++loads;
    const std::string end = needs.loads == LoadedEnd::Axial ? "the axial end" : "the twist";
    EXPECT_EQ(why, end + " is held (AXI-SYMMETRICAL BOUNDARY CONDITIONS in line 7 of the main input)")
        << needs.group;
  }
  // The loads, the response and stress tabulations' tensions, the tabulation's moment, the
  // load cases' tension and moment, the end-cap force; the fatigue data's helix model force,
  // response tabulation and tension series.
  EXPECT_EQ(loads, 11);
}

TEST(ValueNeeds, TheReasonsComeInOneOrder) {
  RunValueUses run;
  run.twist_held_line = 9;
  run.not_taken[static_cast<size_t>(TakingAnalysis::StressTabulation)] = {true, "stress tabulation",
                                                                          "STRESS TABULATION"};
  const GivenValue moment = GivenValue::TabulationTorsionalMoment;
  // The part that reads it first, then the analysis that takes it, then the end it loads.
  EXPECT_EQ(reader::WHY_NOT_USED(moment, run, "a reason of the model"), "a reason of the model");
  EXPECT_EQ(reader::WHY_NOT_USED(moment, run), "the run has no stress tabulation (STRESS TABULATION)");
  run.not_taken[static_cast<size_t>(TakingAnalysis::StressTabulation)] = {};
  EXPECT_EQ(reader::WHY_NOT_USED(moment, run),
            "the twist is held (AXI-SYMMETRICAL BOUNDARY CONDITIONS in line 9 of the main input)");
  run.twist_held_line = 0;
  EXPECT_EQ(reader::WHY_NOT_USED(moment, run), "");
  // A free end and every analysis taken: every value of a run of the default is used.
  for (const reader::ValueNeeds& needs : reader::VALUE_NEEDS())
    EXPECT_EQ(reader::WHY_NOT_USED(needs.value, RunValueUses{}), "") << needs.group;
}

// A data check reads and lists the model's data files: their values are the check's, whatever
// analysis it does not take; the main input's values are judged as for the run it checks.
TEST(ValueNeeds, ADataCheckTakesTheValuesOfTheFilesItLists) {
  RunValueUses run;
  run.data_check = true;
  run.not_taken[static_cast<size_t>(TakingAnalysis::Axisym)] = {true, "axi-symmetric analysis",
                                                                "NO AXI-SYMMETRICAL ANALYSIS", 4};
  for (const GivenValue listed : {GivenValue::ThermalLoads, GivenValue::AdditionalEndcapForce,
                                  GivenValue::CylinderContactPressures})
    EXPECT_EQ(reader::WHY_NOT_USED(listed, run), "") << static_cast<int>(listed);
  EXPECT_EQ(reader::WHY_NOT_USED(GivenValue::LoadsAxialForce, run),
            "the run has no axi-symmetric analysis (NO AXI-SYMMETRICAL ANALYSIS in line 4 of the main input)");
  // A part of the model that does not read the value, or a held end, holds in a data check too.
  EXPECT_EQ(reader::WHY_NOT_USED(GivenValue::CylinderContactPressures, run, "layer 1 is a helix layer"),
            "layer 1 is a helix layer");
  run.axial_held_line = 3;
  EXPECT_NE(reader::WHY_NOT_USED(GivenValue::AdditionalEndcapForce, run), "");
}

TEST(ValueNeeds, TheWarningNamesTheValueAndWhy) {
  EXPECT_EQ(reader::UNUSED_VALUE_TEXT(GivenValue::CylinderCaseTorsionalMoment, "2000",
                                      " of load case 2", "the twist is held"),
            "The torsional moment 2000 of load case 2 is not used: the twist is held");
  EXPECT_EQ(reader::UNUSED_VALUE_TEXT(GivenValue::ModesToPlot, "", "", "no modal damping"),
            "The modes to plot are not used: no modal damping");
}

}  // namespace
