// The files of a run's fatigue analysis found before it runs: per condition analysed or read,
// under the switches of the fatigue data, with FOLDER and conditions in other folders, for a
// global response and for the conditions of a histogram conversion; the list checked against
// what the analysis then does to the folder. The scan writes nothing on any unit, changes no
// file and leaves the readers' data areas, and so the run's own reads, as they were.
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../../support/fatigue_test_model.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/global_response_files.hpp"
#include "../../support/unit_table_capture.hpp"
#include "../fatigue_test_fixture.hpp"
#include "axisym/axisym_analyses.hpp"
#include "data/axisym/aretab_table.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "framework/run_file_list.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "model/model_readers.hpp"
#include "platform/fixed_text.hpp"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Fatigue data of the 30 mm armour wire of layer 2 with one case, `more` in front of the
// cases.
std::string fatigue_data(const std::string& more = "") {
  return "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n1.2\n" + more +
         "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\nEND\n";
}

// "hs1" analysed, "old" read from an earlier run.
const char* const kConditions =
    "ANALYSE SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS\n1.0\nhs1\nEND SHORT TERM CONDITIONS\n"
    "READ SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS\n1.0\nold\nEND SHORT TERM CONDITIONS\n"
    "END\n";

Names paths(const std::vector<RunFile>& list) {
  Names p;
  for (const RunFile& f : list) p.push_back(f.path);
  return p;
}

Names operator+(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The outputs of the long-term processing after the conditions', behind FOLDER (in), the
// distributions' with cycle distributions, and its working files.
Names long_term(bool distributions, const std::string& in = "") {
  Names names = {in + "fatigue_analysis_results.lis", in + "accumulated_fatigue_damage.sfd"};
  if (distributions) names = names + Names{in + "accumulated_distributions.dis", in + "fatigue_histograms.plo"};
  return names + Names{in + "fatigue_damage_contributions.dat", in + "fatigue_damage_uncertainty.dat"};
}

// The data areas the fatigue readers fill.
struct FatigueAreas {
  SnCurveData sn = SN_CURVE_DATA;
  FatigueInputData input = FATIGUE_INPUT_DATA;
  FatigueConditionData conditions = FATIGUE_CONDITION_DATA;
  AretabTable table = ARETAB_TABLE;
  bool operator==(const FatigueAreas&) const = default;
};

class FatigueRunFilesTest : public FatigueTest {
 protected:
  static constexpr int kModelPrint = 31;  // the model's messages, kept apart

  void SetUp() override {
    FatigueTest::SetUp();
    UnitCapture log(kModelPrint);
    write("model.csd", kFatigueTestModel);
    write("sn.lib", kFatigueTestLibrary);
    std::string csd = "model.csd";
    int status = 99;
    int unit = INPUT_UNIT;
    READ_CROSS_SECTION(unit, kModelPrint, csd, 1, -1, status);
    ASSERT_EQ(status, 0) << log.text();
  }
  void fresh_run() {
    TearDown();
    SetUp();
  }

  // The scan as the main program asks for it: the SN library "sn.lib", the fatigue data
  // "fatigue.dat" and the conditions file, each a file of its own.
  static int scan(RunFileList& files, const std::string& conditions_file = "cond.inp",
                  const std::vector<std::string>* made_conditions = nullptr,
                  const std::string& global_response = "") {
    return FATIGUE_RUN_FILES(1, recio::fixed("sn.lib", 200), 1, recio::fixed("fatigue.dat", 200),
                             1, recio::fixed(conditions_file, 200), made_conditions,
                             recio::fixed(global_response, 200), files);
  }

  // The run's own reads of the three files, in the main program's order; their statuses.
  std::vector<int> read_as_the_run() {
    std::string sn = "sn.lib", data = "fatigue.dat", conditions = "cond.inp";
    std::vector<int> status(3, 99);
    READ_SN_LIBRARY(INPUT_UNIT, kPrint, 1, sn, 0, status[0]);
    READ_FATIGUE_INPUT(INPUT_UNIT, kPrint, 1, data, kScreen, status[1]);
    READ_FATIGUE_CONDITIONS(INPUT_UNIT, kPrint, conditions, 1, kScreen, status[2]);
    return status;
  }
};

// The files of an analysed and a read condition under each switch of the fatigue data: the
// series pair and the earlier damage (and distribution) as inputs; the listing, the working
// response file and the short-term result files as outputs, then the long-term outputs.
TEST_F(FatigueRunFilesTest, TheFilesOfEachConditionFollowTheSwitches) {
  struct Case {
    const char* what;
    std::string more;      // of the fatigue data
    Names before_damage;   // outputs between the working file and the ".sfd"
    Names after_damage;    // outputs between the ".sfd" and the life tables
    Names read = {};       // inputs after "old.sfd"
    bool working = true;   // the response solved at every time step, into the working file
    Names first = {};      // outputs before the conditions'
  };
  const Case cases[] = {
      {"no switch", "", {}, {}},
      {"distributions", "CYCLE DISTRIBUTION\n20\n", {"hs1_cycles.dis"}, {}, {"old_cycles.dis"}},
      {"distributions printed", "CYCLE DISTRIBUTION\n20 100.0\nPRINT SHORT-TERM CYCLE DISTRIBUTION\n",
       {"hs1_cycles.lis", "hs1_cycles.dis"}, {}, {"old_cycles.dis"}},
      {"printing without distributions", "PRINT SHORT-TERM CYCLE DISTRIBUTION\n", {}, {}},
      {"stress export", "FATIGUE STRESS EXPORT\n", {"hs1_stress.ts", "hs1_stress.key"}, {}},
      {"debug and local exports",
       "DEBUG FATIGUE STRESS EXPORT\nLOCAL HELIX RESPONSE EXPORT\nwire_response\nSTRUCTURAL\n",
       {"hs1_stress.ts", "hs1_stress.key", "hs1_wire_response.ts", "hs1_wire_response.key"}, {}},
      {"the local export under its default name", "LOCAL HELIX RESPONSE EXPORT\n\n0.5\n",
       {"hs1_helix_response.ts", "hs1_helix_response.key"}, {}},
      {"the local export of a tube model", "FULL SLIP TUBE MODEL\nLOCAL HELIX RESPONSE EXPORT\nx\nSTRUCTURAL\n",
       {}, {}},
      // 16 positions and 8 hot-spots: request 2 repeats request 1, 3 names position 17, 4 a
      // position 1.5; only the first to name a result opens a plot.
      {"plot requests",
       "DEBUG FATIGUE STRESS PLOT FILE\n6\n1 2 1\n1 2 1\n1 17 1\n1 1.5 1\n2 1 1\n1 16 8\n",
       {}, {"hs1_pf1.plo", "hs1_pf6.plo"}},
      // The tabulation is not run by the scan (no model has been solved here), but its plot
      // is listed, and the response is no longer solved at every step.
      {"a response tabulation", "AXIS-SYMMETRICAL RESPONSE TABULATION\n1.0e5 2.0e5 3\n", {}, {}, {},
       false, {"tabulated_axi_symmetric_reponse.plo"}},
      // The interpolated response is worked out step by step as the stresses are read.
      {"a response interpolation", "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n10\n", {}, {}, {}, false},
  };
  write("cond.inp", kConditions);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("fatigue.dat", fatigue_data(c.more));
    RunFileList files;
    ASSERT_EQ(scan(files), 0);
    EXPECT_EQ(paths(files.inputs()), (Names{"hs1.key", "hs1.ts", "old.sfd"} + c.read));
    const Names working = c.working ? Names{"axisymmetrical_response.dat"} : Names{};
    const bool distributions = !c.read.empty();
    EXPECT_EQ(paths(files.outputs()), c.first + Names{"hs1.log"} + working + c.before_damage +
                                          Names{"hs1.sfd"} + c.after_damage +
                                          Names{"hs1_fatigue_life.lis"} + long_term(distributions));
    EXPECT_TRUE(ARETAB_TABLE == AretabTable{});
  }
}

// FOLDER goes in front of every name, a condition's folder is kept, and the names keep the
// form the run gives them in its messages.
TEST_F(FatigueRunFilesTest, FolderAndConditionsInOtherFolders) {
  write("fatigue.dat", fatigue_data());
  write("cond.inp",
        "SHORT TERM CONDITIONS\n1.0\n../shared/hs1_tp6\nEND SHORT TERM CONDITIONS\n"
        "READ SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS\n1.0\n../shared/hs2_tp8\n"
        "END SHORT TERM CONDITIONS\nEND\n");
  RunFileList files;
  ASSERT_EQ(scan(files), 0);
  EXPECT_EQ(paths(files.inputs()),
            (Names{"../shared/hs1_tp6.key", "../shared/hs1_tp6.ts", "../shared/hs2_tp8.sfd"}));
  EXPECT_EQ(paths(files.outputs()),
            (Names{"../shared/hs1_tp6.log", "axisymmetrical_response.dat", "../shared/hs1_tp6.sfd",
                   "../shared/hs1_tp6_fatigue_life.lis"} +
             long_term(false)));

  // The same with FOLDER: the data files are read there, and every name goes behind it.
  fs::create_directory("out");
  for (const char* f : {"sn.lib", "fatigue.dat", "cond.inp"}) fs::rename(f, fs::path("out") / f);
  FOLDER_PATH = recio::fixed("out", 200);
  RunFileList in_folder;
  ASSERT_EQ(scan(in_folder), 0);
  EXPECT_EQ(paths(in_folder.inputs()), (Names{"out/../shared/hs1_tp6.key", "out/../shared/hs1_tp6.ts",
                                              "out/../shared/hs2_tp8.sfd"}));
  EXPECT_EQ(paths(in_folder.outputs()),
            (Names{"out/../shared/hs1_tp6.log", "out/axisymmetrical_response.dat",
                   "out/../shared/hs1_tp6.sfd", "out/../shared/hs1_tp6_fatigue_life.lis"} +
             long_term(false, "out/")));
  EXPECT_EQ(in_folder.outputs()[0].name, "out\\../shared/hs1_tp6.log");
}

// A global response in place of conditions: its pair and its own outputs, no listing; the
// conditions of the run's histogram conversion: taken as given, all analysed, the conditions
// file not read (it does not exist yet).
TEST_F(FatigueRunFilesTest, AGlobalResponseAndTheConditionsOfAConversion) {
  write("fatigue.dat", fatigue_data("CYCLE DISTRIBUTION\n20\n"));
  RunFileList global;
  ASSERT_EQ(scan(global, "", nullptr, "cond"), 0);
  EXPECT_EQ(paths(global.inputs()), (Names{"cond.key", "cond.ts"}));
  EXPECT_EQ(paths(global.outputs()), (Names{"axisymmetrical_response.dat", "cond_cycles.dis",
                                            "cond.sfd", "cond_fatigue_life.lis"}));

  const std::vector<std::string> made = {"Cycle_Class1", "Cycle_Class2"};
  RunFileList converted;
  ASSERT_EQ(scan(converted, "fatigue_condition.inp", &made), 0);
  // The converter of the run writes the conditions' series: the analysis reads them back.
  EXPECT_EQ(paths(converted.inputs()), Names{});
  EXPECT_EQ(paths(converted.outputs()),
            (Names{"Cycle_Class1.log", "axisymmetrical_response.dat", "Cycle_Class1_cycles.dis",
                   "Cycle_Class1.sfd", "Cycle_Class1_fatigue_life.lis", "Cycle_Class2.log",
                   "axisymmetrical_response.dat", "Cycle_Class2_cycles.dis", "Cycle_Class2.sfd",
                   "Cycle_Class2_fatigue_life.lis"} +
             long_term(true)));
}

// A file its reader refuses ends the scan with -1 and with what was found all the same: where
// the SN library or the fatigue data are refused, the conditions' files that do not depend on
// them (listing, series, damage file, life tables), and the long-term outputs that they may ask
// for. The areas are put back in every case.
TEST_F(FatigueRunFilesTest, AFileItsReaderRefuses) {
  struct Case {
    const char* what;
    std::string library, data, conditions;
    Names outputs = {};
    Names inputs = {};
  };
  const std::string library = kFatigueTestLibrary, data = fatigue_data(), conditions = kConditions;
  const Names certain_outputs = Names{"hs1.log", "hs1.sfd", "hs1_fatigue_life.lis"} + long_term(true);
  const Names certain_inputs = {"hs1.key", "hs1.ts", "old.sfd"};
  const Case cases[] = {
      {"no SN library", "", data, conditions, certain_outputs, certain_inputs},
      {"a faulty curve", "FATIGUE CAPACITY DATA\nshort\n12.1 3.0 one\n0 0\nEND\n", data, conditions,
       certain_outputs, certain_inputs},
      {"an SN curve the library lacks", library,
       "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nno-such-curve\n1.2\n"
       "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\nEND\n",
       conditions, certain_outputs, certain_inputs},
      {"a fatigue data file without END", library, "FATIGUE STRESS EXPORT\n", conditions,
       certain_outputs, certain_inputs},
      {"no SN library and no conditions file", "", data, "", long_term(true)},
      {"no conditions file", library, data, "", long_term(false)},
      {"a negative weight", library, data,
       "SHORT TERM CONDITIONS\n-1.0\nhs1\nEND SHORT TERM CONDITIONS\nEND\n", long_term(false)},
      {"a tabulation and a faulty conditions file", library,
       fatigue_data("AXIS-SYMMETRICAL RESPONSE TABULATION\n1.0e5 2.0e5 3\n"), "SHORT TERM CONDITIONS\n",
       Names{"tabulated_axi_symmetric_reponse.plo"} + long_term(false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("sn.lib");
    fs::remove("cond.inp");
    if (!c.library.empty()) write("sn.lib", c.library);
    if (!c.conditions.empty()) write("cond.inp", c.conditions);
    write("fatigue.dat", c.data);
    const FatigueAreas before;
    RunFileList files;
    EXPECT_EQ(scan(files), -1);
    EXPECT_EQ(paths(files.inputs()), c.inputs);
    EXPECT_EQ(paths(files.outputs()), c.outputs);
    EXPECT_TRUE(FatigueAreas{} == before);
    EXPECT_FALSE(recio::unit_is_open(INPUT_UNIT));
  }
}

// Warnings, the parameter summary, the condition table, the screen line of an uncertainty
// assessment and refused files, with the screen flag on: no unit gets a line and no file
// changes; the areas, filled before as a test may leave them, are as they were.
TEST_F(FatigueRunFilesTest, TheScanWritesNothingAndPutsTheAreasBack) {
  PROGRESS_FLAG = 1;
  write("cond.inp", std::string("LONG TERM UNCERTAINTY ASSESSMENT\n500 12345\nUNKNOWN LINE\n") +
                        kConditions);
  SN_CURVE_DATA.SN_CURVE_COUNT = 1;
  SN_CURVE_DATA.SN_CURVE_ID[0] = recio::fixed("kept", kSnCurveIdLength);
  FATIGUE_INPUT_DATA.NCASE = 3;
  FATIGUE_INPUT_DATA.DAMAGE_TABLE = {1.0f, 2.0f};
  FATIGUE_CONDITION_DATA.NCOND = 1;
  FATIGUE_CONDITION_DATA.CONDITION_NAME = {"kept"};
  ARETAB_TABLE.NTAB = 2;
  ARETAB_TABLE.TENSION = {1.0, 2.0};
  struct Case {
    const char* what;
    std::string library, data;
    int status;
  };
  const std::string library = kFatigueTestLibrary;
  const Case cases[] = {
      {"every file read", library,
       fatigue_data("CYCLE DISTRIBUTION\n20\nAXIS-SYMMETRICAL RESPONSE TABULATION\n1.0e5 2.0e5 3\n"), 0},
      {"an unknown group of the library", "UNKNOWN GROUP\n" + library, fatigue_data(), -1},
      {"an unknown keyword of the fatigue data", library, fatigue_data("UNKNOWN KEYWORD\n"), -1},
      {"an SN curve the library lacks", library,
       "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nno-such-curve\n1.2\n"
       "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\nEND\n",
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("sn.lib", c.library);
    write("fatigue.dat", c.data);
    const FolderSnapshot folder = folder_snapshot();
    const FatigueAreas before;
    UnitTableCapture units({INPUT_UNIT}, {kScreen});
    ASSERT_TRUE(units.connected());
    RunFileList files;
    EXPECT_EQ(scan(files), c.status);
    EXPECT_EQ(units.touched(), Names{});
    EXPECT_EQ(folder_snapshot(), folder);
    EXPECT_TRUE(FatigueAreas{} == before);
  }
}

// After a scan the run's own reads fill the areas and print the listing exactly as without it.
TEST_F(FatigueRunFilesTest, TheRunsOwnReadsAfterAScanAreAsWithout) {
  const auto setup = [this] {
    write("fatigue.dat",
          fatigue_data("CYCLE DISTRIBUTION\n20\nDEBUG FATIGUE STRESS PLOT FILE\n1\n1 1 1\n"));
    write("cond.inp", std::string("SHORT TERM UNCERTAINTY ASSESSMENT\n100 7\n") + kConditions);
  };
  setup();
  RunFileList files;
  ASSERT_EQ(scan(files), 0);
  ASSERT_EQ(read_as_the_run(), (std::vector<int>{0, 0, 0})) << printed_text();
  const FatigueAreas after_scan;
  const std::string listing_after_scan = printed_text();

  fresh_run();
  setup();
  ASSERT_EQ(read_as_the_run(), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(FatigueAreas{} == after_scan);
  EXPECT_EQ(printed_text(), listing_after_scan);
}

// The fatigue analysis run after the scan: every file it creates, changes or removes is a
// listed output, every listed output but the working files is there afterwards, and every
// listed input was there before.
class FatigueRunFilesAnalysisTest : public FatigueRunFilesTest {
 protected:
  void SetUp() override {
    FatigueRunFilesTest::SetUp();
    double t = 0.0, m = 0.0;
    int bc[3] = {0, 1, 0};
    int status = 99;
    UnitCapture log(kModelPrint);
    RIZODO3(1, t, m, bc, 0, 0, -1, status, kModelPrint);
    ASSERT_EQ(status, 0) << log.text();
  }
  // A curvature cycling about the z axis and a tension 1.0e5 varying with it, 81 steps of
  // 0.5 s; the amplitudes scale with `size`.
  static void write_response(const std::string& generic, double size) {
    GlobalResponse r;
    r.identifiers = {"time", "ky", "kz", "te"};
    const size_t n = 81;
    r.series.assign(4, std::vector<float>(n, 0.0f));
    r.series[0] = time_axis(n, 0.5f);
    for (size_t k = 0; k < n; ++k) {
      const double phase = 6.283185307179586 * static_cast<double>(k) / 10.0;
      r.series[2][k] = static_cast<float>(0.02 * size * std::sin(phase));
      r.series[3][k] = static_cast<float>(1.0e5 + 2.0e4 * size * std::sin(phase));
    }
    write_global_response(generic, r);
  }
};

TEST_F(FatigueRunFilesAnalysisTest, TheListIsWhatTheAnalysisWrites) {
  const std::string outputs =
      "HELIX ELEMENT POSITIONS\n2\nCIRCULAR ELEMENT HOTSPOTS\n2\nCYCLE DISTRIBUTION\n10\n"
      "PRINT SHORT-TERM CYCLE DISTRIBUTION\nDEBUG FATIGUE STRESS EXPORT\n"
      "LOCAL HELIX RESPONSE EXPORT\nlocal\nSTRUCTURAL\nDEBUG FATIGUE STRESS PLOT FILE\n3\n"
      "1 2 2\n1 3 1\n1 1 1\n";
  write("fatigue.dat", fatigue_data(outputs));
  write_response("hs1", 1.0);
  write_response("hs2", 1.5);
  // The first run analyses hs1; the second reads it back and analyses hs2.
  const std::string first =
      "SHORT TERM CONDITIONS\n1.0\nhs1\nEND SHORT TERM CONDITIONS\nEND\n";
  const std::string second =
      "READ SHORT TERM CONDITIONS\nSHORT TERM CONDITIONS\n1.0\nhs1\nEND SHORT TERM CONDITIONS\n"
      "ANALYSE SHORT TERM CONDITIONS\nSHORT TERM CONDITIONS\n1.0\nhs2\nEND SHORT TERM CONDITIONS\n"
      "END\n";
  for (const std::string& conditions : {first, second}) {
    write("cond.inp", conditions);
    RunFileList files;
    ASSERT_EQ(scan(files), 0);
    const FolderSnapshot before = folder_snapshot();
    for (const RunFile& f : files.inputs()) EXPECT_TRUE(before.contains(f.path)) << f.path;

    ASSERT_EQ(read_as_the_run(), (std::vector<int>{0, 0, 0})) << printed_text();
    int status = 99;
    FATIGUE_ANALYSIS(kPrint, kScreen, status);
    ASSERT_EQ(status, 0) << printed_text();
    const FolderSnapshot after = folder_snapshot();

    std::set<std::string> listed;
    for (const RunFile& f : files.outputs())
      if (f.fate != OutputFate::Working) listed.insert(f.path);
    EXPECT_EQ(changed_files(before, after), listed);
    // hs1's plot of request 2 (position 3 of 2) is not listed, nor written.
    EXPECT_FALSE(after.contains("hs1_pf2.plo"));
    SN_CURVE_DATA = SnCurveData{};
  }
}

}  // namespace
