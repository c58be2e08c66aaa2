// The gallery of examples/ uses every data group of the main input at least once, so that
// `make examples` (and the fuzz targets that start from the gallery) reach every reader and
// analysis the main input can ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "platform/fixed_text.hpp"

namespace {

// The data groups of the main input, each with the spellings of its keyword.
const std::vector<std::vector<std::string>> kGroups = {
    {"DEACTIVATE WARNINGS"},
    {"CROSS SECTION DATA"},
    {"AXI-SYMMETRICAL BOUNDARY CONDITIONS", "AXIS-SYMMETRICAL BOUNDARY CONDITIONS", "BOUNDARY CONDITIONS"},
    {"AXI-SYMMETRICAL LOADS", "AXIS-SYMMETRICAL LOADS"},
    {"AXI-SYMMETRICAL ANALYSIS", "AXIS-SYMMETRICAL ANALYSIS"},
    {"NO AXI-SYMMETRICAL ANALYSIS", "NO AXIS-SYMMETRICAL ANALYSIS"},
    {"AXI-SYMMETRICAL LOCAL BENDING_MODEL", "AXIS-SYMMETRICAL LOCAL BENDING_MODEL"},
    {"BENDING ANALYSIS", "CROSS SECTION BENDING ANALYSIS"},
    {"NO BENDING ANALYSIS", "NO CROSS SECTION BENDING ANALYSIS"},
    {"CYLINDER STRESS COMPONENTS"},
    {"COMPOSITE PIPE STRESS COMPONENTS"},
    {"HELIX CONTACT FORCE MODEL"},
    {"HELIX ELEMENT BENDING ANALYSIS", "HELIX BENDING ANALYSIS"},
    {"HELIX ELEMENT BENDING TIMESERIES ANALYSIS", "HELIX BENDING TIMESERIES ANALYSIS"},
    {"HELIX ELEMENT BITUMEN BENDING ANALYSIS", "HELIX BENDING BITUMEN ANALYSIS"},
    {"STRESS TABULATION"},
    {"TORSIONAL MOMENT IN STRESS TABULATION"},
    {"MODAL DAMPING"},
    {"MODAL DAMPING PLOT"},
    {"PRINT MODES"},
    {"RESULT DATABASE"},
    {"AXI-SYMMETRICAL RESPONSE TABULATION", "AXIS-SYMMETRICAL RESPONSE TABULATION"},
    {"FATIGUE ANALYSIS"},
    {"HISTOGRAM TIME SERIES CONVERTER"},
    {"EXTREME ANALYSIS"},
    {"TCP EXTREME ANALYSIS", "COMPOSITE PIPE EXTREME ANALYSIS"},
    {"TEST PRINT"},
    {"FOLDER"},
    {"PRINT LAYER STIFFNESS"},
    {"ALLOW HELIX CONTACT LAYER BENDING"},
    {"QUELTA MANAGER DATA INTERFACE"},
    {"THERMAL LOADS"},
    {"DATA CHECK", "NO CALCULATION"},
};

TEST(Gallery, EveryDataGroupOfTheMainInputRunsInSomeGalleryRun) {
  std::vector<std::string> lines;
  for (const GalleryRun& run : gallery_runs())
    for (const std::string& line : file_lines(run.entry / run.main_input))
      lines.push_back(recio::upper_az_copy(recio::trim_right(line)));
  for (const std::vector<std::string>& spellings : kGroups) {
    bool used = false;
    for (const std::string& keyword : spellings)
      for (const std::string& line : lines) used = used || line == keyword;
    EXPECT_TRUE(used) << spellings.front() << " is in no main input of examples/gallery.txt";
  }
}

}  // namespace
