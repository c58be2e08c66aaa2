// Every rule and domain that the input reference states for the fatigue data file, broken
// once in the folder of the finished riser fatigue run: the run ends before its analyses,
// every earlier result as it was, its error naming the file, the line and the rule (a layer
// beyond the model and a curve the library lacks: fatigue_reads_e2e_test.cpp). So too the
// rules that tie the data to what the main input says of the run: an element in a run without
// a model, fixed cycle classes fewer than 3 where the run accumulates conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../../support/broken_rule.hpp"

namespace {

const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
constexpr const char* kData = "riser_fatigue.fat";
constexpr const char* kRead = "Read fatigue analysis data from file";

// A value line of the riser's fatigue data changed.
BrokenRule changed(const char* what, const std::string& line, const std::string& to,
                   const std::string& reason) {
  return {what, kRiserFatigue, kData, {{line, to}}, 0, reason, kRead};
}

// Groups added before the file's "END"; the line at fault is `offset` lines after the first
// added.
BrokenRule added(const char* what, const std::string& lines, int offset, const std::string& reason) {
  return {what, kRiserFatigue, kData, {{"END", lines + "\nEND"}}, offset, reason, kRead};
}

// The cycle classes of the data changed to fewer than 3 of fixed limits (the last line of
// `to`) in a run that accumulates the distributions of the conditions of `conditions`: the
// line of the classes is refused, naming the conditions file.
BrokenRule fixed_classes(const char* what, const GalleryRun& run, const std::string& data,
                         const std::string& line, const std::string& to, int classes,
                         const std::string& conditions) {
  return {what, run, data, {{line, to}}, static_cast<int>(std::count(to.begin(), to.end(), '\n')),
          "The number of classes must be 3 or more up to a largest class limit: the run "
          "accumulates\n     the cycle distributions of the conditions of " + conditions +
              "; the line gives " + std::to_string(classes),
          kRead};
}

// The main input's cross-section data made "NONE" (its line `none_line`): the element's layer
// line of the data (`layer_line`) is refused, naming the switch and its line.
BrokenRule without_model(const char* what, const GalleryRun& run, const std::string& data,
                         int none_line, int layer_line) {
  return {what, run, data, {}, 0,
          "The run has no model (CROSS SECTION DATA NONE in line " + std::to_string(none_line) +
              " of " + run.main_input + "), whose layer 7 the fatigue data name",
          kRead, [=](const std::filesystem::path& at) {
            EXPECT_EQ(replace_line(at / run.main_input, "flexible_pipe.csd", "NONE"), none_line);
            return layer_line;
          }};
}

class FatigueDataRulesTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(FatigueDataRulesTest, EndsTheRunBeforeItsAnalysesNamingTheLineAndTheRule) {
  expect_broken_rule_refused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FatigueDataRulesTest,
    ::testing::Values(
        // The element.
        changed("ComponentNotInTheLayer", "7 Tensile armour wire 12x4", "7 Tensile armour wire 12x5",
                "Unidentified helix component"),
        changed("SnCurveNotInTheLibrary", "Armour wire seawater CP", "Armour wire in air",
                "Unidentified SN-curve"),
        changed("StressConcentrationFactorZero", "1.15", "0.0",
                "The stress concentration factor must be above 0; the line gives 0"),
        added("ElementDefinedTwice",
              "FATIGUE ANALYSIS CYLINDER\n1\nArmour wire seawater CP\n1.0", 0,
              "The analysed element (a helix element or a cylinder) is defined twice: lines 4 and"),
        changed("NoHelixPosition", "16", "0",
                "The number of helix element positions must be 1 to 50; the line gives 0"),
        changed("HelixPositionsAboveTheirRoom", "16", "51",
                "The number of helix element positions must be 1 to 50; the line gives 51"),
        BrokenRule{"NoPositionAngle", kRiserFatigue, kData,
                   {{"HELIX ELEMENT POSITIONS", "HELIX ELEMENT POSITION SPECIFICATION"},
                    {"16", "0\n0.0"}}, 0,
                   "The number of helix element positions must be 1 to 50; the line gives 0", kRead},
        BrokenRule{"PositionAngleBeyondTheCount", kRiserFatigue, kData,
                   {{"HELIX ELEMENT POSITIONS", "HELIX ELEMENT POSITION SPECIFICATION"},
                    {"16", "2\n0.0 90.0 180.0"}}, 1,
                   "The line gives more angles than the count, 2", kRead},
        added("PositionsDefinedTwice", "HELIX ELEMENT POSITION SPECIFICATION\n2\n0 180", 0,
              "The helix element positions are defined twice: lines 13 and"),
        added("HotspotsDefinedTwice",
              "CIRCULAR ELEMENT HOTSPOTS\n4\nHOTSPOT SPECIFICATION\nRECTANGULAR 0.012 0.004", 2,
              "The hot-spots of the element are defined twice: lines"),
        added("NoCircularHotspot", "CIRCULAR ELEMENT HOTSPOTS\n0", 1,
              "The number of hot-spots must be 1 to 50; the line gives 0"),
        added("CircularHotspotAnglesAboveTheirRoom", "CIRCULAR ELEMENT HOTSPOT SPECIFICATION\n51\n0",
              1, "The number of hot-spots must be 1 to 50; the line gives 51"),
        added("HotspotCircleOfNoDiameter", "HOTSPOT SPECIFICATION\nCIRCULAR 8 0.0", 1,
              "The diameter of the circle must be above 0; the line gives 0"),
        added("HotspotCircleAboveTheRoom", "HOTSPOT SPECIFICATION\nCIRCULAR 60 0.01", 1,
              "The number of hot-spots must be 1 to 50; the line gives 60"),
        added("HotspotSectionOfNegativeThickness",
              "HOTSPOT SPECIFICATION\nRECTANGULAR 0.012 -0.004", 1,
              "The thickness of the section must be above 0; the line gives -0.004"),
        added("NoGeneralHotspot", "HOTSPOT SPECIFICATION\nGENERAL\n0", 2,
              "The number of hot-spots must be 1 to 50; the line gives 0"),
        added("TubeOfNoDiameter", "HELIX FATIGUE STRESS SPECIFICATION\nTUBE 0.0 2.1E11", 1,
              "The bending stress diameter must be above 0; the line gives 0"),
        added("EquivalentTubeOfNoModulus",
              "HELIX FATIGUE STRESS SPECIFICATION\nEQUIVALENT TUBE 20.8 0.012 0.0", 1,
              "The modulus of elasticity must be above 0; the line gives 0"),
        // The stress model and the axi-symmetric response.
        added("TableOfOnePoint", "TABULATED AXI-SYMMETRIC RESPONSE\n1 0.002\n0 1 2 3", 1,
              "The number of table lines must be 2 or more; the line gives 1"),
        added("TableWhoseForcesTurnBack",
              "TABULATED AXI-SYMMETRIC RESPONSE\n3 0.002\n0 1 2 3\n10 1 2 3\n5 1 2 3", 4,
              "The axial forces of the table must rise or fall strictly; 5 follows 10"),
        added("InterpolationAtOneLevel", "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n1", 1,
              "The number of interpolation levels must be 2 or more; the line gives 1"),
        added("TabulationOfOnePoint", "AXIS-SYMMETRICAL RESPONSE TABULATION\n0.0 2.0E6 1", 1,
              "The number of points must be 2 or more; the line gives 1"),
        added("TabulationOverNoRange", "AXIS-SYMMETRICAL RESPONSE TABULATION\n1.0E6 1.0E6 5", 1,
              "The last tension must differ from the first; the line gives 1e+06 for both"),
        // The processing of the series.
        added("NegativeLowPassPeriod", "LOW PASS FILTERING\n-10.0", 1,
              "The filter period must be above 0; the line gives -10"),
        added("HighPassPeriodZero", "HIGH PASS FILTERING\n0", 1,
              "The filter period must be above 0; the line gives 0"),
        added("EmptyFilterBand", "BAND PASS FILTERING\n5.0 5.0", 1,
              "The second filter period must be above the first; the line gives 5 after 5"),
        added("ReversedFilterBand", "BAND PASS FILTERING\n20.0 5.0", 1,
              "The second filter period must be above the first; the line gives 5 after 20"),
        added("FilterBandFromZero", "BAND PASS FILTERING\n0.0 5.0", 1,
              "The first filter period must be above 0; the line gives 0"),
        changed("MeanStressReferenceZero", "1 1500.0", "1 0.0",
                "The reference strength must be above 0; the line gives 0"),
        changed("NegativeStressConversion", "1.0E-6", "-1.0E-6",
                "The stress conversion factor must be above 0; the line gives -1e-06"),
        added("CurvatureConversionZero", "CURVATURE CONVERSION FACTOR\n0", 1,
              "The curvature conversion factor must be other than 0; the line gives 0"),
        changed("TensionConversionZero", "1.0", "0.0",
                "The tension conversion factor must be other than 0; the line gives 0"),
        changed("ThicknessReferenceConversionZero", "0.001", "0",
                "The thickness reference conversion factor must be above 0; the line gives 0"),
        changed("AccumulationTimeZero", "31536000.0", "0.0",
                "The fatigue damage accumulation time must be above 0; the line gives 0"),
        // The outputs.
        changed("NoCycleClass", "50 400.0", "0 400.0",
                "The number of classes must be 1 to 1000; the line gives 0"),
        changed("CycleClassesAboveTheirRoom", "50 400.0", "1001 400.0",
                "The number of classes must be 1 to 1000; the line gives 1001"),
        added("SurfaceAreaZero", "LOCAL HELIX RESPONSE EXPORT\nexport\n0.0", 2,
              "The helix element surface area must be other than 0 (below 0: STRUCTURAL); the "
              "line gives 0"),
        added("NegativeDebugPlotCount", "DEBUG FATIGUE STRESS PLOT FILE\n-1", 1,
              "The number of selections must be 0 or more; the line gives -1"),
        // Fixed classes fewer than 3 where the conditions' distributions are accumulated (those
        // of a conditions file and those the run's histogram converter writes): refused at
        // their line, naming the conditions.
        fixed_classes("TwoFixedClasses", kRiserFatigue, kData, "50 400.0", "2 400.0", 2,
                      "riser_conditions.inp"),
        fixed_classes("OneFixedClass", kRiserFatigue, kData, "50 400.0", "1 400.0", 1,
                      "riser_conditions.inp"),
        fixed_classes("TwoFixedClassesOverConvertedConditions",
                      gallery("flexible_pipe", "riser_histogram_fatigue.inp"),
                      "riser_histogram_fatigue.fat", "SORTED RESULT SUMMARY",
                      "SORTED RESULT SUMMARY\nCYCLE DISTRIBUTION\n2 400.0", 2,
                      "fatigue_condition.inp"),
        // A run without a model: the element names a layer of none.
        without_model("NoModelForTheElement", kRiserFatigue, kData, 6, 5),
        without_model("NoModelForTheElementOverConvertedConditions",
                      gallery("flexible_pipe", "riser_histogram_fatigue.inp"),
                      "riser_histogram_fatigue.fat", 9, 6)),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
