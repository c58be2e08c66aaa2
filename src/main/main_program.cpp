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
#include "main/memory_refusal.hpp"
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
#include "platform/held_outputs.hpp"
#include "platform/memory_reserve.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kNormalEnd = 0;
constexpr int kFailedRun = 1;

// What the run does outside its steps, for the error of an allocation refused there
// (END_RUN_WITHOUT_MEMORY): set as each part of the run begins.
std::string_view memory_use = "the start of the run";
constexpr std::string_view kRelease = "the release of the run's files";
constexpr std::string_view kFilesCheck = "the check of the run's files";
constexpr std::string_view kRunEnd = "the end of the run";
constexpr std::string_view kRemoval = "the removal of the earlier results";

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
  // allocation refused anywhere in the step ends it with the lines that name the step and the
  // memory, and an error status, so that the run ends through the error exit instead of an
  // abort (one refused in the release that begins the analyses names the release). A step
  // that wrote a value its file cannot hold fails (StepOutputCheck). What the step wrote
  // reaches the OS before its status line (STATUS_LINE), and a file that could not take it
  // fails the step: its status line names the file instead (RUN_FILES_WRITTEN), never
  // claiming outputs that are not there.
  template <class Call>
  bool step(bool begins_analyses, std::string_view status_text, Call&& call,
            const StepReadOutcome* read = nullptr) {
    if (begins_analyses && !begin_analyses()) return false;
    const long refusals = recio::memory_refusals();
    try {
      StepOutputCheck output;
      if (read != nullptr) WRITE_HELD_MESSAGES(LISTING_UNIT, read->messages);
      int status = 0;
      call(status);
      if (read != nullptr && status >= 0) status = std::max(status, read->status);
      output.check(LISTING_UNIT, status);
      if (status >= 0 && !RUN_FILES_WRITTEN()) return false;
      // A step that its own handling of a refused allocation ended (its error block names
      // the memory) has its line on standard error name the memory too.
      if (status < 0 && recio::memory_refusals() != refusals)
        NOTE_MEMORY_REFUSAL("the step \"" + std::string(status_text) + "\"");
      STATUS_LINE(status, STATUS_UNIT, status_text);
      return status >= 0;
    } catch (const std::bad_alloc&) {
      // Noted first: the reserve's room serves the step's error, whose text allocates.
      recio::note_memory_refusal();
      WRITE_MEMORY_REFUSAL(LISTING_UNIT, "the step \"" + std::string(status_text) + "\"");
      STATUS_LINE(-1, STATUS_UNIT, status_text);
      return false;
    }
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

  memory_use = kFilesCheck;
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
  memory_use = "the reads of the data files";
  if (!reads.read_steps(s_, services_, main_input_path_, main_input_name_)) return error_exit();
  memory_use = kFilesCheck;
  if (!plan_.complete(LISTING_UNIT, reads.kept())) return refused();

  const int steps_status = run_steps(reads);
  memory_use = kRunEnd;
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
  memory_use = kFilesCheck;
  if (!plan_.complete(LISTING_UNIT, KeptReads{})) return refused();
  memory_use = kRelease;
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
  memory_use = kRelease;
  bool replaced = false;
  std::string_view refused;  // what an allocation refused here was for
  try {
    replaced = plan_.replace_record();
  } catch (const std::bad_alloc&) {
    // Refused before the release changed a name, the run's files are still held: the error exit
    // releases them with this error (the reserve gives it room).
    if (recio::holding_outputs()) {
      WRITE_MEMORY_REFUSAL(LISTING_UNIT, kRelease);
      STATUS_LINE(-1, STATUS_UNIT, "Not enough memory for " + std::string(kRelease));
      return false;
    }
    // Refused once the release was made: the run goes on to remove the earlier results, so that
    // its record stands beside none, then ends with the error.
    recio::note_memory_refusal();
    refused = kRelease;
    replaced = RUN_FILES_RELEASE_FAILURE().empty();
  }
  analyses_begun_ = true;
  if (!replaced) {
    release_failed_ = true;
    write_release_failure();
    return false;
  }
  memory_use = kRemoval;
  try {
    plan_.clear_earlier_results();
  } catch (const std::bad_alloc&) {
    // Once more with the reserve's room, which the error exit then lacks: a second refusal ends
    // the run where no step handles it.
    recio::note_memory_refusal();
    if (refused.empty()) refused = kRemoval;
    plan_.clear_earlier_results();
  }
  if (!refused.empty()) {
    WRITE_MEMORY_REFUSAL(LISTING_UNIT, refused);
    STATUS_LINE(-1, STATUS_UNIT, "Not enough memory for " + std::string(refused));
    return false;
  }
  // The removals reach the disk before any analysis writes: after a power cut the folder holds
  // no earlier result beside this run's record. Each step handles its own refusals; what comes
  // after them is the run's end.
  memory_use = kRunEnd;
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

namespace {

// The run from its folder lock to its end; returns the exit status.
int run_program(const AnalysisServices& services) {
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
  memory_use = "the read of the main input file";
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
    memory_use = kRunEnd;
    FAILED_RUN_SUMMARY(LISTING_UNIT);
  } else {
    Run run(services, setup, plan, main_input_path, main_input_name);
    exit_status = run.after_main_input(main_input_output);
  }
  memory_use = kRunEnd;
  const std::string& refused = plan.refusal_notice();
  const std::string& memory = MEMORY_REFUSAL_NOTICE();
  return END_RUN_FILES(exit_status, !refused.empty() ? std::string_view(refused)
                                    : !memory.empty() ? std::string_view(memory)
                                                      : std::string_view("the run ended with an error"));
}

}  // namespace

int QUELTA_MAIN(const AnalysisServices& services) {
  memory_use = "the start of the run";
  RESET_MEMORY_REFUSAL();
  RESET_STATUS_SUMMARY();
  // An allocation refused where no step handles it ends the run through the error exit too,
  // naming the part of the run that needed the memory.
  try {
    STATUS_UNIT = DEFAULT_STATUS_UNIT;
    RESET_STATUS_LINES();
    RESULT_INTERFACE_UNIT = DEFAULT_RESULT_INTERFACE_UNIT;
    MANAGER_INTERFACE_UNIT = 0;
    RECL_FACTOR = 1;
    PROGRAM_IDENTITY.PROGRAM_NAME = recio::fixed("quelta", 20);
    return run_program(services);
  } catch (const std::bad_alloc&) {
    recio::note_memory_refusal();
    // The line on standard error names the program even when its name was refused.
    if (recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME).empty())
      PROGRAM_IDENTITY.PROGRAM_NAME = recio::fixed("quelta", 20);
    return END_RUN_WITHOUT_MEMORY(memory_use);
  }
}
