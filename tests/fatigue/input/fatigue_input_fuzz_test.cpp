// Feeds the fatigue input reader generated and mutated data files for a bounded time: every
// file must end with status 0 or -1, never a crash, a hang or (in the Debug build) a
// sanitizer finding, and a read with status 0 leaves complete, finite fatigue data with
// result tables of their size.
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "../../support/line_mutations.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue_input_fixture.hpp"

namespace {

using Lines = std::vector<std::string>;

const char* const kSeeds[] = {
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

const char* const kWords[] = {
    "0", "-1", "1", "2", "3", "4", "10", "49", "50", "51", "1e308", "-1e308", "1e-320", "nan",
    "inf", "x", "3.0", "2147483647", "-2147483648", "99999999999", "\\", "1,2", "3*0.5", "/",
    ",", "END", "", " ", "ZERO", "zero", "STRUCTURAL", "CIRCULAR", "GENERAL", "PIPE", "TUBE",
    "Armour wire", "Power core", "wire-tc", "1 10000", "CASE", "HELIX MODEL",
    "END FATIGUE LOAD CASES", "END LOCAL HELIX FATIGUE LOAD CASES", "CONTACT PRESSURE FATIGUE LOADING"};

bool finite(double v) { return std::isfinite(v); }

// What a read that ended with status 0 must leave.
void expect_complete_data() {
  const FatigueInputData& d = FATIGUE_INPUT_DATA;
  ASSERT_GE(d.NCASE, 1);
  ASSERT_LE(d.NCASE, kMaxFatigueCases);
  for (const std::vector<std::string>* ids : {&d.YCURV_ID, &d.ZCURV_ID, &d.TENSION_ID, &d.CPRESS_ID}) {
    ASSERT_EQ(ids->size(), static_cast<size_t>(d.NCASE));
    for (const std::string& id : *ids) ASSERT_EQ(id.size(), 80u);
  }
  ASSERT_GE(d.NHOT, 1);
  ASSERT_LE(d.NHOT, kMaxFatigueHotspots);
  ASSERT_GE(d.NHEPOS, 1);
  ASSERT_LE(d.NHEPOS, kMaxHelixPositions);
  ASSERT_EQ(d.NPOS, d.STRESS_METHOD == 1 ? d.NHEPOS : 1);
  ASSERT_GE(d.ISNCURVE, 1);
  ASSERT_LE(d.ISNCURVE, SN_CURVE_DATA.SN_CURVE_COUNT);
  if (d.STRESS_METHOD > 0) ASSERT_GE(d.iht, 1);
  const size_t size = static_cast<size_t>(d.NHOT) * static_cast<size_t>(d.NPOS) *
                      static_cast<size_t>(d.NCASE);
  for (const std::vector<float>* table : {&d.DAMAGE_TABLE, &d.LIFE_TABLE, &d.STRESS_MEAN_TABLE,
                                          &d.STRESS_STDDEV_TABLE, &d.TZ_TABLE, &d.TC_TABLE}) {
    ASSERT_EQ(table->size(), size);
    for (float v : *table) ASSERT_EQ(v, 0.0f);
  }
  for (double v : {double(d.SCF), double(d.TCF), double(d.SPECIFIED_AXIAL_FORCE),
                   double(d.FRICTION_STRESS_RANGE), d.AXIAL_STRESS_RATIO, d.BENDING_DIAMETER,
                   d.ELASTIC_MODULUS, double(d.FILTER_PERIOD), double(d.BAND_PERIODS[0]),
                   double(d.BAND_PERIODS[1]), double(d.TIME_WINDOW_START), double(d.TIME_WINDOW_END),
                   double(d.ZERO_STRESS_CRITERION), double(d.MEAN_STRESS_REFERENCE),
                   double(d.STRESS_SCALING), double(d.TENSION_SCALING), double(d.CURVATURE_SCALING),
                   double(d.THICKNESS_REF_SCALING), double(d.ACCUMULATION_TIME),
                   double(d.HELIX_SURFACE_AREA)})
    ASSERT_TRUE(finite(v));
  for (int i = 0; i < d.NHEPOS; ++i) ASSERT_TRUE(finite(d.hepos[static_cast<size_t>(i)]));
  for (int i = 0; i < d.NHOT; ++i) {
    ASSERT_TRUE(finite(d.x2[static_cast<size_t>(i)]));
    ASSERT_TRUE(finite(d.x3[static_cast<size_t>(i)]));
  }
  if (d.HELIX_RESPONSE_EXPORT == 1) ASSERT_NE(d.HELIX_SURFACE_AREA, 0.0f);
  if (d.CYCLE_DISTRIBUTION == 1) {
    ASSERT_GE(d.NCLASS, 1);
    ASSERT_LE(d.NCLASS, kMaxCycleClasses);
    ASSERT_EQ(d.CLASS_LIMITS.size(), static_cast<size_t>(d.NCLASS) + 1);
  }
  if (d.MEAN_STRESS_METHOD > 0) ASSERT_GT(d.MEAN_STRESS_REFERENCE, 0.0f);
  const AretabTable& t = ARETAB_TABLE;
  for (const std::vector<double>* column : {&t.TENSION, &t.AFRIC, &t.ASTRESS, &t.BSTRESS}) {
    ASSERT_EQ(column->size(), static_cast<size_t>(t.NTAB));
    for (double v : *column) ASSERT_TRUE(finite(v));
  }
}

TEST_F(FatigueInputTest, MutatedFilesEndInAStatusAndCompleteData) {
  std::vector<Lines> seeds;
  Lines all_lines;
  for (const char* seed : kSeeds) {
    seeds.push_back(text_lines(seed));
    all_lines.insert(all_lines.end(), seeds.back().begin(), seeds.back().end());
  }
  std::mt19937 rng(20261231);
  const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  int files = 0, complete = 0;
  while (files < 20000 && std::chrono::steady_clock::now() < stop) {
    // A fresh run now and then, so that the state a read leaves does not pile up.
    // Each file is read as the one read of a run: the reader's own areas start empty (a
    // failed read may leave values that its run would never use); the model and the SN
    // curves stay.
    RESET_FATIGUE_INPUT_DATA();
    RESET_ARETAB_TABLE();
    Lines lines = seeds[static_cast<size_t>(files) % seeds.size()];
    const int mutations = std::uniform_int_distribution<int>(0, 5)(rng);
    for (int m = 0; m < mutations; ++m) mutate_lines(lines, all_lines, kWords, rng);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    const int flag = std::uniform_int_distribution<int>(0, 1)(rng);
    const int status = read(text, flag);
    ++files;
    ASSERT_TRUE(status == 0 || status == -1) << status << "\n" << text;
    if (status == 0) {
      ++complete;
      expect_complete_data();
      if (HasFatalFailure()) FAIL() << text;
    }
  }
  EXPECT_GT(files, 50);
  EXPECT_GT(complete, 0);  // some files stay whole
  RecordProperty("files", files);
  RecordProperty("complete", complete);
}

}  // namespace
