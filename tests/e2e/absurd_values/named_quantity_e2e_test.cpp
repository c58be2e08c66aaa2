// Absurd but readable values that once left an Infinity, a NaN or a field of asterisks in a
// listing or a plot of a run that ended with NORMAL, or ended an analysis with an error block
// that held only routine names or blamed a sound file: each gallery run with one value changed
// now ends with an error block that names the quantity and the reason (not only the file and
// field that the last guard of the program finds), with the line of the value behind it where
// one input value is, and the run through the error exit.
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/absurd_values.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../startup/run_quelta.hpp"

namespace {

struct Case {
  const char* name;
  const char* entry;  // examples/<entry>
  const char* main_input;
  const char* file;  // the file whose text is changed
  const char* from;
  const char* to;
  const char* listing;             // the file of the error block
  std::vector<std::string> error;  // consecutive lines of the error block
  const char* step;                // the step that ends in an error
};

class NamedQuantity : public ScratchFolderTest {};

TEST_F(NamedQuantity, AValueItsFileCannotHoldEndsTheStepNamingTheQuantity) {
  const std::vector<Case> cases = {
      {"a histogram curvature of 1E38", "flexible_pipe", "riser_histogram_fatigue.inp",
       "curvature_histogram.dat", "2500000  -0.0002  0.0002", "2500000  -0.0002  1E38",
       "Cycle_Class1.log",
       {"     ** Error in routine HELIX_FATIGUE**",
        "     The standard deviation of the Y-curvature series is not a finite number",
        "     Load case.....: 1"},
       "Helix fatigue analysis"},
      // A helix bending result beyond the reals: the quantity in the analysis' own block.
      {"a helix bending curvature of 1E38", "flexible_pipe", "flexible_pipe_helix_bending.inp",
       "flexible_pipe_helix_bending.inp", "360.0 13 0.0 0.05 ", "360.0 13 0.0 1E38 ", "quelta.log",
       {"     ** Error in routine HELIX_BENDING **",
        "     The local bending stress, 0.84954E+45, is beyond the range of the 4-byte reals of the "
        "result files"},
       "Helix element bending analysis"},
      // A conversion factor that carries a sound series beyond the reals is named with its line,
      // not the series file.
      {"an extreme tension conversion factor of 1E38", "extreme_analysis", "riser_extreme.inp", "extreme.dat",
       "TENSION CONVERSION FACTOR\n1000.0", "TENSION CONVERSION FACTOR\n1E38", "quelta.log",
       {"     ** Error in routine EXTREME_CAPACITY_CHECK**",
        "     The tension conversion factor 1e+38 of line 4 of extreme.dat makes a value of the series "
        "not a finite number",
        "     File name.....: sea_1.ts", "     Identifier....: te"},
       "Extreme analysis"},
      {"a fatigue tension conversion factor of 1E38", "flexible_pipe", "riser_fatigue.inp", "riser_fatigue.fat",
       "TENSION CONVERSION FACTOR\n1.0", "TENSION CONVERSION FACTOR\n1E38", "hs1_tp6.log",
       {"     ** Error in routine HELIX_FATIGUE**",
        "     The tension conversion factor 1e+38 of line 19 of riser_fatigue.fat makes a value of the "
        "series not a finite number",
        "     File name.....: hs1_tp6.ts", "     Identifier....: te_bsr_root"},
       "Helix fatigue analysis"},
      // Curvature levels so small that no stress tells two of them apart: the reason and the
      // line of the levels in the tabulation's block.
      {"tabulation curvature levels up to 1E-30", "flexible_pipe", "flexible_pipe_tabulation.inp",
       "flexible_pipe_tabulation.inp", "21 0.0 1.0\n", "21 0.0 1E-30\n", "quelta.log",
       {"     ** Error in routine CYLINDER_STRESS_TABULATION **",
        "     Allowable curvature not defined: equal stresses at two neighbouring curvature levels",
        "     Layer number...............:  2", "     Tension level..............:    1",
        "     Specified utilization......: 0.6700    ",
        "     Curvature levels...........: line 18 of flexible_pipe_tabulation.inp"},
       "Stress tabulation & capacity curve"},
      // Values too near 0 to divide by, which a listing's table once showed as Infinity: the
      // quantity before its table is listed, with the value behind it.
      {"a last tension level of 1e-300", "flexible_pipe", "flexible_pipe_tabulation.inp",
       "flexible_pipe_tabulation.inp", "21 0.0 2.0E6\n", "21 0.0 1e-300\n", "quelta.log",
       {"     ** Error in routine HELIX_STRESS_TABULATION **",
        "     The axial stress ratio Sx/Te of the helix component is not a finite number",
        "     Layer number........: 3", "     Helix component.....: 1", "     Tension level.......: 2",
        "     The value behind it: the last tension level 1e-300 in line 17 of flexible_pipe_tabulation.inp"},
       "Stress tabulation & capacity curve"},
      {"a tube's Young's modulus of 1e-300", "umbilical", "umbilical_tabulation.inp", "umbilical.csd",
       "POISSON-PIPE 0.0127 0.0015 2.0e11", "POISSON-PIPE 0.0127 0.0015 1e-300", "quelta.log",
       {"     The slip onset curvature of the helix component is not a finite number",
        "     Layer number........: 3", "     Helix component.....: 1", "     Tension level.......: 1",
        "     The value behind it: the Young's modulus 1e-300 in line 7 of umbilical.csd"},
       "Stress tabulation & capacity curve"},
      {"a lay angle of 1e-300", "flexible_pipe", "flexible_pipe_helix_bending.inp", "flexible_pipe.csd",
       "0.0989 35.0", "0.0989 1e-300", "quelta.log",
       {"     ** Error in routine HELIX_BENDING **",
        "     The friction stress of the formula is not a finite number", "     Helix position......: 2",
        "     The value behind it: the lay angle 1e-300 in line 35 of flexible_pipe.csd"},
       "Helix element bending analysis"},
      {"an SN intercept log(a) of -1E38", "flexible_pipe", "riser_fatigue.inp", "riser_sn_curves.lib",
       "11.764 3.0", "-1E38 3.0", "quelta.log",
       {"     ** Error in Routine READ_SN_CURVE **",
        "     The curve's segments give values beyond the range of a real number"},
       "Read SN curve from file"},
      {"a stress conversion factor of 1E38", "flexible_pipe", "riser_fatigue.inp", "riser_fatigue.fat",
       "STRESS CONVERSION FACTOR\n1.0E-6", "STRESS CONVERSION FACTOR\n1E38", "hs1_tp6.log",
       {"     ** Error in routine ST_FPROS **",
        "     The mean of the fatigue stress series is not a finite number",
        "     Condition.....: hs1_tp6"},
       "Helix fatigue analysis"},
      {"a thickness reference conversion factor of 1E38", "flexible_pipe", "riser_fatigue.inp",
       "riser_fatigue.fat", "THICKNESS REFERENCE CONVERSION FACTOR\n0.001",
       "THICKNESS REFERENCE CONVERSION FACTOR\n1E38", "quelta.log",
       {"     The thickness correction reference is not a finite number"},
       "Read fatigue analysis data from file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = folder_.path() / c.name;
    std::filesystem::create_directories(folder);
    write_gallery_entry_changed(gallery_folder() / c.entry, folder, c.file, c.from, c.to);
    const QueltaRun r = run_quelta(folder, {"-b", c.main_input}, nullptr);
    EXPECT_EQ(r.exit_status, 1);
    const std::string listing = file_text(folder / c.listing);
    std::string block;
    for (const std::string& line : c.error) block += line + "\n";
    EXPECT_NE(listing.find(block), std::string::npos) << listing.substr(listing.size() > 3000 ? listing.size() - 3000 : 0);
    const std::string log = file_text(folder / "quelta.log");
    EXPECT_NE(log.find(std::string("     ERROR   :   ") + c.step), std::string::npos);
    EXPECT_EQ(log.find(absurd::kGuardHeading), std::string::npos);
  }
}

}  // namespace
