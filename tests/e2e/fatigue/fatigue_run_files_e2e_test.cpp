// Whole runs of the fatigue analysis and the files it writes beside its conditions' series: a
// folder of series that several runs share is worked in by one run at a time, an input named
// like a file that the run writes per condition or per class is refused before any file
// changes, and a run that stops leaves no earlier run's result under the names of its outputs.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../../support/fatigue_test_model.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/global_response_files.hpp"
#include "../../support/held_folder_lock.hpp"
#include "../../support/preloaded_library.hpp"
#include "../../support/quelta_process.hpp"
#include "../startup/run_quelta.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kEndedWithError = "quelta: the run ended with an error, see quelta.log\n";

// A sea state of 201 steps of 0.5 s: a curvature whose plane turns and a varying tension,
// shifted by the phase.
GlobalResponse sea_state(double phase) {
  constexpr size_t kSteps = 201;
  GlobalResponse r;
  r.identifiers = {"time", "ky", "kz", "te"};
  r.series.assign(4, std::vector<float>(kSteps));
  r.series[0] = time_axis(kSteps, 0.5f);
  for (size_t k = 0; k < kSteps; ++k) {
    const double step = static_cast<double>(k);
    r.series[1][k] = static_cast<float>(0.015 * std::cos(0.37 * step + phase));
    r.series[2][k] = static_cast<float>(0.02 * std::sin(0.31 * step + phase));
    r.series[3][k] = static_cast<float>(1.0e5 + 2.0e4 * std::sin(0.29 * step));
  }
  return r;
}

// Groups of a conditions file, each condition its probability and generic name on two lines:
// conditions analysed on their series, and conditions whose damage an earlier run wrote.
std::string analysed(const std::string& conditions) {
  return "ANALYSE SHORT TERM CONDITIONS\nSHORT TERM CONDITIONS\n" + conditions +
         "END SHORT TERM CONDITIONS\n";
}
std::string read_back(const std::string& conditions) {
  return "READ SHORT TERM CONDITIONS\nSHORT TERM CONDITIONS\n" + conditions +
         "END SHORT TERM CONDITIONS\n";
}

// The input files of a fatigue run of the armour wire of the test model (one position, one
// hot-spot, the stress cycle distributions asked for).
struct FatigueRun {
  std::string conditions = {};           // the conditions file; empty: none
  std::string stress_factor = "1.0E-6";  // Pa to MPa, times a factor for another run
  std::string third = "conditions.inp";  // the third file line of "FATIGUE ANALYSIS"
  std::string extra = {};                // main input groups after the fatigue analysis
  std::string sn_library = "sn.lib";
  std::string data = "fatigue.dat";
  std::string cases = "ky\nkz\nte\n";  // the load case's identifiers

  void write(const fs::path& folder) const {
    ::write_file(folder / "model.csd", fatigue_test_model_with_beam_layer());
    ::write_file(folder / sn_library, kFatigueTestLibrary);
    ::write_file(folder / data,
                 "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n1.0\nHELIX MODEL\n0\n"
                 "HELIX ELEMENT POSITIONS\n1\nCIRCULAR ELEMENT HOTSPOTS\n1\n"
                 "STRESS CONVERSION FACTOR\n" +
                     stress_factor +
                     "\nCYCLE DISTRIBUTION\n4 200.0\n"
                     "FATIGUE LOAD CASES\n" + cases + "END FATIGUE LOAD CASES\nEND\n");
    if (!conditions.empty()) ::write_file(folder / "conditions.inp", conditions);
    ::write_file(folder / "main.inp", "CROSS SECTION DATA\nmodel.csd\nFATIGUE ANALYSIS\n" + data +
                                          "\n" + sn_library + "\n" + third + "\n" + extra +
                                          "END\n");
  }
};

// The files of a folder as a run leaves them, without the run's log, plot, message log,
// status and interface files, its lock file and the test's screen and keyboard files.
FolderSnapshot without_run_files(FolderSnapshot files) {
  std::erase_if(files, [](const auto& file) {
    const std::string name = fs::path(file.first).filename().string();
    return name.starts_with("quelta.") || name.starts_with("QUELTA.") ||
           name.starts_with("Quelta_") || name.starts_with(".");
  });
  return files;
}

const std::set<std::string> kNone;

// The environment that stops the program, with the signal, at its first creation of a file
// whose path ends with `created` (the preloaded stopping_file_calls): SIGSTOP holds it there
// until a test sends SIGCONT.
std::vector<std::string> stopping_at_creation(const std::string& created, int signal_number) {
  std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
  environment.insert(environment.end(), {"STOP_AT_FILE_CREATE=" + created,
                                         "STOP_SIGNAL=" + std::to_string(signal_number)});
  return environment;
}

class FatigueRunFilesTest : public ScratchFolderTest {
 protected:
  fs::path at(const std::string& name) const { return folder_.path() / name; }
  QueltaRun run_in(const std::string& folder) { return run_quelta(at(folder), {"-b", "main.inp"}); }
  void series(const std::string& generic, double phase) {
    fs::create_directories(at(generic).parent_path());
    write_global_response(at(generic), sea_state(phase));
  }
  // The long-term results of the run in the folder: its result interface from the block of
  // the accumulated damage up to the execution status (the cycle distributions included).
  std::string long_term_results(const std::string& folder) {
    const std::string text = file(folder + "/Quelta_result_interface.txt");
    const size_t from = text.rfind(" ** icase  ipos   ihot    fdam\n");
    const size_t to = text.rfind(" QUELTA EXECUTION STATUS\n");
    if (from == std::string::npos || to == std::string::npos || to < from) return {};
    return text.substr(from, to - from);
  }
};

const std::string kSharedFolderBusy =
    "     ** ERROR : Another run is working in the folder ../shared **";

// While another run holds the shared folder of a condition's series, a run that would write
// its results there stops before its first analysis and changes no file there, nor any input
// of its own; a run that only reads from the folder is not held up. Once the folder is free,
// the runs work.
TEST_F(FatigueRunFilesTest, ASeriesFolderThatAnotherRunHoldsStopsARunThatWritesThere) {
  series("shared/hs1_tp6", 0.0);
  // An earlier run's results beside the shared series.
  FatigueRun{.conditions = analysed("1\n../shared/hs1_tp6\n") + "END\n"}.write(at("first"));
  ASSERT_EQ(run_in("first").exit_status, 0) << file("first/quelta.log");
  const FolderSnapshot earlier = folder_snapshot(at("shared"));
  ASSERT_TRUE(earlier.count("hs1_tp6.sfd"));

  struct Case {
    const char* what;
    FatigueRun run;
    bool writes_there;
  };
  const std::vector<Case> cases = {
      {"a condition analysed on a series of the folder",
       {.conditions = analysed("1\n../shared/hs1_tp6\n") + "END\n", .stress_factor = "1.6E-6"},
       true},
      {"the one short-term analysis of a global response in the folder",
       {.stress_factor = "1.6E-6", .third = "GLOBAL RESPONSE FILE = ../shared/hs1_tp6"},
       true},
      {"a condition whose damage an earlier run wrote in the folder",
       {.conditions = read_back("1\n../shared/hs1_tp6\n") + "END\n"}, false},
  };
  {
    HeldLock other_run(at("shared"));
    ASSERT_TRUE(other_run.locked());
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      fs::remove_all(at("second"));
      c.run.write(at("second"));
      const FolderSnapshot inputs = folder_snapshot(at("second"));
      const QueltaRun r = run_in("second");
      EXPECT_EQ(changed_files(earlier, folder_snapshot(at("shared"))), kNone);
      if (!c.writes_there) {
        EXPECT_EQ(r.exit_status, 0) << file("second/quelta.log");
        EXPECT_EQ(r.errors, "");
        continue;
      }
      EXPECT_EQ(r.exit_status, 1);
      EXPECT_EQ(r.errors, kEndedWithError);
      expect_in_order("second/quelta.log",
                      {kSharedFolderBusy, "     The run stops before it writes there",
                       "     ** Error in program QUELTA **",
                       "     ERROR   :   Check of the run's folders and input file names"});
      EXPECT_EQ(changed_files(inputs, without_run_files(folder_snapshot(at("second")))), kNone);
    }
  }
  for (const Case& c : cases) {
    if (!c.writes_there) continue;
    SCOPED_TRACE(std::string(c.what) + ", the folder free");
    fs::remove_all(at("second"));
    c.run.write(at("second"));
    const QueltaRun r = run_in("second");
    EXPECT_EQ(r.exit_status, 0) << file("second/quelta.log");
    EXPECT_EQ(r.errors, "");
    // Its damage under the other stress factor replaced the earlier run's.
    EXPECT_NE(file("shared/hs1_tp6.sfd"), earlier.at("hs1_tp6.sfd"));
  }
}

// Two runs in two folders whose conditions share a series. The first is held after it wrote
// its condition's results beside the shared series, as its long-term processing begins (at
// the accumulated distribution file); the second, which names the same series with another
// stress factor, stops without touching the shared folder. The first then ends with the
// results of a run alone, and the second works once the first has ended.
TEST_F(FatigueRunFilesTest, TwoRunsThatShareASeriesFolderEachGetTheirOwnResults) {
  series("shared/hs1_tp6", 0.0);
  series("alone/hs2_tp8", 1.0);
  FatigueRun{.conditions = analysed("1\n../shared/hs1_tp6\n3\nhs2_tp8\n") + "END\n"}.write(
      at("alone"));
  ASSERT_EQ(run_in("alone").exit_status, 0) << file("alone/quelta.log");
  const std::string alone = long_term_results("alone");
  ASSERT_NE(alone, "");

  // The first run: the same, with the damage of hs2_tp8 taken from the run alone.
  FatigueRun{.conditions = analysed("1\n../shared/hs1_tp6\n") + read_back("3\nhs2_tp8\n") + "END\n"}
      .write(at("first"));
  for (const char* f : {"hs2_tp8.sfd", "hs2_tp8_cycles.dis", "hs2_tp8_trace.txt"})
    write_file("first/" + std::string(f), file("alone/" + std::string(f)));
  QueltaProcess first(at("first"), {"-b", "main.inp"}, ProcessInput::Empty,
                      QUELTA_BINARY_DIR "/quelta", 0,
                      stopping_at_creation("accumulated_distributions.dis", SIGSTOP));
  ASSERT_TRUE(first.started());
  ASSERT_TRUE(first.wait_until([&] { return first.stopped(); }, 120))
      << "the first run never reached its long-term processing";
  ASSERT_TRUE(exists("shared/hs1_tp6_cycles.dis"));

  FatigueRun{.conditions = analysed("1\n../shared/hs1_tp6\n") + "END\n", .stress_factor = "1.6E-6"}
      .write(at("second"));
  const FolderSnapshot shared = folder_snapshot(at("shared"));
  const FolderSnapshot second_inputs = folder_snapshot(at("second"));
  const QueltaRun second = run_in("second");
  EXPECT_EQ(second.exit_status, 1);
  EXPECT_EQ(second.errors, kEndedWithError);
  expect_in_order("second/quelta.log", {kSharedFolderBusy});
  EXPECT_EQ(changed_files(shared, folder_snapshot(at("shared"))), kNone);
  EXPECT_EQ(changed_files(second_inputs, without_run_files(folder_snapshot(at("second")))), kNone);

  first.send(SIGCONT);
  const FinishedProcess finished = first.wait(120);
  ASSERT_FALSE(finished.timed_out);
  EXPECT_EQ(finished.exit_status, 0) << file("first/quelta.log");
  EXPECT_EQ(file("first/.errors"), "");
  EXPECT_EQ(long_term_results("first"), alone);

  const QueltaRun again = run_in("second");
  EXPECT_EQ(again.exit_status, 0) << file("second/quelta.log");
  EXPECT_EQ(again.errors, "");
  EXPECT_NE(long_term_results("second"), "");
}

// An input named like a file that the fatigue analysis or the histogram converter writes per
// condition or per class is refused before any file changes: the input keeps its bytes and no
// other file of the folders appears or changes (the run's log and status files aside).
TEST_F(FatigueRunFilesTest, AnInputNamedLikeAFileTheRunWritesPerConditionIsRefused) {
  series("shared/hs1_tp6", 0.0);
  const std::string histogram =
      "HISTOGRAM CONDITIONS\n2\n1000 -0.5 0.5 1000.0 0.0\n3000 -0.25 0.25 1000.0 0.0\n"
      "END HISTOGRAM CONDITIONS\nEND\n";
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string refusal;  // the line of the log that names the input and the output
  };
  const std::vector<Case> cases = {
      {"an SN library named like the listing of a condition",
       [](const fs::path& run) {
         write_global_response(run / "hs2_tp8", sea_state(1.0));
         FatigueRun{.conditions = analysed("1\nhs2_tp8\n") + "END\n", .sn_library = "hs2_tp8.log"}
             .write(run);
       },
       "The SN curve file hs2_tp8.log is the file hs2_tp8.log"},
      {"fatigue data named like the life tables of a condition beside its shared series",
       [](const fs::path& run) {
         FatigueRun{.conditions = analysed("1\n../shared/hs1_tp6\n") + "END\n",
                    .data = "../shared/hs1_tp6_fatigue_life.lis"}
             .write(run);
       },
       "The fatigue data file ../shared/hs1_tp6_fatigue_life.lis is the file "
       "../shared/hs1_tp6_fatigue_life.lis"},
      {"a cross section named like a series that the histogram converter writes",
       [&](const fs::path& run) {
         ::write_file(run / "Cycle_Class1.key", fatigue_test_model_with_beam_layer());
         ::write_file(run / "histogram.dat", histogram);
         ::write_file(run / "main.inp",
                      "CROSS SECTION DATA\nCycle_Class1.key\nHISTOGRAM TIME SERIES CONVERTER\n"
                      "histogram.dat\nEND\n");
       },
       "The cross-section data file Cycle_Class1.key is the file Cycle_Class1.key"},
      {"an SN library named like the listing of a class that the fatigue analysis takes from "
       "the converter",
       [&](const fs::path& run) {
         FatigueRun{.third = "fatigue_condition.inp", .sn_library = "Cycle_Class2.log", .cases = "cy\ncz\nte\n"}
             .write(run);
         ::write_file(run / "histogram.dat", histogram);
         ::write_file(run / "main.inp",
                      "CROSS SECTION DATA\nmodel.csd\nHISTOGRAM TIME SERIES CONVERTER\n"
                      "histogram.dat\nFATIGUE ANALYSIS\nfatigue.dat\nCycle_Class2.log\n"
                      "fatigue_condition.inp\nEND\n");
       },
       "The SN curve file Cycle_Class2.log is the file Cycle_Class2.log"},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "run" + std::to_string(++k);
    fs::create_directories(at(name));
    c.make(at(name));
    const FolderSnapshot before = folder_snapshot(folder_.path());
    const QueltaRun r = run_in(name);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, kEndedWithError);
    expect_in_order(name + "/quelta.log",
                    {"     ** ERROR : " + c.refusal + " that this run writes **",
                     "     Give the input file another name; the run stops before it writes any "
                     "result",
                     "     ** Error in program QUELTA **",
                     "     ERROR   :   Check of the run's folders and input file names"});
    EXPECT_EQ(
        changed_files(without_run_files(before), without_run_files(folder_snapshot(folder_.path()))),
        kNone);
  }
}

const std::string kEarlier = "an earlier run's result\n";

// The outputs of the runs below: the long-term results in the run's folder, and the results of
// the conditions analysed, beside their series (hs1_tp6 in the shared folder).
const std::vector<std::string> kOutputs = {"run/fatigue_analysis_results.lis",
                                           "run/accumulated_fatigue_damage.sfd",
                                           "run/accumulated_distributions.dis",
                                           "run/fatigue_histograms.plo",
                                           "run/hs2_tp8.log",
                                           "run/hs2_tp8_trace.txt",
                                           "run/hs2_tp8.sfd",
                                           "run/hs2_tp8_cycles.dis",
                                           "run/hs2_tp8_fatigue_life.lis",
                                           "shared/hs1_tp6.log",
                                           "shared/hs1_tp6_trace.txt",
                                           "shared/hs1_tp6.sfd",
                                           "shared/hs1_tp6_cycles.dis",
                                           "shared/hs1_tp6_fatigue_life.lis"};

// Runs over four conditions: hs1_tp6 of the shared folder analysed, "held" read back, hs2_tp8
// analysed and "kept" read back ("held" and "kept" both the damage and distributions of an
// earlier hs2_tp8).
class StoppedFatigueRunTest : public FatigueRunFilesTest {
 protected:
  // Leaves the results of a complete run, each marked as an earlier run's, and no log.
  void leave_earlier_results() {
    fs::remove_all(at("run"));
    fs::remove_all(at("shared"));
    series("shared/hs1_tp6", 0.0);
    series("run/hs2_tp8", 1.0);
    FatigueRun{.conditions = analysed("1\n../shared/hs1_tp6\n3\nhs2_tp8\n") + "END\n"}.write(
        at("run"));
    ASSERT_EQ(run_in("run").exit_status, 0) << file("run/quelta.log");
    for (const char* condition : {"kept", "held"}) {
      write_file("run/" + std::string(condition) + ".sfd", file("run/hs2_tp8.sfd"));
      write_file("run/" + std::string(condition) + "_cycles.dis", file("run/hs2_tp8_cycles.dis"));
    }
    FatigueRun{.conditions = analysed("1\n../shared/hs1_tp6\n") + read_back("1\nheld\n") +
                             analysed("3\nhs2_tp8\n") + read_back("2\nkept\n") + "END\n"}
        .write(at("run"));
    ASSERT_EQ(run_in("run").exit_status, 0) << file("run/quelta.log");
    for (const std::string& name : kOutputs) {
      ASSERT_TRUE(exists(name)) << name;
      write_file(name, kEarlier);
    }
    // The next run's log shows once that run has replaced the earlier record by its own, just
    // before it removes the earlier results and starts its first analysis.
    fs::remove(at("run/quelta.log"));
    kept_damage_ = file("run/kept.sfd");
    earlier_interface_ = file("run/Quelta_result_interface.txt");
  }
  // The files that the next run reads, as they are now.
  void note_inputs() {
    inputs_ = without_run_files(folder_snapshot(folder_.path()));
    for (const std::string& name : kOutputs) inputs_.erase(name);
  }
  // None of the earlier results is left; every input is as it was.
  void expect_no_earlier_result() {
    for (const std::string& name : kOutputs) {
      if (exists(name)) {
        EXPECT_NE(file(name), kEarlier) << name;
      }
    }
    FolderSnapshot now = folder_snapshot(folder_.path());
    std::erase_if(now, [this](const auto& file) { return !inputs_.count(file.first); });
    EXPECT_EQ(changed_files(inputs_, now), kNone);
    EXPECT_EQ(file("run/kept.sfd"), kept_damage_);
  }

  // The record is the run's own: the earlier result interface, whose execution status ends
  // NORMAL, is gone; every input is as it was. The earlier results may be partly removed.
  void expect_own_record() {
    EXPECT_TRUE(exists("run/quelta.log"));
    if (exists("run/Quelta_result_interface.txt")) {
      EXPECT_NE(file("run/Quelta_result_interface.txt"), earlier_interface_);
    }
    FolderSnapshot now = folder_snapshot(folder_.path());
    std::erase_if(now, [this](const auto& file) { return !inputs_.count(file.first); });
    EXPECT_EQ(changed_files(inputs_, now), kNone);
  }

  FolderSnapshot inputs_;
  std::string kept_damage_;
  std::string earlier_interface_;
};

TEST_F(StoppedFatigueRunTest, ARunThatEndsThroughTheErrorExitLeavesNoEarlierResult) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    const char* failed_step;  // the last line of its execution status
    bool before_analyses = false;  // read before the first analysis: every earlier result stays
  };
  const std::vector<Case> cases = {
      {"the series of a condition missing, read before the analyses",
       [this] { fs::remove(at("run/hs2_tp8.ts")); }, "ERROR   :   Read global response key files",
       true},
      {"the series of a condition cut short, read before the analyses",
       [this] { write_file("run/hs2_tp8.ts", file("run/hs2_tp8.ts").substr(0, 3000)); },
       "ERROR   :   Read global response key files", true},
      // The values of the series are streamed by the analysis alone.
      {"a value of a condition's series that is not a number",
       [this] {
         std::string series = file("run/hs2_tp8.ts");
         const float nan = std::nanf("");
         series.replace(series.size() - sizeof nan, sizeof nan,
                        std::string(reinterpret_cast<const char*>(&nan), sizeof nan));
         write_file("run/hs2_tp8.ts", series);
       },
       "ERROR   :   Helix fatigue analysis"},
      {"an extreme data file with a read error, read before the fatigue analysis",
       [this] {
         write_file("run/extreme.dat", "NOT AN EXTREME ANALYSIS DATA LINE\n1 2 three\n");
         std::string main = file("run/main.inp");
         main.insert(main.rfind("END\n"), "EXTREME ANALYSIS\nextreme.dat\n");
         write_file("run/main.inp", main);
       },
       "ERROR   :   Read extreme analysis data from file", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    leave_earlier_results();
    if (HasFatalFailure()) return;
    c.spoil();
    note_inputs();
    const QueltaRun r = run_in("run");
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, kEndedWithError);
    const std::vector<std::string> status = text_lines(file("run/Quelta_result_interface.txt"));
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), c.failed_step);
    if (!c.before_analyses) {
      expect_no_earlier_result();
      continue;
    }
    for (const std::string& name : kOutputs) EXPECT_EQ(file(name), kEarlier) << name;
  }
}

// Killed, or stopped by SIGTERM or SIGINT, as its analyses begin (at its working file, the
// earlier results removed) or at work (as it makes the listing of hs2_tp8: the results of
// hs1_tp6 written, those of hs2_tp8 not yet): a run stopped in order leaves none of the
// earlier results, and says so in its status and on standard error; a run killed as its
// analyses begin leaves its own record, whatever earlier result it had not yet removed.
TEST_F(StoppedFatigueRunTest, ARunStoppedBySignalAtWorkLeavesNoEarlierResult) {
  struct Stop {
    int signal;
    const char* name;
    int exit_status;  // -1: ended by the signal
    bool in_order;
  };
  for (const Stop& s : {Stop{SIGKILL, "SIGKILL", -1, false}, Stop{SIGTERM, "SIGTERM", 143, true},
                        Stop{SIGINT, "SIGINT", 130, true}}) {
    for (const bool at_work : {false, true}) {
      SCOPED_TRACE(std::string(s.name) + (at_work ? " at work" : " as the analyses begin"));
      leave_earlier_results();
      if (HasFatalFailure()) return;
      note_inputs();
      QueltaProcess quelta(at("run"), {"-b", "main.inp"}, ProcessInput::Empty,
                           QUELTA_BINARY_DIR "/quelta", 0,
                           stopping_at_creation(at_work ? "hs2_tp8.log" : "fatigue_damage_contributions.dat",
                                                s.signal));
      ASSERT_TRUE(quelta.started());
      const FinishedProcess finished = quelta.wait(120);
      ASSERT_FALSE(finished.timed_out);
      EXPECT_EQ(finished.exit_status, s.exit_status);
      if (at_work) {
        EXPECT_NE(file("shared/hs1_tp6.sfd"), kEarlier);
      }
      if (s.in_order) {
        EXPECT_EQ(file("run/.errors"),
                  "quelta: the run was stopped by " + std::string(s.name) + ", see quelta.log\n");
        const std::vector<std::string> status = text_lines(file("run/Quelta_result_interface.txt"));
        ASSERT_FALSE(status.empty());
        EXPECT_EQ(status.back(), "ERROR   :   Run stopped by " + std::string(s.name));
      } else {
        EXPECT_EQ(file("run/.errors"), "");
      }
      if (!s.in_order && !at_work) {
        expect_own_record();
      } else {
        expect_no_earlier_result();
      }
    }
  }
}

}  // namespace
