// The fatigue data reader on mutated fatigue data files, read as a file of their own and as
// the main input file after the model and the SN library they name: the gallery riser's data,
// and files on a small test model that use most keywords. Every file ends with status 0 or
// -1 and the messages that go with it; a read with status 0 leaves complete, finite fatigue
// data with result tables of their size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/cross_section_reading.hpp"
#include "../support/fatigue_test_model.hpp"
#include "../support/fuzz_campaign.hpp"
#include "../support/gallery_files.hpp"
#include "data/axisym/aretab_table.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/fatigue_analyses.hpp"

namespace {

// The two captures use separate units, so that what the model and library readers report stays out
// of the log that the verdict on the fatigue data reader is taken from.
constexpr int kLog = 16;
constexpr int kModelLog = 31;

// Each entry becomes the first file of one seed and is paired with the same test model and SN
// library.
const char* const kTestModelFiles[] = {
    // A helix element with most keywords.
    "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-tc\n1.2\nHELIX MODEL\n4 5.0E5\n"
    "HELIX ELEMENT POSITION SPECIFICATION\n4\n0 90 180 270\nCIRCULAR ELEMENT HOTSPOTS\n6\n"
    "STRESS CONVERSION FACTOR\n1.0E-6\nTHICKNESS REFERENCE CONVERSION FACTOR\n0.001\n"
    "CYCLE COUNTING METHOD\n10\nMEAN STRESS CORRECTION\n1 1100.0\nCYCLE DISTRIBUTION\n50 400.0\n"
    "ANALYSIS TIME WINDOW\n100.0 3700.0\nBAND PASS FILTERING\n5 25\nLOCAL HELIX RESPONSE EXPORT\n"
    "riser\nSTRUCTURAL\nDEBUG FATIGUE STRESS PLOT FILE\n2\n1 1 1\n1 2 3\n"
    "HELIX FATIGUE STRESS SPECIFICATION\nEQUIVALENT PIPE 1.0 0.03 2.1E11\n"
    "FATIGUE LOAD CASES\nky1\nkz1\nte1\nky2\nZERO\nte2\nEND FATIGUE LOAD CASES\nEND\n",
    // A cylinder element.
    "FATIGUE ANALYSIS CYLINDER\n1\nwire-tc\n1.0\nCIRCULAR ELEMENT HOTSPOT SPECIFICATION\n3\n0 120 240\n"
    "THICKNESS REFERENCE CONVERSION FACTOR\n0.0001\nCASE\nky\nkz\nte\nFATIGUE STRESS EXPORT\n"
    "LOW PASS FILTERING\n10.0\nEND\n",
    // Tube models, hot-spots by coordinates and an imported response table.
    "FATIGUE ANALYSIS ELEMENT\n2 Steel tube\nwire-air\n1.0\nEQUIVALENT TUBE MODEL\n25.0\n"
    "HOTSPOT SPECIFICATION\nGENERAL\n3\n0.01 0\n0 0.01\n-0.01 0\n"
    "TABULATED AXIS-SYMMETRIC RESPONSE\n3 0.01\n0 1 2 3\n1e5 2 3 4\n2e5 3 4 5\n"
    "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n10\nFATIGUE LOAD CASES\nky\nkz\nte\n"
    "END FATIGUE LOAD CASES\nFULL STICK TUBE MODEL\nEND\n",
    // Contact pressure loading with every case group.
    "CONTACT PRESSURE FATIGUE LOADING\nFATIGUE ANALYSIS HELIX ELEMENT\n2 Thin wire\nwire-air\n1.0\n"
    "HOTSPOT SPECIFICATION\nrectangular 0.02 0.006\nFATIGUE LOAD CASES\nky\nkz\nte\ncp\n"
    "END FATIGUE LOAD CASES\nCASE\nky\nkz\nte\ncp\nLOCAL HELIX FATIGUE LOAD CASES\nA\n1 3\n"
    "END LOCAL HELIX FATIGUE LOAD CASES\nGENERIC OUTPUT FILE\nout\nEND\n",
};

// What a read that ended with status 0 must leave; "" when it does.
std::string incomplete_data() {
  // The checks look at the shared data that the reader fills, so they describe the last read only
  // because the check resets the run state before each input.
  const FatigueInputData& d = FATIGUE_INPUT_DATA;
  const auto finite = [](double v) { return std::isfinite(v); };
  // The counts are checked before anything uses them: the sizes and loop bounds below are taken
  // from them, and a negative count cast to size_t would turn into a huge number.
  if (d.NCASE < 1 || d.NCASE > kMaxFatigueCases) return "load case count " + std::to_string(d.NCASE);
  // The four lists run parallel, one entry per load case. Identifiers have a fixed length, so even
  // a short one such as "ky1" has to take up 80 characters.
  for (const std::vector<std::string>* ids : {&d.YCURV_ID, &d.ZCURV_ID, &d.TENSION_ID, &d.CPRESS_ID}) {
    if (ids->size() != static_cast<size_t>(d.NCASE)) return "identifier lists not of the case count";
    for (const std::string& id : *ids)
      if (id.size() != 80u) return "an identifier not of 80 characters";
  }
  if (d.NHOT < 1 || d.NHOT > kMaxFatigueHotspots) return "hot-spot count " + std::to_string(d.NHOT);
  if (d.NHEPOS < 1 || d.NHEPOS > kMaxHelixPositions) return "position count " + std::to_string(d.NHEPOS);
  // Only stress method 1 keeps results per helix position: with 4 positions NPOS must be 4 under
  // that method and 1 under another.
  if (d.NPOS != (d.STRESS_METHOD == 1 ? d.NHEPOS : 1)) return "result positions do not follow the stress method";
  // The selected curve is a number counted from 1 into the SN curves that were read, so 0 means
  // that none was selected.
  if (d.ISNCURVE < 1 || d.ISNCURVE > SN_CURVE_DATA.SN_CURVE_COUNT) return "no SN curve selected";
  if (d.STRESS_METHOD > 0 && d.iht < 1) return "no helix component";
  // One entry per hot-spot, result position and load case: 6 hot-spots at 4 positions in 2 cases
  // need 48. Each factor is widened before it is multiplied, so the product is not formed in int.
  const size_t size = static_cast<size_t>(d.NHOT) * static_cast<size_t>(d.NPOS) * static_cast<size_t>(d.NCASE);
  for (const std::vector<float>* table : {&d.DAMAGE_TABLE, &d.LIFE_TABLE, &d.STRESS_MEAN_TABLE,
                                          &d.STRESS_STDDEV_TABLE, &d.TZ_TABLE, &d.TC_TABLE}) {
    if (table->size() != size) return "a result table not of its size";
    // A read must leave the result tables at zero. NaN compares unequal to zero, so this catches
    // it too.
    for (float v : *table)
      if (v != 0.0f) return "a result table not cleared";
  }
  // The float members are widened to double to share one list; the widening keeps an infinity or a
  // NaN as it is.
  for (double v : {double(d.SCF), double(d.TCF), double(d.SPECIFIED_AXIAL_FORCE),
                   double(d.FRICTION_STRESS_RANGE), d.AXIAL_STRESS_RATIO, d.BENDING_DIAMETER,
                   d.ELASTIC_MODULUS, double(d.FILTER_PERIOD), double(d.BAND_PERIODS[0]),
                   double(d.BAND_PERIODS[1]), double(d.TIME_WINDOW_START), double(d.TIME_WINDOW_END),
                   double(d.ZERO_STRESS_CRITERION), double(d.MEAN_STRESS_REFERENCE),
                   double(d.STRESS_SCALING), double(d.TENSION_SCALING), double(d.CURVATURE_SCALING),
                   double(d.THICKNESS_REF_SCALING), double(d.ACCUMULATION_TIME),
                   double(d.HELIX_SURFACE_AREA)})
    if (!finite(v)) return "a parameter that is not finite";
  // Only the first NHEPOS entries are in use, and likewise the first NHOT hot-spots below.
  for (int i = 0; i < d.NHEPOS; ++i)
    if (!finite(d.hepos[static_cast<size_t>(i)])) return "a position that is not finite";
  for (int i = 0; i < d.NHOT; ++i)
    if (!finite(d.x2[static_cast<size_t>(i)]) || !finite(d.x3[static_cast<size_t>(i)]))
      return "a hot-spot that is not finite";
  if (d.HELIX_RESPONSE_EXPORT == 1 && d.HELIX_SURFACE_AREA == 0.0f) return "a response export without its area";
  // Classes are bounded on both sides, so 50 of them need 51 limits. Without a cycle distribution
  // these members are not looked at.
  if (d.CYCLE_DISTRIBUTION == 1 &&
      (d.NCLASS < 1 || d.NCLASS > kMaxCycleClasses || d.CLASS_LIMITS.size() != static_cast<size_t>(d.NCLASS) + 1))
    return "cycle classes not of their count";
  // The negated comparison also fails for a NaN, which "<= 0" would let through.
  if (d.MEAN_STRESS_METHOD > 0 && !(d.MEAN_STRESS_REFERENCE > 0.0f)) return "a mean stress reference not above 0";
  const AretabTable& t = ARETAB_TABLE;
  // The columns are parallel, one value per table row. A read without a response table passes with
  // NTAB 0 and four empty columns.
  for (const std::vector<double>* column : {&t.TENSION, &t.AFRIC, &t.ASTRESS, &t.BSTRESS}) {
    if (column->size() != static_cast<size_t>(t.NTAB)) return "a response table column not of its count";
    for (double v : *column)
      if (!finite(v)) return "a response table value that is not finite";
  }
  return "";
}

TEST(ReaderFuzz, FatigueData) {
  fuzz::Target t;
  t.name = "fatigue_data";
  // Files: the fatigue data, the model, the SN library.
  fuzz::Input riser = gallery_input(gallery_folder() / "flexible_pipe", "riser_fatigue.fat");
  // The order and names matter: the check takes the first file as the fatigue data, whatever its
  // name, and opens the other two as "model.csd" and "sn.lib".
  t.seeds.push_back({riser[0], {"model.csd", file_text(gallery_folder() / "flexible_pipe/flexible_pipe.csd")},
                     {"sn.lib", file_text(gallery_folder() / "flexible_pipe/riser_sn_curves.lib")}});
  for (const char* data : kTestModelFiles)
    t.seeds.push_back({{"fatigue.dat", data}, {"model.csd", kFatigueTestModel}, {"sn.lib", kFatigueTestLibrary}});
  t.text.words = {"ZERO", "zero", "STRUCTURAL", "CIRCULAR", "GENERAL", "PIPE", "TUBE", "Armour wire",
                  "Power core", "wire-tc", "1 10000", "CASE", "HELIX MODEL", "END FATIGUE LOAD CASES",
                  "END LOCAL HELIX FATIGUE LOAD CASES", "CONTACT PRESSURE FATIGUE LOADING", "49", "50", "51"};
  // Kept outside the check so that it counts across inputs: the reader's mode flag goes 1, 0, 1
  // and so on, which means that the mode an input gets depends on its turn.
  int reads = 0;
  t.check = [&reads](const fuzz::Input& input) -> std::string {
    // The readers fill shared data. Without the reset, values from the previous input could make
    // an incomplete read look complete.
    reset_run_state();
    {
      // Both captures name the same listing file, so this block ends the first one before the
      // second is opened.
      UnitCapture model_log(kModelLog, fuzz::kListingFile);
      std::string csd = "model.csd", lib = "sn.lib";
      int status = 99;
      int unit = 12;
      // The model and the library are read first because the fatigue data refer to them. A status
      // other than 0 here is reported as a fault, so both files have to stay readable as the seed
      // gave them.
      READ_CROSS_SECTION(unit, kModelLog, csd, 1, -1, status);
      if (status != 0) return "the seed's model was not read:\n" + model_log.text();
      READ_SN_LIBRARY(12, kModelLog, 1, lib, 0, status);
      if (status != 0) return "the seed's SN library was not read:\n" + model_log.text();
    }
    UnitCapture log(kLog, fuzz::kListingFile);
    std::string name = input.front().name;
    // 99 is neither of the statuses a read may end with, so a reader that returns without setting
    // it does not pass for a good read.
    int status = 99;
    READ_FATIGUE_INPUT(12, kLog, ++reads % 2, name, kLog, status);
    // The capture is closed before its text is judged.
    log.close();
    if (std::string v = fuzz::reader_verdict(status, log.text()); !v.empty()) return v + "\n" + log.text();
    // Only status 0 promises complete data; a refused file may leave it partly filled, so it is
    // judged by its status and messages alone.
    if (status == 0)
      if (std::string fault = incomplete_data(); !fault.empty()) return fault + ", read with status 0";
    return "";
  };
  fuzz::run_campaign(t);
}

}  // namespace
