// The stop signals (SIGTERM, SIGINT, SIGHUP, SIGQUIT) end a run in order: the log and its
// execution status say which signal stopped the run, every file the run wrote is complete up
// to the stop, its inputs are as they were, one line on standard error names the signal and
// the log, and the exit status is 128 plus the signal's number. A run at work stops at its
// next write, or within about a second in a long computation that writes nothing (in less work
// than a few reference runs of the program measured beside it, reference_run.hpp); a run that
// waits for its input (the keyboard prompt, an input that is a named pipe) stops at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/global_response_files.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/quelta_process.hpp"
#include "../../support/reference_run.hpp"
#include "../../support/result_interface_run_block.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct StopSignal {
  int number;
  const char* name;
  int exit_status;
};
const StopSignal kSigterm = {SIGTERM, "SIGTERM", 143};
const StopSignal kSigint = {SIGINT, "SIGINT", 130};
const StopSignal kSighup = {SIGHUP, "SIGHUP", 129};
const StopSignal kSigquit = {SIGQUIT, "SIGQUIT", 131};

// The stress tabulation of the gallery's flexible pipe over 200 tensions by 200 curvatures
// at 2001 positions around each helix: some seconds of work that writes its listing as it
// goes.
const char* const kLongTabulation =
    "CROSS SECTION DATA\nflexible_pipe.csd\n"
    "AXI-SYMMETRICAL BOUNDARY CONDITIONS\n0 1\n"
    "AXI-SYMMETRICAL LOADS\n1.0E6 0.0\n"
    "AXIS-SYMMETRICAL ANALYSIS\n"
    "STRESS TABULATION\n200 0.0 2.0E6\n200 0.0 1.0\n2001\n2\n0.67 1.0\n"
    "END\n";

// The regular files of a folder and their bytes, the test's screen and error files aside.
std::map<std::string, std::string> folder_files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name != ".screen" && name != ".errors" && e.is_regular_file())
      files[name] = file_text(e.path());
  }
  return files;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Expects a line of the text to begin with each of the texts, the lines in this order.
void expect_lines_in_order(const std::string& text, const std::vector<std::string>& lines) {
  const std::string t = "\n" + text;
  size_t from = 0;
  for (const std::string& line : lines) {
    const size_t p = t.find("\n" + line, from);
    EXPECT_NE(p, std::string::npos) << "[" << line << "] missing or out of order";
    if (p != std::string::npos) from = p + 1;
  }
}

std::string failure_line(const StopSignal& s) {
  return std::string("quelta: the run was stopped by ") + s.name + ", see quelta.log\n";
}

TEST(StoppedRun, ARunAtWorkEndsInOrderWithItsFilesClosedAndItsInputsUntouched) {
  for (const StopSignal& s : {kSigterm, kSigint, kSighup, kSigquit}) {
    SCOPED_TRACE(s.name);
    ScratchFolder folder("stop_signal");
    fs::copy_file(fs::path(QUELTA_SOURCE_DIR) / "examples/flexible_pipe/flexible_pipe.csd",
                  folder.path() / "flexible_pipe.csd");
    write_file(folder.path() / "tabulation.inp", kLongTabulation);
    const std::map<std::string, std::string> inputs = folder_files(folder.path());

    QueltaProcess quelta(folder.path(), {"-b", "tabulation.inp"});
    ASSERT_TRUE(quelta.started());
    const fs::path log = folder.path() / "quelta.log";
    ASSERT_TRUE(quelta.wait_until([&] { return contains(file_text(log), "Cylinder stress tabulation"); },
                                  120))
        << "the tabulation did not begin";
    quelta.send(s.number);
    const FinishedProcess finished = quelta.wait(120);

    ASSERT_FALSE(finished.timed_out);
    EXPECT_EQ(finished.exit_status, s.exit_status);
    EXPECT_EQ(file_text(folder.path() / ".errors"), failure_line(s));
    EXPECT_EQ(file_text(folder.path() / ".screen"), "");

    // The log ends with the execution status, whose last line says what stopped the run,
    // and the tabulation did not end.
    const std::string stopped = std::string("ERROR   :   Run stopped by ") + s.name;
    const std::string log_text = file_text(log);
    expect_lines_in_order(log_text, {"     --  Cylinder stress tabulation",
                                     std::string("     ** Run stopped by ") + s.name + " **",
                                     "     ** Error in program QUELTA **",
                                     "     Quelta execution status :",
                                     "     NORMAL  :   Axis-symmetrical analysis"});
    EXPECT_TRUE(log_text.ends_with("\n     " + stopped + "\n"));
    EXPECT_FALSE(contains(log_text, "Stress tabulation & capacity curve"));
    const std::string interface = file_text(folder.path() / "Quelta_result_interface.txt");
    EXPECT_TRUE(interface.ends_with("NORMAL  :   Axis-symmetrical analysis\n" + stopped + "\n"))
        << interface.substr(interface.size() > 300 ? interface.size() - 300 : 0);

    // Every file is closed with its last record whole; the inputs are as they were.
    std::map<std::string, std::string> files = folder_files(folder.path());
    for (const auto& [name, text] : files) {
      SCOPED_TRACE(name);
      if (!text.empty()) {
        EXPECT_EQ(text.back(), '\n');
      }
    }
    for (const auto& [name, text] : inputs) EXPECT_EQ(files[name], text) << name;
  }
}

// A run that waits for its input sleeps in a read or an open: the signal wakes it, and it
// ends in order at once, before any result file exists. Its result interface names the main
// input it was given (none at the prompt).
TEST(StoppedRun, ARunWaitingForItsInputEndsInOrderAtOnce) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    ProcessInput input;
    const char* screen;  // what the screen shows while the run waits, ending its last line
    StopSignal signal;
    const char* main_input;  // as the result interface names it
  };
  const std::vector<Case> cases = {
      {"keyboard prompt", {}, ProcessInput::WaitingPipe,
       "  Give name of input file (default: quelta.inp) : ", kSigint, "NA"},
      {"main input a named pipe without a writer", {"-b", "waiting.inp"}, ProcessInput::Empty,
       "", kSigterm, "waiting.inp"},
      {"cross-section data a named pipe without a writer", {"-b", "main.inp"},
       ProcessInput::Empty, "", kSighup, "main.inp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("stop_waiting");
    ASSERT_EQ(::mkfifo((folder.path() / "waiting.inp").c_str(), 0644), 0);
    write_file(folder.path() / "main.inp", "CROSS SECTION DATA\nwaiting.inp\nEND\n");
    const fs::path screen = folder.path() / ".screen";

    QueltaProcess quelta(folder.path(), c.arguments, c.input);
    ASSERT_TRUE(quelta.started());
    ASSERT_TRUE(quelta.wait_until([&] { return file_text(screen).ends_with(c.screen) && quelta.sleeping(); },
                                  60))
        << "the run does not wait";
    quelta.send(c.signal.number);
    const FinishedProcess finished = quelta.wait(60);

    ASSERT_FALSE(finished.timed_out);
    EXPECT_EQ(finished.exit_status, c.signal.exit_status);
    EXPECT_EQ(file_text(folder.path() / ".errors"), failure_line(c.signal));
    EXPECT_TRUE(file_text(screen).ends_with(std::string(c.screen) + (*c.screen != '\0' ? "\n" : "")));
    const std::string log = file_text(folder.path() / "quelta.log");
    expect_lines_in_order(log, {std::string("     ** Run stopped by ") + c.signal.name + " **",
                                "     ** Error in program QUELTA **"});
    EXPECT_TRUE(file_text(folder.path() / "Quelta_result_interface.txt")
                    .starts_with(result_interface_run_block(c.main_input, built_program_build(),
                                                            log_run_date_and_time(log))));
    EXPECT_TRUE(fs::is_fifo(folder.path() / "waiting.inp"));
  }
}

// The text with `more` put in front of its last line "END".
std::string before_end(const std::string& text, const std::string& more) {
  const size_t end = text.rfind("END\n");
  return text.substr(0, end) + more + text.substr(end);
}

// The riser's global response at the bend stiffener root and the hang-off over n steps of
// 0.5 s (curvatures about both axes and the tension, regular waves of 6.5 s).
void write_riser_response(const fs::path& generic, size_t n) {
  GlobalResponse r;
  r.identifiers = {"time", "ky_bsr_root", "kz_bsr_root", "te_bsr_root",
                   "ky_hangoff", "kz_hangoff", "te_hangoff"};
  r.series.assign(7, std::vector<float>(n));
  r.series[0] = time_axis(n, 0.5f);
  for (size_t k = 0; k < n; ++k) {
    const double phase = 2.0 * 3.141592653589793 * 0.5 * static_cast<double>(k) / 6.5;
    for (size_t at : {1, 4}) {
      r.series[at][k] = static_cast<float>(5.0E-4 * std::sin(phase));
      r.series[at + 1][k] = static_cast<float>(2.0E-4 * std::cos(phase));
      r.series[at + 2][k] = static_cast<float>(1.0E6 + 5.0E3 * std::sin(phase));
    }
  }
  write_global_response(generic, r);
}

// A sea state of n steps of 0.25 s: curvatures "ky", "kz" and the tension "te" in kN.
void write_sea_state(const fs::path& generic, size_t n) {
  GlobalResponse r;
  r.identifiers = {"time", "ky", "kz", "te"};
  r.series.assign(4, std::vector<float>(n));
  r.series[0] = time_axis(n, 0.25f);
  for (size_t k = 0; k < n; ++k) {
    const double phase = 2.0 * 3.141592653589793 * 0.25 * static_cast<double>(k) / 7.0;
    r.series[1][k] = static_cast<float>(0.015 * std::sin(phase));
    r.series[2][k] = static_cast<float>(0.006 * std::cos(phase));
    r.series[3][k] = static_cast<float>(800.0 + 60.0 * std::sin(phase));
  }
  write_global_response(generic, r);
}

// A run in a computation that reads and writes nothing for minutes (the resampling of the
// uncertainty assessments, a tabulation or grid of many points, a long series of time steps)
// answers a stop signal within about a second: its user processor time from the signal to its
// answer, the end of the run written and its files closed, is less than that of ten reference
// runs of the program made beside it (about a second on a quiet machine), so that a machine
// loaded with other work, which stretches both, fails no run that answers in time, while a
// loop that does not check for the stop works on for minutes. The process then ends within the
// bound of a hang. The figures of every case are printed. That each long loop checks once a
// block of its iterations is counted in tests/stop_checks, whatever the machine's speed.
TEST(StoppedRun, ALongComputationAnswersWithinASecond) {
  constexpr double kAnswerReferenceRuns = 10.0;
  const fs::path examples = fs::path(QUELTA_SOURCE_DIR) / "examples";
  const std::string flexible = (examples / "flexible_pipe").string();
  const std::string conditions = file_text(examples / "flexible_pipe/riser_conditions.inp");
  const std::string fatigue = file_text(examples / "flexible_pipe/riser_fatigue.inp");
  std::string riser_fatigue = fatigue;
  riser_fatigue.replace(fatigue.find("riser_conditions.inp"), 20, "conditions.inp");
  // A run whose only long step is the computation is at it once it has computed a second.
  const auto computing = [](const fs::path&, const QueltaProcess& quelta) {
    return quelta.cpu_seconds() >= 1.0;
  };
  // A run whose listing or plot file has begun.
  const auto begun = [](const char* name) {
    return [name](const fs::path& folder, const QueltaProcess&) {
      return fs::exists(folder / name) && fs::file_size(folder / name) > 0;
    };
  };
  // Fatigue of the riser's armour over one condition "long": the whole series, no window.
  std::string long_fatigue = file_text(examples / "flexible_pipe/riser_fatigue.fat");
  long_fatigue.erase(long_fatigue.find("ANALYSIS TIME WINDOW\n"),
                     std::string("ANALYSIS TIME WINDOW\n100.0 3700.0\n").size());
  std::string long_extreme = file_text(examples / "extreme_analysis/extreme.dat");
  long_extreme.replace(long_extreme.find("sea_1\nsea_2\nsea_3\n"), 18, "long\n");
  long_fatigue.erase(long_fatigue.find("ky_hangoff\n"),
                     std::string("ky_hangoff\nkz_hangoff\nte_hangoff\n").size());
  // The same with every stress series low-pass filtered, and the axi-symmetric response
  // tabulated so that the steps take no solve each.
  const std::string filtered_fatigue =
      before_end(long_fatigue, "LOW PASS FILTERING\n2.0\n"
                               "AXIS SYMMETRICAL RESPONSE TABULATION\n5.0E5 1.5E6 50\n");
  struct Case {
    const char* what;
    std::string entry;
    std::map<std::string, std::string> files;  // over the entry's files; main.inp the main input
    std::function<bool(const fs::path&, const QueltaProcess&)> at_work;
    StopSignal signal;
    // Writes a long series into the run's folder (none for a case without one).
    std::function<void(const fs::path&)> write_series = nullptr;
    // Started without -b, the main input named at the prompt: the run shows its progress.
    bool interactive = false;
  };
#if defined(__SANITIZE_ADDRESS__)
  // The leak check at the exit of the sanitized program scans the gigabytes of a long series
  // for seconds after the stop has been answered: those runs are timed in the plain build.
  constexpr bool kTimesLongSeries = false;
#else
  constexpr bool kTimesLongSeries = true;
#endif
  const std::vector<Case> cases = {
      {"long-term uncertainty resampling of 5,000,000 samples", flexible,
       {{"main.inp", riser_fatigue},
        {"conditions.inp", before_end(conditions, "UNCERTAINTY ASSESSMENT\n5000000 12345\n")}},
       [](const fs::path& folder, const QueltaProcess&) {
         return contains(file_text(folder / ".screen"), "icdf=");
       },
       kSigterm},
      {"short-term uncertainty resampling of 5,000,000 sets", flexible,
       {{"main.inp", riser_fatigue},
        {"conditions.inp",
         before_end(conditions, "SHORT TERM UNCERTAINTY ASSESSMENT\n5000000 1\n")}},
       [](const fs::path& folder, const QueltaProcess&) {
         return fs::exists(folder / "hs1_tp6.log");
       },
       kSigquit},
      {"stress tabulation at 5,000,000 helix positions", flexible,
       {{"main.inp", "CROSS SECTION DATA\nflexible_pipe.csd\nAXI-SYMMETRICAL LOADS\n1.0E6 0.0\n"
                     "STRESS TABULATION\n1 1.0E6 1.0E6\n200 0.0 1.0\n5000000\n0\nEND\n"}},
       computing, kSighup},
      {"response tabulation at 2,000,000 tensions", flexible,
       {{"main.inp", "CROSS SECTION DATA\nflexible_pipe.csd\nAXI-SYMMETRICAL LOADS\n1.0E6 0.0\n"
                     "AXIS-SYMMETRICAL RESPONSE TABULATION\n7 1\n1.0E5 2.0E6 2000000\nEND\n"}},
       computing, kSigterm},
      {"modal damping of 100,000 amplitudes on 100,001 grid points",
       (examples / "modal_damping").string(),
       {{"main.inp", "CROSS SECTION DATA\nNONE\nMODAL DAMPING\nriser_modes.dat\n100001\n"
                     "5.0E6 5.0E4\n2\n0.0 2.0E6\n1.0E-4 6.0E-4\n100000 1.0 0.4\nEND\n"}},
       [](const fs::path& folder, const QueltaProcess&) {
         return fs::exists(folder / "modal_damping.lis");
       },
       kSigint},
      {"bitumen bending over 1,000,000 time steps", (examples / "umbilical").string(),
       {{"main.inp", "CROSS SECTION DATA\numbilical.csd\nAXI-SYMMETRICAL LOADS\n2.0E5 0.0\n"
                     "HELIX ELEMENT BITUMEN BENDING ANALYSIS\n5 1\n"
                     "180.0 5 0.0 0.05 0.0 0.002\n10.0 20000 50 3.6E7 3.6E7\nEND\n"}},
       computing, kSigterm},
      {"short-term fatigue over a series of 12,000,000 steps", flexible,
       {{"main.inp", "CROSS SECTION DATA\nflexible_pipe.csd\nFATIGUE ANALYSIS\nlong.fat\n"
                     "riser_sn_curves.lib\nlong_conditions.inp\nEND\n"},
        {"long.fat", long_fatigue},
        {"long_conditions.inp", "SHORT TERM CONDITIONS\n1.0\nlong\nEND SHORT TERM CONDITIONS\nEND\n"}},
       // In the work on the series once the condition has computed a second after opening
       // its listing (its reads take a small part of that).
       [opened = -1.0](const fs::path& folder, const QueltaProcess& quelta) mutable {
         if (opened < 0.0 && fs::exists(folder / "long.log")) opened = quelta.cpu_seconds();
         return opened >= 0.0 && quelta.cpu_seconds() >= opened + 1.0;
       },
       kSigterm,
       [](const fs::path& folder) { write_riser_response(folder / "long", 12000000); }},
      // A transform of 2^25 values per result: in the filter of the second result once the
      // first result's row is on the screen.
      {"low-pass filter of the stress series of 16,777,217 steps", flexible,
       {{"main.inp", "CROSS SECTION DATA\nflexible_pipe.csd\nFATIGUE ANALYSIS\nfiltered.fat\n"
                     "riser_sn_curves.lib\nGLOBAL RESPONSE FILE = long\nEND\n"},
        {"filtered.fat", filtered_fatigue}},
       [](const fs::path& folder, const QueltaProcess&) {
         return contains(file_text(folder / ".screen"), "Helix element location (deg)");
       },
       kSigterm,
       [](const fs::path& folder) { write_riser_response(folder / "long", 16777217); }, true},
      {"results of helix bending over a series of 8,000,000 steps", flexible,
       {{"main.inp", file_text(examples / "flexible_pipe/flexible_pipe_ts_bending.inp")}},
       begun("ts_bending_stress.plo"), kSighup,
       [](const fs::path& folder) {
         const std::string command = shell_quoted(QUELTA_BINARY_DIR "/helix_bending_series") +
                                     " 8000000 7 > " +
                                     shell_quoted((folder / "riser_bending_series.ts").string());
         ASSERT_EQ(std::system(command.c_str()), 0) << command;
       }},
      {"extreme analysis of a sea state of 20,000,000 steps",
       (examples / "extreme_analysis").string(),
       {{"main.inp", "CROSS SECTION DATA\nNONE\nEXTREME ANALYSIS\nlong_extreme.dat\nEND\n"},
        {"long_extreme.dat", long_extreme}},
       computing, kSigint,
       [](const fs::path& folder) { write_sea_state(folder / "long", 20000000); }},
  };
  for (const Case& c : cases) {
    if (c.write_series && !kTimesLongSeries) continue;
    SCOPED_TRACE(c.what);
    ScratchFolder folder("stop_computation");
    for (const fuzz::File& f : gallery_entry_files(c.entry)) write_file(folder.path() / f.name, f.bytes);
    for (const auto& [name, text] : c.files) write_file(folder.path() / name, text);
    if (c.write_series) c.write_series(folder.path());
    const FinishedProcess reference_before = reference_run();

    QueltaProcess quelta(folder.path(),
                         c.interactive ? std::vector<std::string>{} : std::vector<std::string>{"-b", "main.inp"},
                         c.interactive ? ProcessInput::WaitingPipe : ProcessInput::Empty);
    ASSERT_TRUE(quelta.started());
    if (c.interactive) {
      ASSERT_TRUE(quelta.type("main.inp\n"));
    }
    ASSERT_TRUE(quelta.wait_until([&] { return c.at_work(folder.path(), quelta); }, 180))
        << "the work did not begin";
    // Half a second of processor time further into the work.
    const double at_work = quelta.cpu_seconds();
    ASSERT_TRUE(quelta.wait_until([&] { return quelta.cpu_seconds() >= at_work + 0.5; }, 180));
    const double sent = quelta.cpu_seconds(), sent_user = quelta.user_cpu_seconds();
    quelta.send(c.signal.number);
    // The run has answered once its end is written: its line on standard error comes after its
    // files are closed.
    const fs::path errors = folder.path() / ".errors";
    const bool answered = quelta.wait_until([&] { return file_text(errors) == failure_line(c.signal); }, 120);
    const double answer = quelta.cpu_seconds() - sent, answer_user = quelta.user_cpu_seconds() - sent_user;
    const FinishedProcess finished = quelta.wait(120);
    const FinishedProcess reference_after = reference_run();
    // The answer's own work, its user processor time, against that of the reference runs under
    // the load it met. The system's work on its behalf is left out: a write under way when the
    // signal comes (a plot record of 8,000,000 values, 136 MB copied into the page cache) ends
    // before the answer, and on a loaded machine that copy, as the freeing of gigabytes of
    // series when the process ends, follows the memory and the disk rather than the run's work.
    const double reference = std::max(reference_before.user_seconds, reference_after.user_seconds);

    // The figures of every case, for a run on a loaded machine to be judged by.
    std::printf("%s: the answer %.3f s of processor time (%.3f s user), the exit %.3f s more; reference runs "
                "%.3f and %.3f s (%.3f and %.3f s user)\n",
                c.what, answer, answer_user, finished.processor_seconds - sent - answer,
                reference_before.processor_seconds, reference_after.processor_seconds, reference_before.user_seconds,
                reference_after.user_seconds);
    std::fflush(stdout);
    ASSERT_FALSE(finished.timed_out);
    EXPECT_TRUE(answered) << file_text(errors);
    EXPECT_LT(answer_user, kAnswerReferenceRuns * reference)
        << "the answer took " << answer_user << " s of user processor time; a reference run " << reference << " s";
    EXPECT_EQ(finished.exit_status, c.signal.exit_status);
    EXPECT_EQ(file_text(folder.path() / ".errors"), failure_line(c.signal));
    const std::string log_text = file_text(folder.path() / "quelta.log");
    expect_lines_in_order(log_text, {std::string("     ** Run stopped by ") + c.signal.name + " **",
                                     "     ** Error in program QUELTA **",
                                     "     Quelta execution status :"});
    EXPECT_TRUE(log_text.ends_with(std::string("\n     ERROR   :   Run stopped by ") +
                                   c.signal.name + "\n"));
  }
}

}  // namespace
