// The files of the extreme analysis found before the run: the names its data file holds and
// the exports built from them, under the name rules of the analysis (checked against what a
// real analysis writes), the data in the main input, data files that fail, data not read, and
// that a read and its listing write nothing and leave the data areas and the later real read
// as they were.
#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/capacity_step_reads.hpp"
#include "../../support/global_response_files.hpp"
#include "../capacity_test_folder.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/extreme/extreme_analysis_input.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/units.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> paths(const std::vector<RunFile>& files) {
  std::vector<std::string> p;
  for (const RunFile& f : files) p.push_back(f.path);
  return p;
}

// The outputs that the analysis writes (OutputFate::Cleared: false) or clears as an earlier
// run's (true).
std::vector<std::string> outputs(const RunFileList& files, bool cleared = false) {
  std::vector<std::string> p;
  for (const RunFile& f : files.outputs())
    if ((f.fate == OutputFate::Cleared) == cleared) p.push_back(f.path);
  return p;
}

std::vector<std::string> names(const std::vector<RunFile>& files) {
  std::vector<std::string> n;
  for (const RunFile& f : files) n.push_back(f.name);
  return n;
}

// Every file under the folder, by its path relative to it.
std::set<std::string> files_under(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files.insert(fs::relative(e.path(), folder).string());
  return files;
}

// What the scanned areas hold, for comparing before and after.
std::string extreme_areas() {
  std::ostringstream s;
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  s << d.NCOND << ' ' << d.NCASE << '\n';
  for (const auto* list : {&d.CONDITION_FILES, &d.YCURV_IDS, &d.ZCURV_IDS, &d.TENSION_IDS, &d.FUNCTIONAL_IDS})
    for (const std::string& text : *list) s << text << '|';
  const ExtremeParameters& p = EXTREME_PARAMETERS;
  s << '\n' << p.ESTIMATION_METHOD << ' ' << p.EXTREME_DURATION << ' ' << p.EXTREME_PERCENTILE << ' '
    << p.TIME_WINDOW_FLAG << ' ' << p.TIME_WINDOW_START << ' ' << p.TIME_WINDOW_END << ' '
    << p.ZERO_UTILISATION_CRITERION << ' ' << p.CURVATURE_FACTOR << ' ' << p.TENSION_FACTOR << ' '
    << p.EXTREME_CASE_OUTPUT_COUNT << ' ' << p.EXTENDED_PRINT << ' ' << p.UTILISATION_EXPORT << '\n';
  const CapacityCurveData& c = CC_CAPACITY_CURVE_DATA;
  s << c.NT << ' ' << c.NUF << ' ' << c.NPOL;
  for (int i = 1; i <= c.NT; ++i) s << ' ' << c.EFFECTIVE_TENSION(i) << ' ' << c.ALLOWABLE_CURVATURE(i, c.NUF);
  return s.str();
}

const std::string kCases = "EXTREME LOAD CASES\nky\nkz\nte\nEND EXTREME LOAD CASES\n";

class ExtremeRunFiles : public CapacityTestFolder {
 protected:
  // The step's read of the data file alone (the files it names count as made by the run, so
  // they are not read), its messages held back as a run holds them (none shown here), and the
  // files that the lister finds in what it kept. -1 when the read failed.
  int scan(const std::string& name, int flag = 1) {
    files = RunFileList{};
    DirectDataReads reads(-1, [](std::string_view) { return true; });
    Kept<ExtremeRead> data;
    READ_EXTREME_ANALYSIS_INPUT(DataFile{name, flag}, reads, data);
    EXTREME_RUN_FILES(data.get(), files);
    EXPECT_FALSE(recio::unit_is_open(INPUT_UNIT));
    return reads.failed() ? -1 : 0;
  }
  // The read as a run makes it, with the step that takes it; without the conditions' files,
  // as of series that a step of the run writes, unless asked.
  int read(const std::string& name, bool conditions = false) {
    DirectDataReads reads(kListing, conditions ? nullptr : is_condition_file);
    return read_extreme_step(DataFile{name, 1}, reads, kListing);
  }
  RunFileList files;
};

// The names of the conditions, the folder and the export switch against the names the
// analysis opens: "<condition>.key/.ts" and "util_" + the condition's last path component,
// both behind FOLDER ('\' between, turned into '/' for the system); the load combination's
// plot file (its cases to output by default) in the working folder. Without the export, the
// exports' names are outputs to clear.
TEST_F(ExtremeRunFiles, TheConditionsCurveAndExportsFollowTheAnalysisNameRules) {
  struct Case {
    const char* what;
    const char* folder;
    bool exported;
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
  };
  const std::vector<Case> cases = {
      {"bare names", "", false,
       {"qc.dat", "sea_1.key", "sea_1.ts", "runs/hs7 Tp12.key", "runs/hs7 Tp12.ts", "old/sea_3.key",
        "old/sea_3.ts"},
       {"extreme_loading.plo"}},
      {"bare names, export", "", true,
       {"qc.dat", "sea_1.key", "sea_1.ts", "runs/hs7 Tp12.key", "runs/hs7 Tp12.ts", "old/sea_3.key",
        "old/sea_3.ts"},
       {"extreme_loading.plo", "util_sea_1.ts", "util_sea_1.key", "util_hs7 Tp12.ts",
        "util_hs7 Tp12.key", "util_sea_3.ts", "util_sea_3.key"}},
      {"FOLDER, export", "cases", true,
       {"cases/qc.dat", "cases/sea_1.key", "cases/sea_1.ts", "cases/runs/hs7 Tp12.key",
        "cases/runs/hs7 Tp12.ts", "cases/old/sea_3.key", "cases/old/sea_3.ts"},
       {"extreme_loading.plo", "cases/util_sea_1.ts", "cases/util_sea_1.key",
        "cases/util_hs7 Tp12.ts", "cases/util_hs7 Tp12.key", "cases/util_sea_3.ts",
        "cases/util_sea_3.key"}},
      {"FOLDER ending in a backslash", "D:\\cases\\", false,
       {"D:/cases/qc.dat", "D:/cases/sea_1.key", "D:/cases/sea_1.ts", "D:/cases/runs/hs7 Tp12.key",
        "D:/cases/runs/hs7 Tp12.ts", "D:/cases/old/sea_3.key", "D:/cases/old/sea_3.ts"},
       {"extreme_loading.plo"}},
  };
  const auto exports = [](const std::string& folder) {
    std::vector<std::string> names;
    for (const char* condition : {"sea_1", "hs7 Tp12", "sea_3"})
      for (const char* ending : {".ts", ".key"})
        names.push_back(folder + "util_" + condition + ending);
    return names;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FOLDER_PATH = c.folder;
    write_file("ext.dat", kCases + "EXTREME CONDITIONS\nsea_1\nruns/hs7 Tp12\nold\\sea_3\n"
                                   "END EXTREME CONDITIONS\nCROSS SECTION CAPACITY CURVE\nqc.dat\n" +
                              (c.exported ? "UTILISATION TIMESERIES EXPORT\n" : "") + "END\n");
    // A data file of its own is looked for behind FOLDER, as its reader does.
    const std::string folder = std::string(c.folder) == "cases" ? "cases/" : c.folder[0] != 0 ? "D:/cases/" : "";
    if (!folder.empty()) write_file(folder + "ext.dat", file_text("ext.dat"));
    ASSERT_EQ(scan("ext.dat"), 0) << listing();
    EXPECT_EQ(paths(files.inputs()), c.inputs);
    EXPECT_EQ(outputs(files), c.outputs);
    EXPECT_EQ(outputs(files, true), c.exported ? std::vector<std::string>{} : exports(folder));
  }
  // Messages show the names as the data give them, FOLDER aside.
  EXPECT_EQ(names(files.inputs()),
            (std::vector<std::string>{"qc.dat", "sea_1.key", "sea_1.ts", "runs/hs7 Tp12.key",
                                      "runs/hs7 Tp12.ts", "old\\sea_3.key", "old\\sea_3.ts"}));
  EXPECT_EQ(files.inputs()[1].kind, "The global response key file of condition sea_1");
  EXPECT_EQ(listing(), "");
}

// The oracle of the name rules: a real read and analysis in a folder of its own writes
// exactly the outputs found (with the load combination's plot switched off, and on), and every
// input found is there for it to read.
TEST_F(ExtremeRunFiles, TheOutputsFoundAreTheFilesTheAnalysisWrites) {
  FOLDER_PATH = "cases";
  write_file("cases/qc.dat", kQuarterCircleCurve);
  write_global_response("cases/sea_1", turning_response(0.05));
  fs::create_directories("cases/runs");
  write_global_response("cases/runs/sea_2", turning_response(0.08));
  for (const int cases_to_output : {0, 2}) {
    SCOPED_TRACE(cases_to_output);
    write_file("cases/ext.dat", kCases +
                                    "EXTREME CONDITIONS\nsea_1\nruns/sea_2\nEND EXTREME CONDITIONS\n"
                                    "CROSS SECTION CAPACITY CURVE\nqc.dat\n"
                                    "OUTPUT OF EXTREME LOAD CASES\n" +
                                    std::to_string(cases_to_output) +
                                    "\nUTILISATION TIMESERIES EXPORT\nEND\n");
    ASSERT_EQ(scan("ext.dat"), 0);
    for (const RunFile& f : files.inputs()) EXPECT_TRUE(fs::is_regular_file(f.path)) << f.path;

    const std::set<std::string> before = files_under(".");
    int status = read("ext.dat", true);
    ASSERT_EQ(status, 0) << listing();
    EXTREME_ANALYSIS(kListing, kListing, status);
    ASSERT_EQ(status, 0) << listing();
    std::set<std::string> written;
    for (const std::string& f : files_under("."))
      if (!before.contains(f)) written.insert(f);
    const std::vector<std::string> found = outputs(files);
    EXPECT_EQ(written, std::set<std::string>(found.begin(), found.end()));
    EXPECT_EQ(found.size(), cases_to_output > 0 ? 5u : 4u);
    // Without cases to output the plot is an earlier run's, to clear.
    EXPECT_EQ(outputs(files, true), cases_to_output > 0 ? std::vector<std::string>{}
                                                         : std::vector<std::string>{"extreme_loading.plo"});
    for (const std::string& f : written) fs::remove(f);
  }
}

// Data in the main input file: that file is read where it was opened, FOLDER goes in front of
// the names it holds.
TEST_F(ExtremeRunFiles, DataInTheMainInputAreReadFromItsPath) {
  FOLDER_PATH = "cases";
  write_file("main.inp", "EXTREME ANALYSIS\n\n" + kCases +
                             "EXTREME CONDITIONS\nsea_1\nEND EXTREME CONDITIONS\n"
                             "UTILISATION TIMESERIES EXPORT\nEND\n");
  ASSERT_EQ(scan("main.inp", 0), 0);
  EXPECT_EQ(paths(files.inputs()), (std::vector<std::string>{"cases/sea_1.key", "cases/sea_1.ts"}));
  EXPECT_EQ(paths(files.outputs()), (std::vector<std::string>{"extreme_loading.plo", "cases/util_sea_1.ts",
                                                              "cases/util_sea_1.key"}));
}

// Data not read (a run that reads no data) may ask for the load combination's plot file; they
// name no input.
TEST_F(ExtremeRunFiles, DataNotReadGiveThePlotFileTheyMayAskFor) {
  EXTREME_RUN_FILES(nullptr, files);
  EXPECT_TRUE(files.inputs().empty());
  EXPECT_EQ(paths(files.outputs()), std::vector<std::string>{"extreme_loading.plo"});
}

// A data file that fails gives -1 and the names of the lines before the failure, and the
// load combination's plot file that it may ask for.
TEST_F(ExtremeRunFiles, AFailingDataFileGivesWhatWasFoundBeforeIt) {
  struct Case {
    const char* what;
    std::string text;  // none: no file
    std::vector<std::string> inputs;
  };
  const std::string conditions = "EXTREME CONDITIONS\nsea_1\nEND EXTREME CONDITIONS\n";
  const std::vector<Case> cases = {
      {"no such file", "", {}},
      {"read error after the conditions",
       kCases + conditions + "CROSS SECTION CAPACITY CURVE\nqc.dat\nTENSION CONVERSION FACTOR\nten\nEND\n",
       {"qc.dat", "sea_1.key", "sea_1.ts"}},
      {"end of the file before END", kCases + conditions, {"sea_1.key", "sea_1.ts"}},
      {"unknown line", kCases + conditions + "NO SUCH KEYWORD\nEND\n", {"sea_1.key", "sea_1.ts"}},
      {"no load case", conditions + "END\n", {"sea_1.key", "sea_1.ts"}},
      {"no condition", kCases + "END\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("ext.dat");
    if (!c.text.empty()) write_file("ext.dat", c.text);
    EXPECT_EQ(scan("ext.dat"), -1);
    EXPECT_EQ(paths(files.inputs()), c.inputs);
    EXPECT_EQ(outputs(files), std::vector<std::string>{"extreme_loading.plo"});
  }
  EXPECT_EQ(listing(), "");
}

// Nothing on any unit, no file made or changed, the data areas as they were (here those of an
// earlier read, curve included), and the real read after the scan as without it: the read
// keeps what it read, which the step's take alone puts into the data areas.
TEST_F(ExtremeRunFiles, AScanWritesNothingAndLeavesTheReaderAsItWas) {
  write_file("qc.dat", kQuarterCircleCurve);
  write_file("first.dat", "EXTREME LOAD CASES\nky_a\nkz_a\nte_a\nEND EXTREME LOAD CASES\n"
                          "EXTREME CONDITIONS\nold_sea\nEND EXTREME CONDITIONS\n"
                          "ANALYSIS TIME WINDOW\n10 20\nCROSS SECTION CAPACITY CURVE\nqc.dat\nEND\n");
  const std::string body = kCases +
                           "STATISTICAL EXTREME RESPONSE ESTIMATION\n10800.0 0.57\n"
                           "EXTREME CONDITIONS\nsea_1\nsea_2\nEND EXTREME CONDITIONS\n"
                           "EXTENDED RESULT PRINT\nUTILISATION TIMESERIES EXPORT\n"
                           "CROSS SECTION CAPACITY CURVE\nqc.dat\n";
  write_file("ext.dat", body + "END\n");
  write_file("bad.dat", body + "UNKNOWN\nEND\n");
  write_file("short.dat", body);

  int status = read("first.dat");
  ASSERT_EQ(status, 0) << listing();
  const std::string areas = extreme_areas();
  new_listing();
  const std::set<std::string> folder = files_under(".");
  {
    MANAGER_INTERFACE_UNIT = 58;
    UnitCapture screen(SCREEN_UNIT), error(ERROR_UNIT), log(LISTING_UNIT),
        result(RESULT_INTERFACE_UNIT), manager(MANAGER_INTERFACE_UNIT);
    for (const char* name : {"ext.dat", "bad.dat", "short.dat", "missing.dat"}) {
      SCOPED_TRACE(name);
      scan(name);
      EXPECT_EQ(extreme_areas(), areas);
    }
    for (const UnitCapture* unit : {&screen, &error, &log, &result, &manager}) EXPECT_EQ(unit->text(), "");
    MANAGER_INTERFACE_UNIT = 0;
  }
  EXPECT_EQ(listing(), "");
  EXPECT_EQ(files_under("."), folder);

  status = read("ext.dat");
  ASSERT_EQ(status, 0);
  const std::string after_scan = listing() + extreme_areas();
  read("first.dat");
  new_listing();
  status = read("ext.dat");
  ASSERT_EQ(status, 0);
  EXPECT_EQ(listing() + extreme_areas(), after_scan);
}

}  // namespace
