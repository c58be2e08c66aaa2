// Values given for nothing, each in a copy of a gallery run: a value that the run reads and
// then does not use (a load on an end held against it, a cylinder layer's value given to a
// helix layer, ...) makes its read's status WARNING with a warning block that names the file,
// the line and why; the run ends with exit status 0, and its results are those of the run
// without the value.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/folder_snapshot.hpp"

namespace {

namespace fs = std::filesystem;

using Edits = std::vector<std::pair<std::string, std::string>>;  // each first `from` to `to`
using FileEdits = std::map<std::string, Edits>;                     // by file name

// A gallery entry's files written into the folder with the edits made in them.
void write_entry_edited(const GalleryRun& run, const fs::path& folder, const FileEdits& edits) {
  for (const fuzz::File& f : gallery_entry_files(run.entry)) {
    std::string text = f.bytes;
    if (const auto it = edits.find(f.name); it != edits.end()) {
      for (const auto& [from, to] : it->second) {
        const size_t at = text.find(from);
        if (at == std::string::npos) {
          ADD_FAILURE() << "no \"" << from << "\" in " << f.name;
          continue;
        }
        text.replace(at, from.size(), to);
      }
    }
    write_file(folder / f.name, text);
  }
}

// What a run wrote that its warnings do not change: every file of the folder but its record,
// its message logs and its inputs, and the result interface up to its execution status.
FolderSnapshot results(const fs::path& folder, const std::set<std::string>& inputs) {
  FolderSnapshot files = run_folder_files(folder);
  std::erase_if(files, [&](const auto& file) {
    return inputs.contains(file.first) ||
           (kRunRecordFiles.contains(file.first) && file.first != "Quelta_result_interface.txt");
  });
  std::string& interface_file = files["Quelta_result_interface.txt"];
  interface_file = interface_file.substr(0, interface_file.find("QUELTA EXECUTION STATUS"));
  // Two runs may straddle a second: the listings' banners and run dates aside.
  for (auto& [name, text] : files) text = without_dates(text);
  return files;
}

const char* const kMainInput = "** Warning in program QUELTA **";
const char* const kCrossSection = "** Warning in routine READ_CROSS_SECTION **";
const char* const kFatigueData = "** Warning in READ_FATIGUE_INPUT **";

// A warning block of a value not used, as the log holds it.
struct Warning {
  const char* heading;
  std::string file;
  int line;
  std::string why;

  std::string block() const {
    char number[8];
    std::snprintf(number, sizeof number, "%5d", line);
    return "     " + std::string(heading) + "\n     Value not used\n     File name.....: " + file +
           "\n     Line number...: " + number + "\n     " + why + "\n";
  }
};

struct Case {
  const char* what;
  GalleryRun run;
  FileEdits edits;      // the value given for nothing
  FileEdits reference;  // the run without it (none: the gallery run as it is)
  std::string status;   // the read that warns
  std::vector<Warning> warnings;  // in the order of the log
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class UnusedValuesTest : public ::testing::TestWithParam<Case> {};

TEST_P(UnusedValuesTest, AWarningNamesTheLineAndWhyAndTheResultsAreThoseWithoutTheValue) {
  const Case& c = GetParam();
  ScratchFolder given("unused_value"), without("unused_value_reference");
  write_entry_edited(c.run, given.path(), c.edits);
  write_entry_edited(c.run, without.path(), c.reference);
  const QueltaRun r = run_quelta(given.path(), {"-b", c.run.main_input});
  ASSERT_EQ(run_quelta(without.path(), {"-b", c.run.main_input}).exit_status, 0);

  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const std::string log = file_text(given.path() / "quelta.log");
  std::vector<std::string> expected_status;
  for (const std::string& line : log_status_lines(file_text(without.path() / "quelta.log")))
    expected_status.push_back(line.find(c.status) != std::string::npos
                                  ? "WARNING :   " + c.status
                                  : line);
  EXPECT_EQ(log_status_lines(log), expected_status);
  EXPECT_NE(r.errors.find("the run ended with the status WARNING (" + c.status), std::string::npos)
      << r.errors;
  size_t at = 0;
  for (const Warning& w : c.warnings) {
    const std::string block = w.block();
    at = log.find(block, at);
    EXPECT_NE(at, std::string::npos) << block << "\nnot in the log:\n" << log.substr(0, 3000);
    if (at == std::string::npos) break;
    at += block.size();
  }
  EXPECT_EQ(log.find("Value not used", at), std::string::npos) << "a warning too many";

  std::set<std::string> inputs = {c.run.main_input};
  for (const auto& [file, edits] : c.edits) inputs.insert(file);
  EXPECT_EQ(results(given.path(), inputs), results(without.path(), inputs));
}

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kThermal = gallery("flexible_pipe", "flexible_pipe_thermal.inp");
const GalleryRun kStresses = gallery("flexible_pipe", "flexible_pipe_stresses.inp");
const GalleryRun kTorsion = gallery("flexible_pipe", "riser_tabulation_torsion.inp");
const GalleryRun kFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kPrintouts = gallery("umbilical", "umbilical_printouts.inp");
const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");
const GalleryRun kComposite = gallery("composite_pipe", "composite_pipe.inp");

std::string held(const char* end, int line) {
  return std::string(end) + " is held (AXI-SYMMETRICAL BOUNDARY CONDITIONS in line " +
         std::to_string(line) + " of the main input)";
}
const std::string kAxialHeldAt7 = held("the axial end", 7);
const char* const kHeldAxially = "flexible_pipe.csd\nAXI-SYMMETRICAL BOUNDARY CONDITIONS\n1 0\n";

// The lines of flexible_pipe.inp: boundary conditions 7, loads 9, END 11; of
// flexible_pipe_stresses.inp: boundary conditions 9, loads 11, load cases 15 to 17; of
// riser_tabulation_torsion.inp: boundary conditions 14, loads 16, tension levels 19, torsional
// moment 25; of flexible_pipe_thermal.inp: thermal loads 8, loads 12, the analysis 13; of
// umbilical_printouts.inp: loads 15 (17 with the boundary conditions before them), response
// tabulation 23 (25); of riser_fatigue.inp: the boundary conditions after the cross section 8;
// of riser_fatigue.fat: the helix model 12, the cases' tensions 43 and 46; of flexible_pipe.csd:
// END 55;
// of composite_pipe.csd: END 27.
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
