// The files of the composite-pipe extreme analysis found before the run: its functional load
// case file and its conditions' global response files, with and without FOLDER, from a file
// of its own or the main input; a failing data file; and that a scan writes nothing and
// leaves the data areas as they were.
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/direct_data_reads.hpp"
#include "../capacity_test_folder.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/tcp/tcp_extreme_input.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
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

// What the composite-pipe reader fills, and the extreme parameters it leaves alone.
std::string tcp_areas() {
  std::ostringstream s;
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  s << d.NCOND << ' ' << d.NCASE << '\n';
  for (const auto* list : {&d.CONDITION_FILES, &d.YCURV_IDS, &d.ZCURV_IDS, &d.TENSION_IDS, &d.FUNCTIONAL_IDS})
    for (const std::string& text : *list) s << text << '|';
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  s << '\n' << p.FUNCTIONAL_LOAD_FILE << '|' << p.SAFETY_CLASS << ' ' << p.PRINT_LEVEL << ' '
    << p.AXISYM_RESPONSE_METHOD << ' ' << p.INTERPOLATION_LEVELS << ' ' << p.TIME_WINDOW_START << ' '
    << p.FLUID_DATA_FLAG << ' ' << p.ESTIMATION_METHOD;
  for (int ls = 1; ls <= TCP_LIMIT_STATES; ++ls) s << ' ' << p.LIMIT_STATE_SWITCHES(ls);
  s << '\n' << EXTREME_PARAMETERS.UTILISATION_EXPORT << ' ' << EXTREME_PARAMETERS.TENSION_FACTOR;
  return s.str();
}

const std::string kBody =
    "EXTREME LOAD CASES\nnear_float\nky_a\nkz_a\nte_a\nEND EXTREME LOAD CASES\n"
    "EXTREME CONDITIONS\nhs5_tp10\nruns/hs7\nEND EXTREME CONDITIONS\n";

class TcpExtremeRunFiles : public CapacityTestFolder {
 protected:
  // The step's read of the data file, its messages held back as a run holds them (none shown
  // here), and the files that the lister finds in what it kept. -1 when the read failed.
  int scan(const std::string& name, int flag = 1) {
    files = RunFileList{};
    DirectDataReads reads(-1);
    TcpExtremeRead data;
    read_tcp_extreme_data_file(DataFile{name, flag}, reads, data);
    TCP_EXTREME_RUN_FILES(&data, files);
    EXPECT_FALSE(recio::unit_is_open(INPUT_UNIT));
    return reads.failed() ? -1 : 0;
  }
  RunFileList files;
};

TEST_F(TcpExtremeRunFiles, TheFunctionalFileAndTheConditionsAreInputsAndOnlyWorkingFilesAreWritten) {
  struct Case {
    const char* what;
    const char* folder;
    int flag;
    std::string body;
    std::vector<std::string> inputs;
  };
  const std::vector<Case> cases = {
      {"bare names", "", 1, kBody + "FUNCTIONAL LOADCASE\nruns/functional\n",
       {"runs/functional.flc", "hs5_tp10.key", "hs5_tp10.ts", "runs/hs7.key", "runs/hs7.ts"}},
      {"FOLDER", "cases", 1, kBody + "FUNCTIONAL LOAD CASE\nfunctional\n",
       {"cases/functional.flc", "cases/hs5_tp10.key", "cases/hs5_tp10.ts", "cases/runs/hs7.key",
        "cases/runs/hs7.ts"}},
      {"in the main input, FOLDER", "cases", 0,
       "TCP EXTREME ANALYSIS\n\n" + kBody + "FUNCTIONAL LOADCASE\nfunctional\n",
       {"cases/functional.flc", "cases/hs5_tp10.key", "cases/hs5_tp10.ts", "cases/runs/hs7.key",
        "cases/runs/hs7.ts"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FOLDER_PATH = c.folder;
    // A file of its own is looked for behind FOLDER; the main input where it was opened.
    const std::string at = c.flag == 1 && c.folder[0] != 0 ? "cases/" : "";
    write_file(at + "tcp.dat", c.body + "END\n");
    ASSERT_EQ(scan("tcp.dat", c.flag), 0) << listing();
    EXPECT_EQ(paths(files.inputs()), c.inputs);
    // Its outputs are its working files, behind FOLDER.
    const std::string in = c.folder[0] != 0 ? std::string(c.folder) + "/" : "";
    EXPECT_EQ(paths(files.outputs()),
              (std::vector<std::string>{in + "axisymmetrical_response.dat", in + "axisymmetrical_displacements.dat",
                                        in + "tcp_local_stress_components_LRFD.dat",
                                        in + "tcp_local_strain_components_LRFD.dat"}));
    for (const RunFile& f : files.outputs()) EXPECT_EQ(f.fate, OutputFate::Working) << f.path;
  }
  EXPECT_EQ(files.inputs()[0].name, "functional.flc");
  EXPECT_EQ(files.inputs()[0].kind, "The functional load case file");
  EXPECT_EQ(listing(), "");
}

TEST_F(TcpExtremeRunFiles, AFailingDataFileGivesWhatWasFoundBeforeIt) {
  struct Case {
    const char* what;
    std::string text;  // none: no file
    std::vector<std::string> inputs;
  };
  const std::vector<Case> cases = {
      {"no such file", "", {}},
      {"bad safety class after the conditions",
       "FUNCTIONAL LOADCASE\nfunctional\n" + kBody + "SAFETY CLASS\nMEDIUM\nEND\n",
       {"functional.flc", "hs5_tp10.key", "hs5_tp10.ts", "runs/hs7.key", "runs/hs7.ts"}},
      {"unknown line", kBody + "NO SUCH KEYWORD\nEND\n",
       {"hs5_tp10.key", "hs5_tp10.ts", "runs/hs7.key", "runs/hs7.ts"}},
      {"no load case", "EXTREME CONDITIONS\nhs5_tp10\nEND EXTREME CONDITIONS\nEND\n",
       {"hs5_tp10.key", "hs5_tp10.ts"}},
      {"no functional file", kBody + "END\n",
       {"hs5_tp10.key", "hs5_tp10.ts", "runs/hs7.key", "runs/hs7.ts"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("tcp.dat");
    if (!c.text.empty()) write_file("tcp.dat", c.text);
    EXPECT_EQ(scan("tcp.dat"), -1);
    EXPECT_EQ(paths(files.inputs()), c.inputs);
  }
  EXPECT_EQ(listing(), "");
}

TEST_F(TcpExtremeRunFiles, AScanLeavesTheDataAreasAndTheFolderAsTheyWere) {
  write_file("first.dat", "EXTREME LOAD CASES\nf\nky\nkz\nte\nEND EXTREME LOAD CASES\n"
                          "EXTREME CONDITIONS\nold_sea\nEND EXTREME CONDITIONS\n"
                          "FUNCTIONAL LOADCASE\nold_flc\nSAFETY CLASS\nLOW\nLIMIT STATES\n1 1 1 0\nEND\n");
  write_file("tcp.dat", kBody + "FUNCTIONAL LOADCASE\nfunctional\nEND\n");
  write_file("bad.dat", kBody + "FUNCTIONAL LOADCASE\nfunctional\nFLUID DATA\nwater\nEND\n");
  // The areas as the step of an earlier read left them.
  DirectDataReads reads(kListing);
  TcpExtremeRead data;
  read_tcp_extreme_data_file(DataFile{"first.dat", 1}, reads, data);
  int status = -9;
  TAKE_TCP_EXTREME_DATA(&data, kListing, status);
  ASSERT_EQ(status, 0) << listing();
  EXTREME_PARAMETERS.UTILISATION_EXPORT = 1;  // of an extreme analysis read before
  const std::string areas = tcp_areas();
  new_listing();
  const std::set<fs::path> folder(fs::directory_iterator("."), fs::directory_iterator{});
  {
    UnitCapture screen(SCREEN_UNIT), error(ERROR_UNIT), log(LISTING_UNIT);
    for (const char* name : {"tcp.dat", "bad.dat", "missing.dat"}) {
      SCOPED_TRACE(name);
      scan(name);
      EXPECT_EQ(tcp_areas(), areas);
    }
    for (const UnitCapture* unit : {&screen, &error, &log}) EXPECT_EQ(unit->text(), "");
  }
  EXPECT_EQ(listing(), "");
  EXPECT_EQ(std::set<fs::path>(fs::directory_iterator("."), fs::directory_iterator{}), folder);
}

}  // namespace
