// The reads and files of a run's fatigue steps before it runs: the steps' reads read the SN
// library, the fatigue data and the conditions once, each into what it keeps, and the listers
// list from that the files per condition analysed or read, under the switches of the fatigue
// data, with FOLDER and conditions in other folders, for a global response and for the
// conditions of a histogram conversion; the list checked against what the analysis then does
// to the folder. The reads and takes print exactly what the readers print at once, on the unit
// of the run's reads, and the reads of the analysis' step find what the analysis would refuse.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../../support/direct_data_reads.hpp"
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
#include "fatigue/histogram/histogram_reader.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "fatigue/long_term/fatigue_condition_reads.hpp"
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

// The outputs the analysis writes, in order, and those it clears as an earlier run's
// (OutputFate::Cleared).
Names written(const RunFileList& files) {
  Names p;
  for (const RunFile& f : files.outputs())
    if (f.fate != OutputFate::Cleared) p.push_back(f.path);
  return p;
}
std::set<std::string> cleared(const RunFileList& files) {
  std::set<std::string> p;
  for (const RunFile& f : files.outputs())
    if (f.fate == OutputFate::Cleared) p.insert(f.path);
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

const DataFile kData = {recio::fixed("fatigue.dat", 200), 1};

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

  // The reads of the fatigue steps in the run's order, as the main program makes them: the SN
  // library "sn.lib", the fatigue data "fatigue.dat" and the conditions file, each a file of
  // its own (not read for the conditions of a conversion, made_by_converter), or a global
  // response; their messages on listing_unit. Then the files that the listers find in what the
  // reads kept. -1 when a read failed.
  int scan(RunFileList& files, const std::string& conditions_file = "cond.inp",
           const HistogramRead* made_by_converter = nullptr,
           const std::string& global_response = "", int listing_unit = -1) {
    reads_.emplace(listing_unit);
    READ_SN_LIBRARY_FILE({recio::fixed("sn.lib", 200), 1}, *reads_, sn_curves_);
    READ_FATIGUE_DATA_FILE(kData, sn_curves_.get(), {}, *reads_, data_read_);
    FATIGUE_DATA_RUN_FILES(data_read_.get(), files);
    if (!global_response.empty()) {
      GLOBAL_RESPONSE_FATIGUE_RUN_FILES(recio::fixed(global_response, 200), data_read_.get(), files);
    } else {
      if (made_by_converter == nullptr)
        READ_FATIGUE_CONDITIONS_FILE({recio::fixed(conditions_file, 200), 1}, data_read_.get(),
                                     kScreen, *reads_, conditions_);
      FATIGUE_CONDITIONS_RUN_FILES(data_read_.get(), conditions_.get(), made_by_converter, files);
    }
    EXPECT_FALSE(recio::unit_is_open(INPUT_UNIT));
    return reads_->failed() ? -1 : 0;
  }
  // The reads of the analysis' step after those of the steps before (their messages on the
  // same unit).
  const FatigueConditionsRead* read_condition_files() {
    READ_FATIGUE_CONDITION_FILES(kData, {recio::fixed("cond.inp", 200), 1}, sn_curves_.get(),
                                 data_read_.get(), conditions_.get(), *reads_, condition_files_);
    return condition_files_.get();
  }
  // The fatigue data taken in their step; its status.
  int take_data(int listing_unit) {
    int status = 99;
    TAKE_FATIGUE_DATA(data_read_.get(), listing_unit, status);
    return status;
  }
  // The SN curves and the conditions taken in their steps, around the fatigue data's; the
  // first status that is not 0.
  int take_all(int listing_unit) {
    int status = 99;
    TAKE_SN_CURVES(sn_curves_.get(), listing_unit, status);
    if (status == 0) status = take_data(listing_unit);
    if (status == 0) TAKE_FATIGUE_CONDITIONS(conditions_.get(), listing_unit, status);
    return status;
  }

  // The readers run at once on the three files, in the run's order; their statuses.
  std::vector<int> read_at_once() {
    std::string sn = "sn.lib", data = "fatigue.dat", conditions = "cond.inp";
    std::vector<int> status(3, 99);
    READ_SN_LIBRARY(INPUT_UNIT, kPrint, 1, sn, 0, status[0]);
    READ_FATIGUE_INPUT(INPUT_UNIT, kPrint, 1, data, kScreen, status[1]);
    READ_FATIGUE_CONDITIONS(INPUT_UNIT, kPrint, conditions, 1, kScreen, status[2]);
    return status;
  }

  std::optional<DirectDataReads> reads_;
  Kept<SnCurveData> sn_curves_;
  Kept<FatigueDataRead> data_read_;
  Kept<FatigueConditionData> conditions_;
  Kept<FatigueConditionsRead> condition_files_;
};

// The files of an analysed and a read condition under each switch of the fatigue data: the
// series pair and the earlier trace and damage (and distribution) as inputs; the listing, the
// trace and the short-term result files as outputs (the axi-symmetric response of the steps
// is worked out as it is read, in no working file), then the long-term outputs. The files of
// fixed names that the switches leave off are outputs to clear.
TEST_F(FatigueRunFilesTest, TheFilesOfEachConditionFollowTheSwitches) {
  struct Case {
    const char* what;
    std::string more;      // of the fatigue data
    Names before_damage;   // outputs between the listing and the ".sfd"
    Names after_damage;    // outputs between the ".sfd" and the life tables
    Names read = {};       // inputs after "old.sfd"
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
       {"tabulated_axi_symmetric_reponse.plo"}},
      // The interpolated response is worked out step by step as the stresses are read.
      {"a response interpolation", "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n10\n", {}, {}, {}},
  };
  write("cond.inp", kConditions);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("fatigue.dat", fatigue_data(c.more));
    RunFileList files;
    ASSERT_EQ(scan(files), 0);
    EXPECT_EQ(paths(files.inputs()), (Names{"hs1.key", "hs1.ts", "old_trace.txt", "old.sfd"} + c.read));
    const bool distributions = !c.read.empty();
    const Names outputs = c.first + Names{"hs1.log"} + c.before_damage +
                          (Names{"hs1.sfd", "hs1_trace.txt"}) + c.after_damage +
                          Names{"hs1_fatigue_life.lis"} + long_term(distributions);
    EXPECT_EQ(written(files), outputs);
    std::set<std::string> off = {"tabulated_axi_symmetric_reponse.plo", "hs1_cycles.lis",
                                 "hs1_cycles.dis", "hs1_stress.ts", "hs1_stress.key",
                                 "accumulated_distributions.dis", "fatigue_histograms.plo"};
    for (const std::string& name : outputs) off.erase(name);
    EXPECT_EQ(cleared(files), off);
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
            (Names{"../shared/hs1_tp6.key", "../shared/hs1_tp6.ts", "../shared/hs2_tp8_trace.txt",
                   "../shared/hs2_tp8.sfd"}));
  EXPECT_EQ(written(files),
            (Names{"../shared/hs1_tp6.log", "../shared/hs1_tp6.sfd", "../shared/hs1_tp6_trace.txt",
                   "../shared/hs1_tp6_fatigue_life.lis"} +
             long_term(false)));

  // The same with FOLDER: the data files are read there, and every name goes behind it.
  fs::create_directory("out");
  for (const char* f : {"sn.lib", "fatigue.dat", "cond.inp"}) fs::rename(f, fs::path("out") / f);
  FOLDER_PATH = recio::fixed("out", 200);
  RunFileList in_folder;
  ASSERT_EQ(scan(in_folder), 0);
  EXPECT_EQ(paths(in_folder.inputs()), (Names{"out/../shared/hs1_tp6.key", "out/../shared/hs1_tp6.ts",
                                              "out/../shared/hs2_tp8_trace.txt",
                                              "out/../shared/hs2_tp8.sfd"}));
  EXPECT_EQ(written(in_folder),
            (Names{"out/../shared/hs1_tp6.log", "out/../shared/hs1_tp6.sfd",
                   "out/../shared/hs1_tp6_trace.txt", "out/../shared/hs1_tp6_fatigue_life.lis"} +
             long_term(false, "out/")));
  // The condition's listing, as the messages name it.
  const auto listing = std::find_if(in_folder.outputs().begin(), in_folder.outputs().end(),
                                    [](const RunFile& f) { return f.path == "out/../shared/hs1_tp6.log"; });
  ASSERT_NE(listing, in_folder.outputs().end());
  EXPECT_EQ(listing->name, "out\\../shared/hs1_tp6.log");
}

// A global response in place of conditions: its pair and its own outputs, its trace among
// them, no listing; the conditions of the run's histogram conversion: taken as given, all
// analysed, the conditions file not read (it does not exist yet).
TEST_F(FatigueRunFilesTest, AGlobalResponseAndTheConditionsOfAConversion) {
  write("fatigue.dat", fatigue_data("CYCLE DISTRIBUTION\n20\n"));
  RunFileList global;
  ASSERT_EQ(scan(global, "", nullptr, "cond"), 0);
  EXPECT_EQ(paths(global.inputs()), (Names{"cond.key", "cond.ts"}));
  EXPECT_EQ(written(global),
            (Names{"cond_cycles.dis", "cond.sfd", "cond_trace.txt", "cond_fatigue_life.lis"}));

  // A histogram whose last group has two classes.
  HistogramRead histogram;
  histogram.groups.resize(2);
  histogram.groups[0].bins.resize(3);
  histogram.groups[1].bins.resize(2);
  RunFileList converted;
  ASSERT_EQ(scan(converted, "fatigue_condition.inp", &histogram), 0);
  // The converter of the run writes the conditions' series: the analysis reads them back.
  EXPECT_EQ(paths(converted.inputs()), Names{});
  EXPECT_EQ(written(converted),
            (Names{"Cycle_Class1.log", "Cycle_Class1_cycles.dis", "Cycle_Class1.sfd",
                   "Cycle_Class1_trace.txt", "Cycle_Class1_fatigue_life.lis", "Cycle_Class2.log",
                   "Cycle_Class2_cycles.dis", "Cycle_Class2.sfd", "Cycle_Class2_trace.txt",
                   "Cycle_Class2_fatigue_life.lis"} +
             long_term(true)));
}

// A file its reader refuses fails its read, the error block on the unit of the run's reads;
// the reads after it are not made.
TEST_F(FatigueRunFilesTest, AFileItsReaderRefusesFailsItsRead) {
  struct Case {
    const char* what;
    std::string library, data, conditions;
    std::vector<std::pair<std::string, int>> reads;
    std::string message;
  };
  const std::string library = kFatigueTestLibrary, data = fatigue_data(), conditions = kConditions;
  const std::string sn = "Read SN curve from file", fat = "Read fatigue analysis data from file",
                    cond = "Read short-term fatigue conditions from file";
  const Case cases[] = {
      {"no SN library", "", data, conditions, {{sn, -1}}, "Open error of SN library file"},
      {"a faulty curve", "FATIGUE CAPACITY DATA\nshort\n12.1 3.0 one\n0 0\nEND\n", data, conditions,
       {{sn, -1}}, "** Error in READ_SN_LIBRARY **"},
      {"an SN curve the library lacks", library,
       "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nno-such-curve\n1.2\n"
       "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\nEND\n",
       conditions, {{sn, 0}, {fat, -1}}, "Unidentified SN-curve"},
      {"a resulting element without its stress specification", library,
       "FATIGUE ANALYSIS HELIX ELEMENT\n3 Power core\nwire-air\n1.2\nHOTSPOT SPECIFICATION\n1\n0.01 0.0\n"
       "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\nEND\n",
       conditions, {{sn, 0}, {fat, -1}}, "Fatigue stress not specified for RESULTING helix element"},
      {"no conditions file", library, data, "", {{sn, 0}, {fat, 0}, {cond, -1}}, "cond.inp"},
      {"a conditions file without a condition", library, data, "END\n",
       {{sn, 0}, {fat, 0}, {cond, -1}}, "The file gives no short-term fatigue condition"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_run();
    fs::remove("sn.lib");
    if (!c.library.empty()) write("sn.lib", c.library);
    if (!c.conditions.empty()) write("cond.inp", c.conditions);
    write("fatigue.dat", c.data);
    RunFileList files;
    EXPECT_EQ(scan(files, "cond.inp", nullptr, "", kPrint), -1);
    EXPECT_EQ(reads_->reads, c.reads);
    EXPECT_NE(printed_text().find(c.message), std::string::npos) << printed_text();
  }
}

// The steps' reads, with the data taken in their step between them as the run's log has them,
// print what the readers print at once, and with the takes leave the areas as they leave them.
TEST_F(FatigueRunFilesTest, TheReadsPrintWhatTheReadersPrintAtOnce) {
  const auto setup = [this] {
    write("fatigue.dat",
          fatigue_data("CYCLE DISTRIBUTION\n20\nDEBUG FATIGUE STRESS PLOT FILE\n1\n1 1 1\n"));
    write("cond.inp", std::string("SHORT TERM UNCERTAINTY ASSESSMENT\n100 7\n") + kConditions);
  };
  setup();
  ASSERT_EQ(read_at_once(), (std::vector<int>{0, 0, 0})) << printed_text();
  const FatigueAreas at_once;
  const std::string listing_at_once = printed_text();

  fresh_run();
  setup();
  DirectDataReads reads(kPrint);
  EXPECT_EQ(READ_SN_LIBRARY_FILE({recio::fixed("sn.lib", 200), 1}, reads, sn_curves_), 0);
  EXPECT_EQ(READ_FATIGUE_DATA_FILE(kData, sn_curves_.get(), {}, reads, data_read_), 0);
  EXPECT_EQ(READ_FATIGUE_CONDITIONS_FILE({recio::fixed("cond.inp", 200), 1}, data_read_.get(),
                                         kScreen, reads, conditions_),
            0);
  // The reads leave the areas alone; the takes fill them, the fatigue data's printing their
  // summary, which the run's log has after the reads' messages.
  EXPECT_TRUE(FatigueAreas{} == (FatigueAreas{SnCurveData{}, FatigueInputData{},
                                              FatigueConditionData{}, AretabTable{}}));
  const std::string reads_printed = printed_text();
  const size_t conditions_table = reads_printed.find("\n\n     Short-term fatigue load conditions");
  ASSERT_NE(conditions_table, std::string::npos);
  EXPECT_EQ(take_all(kPrint), 0);
  EXPECT_TRUE(FatigueAreas{} == at_once);
  const std::string taken = printed_text().substr(reads_printed.size());
  EXPECT_EQ(reads_printed.substr(0, conditions_table) + taken + reads_printed.substr(conditions_table),
            listing_at_once);
}

// The reads of the analysis' step find, before the analyses, what the analysis would refuse:
// a load case that a key file lacks, a series file that its key file does not fit, a request
// it cannot meet, a damage file of other fatigue data. The block names the file, never a unit.
TEST_F(FatigueRunFilesTest, TheReadOfTheConditionsFindsWhatTheAnalysisWouldRefuse) {
  GlobalResponse r;
  r.identifiers = {"time", "ky", "kz", "te"};
  r.series.assign(4, time_axis(20, 0.5f));
  struct Case {
    const char* what;
    std::string conditions;
    void (*prepare)(const GlobalResponse& r);
    std::string read;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {"a load case that the key file lacks",
       "SHORT TERM CONDITIONS\n1.0\nhs1\nEND SHORT TERM CONDITIONS\nEND\n",
       [](const GlobalResponse& g) {
         GlobalResponse other = g;
         other.identifiers[2] = "kz_renamed";
         write_global_response("hs1", other);
       },
       "Read global response key files",
       {"Identifier not found in global response key file", "hs1.key", "kz", "load case 1, z-curvature"}},
      {"a series file cut short",
       "SHORT TERM CONDITIONS\n1.0\nhs1\nEND SHORT TERM CONDITIONS\nEND\n",
       [](const GlobalResponse& g) {
         write_global_response("hs1", g);
         fs::resize_file("hs1.ts", fs::file_size("hs1.ts") / 2);
       },
       "Read global response key files", {"hs1.ts", "shorter than its key file"}},
      {"a long-term uncertainty assessment without cycle distributions",
       "LONG TERM UNCERTAINTY ASSESSMENT\n100 7\nSHORT TERM CONDITIONS\n1.0\nhs1\n"
       "END SHORT TERM CONDITIONS\nEND\n",
       [](const GlobalResponse& g) { write_global_response("hs1", g); },
       "Read short-term fatigue conditions from file",
       {"must ask for CYCLE DISTRIBUTION", "Fatigue data..: fatigue.dat", "Conditions....: cond.inp"}},
      {"the damage file of other fatigue data",
       "READ SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS\n1.0\nold\nEND SHORT TERM CONDITIONS\nEND\n",
       [](const GlobalResponse&) {
         write_file("old.sfd", "600.0\ncase1_layer9_component1_location1_hotspot1\n1e-9 3\n");
       },
       "Read short-term fatigue damage files",
       {"Inconsistent response identifiers", "old.sfd", "Line 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_run();
    write("fatigue.dat", fatigue_data());
    write("cond.inp", c.conditions);
    c.prepare(r);
    RunFileList files;
    ASSERT_EQ(scan(files, "cond.inp", nullptr, "", kPrint), 0) << printed_text();
    const size_t from = printed_text().size();
    read_condition_files();
    ASSERT_FALSE(reads_->reads.empty());
    EXPECT_EQ(reads_->reads.back(), (std::pair<std::string, int>{c.read, -1}));
    const std::string block = printed_text().substr(from);
    for (const std::string& text : c.says) EXPECT_NE(block.find(text), std::string::npos) << text << "\n" << block;
    EXPECT_EQ(block.find("Unit"), std::string::npos) << block;
  }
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

    const FatigueConditionsRead* read = read_condition_files();
    ASSERT_FALSE(reads_->failed()) << printed_text();
    ASSERT_EQ(take_all(kPrint), 0) << printed_text();
    int status = 99;
    FATIGUE_ANALYSIS(read, kPrint, kScreen, status);
    ASSERT_EQ(status, 0) << printed_text();
    const FolderSnapshot after = folder_snapshot();

    std::set<std::string> listed;
    for (const RunFile& f : files.outputs())
      if (f.fate == OutputFate::Kept) listed.insert(f.path);
    EXPECT_EQ(changed_files(before, after), listed);
    // hs1's plot of request 2 (position 3 of 2) is not listed, nor written.
    EXPECT_FALSE(after.contains("hs1_pf2.plo"));
  }
}

}  // namespace
