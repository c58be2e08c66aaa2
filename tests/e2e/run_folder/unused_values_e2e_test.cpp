// Values given for nothing, each in a copy of a gallery run: a value that the run reads and
// then does not use (a load on an end held against it, a cylinder layer's value given to a
// helix layer, ...) makes its read's status WARNING with a warning block that names the file,
// the line and why; the run ends with exit status 0, and its results are those of the run
// without the value.
#include <gtest/gtest.h>

#include <string>

#include "../../support/warned_run.hpp"

namespace {

using Case = WarnedRun;

class UnusedValuesTest : public ::testing::TestWithParam<Case> {};

TEST_P(UnusedValuesTest, AWarningNamesTheLineAndWhyAndTheResultsAreThoseWithoutTheValue) {
  expect_warned_run(GetParam());
}

const char* const kMainInput = "** Warning in program QUELTA **";
const char* const kCrossSection = "** Warning in routine READ_CROSS_SECTION **";
const char* const kFatigueData = "** Warning in READ_FATIGUE_INPUT **";
const char* const kTcpExtreme = "** Warning in routine TCP_EXTREME_ANALYSIS **";

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kThermal = gallery("flexible_pipe", "flexible_pipe_thermal.inp");
const GalleryRun kStresses = gallery("flexible_pipe", "flexible_pipe_stresses.inp");
const GalleryRun kTorsion = gallery("flexible_pipe", "riser_tabulation_torsion.inp");
const GalleryRun kFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kPrintouts = gallery("umbilical", "umbilical_printouts.inp");
const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");
const GalleryRun kComposite = gallery("composite_pipe", "composite_pipe.inp");
const GalleryRun kCompositeExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");

std::string held(const char* end, int line) {
  return std::string(end) + " is held (AXI-SYMMETRICAL BOUNDARY CONDITIONS in line " +
         std::to_string(line) + " of the main input)";
}
const std::string kAxialHeldAt7 = held("the axial end", 7);
const std::string kFunctionalStateWhy =
    "the composite-pipe checks take the functional state at the functional effective tension alone, "
    "and the curvature series of each load case give the whole curvature";
const char* const kHeldAxially = "flexible_pipe.csd\nAXI-SYMMETRICAL BOUNDARY CONDITIONS\n1 0\n";

// The lines of flexible_pipe.inp: boundary conditions 7, loads 9, END 11; of
// flexible_pipe_stresses.inp: boundary conditions 9, loads 11, load cases 15 to 17; of
// riser_tabulation_torsion.inp: boundary conditions 14, loads 16, tension levels 19, torsional
// moment 25; of flexible_pipe_thermal.inp: thermal loads 8, loads 12, the analysis 13; of
// umbilical_printouts.inp: loads 15 (17 with the boundary conditions before them), response
// tabulation 23 (25); of riser_fatigue.inp: the boundary conditions after the cross section 8;
// of riser_fatigue.fat: the helix model 12, the cases' tensions 43 and 46; of flexible_pipe.csd:
// END 55;
// of composite_pipe.csd: END 27; of riser_functional.flc: the data lines of hang_off 4 and of
// touch_down 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusedValuesTest,
    ::testing::Values(
        Case{"TorqueOnAnEndHeldAgainstTwist", kRiser,
             {{"flexible_pipe.inp", {{"1.0E6 0.0\n", "1.0E6 5.0E4\n"}}}}, {},
             "Read main input file",
             {{kMainInput, "flexible_pipe.inp", 9,
               "The torsional moment 50000 is not used: " + held("the twist", 7)}}},
        Case{"ForceOnAnEndHeldAxially", kRiser, {{"flexible_pipe.inp", {{"0 1\n", "1 1\n"}}}},
             {{"flexible_pipe.inp", {{"0 1\n", "1 1\n"}, {"1.0E6 0.0\n", "0.0 0.0\n"}}}},
             "Read main input file",
             {{kMainInput, "flexible_pipe.inp", 9, "The axial force 1e+06 is not used: " + kAxialHeldAt7}}},
        // The stress tabulation's torsional moment and the cylinder load cases' loads are
        // loads on the ends as the loads' are: one rule, and set to 0 the same way.
        Case{"TabulationTorqueOnAnEndHeldAgainstTwist", kTorsion,
             {{"riser_tabulation_torsion.inp", {{"0 0\n", "0 1\n"}}}},
             {{"riser_tabulation_torsion.inp", {{"0 0\n", "0 1\n"}, {"5.0E3\n", "0.0\n"}}}},
             "Read main input file",
             {{kMainInput, "riser_tabulation_torsion.inp", 25,
               "The torsional moment 5000 is not used: " + held("the twist", 14)}}},
        Case{"LoadCaseTorqueOnAnEndHeldAgainstTwist", kStresses,
             {{"flexible_pipe_stresses.inp", {{"1.0E6 0.0 0.1 90.0\n", "1.0E6 2.0E3 0.1 90.0\n"}}}},
             {}, "Read main input file",
             {{kMainInput, "flexible_pipe_stresses.inp", 16,
               "The torsional moment 2000 of load case 2 is not used: " + held("the twist", 9)}}},
        Case{"LoadCaseTensionsOnAnEndHeldAxially", kStresses,
             {{"flexible_pipe_stresses.inp", {{"0 1\n", "1 1\n"}}}},
             {{"flexible_pipe_stresses.inp",
               {{"0 1\n", "1 1\n"}, {"1.0E6 0.0\n", "0.0 0.0\n"}, {"1.0E6 0.0 0.0 0.0\n", "0.0 0.0 0.0 0.0\n"},
                {"1.0E6 0.0 0.1 90.0\n", "0.0 0.0 0.1 90.0\n"}, {"5.0E5 0.0 0.2 45.0\n", "0.0 0.0 0.2 45.0\n"}}}},
             "Read main input file",
             {{kMainInput, "flexible_pipe_stresses.inp", 11,
               "The axial force 1e+06 is not used: " + held("the axial end", 9)},
              {kMainInput, "flexible_pipe_stresses.inp", 15,
               "The effective tension 1e+06 of load case 1 is not used: " + held("the axial end", 9)},
              {kMainInput, "flexible_pipe_stresses.inp", 16,
               "The effective tension 1e+06 of load case 2 is not used: " + held("the axial end", 9)},
              {kMainInput, "flexible_pipe_stresses.inp", 17,
               "The effective tension 500000 of load case 3 is not used: " + held("the axial end", 9)}}},
        // A tabulation's tensions stay its grid: every level gives the stresses of the held
        // end (the reference is the same run).
        Case{"TensionLevelsOnAnEndHeldAxially", kTorsion,
             {{"riser_tabulation_torsion.inp", {{"0 0\n", "1 0\n"}}}},
             {{"riser_tabulation_torsion.inp", {{"0 0\n", "1 0\n"}}}},
             "Read main input file",
             {{kMainInput, "riser_tabulation_torsion.inp", 16,
               "The axial force 1e+06 is not used: " + held("the axial end", 14)},
              {kMainInput, "riser_tabulation_torsion.inp", 19,
               "The tension levels 0 to 2e+06 are not used: " + held("the axial end", 14)}}},
        Case{"ResponseTabulationTensionsOnAnEndHeldAxially", kPrintouts,
             {{"umbilical_printouts.inp",
               {{"AXI-SYMMETRICAL LOADS\n", "AXI-SYMMETRICAL BOUNDARY CONDITIONS\n1 0\nAXI-SYMMETRICAL LOADS\n"}}}},
             {{"umbilical_printouts.inp",
               {{"AXI-SYMMETRICAL LOADS\n", "AXI-SYMMETRICAL BOUNDARY CONDITIONS\n1 0\nAXI-SYMMETRICAL LOADS\n"}}}},
             "Read main input file",
             {{kMainInput, "umbilical_printouts.inp", 18,
               "The axial force 200000 is not used: " + held("the axial end", 16)},
              {kMainInput, "umbilical_printouts.inp", 25,
               "The tensions 0 to 400000 are not used: " + held("the axial end", 16)}}},
        // Without a model no analysis takes the loads.
        Case{"LoadsOfARunWithoutAModel", kDamping,
             {{"riser_damping.inp",
               {{"PRINT MODES\nEND\n", "PRINT MODES\nAXI-SYMMETRICAL LOADS\n1.0E5 2.0E3\nEND\n"}}}},
             {}, "Read main input file",
             {{kMainInput, "riser_damping.inp", 31,
               "The axial force 100000 is not used: the run has no model (CROSS SECTION DATA NONE "
               "in line 8 of the main input)"},
              {kMainInput, "riser_damping.inp", 31,
               "The torsional moment 2000 is not used: the run has no model (CROSS SECTION DATA "
               "NONE in line 8 of the main input)"}}},
        Case{"ModelsOfARunWithoutAModel", kDamping,
             {{"riser_damping.inp",
               {{"PRINT MODES\nEND\n", "PRINT MODES\nAXI-SYMMETRICAL LOCAL BENDING_MODEL\n1\n"
                                        "HELIX CONTACT FORCE MODEL\n-1\nEND\n"}}}},
             {}, "Read main input file",
             {{kMainInput, "riser_damping.inp", 31,
               "The local bending model 1 is not used: the run has no model (CROSS SECTION DATA "
               "NONE in line 8 of the main input)"},
              {kMainInput, "riser_damping.inp", 33,
               "The helix contact force model -1 is not used: the run has no model (CROSS SECTION "
               "DATA NONE in line 8 of the main input)"}}},
        // The thermal loads are read and checked all the same (the reference is the same run).
        Case{"ThermalLoadsOfARunWithoutTheAnalysis", kThermal,
             {{"flexible_pipe_thermal.inp", {{"AXIS-SYMMETRICAL ANALYSIS\n", "NO AXI-SYMMETRICAL ANALYSIS\n"}}}},
             {{"flexible_pipe_thermal.inp", {{"AXIS-SYMMETRICAL ANALYSIS\n", "NO AXI-SYMMETRICAL ANALYSIS\n"}}}},
             "Read main input file",
             {{kMainInput, "flexible_pipe_thermal.inp", 8,
               "The thermal loads of flexible_pipe_thermal.dat are not used: the run has no "
               "axi-symmetric analysis (NO AXI-SYMMETRICAL ANALYSIS in line 13 of the main input)"},
              {kMainInput, "flexible_pipe_thermal.inp", 12,
               "The axial force 1e+06 is not used: the run has no axi-symmetric analysis (NO "
               "AXI-SYMMETRICAL ANALYSIS in line 13 of the main input)"}}},
        // "DEACTIVATE WARNINGS" silences unknown keywords only.
        Case{"TorsionOfATabulationNotAskedFor", kRiser,
             {{"flexible_pipe.inp",
               {{"ANALYSIS\nEND\n", "ANALYSIS\nDEACTIVATE WARNINGS\n"
                                    "TORSIONAL MOMENT IN STRESS TABULATION\n1.0E3\nEND\n"}}}},
             {}, "Read main input file",
             {{kMainInput, "flexible_pipe.inp", 13,
               "The torsional moment 1000 is not used: the run has no stress tabulation "
               "(STRESS TABULATION)"}}},
        Case{"ModesToPlotWithoutModalDamping", kRiser,
             {{"flexible_pipe.inp", {{"ANALYSIS\nEND\n", "ANALYSIS\nMODAL DAMPING PLOT\n1\n2\nEND\n"}}}},
             {}, "Read main input file",
             {{kMainInput, "flexible_pipe.inp", 13,
               "The modes to plot are not used: the run has no modal damping (MODAL DAMPING)"}}},
        Case{"CylinderContactPressureOfAHelixLayer", kRiser,
             {{"flexible_pipe.csd", {{"\nEND\n", "\nINITIAL CYLINDER CONTACT PRESSURE\n1 1.0E6 0.0\nEND\n"}}}},
             {}, "Read cross-section data from file",
             {{kCrossSection, "flexible_pipe.csd", 56,
               "The initial contact pressures 1e+06 and 0 are not used: layer 1 is a helix tendon "
               "layer, not a cylinder layer"}}},
        Case{"CircumferentialFrictionOfACylinderLayer", kRiser,
             {{"flexible_pipe.csd", {{"\nEND\n", "\nCIRCUMFERENTIAL FRICTION\n2 0.2\nEND\n"}}}}, {},
             "Read cross-section data from file",
             {{kCrossSection, "flexible_pipe.csd", 56,
               "The circumferential friction coefficient 0.2 is not used: layer 2 is a cylinder "
               "layer, without contact forces between neighbouring elements"}}},
        // The ring stiffness of a tendon layer is used, its friction coefficient not.
        Case{"CircumferentialFrictionOfATendonLayer", kRiser,
             {{"flexible_pipe.csd", {{"\nEND\n", "\nHELIX RING STIFFNESS\n5 1.0E4 0.3\nEND\n"}}}},
             {{"flexible_pipe.csd", {{"\nEND\n", "\nHELIX RING STIFFNESS\n5 1.0E4 0.0\nEND\n"}}}},
             "Read cross-section data from file",
             {{kCrossSection, "flexible_pipe.csd", 56,
               "The circumferential friction coefficient 0.3 is not used: layer 5 is a helix tendon "
               "layer, without contact forces between neighbouring elements"}}},
        Case{"HelixContactPressureWithoutHelixLayers", kComposite,
             {{"composite_pipe.csd", {{"\nEND\n", "\nINITIAL CONTACT PRESSURE\n1.0E5\nEND\n"}}}}, {},
             "Read cross-section data from file",
             {{kCrossSection, "composite_pipe.csd", 28,
               "The initial helix contact pressure 100000 is not used: the model has no helix layer"}}},
        Case{"CompositeBendingModelWithoutACompositePipe", kRiser,
             {{"flexible_pipe.csd", {{"\nEND\n", "\nCOMPOSITE PIPE BENDING MODEL\n2\nEND\n"}}}}, {},
             "Read cross-section data from file",
             {{kCrossSection, "flexible_pipe.csd", 56,
               "The composite pipe bending model 2 is not used: the model has no composite pipe"}}},
        // The end-cap force on a held axial end, as the tension there: warned of and set to 0.
        Case{"EndcapForceOnAnEndHeldAxially", kRiser,
             {{"flexible_pipe.inp", {{"0 1\n", "1 1\n"}, {"1.0E6 0.0\n", "0.0 0.0\n"}}},
              {"flexible_pipe.csd", {{"\nEND\n", "\nADDITIONAL ENDCAP FORCE\n1.0E5\nEND\n"}}}},
             {{"flexible_pipe.inp", {{"0 1\n", "1 1\n"}, {"1.0E6 0.0\n", "0.0 0.0\n"}}}},
             "Read cross-section data from file",
             {{kCrossSection, "flexible_pipe.csd", 56,
               "The additional end-cap force 100000 is not used: " + kAxialHeldAt7}}},
        Case{"EndcapForceOfARunWithoutTheAnalysis", kRiser,
             {{"flexible_pipe.inp", {{"1.0E6 0.0\n", "0.0 0.0\n"}, {"AXIS-SYMMETRICAL ANALYSIS\n",
                                                                   "NO AXI-SYMMETRICAL ANALYSIS\n"}}},
              {"flexible_pipe.csd", {{"\nEND\n", "\nADDITIONAL ENDCAP FORCE\n1.0E5\nEND\n"}}}},
             {{"flexible_pipe.inp", {{"1.0E6 0.0\n", "0.0 0.0\n"}, {"AXIS-SYMMETRICAL ANALYSIS\n",
                                                                   "NO AXI-SYMMETRICAL ANALYSIS\n"}}}},
             "Read cross-section data from file",
             {{kCrossSection, "flexible_pipe.csd", 56,
               "The additional end-cap force 100000 is not used: the run has no axi-symmetric "
               "analysis (NO AXI-SYMMETRICAL ANALYSIS in line 10 of the main input)"}}},
        // Only helix model 4 reads a force after its number.
        Case{"ForceOfAHelixModelThatReadsNone", kFatigue,
             {{"riser_fatigue.fat", {{"HELIX MODEL\n2\n", "HELIX MODEL\n2 5.0E5\n"}}}}, {},
             "Read fatigue analysis data from file",
             {{kFatigueData, "riser_fatigue.fat", 12,
               "The axial force 500000 is not used: helix model 2 reads no axial force; only helix "
               "model 4 takes the force given after it"}}},
        // The fatigue data's loads on a held axial end: helix model 4's force and the load
        // cases' tensions, whose series move no damage then (the reference is the same run).
        Case{"FatigueLoadsOnAnEndHeldAxially", kFatigue,
             {{"riser_fatigue.inp", {{"flexible_pipe.csd\n", kHeldAxially}}},
              {"riser_fatigue.fat", {{"HELIX MODEL\n2\n", "HELIX MODEL\n4 5.0E5\n"}}}},
             {{"riser_fatigue.inp", {{"flexible_pipe.csd\n", kHeldAxially}}},
              {"riser_fatigue.fat", {{"HELIX MODEL\n2\n", "HELIX MODEL\n4 5.0E5\n"}}}},
             "Read fatigue analysis data from file",
             {{kFatigueData, "riser_fatigue.fat", 12,
               "The axial force 500000 is not used: " + held("the axial end", 8)},
              {kFatigueData, "riser_fatigue.fat", 43,
               "The tension series te_bsr_root of load case 1 (and that of the other load case) is "
               "not used: " + held("the axial end", 8)}}},
        // The functional curvatures of the composite-pipe checks: read and listed, not used,
        // however large, and the run's results are those of curvatures of 0.
        Case{"FunctionalCurvaturesOfTheCompositePipeChecks", kCompositeExtreme,
             {{"riser_functional.flc",
               {{"0.0  150.0  0.0  0.0\n", "0.0  150.0  1e30  0.0\n"},
                {"-900.0  20.0  0.0  0.0\n", "-900.0  20.0  0.1  0.1\n"}}}},
             {}, "Read TCP LRFD extreme analysis data from file",
             {{kTcpExtreme, "riser_functional.flc", 4,
               "The functional curvatures 1e+30 and 0 of hang_off are not used: " + kFunctionalStateWhy},
              {kTcpExtreme, "riser_functional.flc", 6,
               "The functional curvatures 0.1 and 0.1 of touch_down are not used: " + kFunctionalStateWhy}}},
        // A series of zeros is a tension of 0, not warned of: the warning names the first case
        // with another (the reference is the same run).
        Case{"TensionSeriesAfterOneOfZerosOnAnEndHeldAxially", kFatigue,
             {{"riser_fatigue.inp", {{"flexible_pipe.csd\n", kHeldAxially}}},
              {"riser_fatigue.fat", {{"kz_bsr_root\nte_bsr_root\n", "kz_bsr_root\nZERO\n"}}}},
             {{"riser_fatigue.inp", {{"flexible_pipe.csd\n", kHeldAxially}}},
              {"riser_fatigue.fat", {{"kz_bsr_root\nte_bsr_root\n", "kz_bsr_root\nZERO\n"}}}},
             "Read fatigue analysis data from file",
             {{kFatigueData, "riser_fatigue.fat", 46,
               "The tension series te_hangoff of load case 2 is not used: " + held("the axial end", 8)}}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
