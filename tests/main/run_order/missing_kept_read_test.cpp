// A step whose call finds no kept read of its step (a row that forgot its read) fails loudly:
// every take and analysis that takes a kept read writes its error block naming what was not
// read and returns an error status, and reads no data file in its place.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/unit_capture.hpp"
#include "../../support/working_folder.hpp"
#include "data/reset_run_state.hpp"
#include "main/analysis_services.hpp"
#include "numerics/store/condition_keys.hpp"

namespace {

// The rows pass this unit to their service and the test captures the same unit, so the two must
// agree: a message written to another unit would leave the captured text empty and fail the text
// checks.
constexpr int kListing = 47;

// One row of the table: a service called with its kept read missing, and the text its error block
// must hold. The service name only labels the test and is not used to find the call, so it must be
// unique but need not be an exact service name.
struct MissingCase {
  const char* service;
  // Returns nothing; the outcome comes back through the status reference and through what is
  // written to the listing unit.
  std::function<void(const AnalysisServices& a, int& status)> call;
  const char* says;  // a line of its error block
};

// Resets the run state before and after each row, so that nothing an earlier test read can stand
// in for the missing read.
class MissingKeptRead : public ::testing::TestWithParam<MissingCase> {
 protected:
  void SetUp() override { reset_run_state(); }
  void TearDown() override { reset_run_state(); }
  WorkingFolder folder_{"missing_kept_read"};
};

TEST_P(MissingKeptRead, TheStepFailsWithItsErrorBlockAndReadsNothing) {
  const MissingCase& c = GetParam();
  // The files the step would read, were it to read them itself.
  for (const char* f : {"resp.key", "resp.ts", "modes.dat", "histo.dat"}) write_file(f, "1\n");
  // Taken after the input files are written, so they belong to the expected state; a file that the
  // call adds or removes makes the later comparison fail.
  const FolderSnapshot before = folder_snapshot();
  const AnalysisServices a = PROGRAM_ANALYSIS_SERVICES();
  // A positive start value: a call that returns without setting its status leaves 99 and fails the
  // check for a negative one.
  int status = 99;
  std::string log;
  {
    // The capture lives only for this block, so its text is copied to the outer string before it
    // ends.
    UnitCapture listing(kListing);
    c.call(a, status);
    log = listing.text();
  }
  EXPECT_LT(status, 0);
  EXPECT_NE(log.find("** Error in"), std::string::npos) << log;
  EXPECT_NE(log.find(c.says), std::string::npos) << log;
  EXPECT_EQ(folder_snapshot(), before);
}

// Each row is named after its service label; gtest rejects duplicate names, which is why the
// second HELIX_FATIGUE row carries a suffix.
INSTANTIATE_TEST_SUITE_P(
    Steps, MissingKeptRead,
    ::testing::Values(
        MissingCase{"TAKE_SN_CURVES",
                    [](const AnalysisServices& a, int& st) { a.TAKE_SN_CURVES(nullptr, kListing, st); },
                    "The SN library file has not been read"},
        MissingCase{"TAKE_FATIGUE_DATA",
                    [](const AnalysisServices& a, int& st) {
                      a.TAKE_FATIGUE_DATA(nullptr, kListing, st);
                    },
                    "The fatigue data have not been read"},
        MissingCase{"TAKE_FATIGUE_CONDITIONS",
                    [](const AnalysisServices& a, int& st) {
                      a.TAKE_FATIGUE_CONDITIONS(nullptr, kListing, st);
                    },
                    "The fatigue conditions file has not been read"},
        MissingCase{"TAKE_EXTREME_DATA",
                    [](const AnalysisServices& a, int& st) {
                      a.TAKE_EXTREME_DATA(nullptr, kListing, st);
                    },
                    "The extreme analysis data have not been read"},
        MissingCase{"TAKE_TCP_EXTREME_DATA",
                    [](const AnalysisServices& a, int& st) {
                      a.TAKE_TCP_EXTREME_DATA(nullptr, kListing, st);
                    },
                    "The composite-pipe extreme analysis data have not been read"},
        MissingCase{"CONVERT_HISTOGRAM",
                    [](const AnalysisServices& a, int& st) {
                      a.CONVERT_HISTOGRAM(nullptr, kListing, -1, st);
                    },
                    "The histogram file has not been read"},
        MissingCase{"FATIGUE_ANALYSIS",
                    [](const AnalysisServices& a, int& st) {
                      a.FATIGUE_ANALYSIS(nullptr, kListing, -1, st, nullptr);
                    },
                    "The key files and damage files of the conditions have not been read"},
        // No key list at all, and key lists without the global response's.
        MissingCase{"HELIX_FATIGUE",
                    [](const AnalysisServices& a, int& st) {
                      // The stem of resp.key and resp.ts, which the test has put in the folder:
                      // the error must come although files of that name exist.
                      std::string name = "resp", output = "resp";
                      a.HELIX_FATIGUE(nullptr, nullptr, name, output, kListing, st);
                    },
                    "The global response key file has not been read"},
        MissingCase{"HELIX_FATIGUE_OtherKeys",
                    [](const AnalysisServices& a, int& st) {
                      // A list that exists but is empty gets past a plain null check, yet must end
                      // in the same message as no list.
                      const ConditionKeys other;
                      std::string name = "resp", output = "resp";
                      a.HELIX_FATIGUE(&other, nullptr, name, output, kListing, st);
                    },
                    "The global response key file has not been read"},
        MissingCase{"STRESS_TABULATION",
                    [](const AnalysisServices& a, int& st) {
                      // Real values for the pointer arguments, so that the missing curves are what
                      // the call has to report.
                      const double levels[2] = {0.0, 1.0};
                      a.STRESS_TABULATION(levels, levels, 2, 2, 2, 0, levels, 0, 0.0, nullptr, "", "", "",
                                          kListing, st, {});
                    },
                    "The capacity curves of the helix components have not been read"},
        MissingCase{"HELIX_TS_BENDING",
                    [](const AnalysisServices& a, int& st) {
                      // The expected text is the block's heading itself, so this one line meets
                      // both text checks: it contains "** Error in" and names the routine.
                      a.HELIX_TS_BENDING(nullptr, 0.0, 0.0, 0.0, 0.0, 1, 1, 2, kListing, st, {});
                    },
                    "** Error in routine HELIX_TS_BENDING **"},
        MissingCase{"MODAL_DAMPING",
                    [](const AnalysisServices& a, int& st) {
                      // The input is default-made and the eigenmodes are null; modes.dat lies in
                      // the folder, but the call must report the missing read.
                      a.MODAL_DAMPING(ModalDampingInput{}, nullptr, kListing, st, {});
                    },
                    "The eigenmode file has not been read"}),
    [](const auto& info) { return std::string(info.param.service); });

}  // namespace
