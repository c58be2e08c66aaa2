#pragma once
// Runs the main program in-process in a scratch folder of its own, with the readers and
// analyses replaced by recording fakes whose statuses a test sets.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bending/helix_bending/helix_time_series_file.hpp"
#include "bending/modal_damping/eigenmode_data.hpp"
#include "capacity/extreme/extreme_analysis_input.hpp"
#include "capacity/tabulation/helix_stress_tabulation.hpp"
#include "capacity/tcp/tcp_extreme_input.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "data/reset_run_state.hpp"
#include "fatigue/histogram/histogram_reader.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "fatigue/long_term/fatigue_condition_reads.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/run_settings.hpp"
#include "main/analysis_services.hpp"
#include "main/command_arguments.hpp"
#include "main/main_program.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

#include "../support/file_text.hpp"
#include "../support/working_folder.hpp"

// One call of a service: its name, its numbers (integers widened) and its texts, in the
// order of its argument list (units and statuses left out).
struct ServiceCall {
  std::string name;
  std::vector<double> numbers;
  std::vector<std::string> texts;
};

// What a fake read keeps for its step's call: the data file it was handed, which the call's
// record then shows. The fake read makes the step's kept read (of its own type) and notes the
// file by it (FakeServices::kept_files).
struct FakeRead {
  std::string name;
  int flag = 1;
};

class FakeServices {
 public:
  std::vector<ServiceCall> calls;
  std::map<std::string, int> status;                // status each service returns (0)
  std::function<void(const std::string&)> on_call;  // side effects (model flags, counts)
  std::function<void(AnalysisServices&)> more;      // further services (listers) of a test
  // The data file of each read the fakes kept, by the kept read.
  std::map<const void*, FakeRead> kept_files;

  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (const ServiceCall& c : calls) n.push_back(c.name);
    return n;
  }
  const ServiceCall* find(const std::string& name) const {
    for (const ServiceCall& c : calls)
      if (c.name == name) return &c;
    return nullptr;
  }

  AnalysisServices services() {
    AnalysisServices s;
    auto done = [this](ServiceCall call, int& st) {
      st = status.count(call.name) ? status[call.name] : 0;
      const std::string name = call.name;
      calls.push_back(std::move(call));
      if (on_call) on_call(name);
    };
    auto trimmed = [](std::string_view t) { return std::string(recio::trim_right(t)); };
    // The file a fake read kept for the call (none: an empty text and flag -1).
    auto kept_file = [this](const void* kept) {
      const auto read = kept_files.find(kept);
      return read != kept_files.end() ? read->second : FakeRead{"", -1};
    };
    auto keep_file = [this, trimmed](std::string_view name, int flag, const void* kept) {
      kept_files[kept] = {trimmed(name), flag};
    };
    s.READ_CROSS_SECTION = [=](int&, int, std::string& name, int flag, int, const MainInputRun&,
                               int& st) {
      done({"READ_CROSS_SECTION", {double(flag)}, {trimmed(name)}}, st);
    };
    s.READ_THERMAL_LOADS = [=](int, int, std::string& name, int flag, int,
                               reader::InputFile::KeywordTest, int& st) {
      done({"READ_THERMAL_LOADS", {double(flag)}, {trimmed(name)}}, st);
    };
    s.RIZODO3 = [=](int given, double& axf, double& torq, int* bc, int tp, int ps, int, int& st,
                    int, std::string_view) {
      done({"RIZODO3",
            {double(given), axf, torq, double(bc[0]), double(bc[1]), double(bc[2]), double(tp),
             double(ps)},
            {}},
           st);
    };
    s.ARETAB = [=](int layer, int comp, double t1, double t2, int n, int, int& st, std::string_view) {
      done({"ARETAB", {double(layer), double(comp), t1, t2, double(n)}, {}}, st);
    };
    s.CROSS_SECTION_BENDING = [=](const double*, const double*, const double*, double value, int tp,
                                  int, int& st, int, std::string_view) {
      done({"CROSS_SECTION_BENDING", {value, double(tp)}, {}}, st);
    };
    s.STRESS_TABULATION = [=](const double* t, const double* k, int nt, int nk, int option, int nu,
                              const double* u, int tp, double torsion,
                              const ComponentCapacityCurves*, std::string_view, std::string_view,
                              std::string_view, int, int& st, std::span<const InputValue>) {
      ServiceCall c{"STRESS_TABULATION",
                    {double(nt), double(nk), double(option), double(nu), double(tp), torsion},
                    {}};
      for (int i = 0; i < std::max(nt, 0); ++i) c.numbers.push_back(t[i]);
      for (int i = 0; i < std::max(nk, 0); ++i) c.numbers.push_back(k[i]);
      for (int i = 0; i < std::max(nu, 0); ++i) c.numbers.push_back(u[i]);
      done(std::move(c), st);
    };
    s.HELIX_BENDING = [=](double axf, double b4, double b5, double b6, double b1, int b2, double b3,
                          int layer, int comp, int method, int bundle, double v1, double v2, int,
                          int& st, std::span<const InputValue>) {
      done({"HELIX_BENDING",
            {axf, b4, b5, b6, b1, double(b2), b3, double(layer), double(comp), double(method),
             double(bundle), v1, v2},
            {}},
           st);
    };
    s.READ_HELIX_TS_SERIES = [=](std::string_view name, DataReads&, Kept<HelixTimeSeries>& kept,
                                 reader::InputFile::KeywordTest) {
      keep_file(name, 1, &kept.make());
    };
    s.HELIX_TS_BENDING = [=](const HelixTimeSeries* series, double axf, double t2, double t3,
                             double t1, int layer, int comp, int method, int, int& st,
                             std::span<const InputValue>) {
      done({"HELIX_TS_BENDING",
            {axf, t2, t3, t1, double(layer), double(comp), double(method)},
            {kept_file(series).name}},
           st);
    };
    s.HELIX_BITUMEN_BENDING = [=](double axf, double p4, double p5, double p6, double p1, int p2,
                                  double p3, double q1, int q2, int q3, int layer, int comp,
                                  double q4, double q5, int, int& st, std::span<const InputValue>) {
      done({"HELIX_BITUMEN_BENDING",
            {axf, p4, p5, p6, p1, double(p2), p3, q1, double(q2), double(q3), double(layer),
             double(comp), q4, q5},
            {}},
           st);
    };
    s.CYLINDER_STRESS_COMPONENTS = [=](const double* cases, int n, int kind, int, int& st,
                                       std::span<const std::string>) {
      ServiceCall c{"CYLINDER_STRESS_COMPONENTS", {double(n), double(kind)}, {}};
      for (int i = 0; i < 4 * n; ++i) c.numbers.push_back(cases[i]);
      done(std::move(c), st);
    };
    // The histogram and the fatigue files are read by their steps' reads, each through the
    // run's reads (the call recorded then, its status the read's), each kept for its step,
    // whose take (or call) takes what was read.
    auto step_read = [=](const char* service, std::string_view status_text, const DataFile& file,
                         DataReads& reads, const void* kept) {
      return reads.read(status_text, [=](int) {
        int st = 0;
        done({service, {double(file.flag)}, {trimmed(file.name)}}, st);
        keep_file(file.name, file.flag, kept);
        return st;
      });
    };
    s.READ_HISTOGRAM_FILE = [=](const std::string& name, int, DataReads& reads,
                                Kept<HistogramRead>& kept, reader::InputFile::KeywordTest) {
      return step_read("READ_HISTOGRAM", "Read histogram from file", {name, 1}, reads, &kept.make());
    };
    s.READ_SN_LIBRARY_FILE = [=](const DataFile& file, DataReads& reads, Kept<SnCurveData>& kept,
                                 reader::InputFile::KeywordTest) {
      return step_read("READ_SN_LIBRARY", "Read SN curve from file", file, reads, &kept.make());
    };
    s.READ_FATIGUE_DATA_FILE = [=](const DataFile& file, const SnCurveData*,
                                   const MainInputRun&, DataReads& reads,
                                   Kept<FatigueDataRead>& kept) {
      return step_read("READ_FATIGUE_INPUT", "Read fatigue analysis data from file", file, reads,
                       &kept.make());
    };
    s.READ_FATIGUE_CONDITIONS_FILE = [=](const DataFile& file, const FatigueDataRead*, int,
                                         DataReads& reads, Kept<FatigueConditionData>& kept,
                                         reader::InputFile::KeywordTest) {
      return step_read("READ_FATIGUE_CONDITIONS", "Read short-term fatigue conditions from file",
                       file, reads, &kept.make());
    };
    // The extreme analyses' data files are read by their steps' reads; their reader steps take
    // what was read.
    s.READ_EXTREME_ANALYSIS_INPUT = [=](const DataFile& file, DataReads&, Kept<ExtremeRead>& kept,
                                        reader::InputFile::KeywordTest) {
      keep_file(file.name, file.flag, &kept.make());
    };
    s.READ_TCP_EXTREME_ANALYSIS_INPUT = [=](const DataFile& file, std::string_view, int, DataReads&,
                                            Kept<TcpExtremeRead>& kept,
                                            reader::InputFile::KeywordTest) {
      keep_file(file.name, file.flag, &kept.make());
    };
    auto taker = [=](const char* service) {
      return [=](const void* kept, int, int& st) {
        const FakeRead read = kept_file(kept);
        done({service, {double(read.flag)}, {read.name}}, st);
      };
    };
    s.TAKE_SN_CURVES = taker("TAKE_SN_CURVES");
    s.TAKE_FATIGUE_DATA = taker("TAKE_FATIGUE_DATA");
    s.TAKE_FATIGUE_CONDITIONS = taker("TAKE_FATIGUE_CONDITIONS");
    s.TAKE_EXTREME_DATA = taker("TAKE_EXTREME_DATA");
    s.TAKE_TCP_EXTREME_DATA = taker("TAKE_TCP_EXTREME_DATA");
    s.CONVERT_HISTOGRAM = [=](const HistogramRead* read, int, int, int& st) {
      done({"CONVERT_HISTOGRAM", {}, {kept_file(read).name}}, st);
    };
    auto analysis3 = [=](const char* service) {
      return [=](int, int, int& st) { done({service, {}, {}}, st); };
    };
    s.FATIGUE_ANALYSIS = [=](const FatigueConditionsRead*, int, int, int& st, const HistogramRead*) {
      done({"FATIGUE_ANALYSIS", {}, {}}, st);
    };
    s.EXTREME_ANALYSIS = analysis3("EXTREME_ANALYSIS");
    s.TCP_EXTREME_ANALYSIS = analysis3("TCP_EXTREME_ANALYSIS");
    s.HELIX_FATIGUE = [=](const ConditionKeys*, const FatigueDataRead*, std::string& name,
                          std::string& copy, int, int& st) {
      done({"HELIX_FATIGUE", {}, {trimmed(name), trimmed(copy)}}, st);
    };
    s.READ_EIGENMODES = [=](std::string_view name, const ModalDampingInput&, std::string_view,
                            DataReads&, Kept<EigenmodeData>& kept, reader::InputFile::KeywordTest) {
      keep_file(name, 1, &kept.make());
    };
    // The main input's values in the order of their groups: grid points, EI stick and slip, the
    // table's count, tensions and slip curvatures, the amplitude line, the modes to plot (their
    // count and numbers), the two "PRINT MODES" flags.
    s.MODAL_DAMPING = [=](const ModalDampingInput& m, EigenmodeData* modes, int, int& st,
                          std::span<const InputValue>) {
      ServiceCall c{"MODAL_DAMPING",
                    {double(m.NPOINT), m.EI_STICK, m.EI_SLIP, double(m.NTAB)},
                    {kept_file(modes).name}};
      for (int i = 0; i < std::max(m.NTAB, 0); ++i) c.numbers.push_back(m.TAB_TENSION[i]);
      for (int i = 0; i < std::max(m.NTAB, 0); ++i) c.numbers.push_back(m.TAB_SLIP_CURVATURE[i]);
      c.numbers.insert(c.numbers.end(), {double(m.NAMP), m.AD_MAX, m.DIAMETER, double(m.NPLOT_MODES)});
      for (int i = 0; i < m.NPLOT_MODES; ++i) c.numbers.push_back(m.PLOT_MODES[i]);
      c.numbers.insert(c.numbers.end(), {double(m.MODES_LIST_FLAG), double(m.MODES_PLOT_FLAG)});
      done(std::move(c), st);
    };
    if (more) more(s);
    return s;
  }
};

class MainRunTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_run_state(); }
  void TearDown() override {
    reset_run_state();
    set_command_arguments(std::vector<std::string>{});
  }

  // Runs the program in batch mode on a main input file of the given text, named on the
  // command line as input_name, or as argument when one is given.
  int run(const std::string& main_input, const std::string& input_name = "main.inp",
          const std::string& argument = "") {
    write(input_name, main_input);
    set_command_arguments(std::vector<std::string>{"-b", argument.empty() ? input_name : argument});
    const int exit_status = QUELTA_MAIN(fakes.services());
    recio::close_all_units();
    return exit_status;
  }

  // Runs the program interactively: the input file name is typed at the prompt. Returns
  // what the run wrote to the screen.
  std::string run_interactive(const std::string& main_input) {
    write("main.inp", main_input);
    write("keyboard", "main.inp\n");
    const int keyboard = ::open((folder_.path() / "keyboard").c_str(), O_RDONLY);
    const int saved_stdin = ::dup(0);
    ::dup2(keyboard, 0);
    ::close(keyboard);
    set_command_arguments(std::vector<std::string>{});
    ::testing::internal::CaptureStdout();
    exit_status_ = QUELTA_MAIN(fakes.services());
    recio::close_all_units();
    const std::string screen = ::testing::internal::GetCapturedStdout();
    ::dup2(saved_stdin, 0);
    ::close(saved_stdin);
    return screen;
  }

  void write(const std::string& name, const std::string& text) {
    write_file(folder_.path() / name, text);
  }
  std::string file(const std::string& name) const { return file_text(folder_.path() / name); }
  std::vector<std::string> lines(const std::string& name) const {
    return file_lines(folder_.path() / name);
  }
  bool exists(const std::string& name) const {
    return std::filesystem::exists(folder_.path() / name);
  }

  // The lines of the status file as the summary copies them into the log.
  std::vector<std::string> status_lines() const {
    std::vector<std::string> result;
    const std::vector<std::string> log = lines("quelta.log");
    size_t i = 0;
    while (i < log.size() && log[i] != "     Quelta execution status :") ++i;
    for (i += 3; i < log.size(); ++i)
      if (log[i].size() > 5) result.push_back(log[i].substr(5));
    return result;
  }

  FakeServices fakes;
  int exit_status_ = -1;  // of the last interactive run
  WorkingFolder folder_{"main"};  // the runs' working folder
};
