// Values given for nothing, each in a copy of a gallery run: a value that the run reads and
// then does not use (a load on an end held against it, a cylinder layer's value given to a
// helix layer, ...) makes its read's status WARNING with a warning block that names the file,
// the line and why; the run ends with exit status 0, and its results are those of the run
// without the value.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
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

// A gallery entry's files written into the folder with the edits made in one of them.
void write_entry_edited(const GalleryRun& run, const fs::path& folder, const std::string& name,
                        const Edits& edits) {
  for (const fuzz::File& f : gallery_entry_files(run.entry)) {
    std::string text = f.bytes;
    if (f.name == name) {
      for (const auto& [from, to] : edits) {
        const size_t at = text.find(from);
        if (at == std::string::npos) {
          ADD_FAILURE() << "no \"" << from << "\" in " << name;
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

// The warning block of a value not used, as the log holds it.
std::string warning_block(const std::string& heading, const std::string& file, int line,
                          const std::string& why) {
  char number[8];
  std::snprintf(number, sizeof number, "%5d", line);
  return "     " + heading + "\n     Value not used\n     File name.....: " + file +
         "\n     Line number...: " + number + "\n     " + why + "\n";
}

const char* const kMainInput = "** Warning in program QUELTA **";
const char* const kCrossSection = "** Warning in routine READ_CROSS_SECTION **";

struct Case {
  const char* what;
  GalleryRun run;
  std::string file;   // the file edited
  Edits edits;        // the value given for nothing
  Edits reference;    // the run without it (none: the gallery run as it is)
  std::string status; // the read that warns
  std::string heading;
  int line;           // of the value
  std::vector<std::string> why;  // one block each, in order
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class UnusedValuesTest : public ::testing::TestWithParam<Case> {};

TEST_P(UnusedValuesTest, AWarningNamesTheLineAndWhyAndTheResultsAreThoseWithoutTheValue) {
  const Case& c = GetParam();
  ScratchFolder given("unused_value"), without("unused_value_reference");
  write_entry_edited(c.run, given.path(), c.file, c.edits);
  write_entry_edited(c.run, without.path(), c.file, c.reference);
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
  for (const std::string& why : c.why) {
    const std::string block = warning_block(c.heading, c.file, c.line, why);
    at = log.find(block, at);
    EXPECT_NE(at, std::string::npos) << block << "\nnot in the log:\n" << log.substr(0, 3000);
    if (at == std::string::npos) break;
    at += block.size();
  }
  EXPECT_EQ(log.find("Value not used", at), std::string::npos) << "a warning too many";

  const std::set<std::string> inputs = {c.run.main_input, c.file};
  EXPECT_EQ(results(given.path(), inputs), results(without.path(), inputs));
}

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");
const GalleryRun kComposite = gallery("composite_pipe", "composite_pipe.inp");

// The lines of flexible_pipe.inp: boundary conditions 7, loads 9, END 11; of
// flexible_pipe.csd: END 55; of composite_pipe.csd: END 27.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusedValuesTest,
    ::testing::Values(
        Case{"TorqueOnAnEndHeldAgainstTwist", kRiser, "flexible_pipe.inp",
             {{"1.0E6 0.0\n", "1.0E6 5.0E4\n"}}, {},
             "Read main input file", kMainInput, 9,
             {"The torsional moment 50000 is not used: the twist is held "
              "(AXI-SYMMETRICAL BOUNDARY CONDITIONS, line 7)"}},
        Case{"ForceOnAnEndHeldAxially", kRiser, "flexible_pipe.inp",
             {{"0 1\n", "1 1\n"}}, {{"0 1\n", "1 1\n"}, {"1.0E6 0.0\n", "0.0 0.0\n"}},
             "Read main input file", kMainInput, 9,
             {"The axial force 1e+06 is not used: the axial end is held "
              "(AXI-SYMMETRICAL BOUNDARY CONDITIONS, line 7)"}},
        // Without a model no analysis takes the loads.
        Case{"LoadsOfARunWithoutAModel", kDamping, "riser_damping.inp",
             {{"PRINT MODES\nEND\n", "PRINT MODES\nAXI-SYMMETRICAL LOADS\n1.0E5 2.0E3\nEND\n"}}, {},
             "Read main input file", kMainInput, 31,
             {"The axial force 100000 is not used: the run has no model (CROSS SECTION DATA "
              "NONE), and the run has no helix element bending analysis",
              "The torsional moment 2000 is not used: the run has no model (CROSS SECTION DATA "
              "NONE)"}},
        // "DEACTIVATE WARNINGS" silences unknown keywords only.
        Case{"TorsionOfATabulationNotAskedFor", kRiser, "flexible_pipe.inp",
             {{"ANALYSIS\nEND\n", "ANALYSIS\nDEACTIVATE WARNINGS\n"
                                  "TORSIONAL MOMENT IN STRESS TABULATION\n1.0E3\nEND\n"}},
             {},
             "Read main input file", kMainInput, 13,
             {"The torsional moment 1000 is not used: the run has no stress tabulation "
              "(STRESS TABULATION)"}},
        Case{"ModesToPlotWithoutModalDamping", kRiser, "flexible_pipe.inp",
             {{"ANALYSIS\nEND\n", "ANALYSIS\nMODAL DAMPING PLOT\n1\n2\nEND\n"}}, {},
             "Read main input file", kMainInput, 13,
             {"The modes to plot are not used: the run has no modal damping (MODAL DAMPING)"}},
        Case{"CylinderContactPressureOfAHelixLayer", kRiser, "flexible_pipe.csd",
             {{"\nEND\n", "\nINITIAL CYLINDER CONTACT PRESSURE\n1 1.0E6 0.0\nEND\n"}}, {},
             "Read cross-section data from file", kCrossSection, 56,
             {"Layer 1 is a helix tendon layer: the initial contact pressures of a cylinder "
              "layer, 1e+06 and 0, are not used"}},
        Case{"CircumferentialFrictionOfACylinderLayer", kRiser, "flexible_pipe.csd",
             {{"\nEND\n", "\nCIRCUMFERENTIAL FRICTION\n2 0.2\nEND\n"}}, {},
             "Read cross-section data from file", kCrossSection, 56,
             {"Layer 2 is a cylinder layer, without contact forces between neighbouring "
              "elements: the circumferential friction coefficient 0.2 is not used"}},
        // The ring stiffness of a tendon layer is used, its friction coefficient not.
        Case{"CircumferentialFrictionOfATendonLayer", kRiser, "flexible_pipe.csd",
             {{"\nEND\n", "\nHELIX RING STIFFNESS\n5 1.0E4 0.3\nEND\n"}},
             {{"\nEND\n", "\nHELIX RING STIFFNESS\n5 1.0E4 0.0\nEND\n"}},
             "Read cross-section data from file", kCrossSection, 56,
             {"Layer 5 is a helix tendon layer, without contact forces between neighbouring "
              "elements: the circumferential friction coefficient 0.3 is not used"}},
        Case{"HelixContactPressureWithoutHelixLayers", kComposite, "composite_pipe.csd",
             {{"\nEND\n", "\nINITIAL CONTACT PRESSURE\n1.0E5\nEND\n"}}, {},
             "Read cross-section data from file", kCrossSection, 28,
             {"The model has no helix layer: the initial contact pressure 100000 between helix "
              "layers is not used"}},
        Case{"CompositeBendingModelWithoutACompositePipe", kRiser, "flexible_pipe.csd",
             {{"\nEND\n", "\nCOMPOSITE PIPE BENDING MODEL\n2\nEND\n"}}, {},
             "Read cross-section data from file", kCrossSection, 56,
             {"The model has no composite pipe: the composite pipe bending model 2 is not "
              "used"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
