#include "main/main_program.hpp"

#include <algorithm>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "data/model/model_scalars.hpp"
#include "framework/data_file.hpp"
#include "framework/message_capture.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/status_line.hpp"
#include "main/command_line.hpp"
#include "main/keyword_loop.hpp"
#include "main/program_startup.hpp"
#include "main/read_phase.hpp"
#include "main/report_files.hpp"
#include "main/run_file_plan.hpp"
#include "main/run_identification.hpp"
#include "main/run_files/held_run_files.hpp"
#include "main/run_files/run_folder_lock.hpp"
#include "main/run_files_check.hpp"
#include "main/run_setup.hpp"
#include "main/run_steps.hpp"
#include "main/run_value_uses.hpp"
#include "main/startup_files.hpp"
#include "main/step_output_check.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kNormalEnd = 0;
constexpr int kFailedRun = 1;
// The status of a step that ran out of memory.
constexpr int kOutOfMemory = -1;

// What the run does after "END", with the switches of the main input file.
class Run {
 public:
  Run(const AnalysisServices& services, RunSetup& setup, RunFilePlan& plan,
      const std::string& main_input_path, const std::string& main_input_name)
      : services_(services),
        s_(setup),
        plan_(plan),
        main_input_path_(main_input_path),
        main_input_name_(main_input_name) {}

  // main_input_output: the check of what the run wrote up to the end of its main input.
  int after_main_input(StepOutputCheck& main_input_output);

 private:
  int run_steps(ReadPhase& reads);
  int data_check();
  bool begin_analyses();
  // After step i of RUN_STEPS ended in an error, once the earlier results are cleared: what its
  // analysis wrote goes, so that no cut output stays, and the log names what went. The
  // analysis's files are listed by its row and the rows of its data before it (those taken
  // after the last row that begins an analysis).
  void remove_failed_step_outputs(size_t i, const StepListing& taking) {
    if (!analyses_begun_ || release_failed_) return;
    const std::span<const RunStep> steps = RUN_STEPS();
    std::vector<size_t> rows = {i};
    for (size_t k = i; k-- > 0;) {
      if (!step_taken(steps[k], taking)) continue;
      if (steps[k].begins_analyses) break;
      rows.push_back(k);
    }
    const std::vector<std::string> removed = plan_.remove_failed_step_outputs(rows);
    if (removed.empty()) return;
    recio::write(LISTING_UNIT, "(/,5X,A)", "The outputs of the analysis that ended in the error are removed:");
    for (const std::string& name : removed) recio::write(LISTING_UNIT, "(5X,A)", name);
  }

  // A run refused before its analyses: its status line and the error exit. Its record says
  // that it ended before its analyses; it writes no manager interface file.
  int refused() {
    STATUS_LINE(-1, STATUS_UNIT, "Check of the run's folders and input file names");
    if (MANAGER_INTERFACE_UNIT > 0) recio::close_unit(MANAGER_INTERFACE_UNIT, /*delete_file=*/true);
    return error_exit();
  }
  // The release of the run's files failed. Where it left this run's record in place, the record
  // says why the run ends: its error status line and the error exit.
  static void write_release_failure() {
    if (const std::string& failure = RUN_FILES_RELEASE_FAILURE_IN_RECORD(); !failure.empty()) {
      STATUS_LINE(-1, STATUS_UNIT, "Write error on the run's files: " + failure);
      report_error_exit(LISTING_UNIT);
    }
  }
  // Error exit: the heading to the log, then the status summary, which names the earlier
  // results left under the names of the outputs of every step asked for where the analyses
  // have not begun.
  int error_exit() {
    if (!analyses_begun_) plan_.note_outputs_not_listed();
    report_error_exit(LISTING_UNIT);
    return kFailedRun;
  }

  static void show_progress(std::string_view text) {
    if (PROGRESS_FLAG == 1 && !text.empty()) recio::write(SCREEN_UNIT, "(/,5X,A)", text);
  }

  // One call with its status line. A step fails on a negative status (a positive one is a
  // warning, and the run goes on); a step that begins the analyses begins them first
  // (begin_analyses), and fails when that fails. What the step's read left (read) comes
  // first: its messages to the log, and a warning of its reads to the step's status. An
  // allocation that fails anywhere inside the call ends the step with "Not enough memory" and
  // an error status, so that the run ends through the error exit instead of an abort. A step
  // that wrote a value its file cannot hold fails (StepOutputCheck). What the step wrote
  // reaches the OS before its status line (STATUS_LINE), and a file that could not take it
  // fails the step: its status line names the file instead (RUN_FILES_WRITTEN), never
  // claiming outputs that are not there.
  template <class Call>
  bool step(bool begins_analyses, std::string_view status_text, Call&& call,
            const StepReadOutcome* read = nullptr) {
    if (begins_analyses && !begin_analyses()) return false;
    StepOutputCheck output;
    if (read != nullptr) WRITE_HELD_MESSAGES(LISTING_UNIT, read->messages);
    int status = 0;
    try {
      call(status);
    } catch (const std::bad_alloc&) {
      recio::write(LISTING_UNIT, "(/,5X,A)", "Not enough memory");
      status = kOutOfMemory;
    }
    if (read != nullptr && status >= 0) status = std::max(status, read->status);
    output.check(LISTING_UNIT, status);
    if (status >= 0 && !RUN_FILES_WRITTEN()) return false;
    STATUS_LINE(status, STATUS_UNIT, status_text);
    return status >= 0;
  }

  const AnalysisServices& services_;
  RunSetup& s_;
  RunFilePlan& plan_;
  const std::string& main_input_path_;
  const std::string& main_input_name_;
  bool analyses_begun_ = false;
  bool release_failed_ = false;
};

int Run::after_main_input(StepOutputCheck& main_input_output) {
  int read_status = s_.WARNING_COUNT;
  main_input_output.check(LISTING_UNIT, read_status);
  STATUS_LINE(read_status, STATUS_UNIT, read_texts::kMainInput);
  recio::close_unit(INPUT_UNIT);
  if (read_status < 0) return error_exit();

  TAKE_NO_LOAD_ON_HELD_ENDS(s_);

  // The data files of the main input are checked before they are read, so that one named
  // like a file of the run is refused rather than read as data.
  if (!plan_.check_before_reading(LISTING_UNIT)) return refused();

  OPEN_INTERFACE_FILES();

  if (s_.cross_section_switch == 1) {
    DataFile file = DATA_FILE(s_.cross_section_file, main_input_path_);
    // The cross-section reader leaves its own unit in this variable; the thermal loads are
    // read on it.
    int input_unit = INPUT_UNIT;
    MainInputRun run;
    run.uses = RUN_VALUE_USES(s_);
    run.main_input_keywords = is_main_input_keyword;
    if (!step(false, "Read cross-section data from file", [&](int& st) {
          services_.READ_CROSS_SECTION(input_unit, LISTING_UNIT, file.name, file.flag, SCREEN_UNIT,
                                       run, st);
        }))
      return error_exit();
    if (s_.thermal_loads_switch == 1 &&
        !step(false, "Read thermal loads from file", [&](int& st) {
          services_.READ_THERMAL_LOADS(input_unit, LISTING_UNIT, s_.thermal_loads_file, 1,
                                       SCREEN_UNIT, is_main_input_keyword, st);
        }))
      return error_exit();
  }

  if (s_.data_check_switch == 1) return data_check();
  // Every step reads its data before the first analysis; then the run knows every file it
  // reads and writes, and refuses to run when the plan does not pass its check.
  ReadPhase reads(plan_, LISTING_UNIT, STATUS_UNIT);
  if (!reads.read_steps(s_, services_, main_input_path_, main_input_name_)) return error_exit();
  if (!plan_.complete(LISTING_UNIT, reads.kept())) return refused();

  const int steps_status = run_steps(reads);
  if (release_failed_) return kFailedRun;
  if (steps_status != kNormalEnd || !begin_analyses() || !RUN_FILES_WRITTEN())
    return release_failed_ ? kFailedRun : error_exit();
  STATUS_SUMMARY(LISTING_UNIT);
  return kNormalEnd;
}

// "DATA CHECK": the run ends after the model's readers, without reading the steps' data, with
// no analysis and no status summary; the status file stays as it is. Its plan, of what the
// main input names, is checked and its folders held; then it replaces the earlier run's
// record by its own (any other run does so when its analyses begin). A release that failed
// keeps its line for standard error.
int Run::data_check() {
  if (!plan_.complete(LISTING_UNIT, KeptReads{})) return refused();
  if (!plan_.replace_record()) {
    write_release_failure();
    return kFailedRun;
  }
  return RUN_FILES_WRITTEN() ? kNormalEnd : error_exit();
}

// Once, before the first analysis step (or at a normal end without one): the run's record
// replaces the earlier one, then what an earlier run left under its outputs' names is removed.
// A run that its read phase ends thus leaves the earlier results as they were. False after a
// release that failed (its line for standard error is kept), or when the removals did not
// reach the disk (RUN_FILES_WRITTEN wrote its status line).
bool Run::begin_analyses() {
  if (analyses_begun_) return !release_failed_;
  analyses_begun_ = true;
  if (!plan_.replace_record()) {
    release_failed_ = true;
    write_release_failure();
    return false;
  }
  plan_.clear_earlier_results();
  // The removals reach the disk before any analysis writes: after a power cut the folder holds
  // no earlier result beside this run's record.
  return RUN_FILES_WRITTEN();
}

// The steps of the run's table that it takes, in order, each with what its read left; then,
// when a switch or the model did not let it take every step asked for, the warnings that name
// those not taken and why.
int Run::run_steps(ReadPhase& reads) {
  StepCall call{s_, services_, main_input_path_, main_input_name_, reads.kept()};
  const StepListing taking{s_, services_, main_input_path_, reads.kept()};
  const std::span<const RunStep> steps = RUN_STEPS();
  for (size_t i = 0; i < steps.size(); ++i) {
    const RunStep& run_step = steps[i];
    if (!step_taken(run_step, taking)) continue;
    show_progress(run_step.progress);
    const StepReadOutcome& read = reads.outcome(i);
    if (!step(
            run_step.begins_analyses, step_status_text(run_step, s_),
            [&](int& st) {
              run_step.call(call, st);
              if (st >= 0 && run_step.after) run_step.after(call);
            },
            &read)) {
      remove_failed_step_outputs(i, taking);
      return kFailedRun;
    }
  }
  for (const std::string& not_taken : steps_not_taken_texts(taking))
    STATUS_LINE(1, STATUS_UNIT, not_taken);
  return kNormalEnd;
}

}  // namespace

int QUELTA_MAIN(const AnalysisServices& services) {
  STATUS_UNIT = DEFAULT_STATUS_UNIT;
  RESET_STATUS_LINES();
  RESULT_INTERFACE_UNIT = DEFAULT_RESULT_INTERFACE_UNIT;
  MANAGER_INTERFACE_UNIT = 0;
  RECL_FACTOR = 1;
  PROGRAM_IDENTITY.PROGRAM_NAME = recio::fixed("quelta", 20);

  // Before the run opens any file: one run at a time in the folder, and a main input file
  // named as a batch run gives it that is none of the run's own files.
  if (!LOCK_WORKING_FOLDER()) return kFailedRun;
  if (const CommandLineChoice choice = process_command_line_choice(PROGRAM_IDENTITY.PROGRAM_NAME);
      choice.request == CommandRequest::Run && choice.interactive == 0 &&
      !MAIN_INPUT_NAME_ACCEPTED(choice.input_name))
    return kFailedRun;

  // Every file the run writes waits until the run knows its inputs.
  HOLD_RUN_FILES(RECORD_FILES(), STARTUP_RESULT_FILES());
  StepOutputCheck main_input_output;
  std::string main_input_name;
  PROGRAM_STARTUP(LISTING_UNIT, INPUT_UNIT, SCREEN_UNIT, KEYBOARD_UNIT, main_input_name);
  std::string main_input_path = recio::unit_file_name(INPUT_UNIT);
  if (main_input_path.size() < 200) main_input_path.resize(200, ' ');

  OPEN_RUN_FILES(PLOT_UNIT);
  if (PROGRAM_IDENTITY.INTERACTIVE_RUN == 1) PROGRESS_FLAG = 1;

  RunSetup setup;
  CONTACT_FORCE_MODEL = 1;
  LOCAL_BENDING_MODEL = 0;
  MODEL_SCALARS.nlay = 0;
  MODEL_SCALARS.initial_helix_contact_pressure = 0.0;
  MODEL_SCALARS.helix_component_count = 0;
  MODEL_SCALARS.poisson_pipe_count = 0;

  int exit_status = kFailedRun;
  // The main input's messages wait until the log has named the data files that it names
  // under the run's identification (on their unit: the warnings of many lines cost no copy).
  MessageCapture main_input_messages(READ_MESSAGES_UNIT);
  const int keyword_status = KEYWORD_LOOP(setup, main_input_name, main_input_messages.unit());
  RunFilePlan plan(setup, main_input_path, services);
  plan.note_main_input();
  // A main input that could not be read leads the run to no data file.
  const RunFileList data_files = keyword_status == 0 ? plan.data_files_read() : RunFileList{};
  write_data_file_lines(LISTING_UNIT, data_files.inputs());
  main_input_messages.write_held(LISTING_UNIT);
  if (keyword_status != 0) {
    STATUS_LINE(-1, STATUS_UNIT, read_texts::kMainInput);
    FAILED_RUN_SUMMARY(LISTING_UNIT);
  } else {
    Run run(services, setup, plan, main_input_path, main_input_name);
    exit_status = run.after_main_input(main_input_output);
  }
  const std::string& notice = plan.refusal_notice();
  return END_RUN_FILES(exit_status, notice.empty() ? "the run ended with an error" : notice);
}
