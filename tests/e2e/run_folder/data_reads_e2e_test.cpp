// A run reads every data file it will read before its first analysis, with the reader its
// analysis uses, and finds there every error that the inputs decide: a run in the folder of a
// finished gallery run, with one bad line in one of its data files (or a key file, a series, a
// mode or a group of the main input that its analysis cannot take), ends before its analyses
// and leaves every result of the earlier run as it was, its error naming the file (and line)
// and never a unit; a run that the model does not let take every step it asks for says so and
// leaves no earlier result of those steps; and each data file is opened once a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/preloaded_library.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/refused_read.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct BadLineCase {
  const char* what;
  GalleryRun run;
  std::string file;  // the data file with the bad line
  std::string line;  // its line as the gallery has it
  std::string bad;   // what the line becomes
  std::string read;  // the status text of the read that fails
  std::string main_input_edit = {};  // a group put at the head of the main input
};

class DataReadsTest : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(DataReadsTest, ABadLineInADataFileEndsTheRunBeforeItsAnalysesWithEveryResultWhole) {
  const BadLineCase& c = GetParam();
  ScratchFolder folder("data_reads");
  const fs::path at = finished_run(folder, c.run);
  int line_number = 0;
  if (c.file.ends_with(".key")) {
    // A key line longer than any record the program reads.
    write_file(at / c.file, std::string((size_t{1} << 20) + 1, 'k') + "\nky\nEND\n");
    line_number = 1;
  } else {
    line_number = replace_line(at / c.file, c.line, c.bad);
  }
  if (!c.main_input_edit.empty())
    write_file(at / c.run.main_input, c.main_input_edit + file_text(at / c.run.main_input));
  expect_refused_by_its_read(at, c.run.main_input, {c.file, line_number, "", c.read});
  EXPECT_NE(file_text(at / "Quelta_result_interface.txt").find(kEndedBeforeAnalysesBlock),
            std::string::npos);
}

const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kRiserExtreme = gallery("extreme_analysis", "riser_extreme.inp");
const GalleryRun kCompositeExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");

INSTANTIATE_TEST_SUITE_P(
    DataFiles, DataReadsTest,
    ::testing::Values(
        BadLineCase{"SnLibrary", kRiserFatigue, "riser_sn_curves.lib", "11.764 3.0 1.0E6 5.0",
                    "11.764 3.0", "Read SN curve from file"},
        BadLineCase{"SnLibraryWithoutAxisymmetricAnalysis", kRiserFatigue, "riser_sn_curves.lib",
                    "11.764 3.0 1.0E6 5.0", "11.764 3.0", "Read SN curve from file",
                    "NO AXIS-SYMMETRICAL ANALYSIS\n"},
        BadLineCase{"FatigueData", kRiserFatigue, "riser_fatigue.fat", "1.15", "x1.15",
                    "Read fatigue analysis data from file"},
        BadLineCase{"FatigueConditions", kRiserFatigue, "riser_conditions.inp", "0.33", "x0.33",
                    "Read short-term fatigue conditions from file"},
        BadLineCase{"ConditionKey", kRiserFatigue, "hs2_tp8.key", "", "",
                    "Read global response key files"},
        BadLineCase{"Histogram", gallery("flexible_pipe", "riser_histogram_fatigue.inp"),
                    "curvature_histogram.dat", "1200000  -0.0004  0.0004   950000.0   0.0",
                    "1200000  -0.0004  x   950000.0   0.0", "Read histogram from file"},
        BadLineCase{"ExtremeData", kRiserExtreme, "extreme.dat", "10800.0  0.57", "10800.0  x",
                    "Read extreme analysis data from file"},
        BadLineCase{"CapacityCurve", kRiserExtreme, "riser_capacity.dat",
                    "0.0 391000.0 0.33500 0.50000", "0.0 391000.0 x 0.50000",
                    "Read extreme analysis data from file"},
        BadLineCase{"ExtremeConditionKey", kRiserExtreme, "sea_3.key", "", "",
                    "Read global response key files"},
        BadLineCase{"TcpExtremeData", kCompositeExtreme, "composite_pipe_extreme.dat", "1 1 1 0",
                    "1 x 1 0", "Read TCP LRFD extreme analysis data from file"},
        BadLineCase{"FunctionalLoadCases", kCompositeExtreme, "riser_functional.flc",
                    "0.0  150.0  0.0  0.0", "0.0  x  0.0  0.0",
                    "Read functional load cases from file"},
        BadLineCase{"TcpConditionKey", kCompositeExtreme, "hs6_tp11.key", "", "",
                    "Read global response key files"},
        BadLineCase{"ComponentCapacityCurve", gallery("umbilical", "umbilical_tabulation.inp"),
                    "sd_tube_capacity.dat", "-2549.5 0.0 0.32725 0.47478",
                    "-2549.5 0.0 x 0.47478", "Read capacity curves of helix components"},
        BadLineCase{"Eigenmodes", gallery("modal_damping", "riser_damping.inp"), "riser_modes.dat",
                    "    5.0      205000.0", "    5.0      x", "Read eigenmodes from file"},
        BadLineCase{"ThermalLoads", gallery("flexible_pipe", "flexible_pipe_thermal.inp"),
                    "flexible_pipe_thermal.dat", "1.6E-5  40.0", "1.6E-5  x",
                    "Read thermal loads from file"}),
    [](const auto& info) { return std::string(info.param.what); });

// A case of an error that the step's read finds in the inputs: the edit of the finished folder
// (it returns the line of the file at fault that the error names, 0 for none), the file the
// error names, the read's status text and the reason the error gives.
struct StepReadCase {
  const char* what;
  GalleryRun run;
  std::function<int(const fs::path& at)> edit;
  std::string file;
  std::string read;
  std::string reason;
};

void PrintTo(const StepReadCase& c, std::ostream* os) { *os << c.what; }

class StepReadsTest : public ::testing::TestWithParam<StepReadCase> {};

TEST_P(StepReadsTest, AnErrorOfTheInputsEndsTheRunBeforeItsAnalysesNamingTheFile) {
  const StepReadCase& c = GetParam();
  ScratchFolder folder("step_reads");
  const fs::path at = finished_run(folder, c.run);
  const int line_number = c.edit(at);
  expect_refused_by_its_read(at, c.run.main_input, {c.file, line_number, c.reason, c.read});
}

const GalleryRun kRiserDamping = gallery("modal_damping", "riser_damping.inp");
const GalleryRun kHelixBending = gallery("flexible_pipe", "flexible_pipe_helix_bending.inp");
const GalleryRun kTsBending = gallery("flexible_pipe", "flexible_pipe_ts_bending.inp");
const GalleryRun kBitumenBending = gallery("umbilical", "umbilical_bitumen_bending.inp");

// The helix bending groups' layer and component line of the gallery's inputs, made to name
// something else.
std::function<int(const fs::path&)> group_names(const char* main_input, const char* line,
                                                const char* bad) {
  return [=](const fs::path& at) { return replace_line(at / main_input, line, bad); };
}

constexpr const char* kAnalysisData = "Check of the analysis data of the main input file";
constexpr const char* kKeys = "Read global response key files";

INSTANTIATE_TEST_SUITE_P(
    Inputs, StepReadsTest,
    ::testing::Values(
        StepReadCase{"ModeShapeZeroEverywhere", kRiserDamping,
                     [](const fs::path& at) {
                       const fs::path modes = at / "riser_modes.dat";
                       const int first = line_of(modes, "** mode 1") + 2;
                       for (int k = first; k < first + 21; ++k) replace_line_number(modes, k, "  0.0");
                       return first + 20;
                     },
                     "riser_modes.dat", "Read eigenmodes from file",
                     "The shape of mode 1 is zero at every grid point"},
        StepReadCase{"ExtremeIdentifierRenamedInOneKeyFile", kRiserExtreme,
                     [](const fs::path& at) { return replace_line(at / "sea_2.key", "kz", "kz_renamed") * 0; },
                     "sea_2.key", kKeys, "Identifier not found in global response key file"},
        StepReadCase{"ExtremeLoadCaseThatNoKeyFileHolds", kRiserExtreme,
                     [](const fs::path& at) {
                       return replace_line(at / "extreme.dat", "END EXTREME LOAD CASES",
                                           "ky\nkz\nte_top\nEND EXTREME LOAD CASES") * 0;
                     },
                     "sea_1.key", kKeys, "load case 2, tension"},
        StepReadCase{"ExtremeSeriesCutShort", kRiserExtreme,
                     [](const fs::path& at) {
                       fs::resize_file(at / "sea_3.ts", fs::file_size(at / "sea_3.ts") / 2);
                       return 0;
                     },
                     "sea_3.ts", kKeys, "shorter than its key file"},
        StepReadCase{"ExtremeSeriesMissing", kRiserExtreme,
                     [](const fs::path& at) {
                       fs::remove(at / "sea_1.ts");
                       return 0;
                     },
                     "sea_1.ts", kKeys, "No such file or directory"},
        StepReadCase{"TcpIdentifierRenamedInOneKeyFile", kCompositeExtreme,
                     [](const fs::path& at) { return replace_line(at / "hs6_tp11.key", "te_tdp", "te_tdp2") * 0; },
                     "hs6_tp11.key", kKeys, "load case 2, tension"},
        StepReadCase{"TcpFunctionalLoadCaseMissing", kCompositeExtreme,
                     [](const fs::path& at) {
                       return replace_line(at / "riser_functional.flc", "touch_down", "touch-down") * 0;
                     },
                     "riser_functional.flc", "Read functional load cases from file",
                     "Unidentified functional load case : touch_down"},
        StepReadCase{"HelixBendingOfACylinderLayer", kHelixBending,
                     group_names("flexible_pipe_helix_bending.inp", "5 1", "2 1"),
                     "flexible_pipe_helix_bending.inp", kAnalysisData,
                     "Layer 2 is a cylinder layer"},
        StepReadCase{"HelixBendingOfALayerBeyondTheModel", kHelixBending,
                     group_names("flexible_pipe_helix_bending.inp", "5 1", "12 1"),
                     "flexible_pipe_helix_bending.inp", kAnalysisData,
                     "The model has no layer 12: its layers are 1 to 8"},
        StepReadCase{"HelixBendingOfAComponentTheLayerLacks", kHelixBending,
                     group_names("flexible_pipe_helix_bending.inp", "5 1", "5 2"),
                     "flexible_pipe_helix_bending.inp", kAnalysisData,
                     "Layer 5 has 1 component type: the group names type 2"},
        StepReadCase{"TimeSeriesBendingOfACylinderLayer", kTsBending,
                     group_names("flexible_pipe_ts_bending.inp", "7 1", "8 1"),
                     "flexible_pipe_ts_bending.inp", kAnalysisData,
                     "Layer 8 is a cylinder layer"},
        StepReadCase{"TimeSeriesWithALetterForANumber", kTsBending,
                     [](const fs::path& at) {
                       const fs::path series = at / "riser_bending_series.ts";
                       const int k = static_cast<int>(file_lines(series).size()) / 2;
                       return replace_line_number(series, k, "300.0 x 0.0 0.0");
                     },
                     "riser_bending_series.ts", "Read time series from file",
                     "Error reading formatted ts input file"},
        StepReadCase{"BitumenBendingOfAComponentTheLayerLacks", kBitumenBending,
                     group_names("umbilical_bitumen_bending.inp", "5 1", "5 9"),
                     "umbilical_bitumen_bending.inp", kAnalysisData, "the group names type 9"},
        StepReadCase{"ResponseTabulationOfACylinderLayer", kHelixBending,
                     [](const fs::path& at) {
                       const fs::path main = at / "flexible_pipe_helix_bending.inp";
                       write_file(main, "AXIS-SYMMETRICAL RESPONSE TABULATION\n4 1\n0.0 1.0E6 5\n" +
                                            file_text(main));
                       return 2;
                     },
                     "flexible_pipe_helix_bending.inp", kAnalysisData, "Layer 4 is a cylinder layer"},
        StepReadCase{"CompositePipeStressesOfAModelWithoutOne",
                     gallery("flexible_pipe", "flexible_pipe_stresses.inp"),
                     [](const fs::path& at) {
                       return replace_line(at / "flexible_pipe_stresses.inp", "CYLINDER STRESS COMPONENTS",
                                           "COMPOSITE PIPE STRESS COMPONENTS");
                     },
                     "flexible_pipe_stresses.inp", kAnalysisData, "The model has no composite pipe"}),
    [](const auto& info) { return std::string(info.param.what); });

// The umbilical with four power cores in its contact layer, which the model cannot bend
// without "ALLOW HELIX CONTACT LAYER BENDING": the run takes the axi-symmetric analysis alone,
// ends with a warning that names the bitumen bending analysis and the switch, and leaves no
// plot file of an earlier bitumen bending analysis beside its record.
TEST(StepsNotTaken, ARunThatTakesFewerStepsThanAskedWarnsAndClearsTheirEarlierResults) {
  ScratchFolder folder("steps_not_taken");
  const fs::path at = folder.path();
  for (const fuzz::File& f : gallery_entry_files(gallery_folder() / "umbilical")) write_file(at / f.name, f.bytes);
  replace_line(at / "umbilical.csd", "3 Power core 95mm2", "4 Power core 95mm2");
  const std::vector<std::string> plots = {"bitumen_hysteresis.plo", "bitumen_bending_stress.plo",
                                          "bitumen_bending_stress2.plo"};
  for (const std::string& plot : plots) write_file(at / plot, "an earlier run's " + plot + "\n");

  const QueltaRun r = run_quelta(at, {"-b", "umbilical_bitumen_bending.inp"});
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.errors.find("Not taken"), std::string::npos) << r.errors;
  const std::string log = file_text(at / "quelta.log");
  // The fourth core makes the contact layer overlap the layer below it: a warning of the read.
  EXPECT_EQ(log_status_lines(log),
            (std::vector<std::string>{
                "NORMAL  :   Read main input file", "WARNING :   Read cross-section data from file",
                "NORMAL  :   Axis-symmetrical analysis",
                "WARNING :   Not taken (ring or helix contact layers without ALLOW HELIX CONTACT "
                "LAYER BENDING): Helix element bitumen bending analysis"}))
      << log;
  for (const std::string& plot : plots) EXPECT_FALSE(fs::exists(at / plot)) << plot;

  // With the switch, the run takes the step and writes its plot files.
  write_file(at / "umbilical_bitumen_bending.inp",
             "ALLOW HELIX CONTACT LAYER BENDING\n" + file_text(at / "umbilical_bitumen_bending.inp"));
  EXPECT_EQ(run_quelta(at, {"-b", "umbilical_bitumen_bending.inp"}).exit_status, 0);
  EXPECT_EQ(log_status_lines(file_text(at / "quelta.log")).back(),
            "NORMAL  :   Helix element bitumen bending analysis");
  for (const std::string& plot : plots) EXPECT_TRUE(fs::exists(at / plot)) << plot;
}

// The opens of each data file in a whole run, traced by the preloaded stopping_file_calls:
// one, the step's read, after the model's (no data file is opened before the model is read,
// nor by the run's listing of its files), for reading only. A series file is opened once too,
// by the read, for its size and time axis against its key file, and kept open for the
// analysis that streams it (in every pass). A run whose conditions are all taken from the run
// before it (made in the folder first) opens each condition's damage file, cycle distribution
// file and trace once, and no series.
TEST(DataFileOpens, EachDataFileIsOpenedOnceARunAfterTheModelForReading) {
  struct Opens {
    GalleryRun run;
    std::string model;  // the cross-section data file; empty: none
    std::vector<std::string> once;
    bool earlier = false;  // the conditions taken from the run before
  };
  const std::vector<Opens> runs = {
      {kRiserFatigue, "flexible_pipe.csd",
       {"riser_sn_curves.lib", "riser_fatigue.fat", "riser_conditions.inp", "hs1_tp6.key", "hs1_tp6.ts",
        "hs2_tp8.key", "hs2_tp8.ts", "hs3_tp10.key", "hs3_tp10.ts", "hs5_tp12.key", "hs5_tp12.ts"}},
      {kRiserFatigue, "flexible_pipe.csd",
       {"riser_sn_curves.lib", "riser_fatigue.fat", "riser_conditions.inp", "hs1_tp6.sfd",
        "hs1_tp6_cycles.dis", "hs1_tp6_trace.txt", "hs2_tp8.sfd", "hs2_tp8_cycles.dis",
        "hs2_tp8_trace.txt", "hs3_tp10.sfd", "hs3_tp10_cycles.dis", "hs3_tp10_trace.txt",
        "hs5_tp12.sfd", "hs5_tp12_cycles.dis", "hs5_tp12_trace.txt"},
       true},
      {gallery("flexible_pipe", "riser_histogram_fatigue.inp"), "flexible_pipe.csd",
       {"curvature_histogram.dat", "riser_sn_curves.lib", "riser_histogram_fatigue.fat"}},
      {kRiserExtreme, "",
       {"extreme.dat", "riser_capacity.dat", "sea_1.key", "sea_1.ts", "sea_2.key", "sea_2.ts", "sea_3.key",
        "sea_3.ts"}},
      {kCompositeExtreme, "composite_riser.csd",
       {"composite_pipe_extreme.dat", "riser_functional.flc", "hs4_tp9.key", "hs4_tp9.ts", "hs6_tp11.key",
        "hs6_tp11.ts"}},
      {gallery("modal_damping", "riser_damping.inp"), "", {"riser_modes.dat"}},
      {gallery("flexible_pipe", "flexible_pipe_ts_bending.inp"), "flexible_pipe.csd",
       {"riser_bending_series.ts"}},
      {gallery("umbilical", "umbilical_tabulation.inp"), "umbilical.csd", {"sd_tube_capacity.dat"}},
  };
  for (const Opens& o : runs) {
    SCOPED_TRACE(o.run.main_input + std::string(o.earlier ? ", conditions of the run before" : ""));
    ScratchFolder folder("data_opens");
    for (const fuzz::File& f : gallery_entry_files(o.run.entry)) write_file(folder.path() / f.name, f.bytes);
    if (o.earlier) {
      ASSERT_EQ(run_quelta(folder.path(), {"-b", o.run.main_input}).exit_status, 0);
      replace_line(folder.path() / "riser_conditions.inp", "SHORT TERM CONDITIONS",
                   "READ SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS");
    }
    const std::string trace = (folder.path() / ".trace").string();
    std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
    environment.push_back("FILE_CALL_TRACE=" + trace);
    environment.push_back("FILE_CALL_TRACE_ACCESS=1");
    ASSERT_EQ(run_quelta(folder.path(), {"-b", o.run.main_input}, nullptr, environment).exit_status, 0)
        << file_text(folder.path() / "quelta.log");
    std::map<std::string, int> opens;
    std::map<std::string, size_t> first;  // the number of the first open of each file
    std::set<std::string> written;        // opened for writing
    for (const std::string& line : file_lines(trace)) {
      std::istringstream words(line);
      std::string number, call, path;
      if (!(words >> number >> call >> path)) continue;
      const std::string name = fs::path(path).filename().string();
      if (call == "open-write") written.insert(name);
      if (call != "open") continue;
      first.emplace(name, first.size());
      ++opens[name];
    }
    for (const std::string& name : o.once) {
      EXPECT_EQ(opens[name], 1) << name << "\n" << file_text(trace);
      EXPECT_FALSE(written.contains(name)) << name << "\n" << file_text(trace);
    }
    if (o.earlier) {
      EXPECT_EQ(opens["hs1_tp6.key"] + opens["hs1_tp6.ts"], 0);
    }
    if (o.model.empty()) continue;
    EXPECT_EQ(opens[o.model], 1) << o.model;
    for (const std::string& name : o.once) EXPECT_GT(first[name], first[o.model]) << name;
  }
}

}  // namespace
