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

TEST(ValueNeeds, EachValueHasOneRow) {
  std::set<GivenValue> rows;
  for (const reader::ValueNeeds& needs : reader::VALUE_NEEDS()) {
    EXPECT_TRUE(rows.insert(needs.value).second) << needs.group << ": " << needs.name;
    EXPECT_FALSE(needs.group.empty());
    EXPECT_FALSE(needs.name.empty());
  }
  for (int v = 0; v <= static_cast<int>(GivenValue::FatigueTensionSeries); ++v)
    EXPECT_TRUE(rows.contains(static_cast<GivenValue>(v))) << v;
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
  run.not_taken[static_cast<size_t>(TakingAnalysis::StressTabulation)] =
      "the run has no stress tabulation (STRESS TABULATION)";
  const GivenValue moment = GivenValue::TabulationTorsionalMoment;
  // The part that reads it first, then the analysis that takes it, then the end it loads.
  EXPECT_EQ(reader::WHY_NOT_USED(moment, run, "a reason of the model"), "a reason of the model");
  EXPECT_EQ(reader::WHY_NOT_USED(moment, run), "the run has no stress tabulation (STRESS TABULATION)");
  run.not_taken[static_cast<size_t>(TakingAnalysis::StressTabulation)].clear();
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
  run.not_taken[static_cast<size_t>(TakingAnalysis::Axisym)] = "the run has no axi-symmetric analysis";
  for (const GivenValue listed : {GivenValue::ThermalLoads, GivenValue::AdditionalEndcapForce,
                                  GivenValue::CylinderContactPressures})
    EXPECT_EQ(reader::WHY_NOT_USED(listed, run), "") << static_cast<int>(listed);
  EXPECT_EQ(reader::WHY_NOT_USED(GivenValue::LoadsAxialForce, run),
            "the run has no axi-symmetric analysis");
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
