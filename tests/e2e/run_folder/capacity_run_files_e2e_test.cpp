// The built program and the files of the capacity analyses: a series, capacity curve or
// component curve that the run would overwrite with one of its own results refuses the run
// before any file changes, while a series or curve that an earlier step of the same run
// writes for a later one is read back, with the results of two runs that hand it on through
// the folder.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../../support/folder_snapshot.hpp"
#include "../../support/global_response_files.hpp"
#include "../startup/run_quelta.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kEndedWithError = "quelta: the run ended with an error, see quelta.log\n";
const std::string kEarlier = "an earlier run's result\n";

std::string example(const std::string& entry, const std::string& name) {
  return file_text(fs::path(QUELTA_SOURCE_DIR) / "examples" / entry / name);
}

// The text with its one `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The end of a log, for failure messages.
std::string log_end(const std::string& log) {
  return log.substr(log.size() > 1500 ? log.size() - 1500 : 0);
}

// The files of a folder with their bytes, those that every run writes for itself (its log,
// plot file, message log, status and interface files, lock) and the test's screen files aside.
FolderSnapshot files_besides_run_files(const fs::path& folder) {
  static const std::set<std::string> kRunFiles = {
      "quelta.log", "quelta.plo", "QUELTA.MLG", "QUELTA.MLG.bak", "Quelta_Manager_status.txt",
      "Quelta_result_interface.txt", "Quelta_Manager_result_interface.txt", "quelta.lock",
      ".screen", ".errors", ".keyboard"};
  FolderSnapshot files = folder_snapshot(folder);
  std::erase_if(files, [](const auto& file) { return kRunFiles.contains(file.first); });
  return files;
}

// The extreme analysis of the riser example on the given conditions (one generic name a
// line) and capacity curve file.
std::string riser_extreme_data(const std::string& conditions, const std::string& curve) {
  std::string data = example("extreme_analysis", "extreme.dat");
  data = replaced(data, "sea_1\nsea_2\nsea_3\n", conditions);
  return replaced(data, "riser_capacity.dat", curve);
}

// A sea state whose curvature turns with the given size while the tension rises to 900 kN.
void write_sea_state(const fs::path& generic, double curvature_size) {
  write_global_response(generic, turning_response(curvature_size));
}

std::string umbilical_with_curve(const std::string& curve) {
  return replaced(example("umbilical", "umbilical.csd"), "sd_tube_capacity.dat", curve);
}

struct Refusal {
  const char* name;
  std::function<void(const fs::path&)> lay;  // writes the inputs into the folder
  const char* main_input;
  std::vector<std::string> earlier;  // outputs of this run that an earlier run left
  std::string refusal;               // the log's line, without its indent
};

// An output of the run that is one of its inputs: the run stops with its one line on
// standard error and the refusal in its log before its first analysis, and every input and
// every earlier run's result is as it was.
TEST(CapacityRunFiles, AnOutputThatIsAnInputRefusesTheRunBeforeAnyFileChanges) {
  const auto riser_run = [](const fs::path& dir, const std::string& data) {
    write_file(dir / "riser_extreme.inp", example("extreme_analysis", "riser_extreme.inp"));
    write_file(dir / "extreme.dat", data);
    write_sea_state(dir / "sea_1", 0.12);
  };
  const auto umbilical_tabulation = [](const fs::path& dir, const std::string& more) {
    write_file(dir / "umbilical.csd", umbilical_with_curve("cross_section_capacity_curve.dat"));
    write_file(dir / "cross_section_capacity_curve.dat",
               example("umbilical", "sd_tube_capacity.dat"));
    write_file(dir / "tabulation.inp", replaced(example("umbilical", "umbilical_tabulation.inp"),
                                                "\nEND\n", "\n" + more + "END\n"));
  };
  const std::string component_refusal =
      "** ERROR : The capacity curve file of helix component SD tube 12.7mm "
      "cross_section_capacity_curve.dat is the file cross_section_capacity_curve.dat that this "
      "run writes **";
  const std::vector<Refusal> cases = {
      {"the export of sea_1 over the user's series util_sea_1, the next condition",
       [&](const fs::path& dir) {
         riser_run(dir, riser_extreme_data("sea_1\nutil_sea_1\n", "riser_capacity.dat"));
         write_file(dir / "riser_capacity.dat", example("extreme_analysis", "riser_capacity.dat"));
         write_sea_state(dir / "util_sea_1", 0.05);
       },
       "riser_extreme.inp",
       {"extreme_loading.plo", "util_util_sea_1.ts", "util_util_sea_1.key"},
       "** ERROR : The global response key file of condition util_sea_1 util_sea_1.key is the "
       "file util_sea_1.key that this run writes **"},
      {"the export of sea_1 through symbolic links into the user's series, the next condition",
       [&](const fs::path& dir) {
         riser_run(dir, riser_extreme_data("sea_1\nmine\n", "riser_capacity.dat"));
         write_file(dir / "riser_capacity.dat", example("extreme_analysis", "riser_capacity.dat"));
         write_sea_state(dir / "mine", 0.05);
         fs::create_symlink("mine.ts", dir / "util_sea_1.ts");
         fs::create_symlink("mine.key", dir / "util_sea_1.key");
       },
       "riser_extreme.inp",
       {"extreme_loading.plo", "util_mine.ts", "util_mine.key"},
       "** ERROR : The global response key file of condition mine mine.key is the file "
       "util_sea_1.key that this run writes **"},
      {"a capacity curve named like the extreme loading plot",
       [&](const fs::path& dir) {
         riser_run(dir, riser_extreme_data("sea_1\n", "extreme_loading.plo"));
         write_file(dir / "extreme_loading.plo", example("extreme_analysis", "riser_capacity.dat"));
       },
       "riser_extreme.inp",
       {"util_sea_1.ts", "util_sea_1.key"},
       "** ERROR : The cross-section capacity curve file extreme_loading.plo is the file "
       "extreme_loading.plo that this run writes **"},
      {"a component's capacity curve named like the tabulation's curve",
       [&](const fs::path& dir) { umbilical_tabulation(dir, ""); },
       "tabulation.inp",
       {"capacity_curve.plo", "helix_stress_tabulation.plo", "result_database.db"},
       component_refusal},
      // The extreme analysis of the run reads the tabulation's curve back; the component's
      // curve of that name is the user's all the same.
      {"a component's capacity curve named like the curve the run's extreme analysis reads",
       [&](const fs::path& dir) {
         umbilical_tabulation(dir, "EXTREME ANALYSIS\nextreme.dat\n");
         write_file(dir / "extreme.dat",
                    riser_extreme_data("sea_1\n", "cross_section_capacity_curve.dat"));
         write_sea_state(dir / "sea_1", 0.12);
       },
       "tabulation.inp",
       {"capacity_curve.plo", "extreme_loading.plo", "util_sea_1.ts"},
       component_refusal},
  };
  ScratchFolder scratch("capacity_refusals");
  int number = 0;
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = scratch.path() / std::to_string(++number);
    fs::create_directory(dir);
    c.lay(dir);
    for (const std::string& name : c.earlier) write_file(dir / name, kEarlier);
    const FolderSnapshot before = files_besides_run_files(dir);

    const QueltaRun r = run_quelta(dir, {"-b", c.main_input});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, kEndedWithError);
    EXPECT_EQ(files_besides_run_files(dir), before);
    const std::string log = file_text(dir / "quelta.log");
    EXPECT_NE(log.find("\n     " + c.refusal + "\n"), std::string::npos) << log_end(log);
    EXPECT_TRUE(log.ends_with("     ERROR   :   Check of the run's folders and input file names\n"))
        << log_end(log);
  }
}

// The part of a log from the banner of an analysis to the end of its results (its run-time
// statistics and the execution status aside).
std::string analysis_part(const std::string& log, const std::string& banner) {
  const size_t start = log.find(banner);
  if (start == std::string::npos) return {};
  size_t end = log.find("Quelta execution status", start);
  end = std::min(end, log.find("Runtime Statistics", start));
  return log.substr(start, end - start);
}

struct ReadBack {
  const char* name;
  std::function<void(const fs::path&)> lay;  // the inputs and an earlier run's results
  std::string one_run;   // the main input of the steps that write and read the files
  std::string producer;  // of the step that writes them alone
  std::string consumer;  // of the step that reads them alone
  std::string banner;    // of the reading analysis in the log
};

const char* const kTube =
    "** a steel tube\nTHIN CYLINDER BEAM LAYER\nSteel tube\n"
    "0.10 0.01 2.1e11 0.3 2.728e8\n0.0 0.0\nEND\n";
const char* const kHistogram =
    "HISTOGRAM CONDITIONS\n2\n2000000  -0.0005  0.0005  5.0E5   0.0\n"
    " 100000  -0.0020  0.0020  6.0E5  45.0\nEND HISTOGRAM CONDITIONS\nEND\n";

// An earlier run's series of the converter's names (as a global analysis program would
// write them, with the converter's identifiers), which this run must not take for its own.
void write_earlier_cycle_classes(const fs::path& dir) {
  for (const char* generic : {"Cycle_Class1", "Cycle_Class2"}) {
    GlobalResponse r = turning_response(0.002);
    r.identifiers = {"time", "cy", "cz", "te"};
    for (float& te : r.series[3]) te *= 1.0e6f;
    write_global_response(dir / generic, r);
  }
}

// A series or capacity curve that a step writes and a later step of the same run reads is
// the run's own: the run is not refused, and the reading step gives what it gives when an
// earlier run left the file, even where an earlier run's file of that name was there before.
TEST(CapacityRunFiles, AFileThatTheRunWritesForALaterStepIsReadBack) {
  const std::string extreme_data = "EXTREME ANALYSIS\nextreme.dat\n";
  const std::string converter = "HISTOGRAM TIME SERIES CONVERTER\nhistogram.dat\n";
  const std::string tabulation =
      "CROSS SECTION DATA\ntube.csd\nAXIS-SYMMETRICAL ANALYSIS\n"
      "STRESS TABULATION\n41 0.0 1.8E6\n13 0.0 0.015\n2\n2\n0.5 1.0\n";
  const std::string riser = "CROSS SECTION DATA\ncomposite_riser.csd\nAXIS-SYMMETRICAL ANALYSIS\n";
  const std::string tcp_data = "TCP EXTREME ANALYSIS\ntcp.dat\n";
  const std::string no_model = "CROSS SECTION DATA\nNONE\n";
  const std::vector<ReadBack> cases = {
      {"the stress tabulation's curve, named in the extreme data",
       [](const fs::path& dir) {
         write_file(dir / "tube.csd", kTube);
         write_global_response(dir / "sea_a", turning_response(0.005));
         write_file(dir / "extreme.dat",
                    "TENSION CONVERSION FACTOR\n1000.0\n"
                    "EXTREME LOAD CASES\nky\nkz\nte\nEND EXTREME LOAD CASES\n"
                    "EXTREME CONDITIONS\nsea_a\nEND EXTREME CONDITIONS\n"
                    "CROSS SECTION CAPACITY CURVE\ncross_section_capacity_curve.dat\nEND\n");
         write_file(dir / "cross_section_capacity_curve.dat",
                    example("extreme_analysis", "riser_capacity.dat"));
       },
       tabulation + extreme_data + "END\n", tabulation + "END\n",
       no_model + extreme_data + "END\n", "E X T R E M E   A N A L Y S I S"},
      {"the histogram converter's series in the extreme analysis",
       [](const fs::path& dir) {
         write_file(dir / "histogram.dat", kHistogram);
         write_file(dir / "riser_capacity.dat", example("extreme_analysis", "riser_capacity.dat"));
         write_file(dir / "extreme.dat",
                    "CURVATURE CONVERSION FACTOR\n100.0\n"
                    "EXTREME LOAD CASES\ncy\ncz\nte\nEND EXTREME LOAD CASES\n"
                    "EXTREME CONDITIONS\nCycle_Class1\nCycle_Class2\nEND EXTREME CONDITIONS\n"
                    "CROSS SECTION CAPACITY CURVE\nriser_capacity.dat\nEND\n");
         write_earlier_cycle_classes(dir);
       },
       no_model + converter + extreme_data + "END\n", no_model + converter + "END\n",
       no_model + extreme_data + "END\n", "E X T R E M E   A N A L Y S I S"},
      {"the histogram converter's series in the composite-pipe extreme analysis",
       [](const fs::path& dir) {
         write_file(dir / "histogram.dat", kHistogram);
         for (const char* name : {"composite_riser.csd", "riser_functional.flc"})
           write_file(dir / name, example("composite_pipe", name));
         write_file(dir / "tcp.dat",
                    "LIMIT STATES\n1 1 1 0\nSAFETY CLASS\nNORMAL\n"
                    "FUNCTIONAL LOAD CASE\nriser_functional\n"
                    "EXTREME LOAD CASES\nhang_off\ncy\ncz\nte\nEND EXTREME LOAD CASES\n"
                    "EXTREME CONDITIONS\nCycle_Class1\nCycle_Class2\nEND EXTREME CONDITIONS\n"
                    "END\n");
         write_earlier_cycle_classes(dir);
       },
       riser + converter + tcp_data + "END\n", no_model + converter + "END\n",
       riser + tcp_data + "END\n", "T C P   E X T R E M E   A N A L Y S I S"},
  };
  ScratchFolder scratch("capacity_read_back");
  int number = 0;
  for (const ReadBack& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = scratch.path() / std::to_string(++number);
    fs::create_directory(dir);
    c.lay(dir);
    const auto run_input = [&](const std::string& input) {
      write_file(dir / "run.inp", input);
      const QueltaRun r = run_quelta(dir, {"-b", "run.inp"});
      const std::string log = file_text(dir / "quelta.log");
      EXPECT_EQ(r.exit_status, 0) << input << r.errors << log_end(log);
      for (const char* error : {"** ERROR", "** Error"})
        EXPECT_EQ(log.find(error), std::string::npos) << input << log_end(log);
      return log;
    };
    const std::string one_run = analysis_part(run_input(c.one_run), c.banner);
    run_input(c.producer);
    const std::string two_runs = analysis_part(run_input(c.consumer), c.banner);
    EXPECT_NE(two_runs, "");
    EXPECT_EQ(one_run, two_runs);
  }
}

}  // namespace
