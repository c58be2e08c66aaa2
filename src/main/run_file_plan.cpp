#include "main/run_file_plan.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <span>
#include <utility>

#include "framework/settings/interface_units.hpp"
#include "framework/status_line.hpp"
#include "framework/sys/file_identity.hpp"
#include "main/run_files/held_run_files.hpp"
#include "main/run_files/output_folder_locks.hpp"
#include "main/run_files/run_file_check.hpp"
#include "main/startup_files.hpp"
#include "platform/units.hpp"

namespace {

std::function<void(const RunFilePlan&)>& plan_observer() {
  static std::function<void(const RunFilePlan&)> observer;
  return observer;
}

// The inputs of a step the run does not take, which stay inputs.
void add_inputs(const RunFileList& step, RunFileList& files) {
  for (const RunFile& input : step.inputs()) {
    if (input.carried == Carried::Nothing) {
      files.add_input(input.kind, input.name, input.path);
    } else {
      files.add_carried_input(input.carried, input.kind, input.name, input.path);
    }
  }
}

// The files of a step the model does not let the run take: its inputs, and what an earlier run
// left under its outputs' names is cleared, so that no earlier result of the step stands
// beside this run's.
void add_not_taken(const RunFileList& step, RunFileList& files) {
  add_inputs(step, files);
  for (const RunFile& output : step.outputs())
    files.add_output(output.kind, output.name, OutputFate::Cleared);
}

}  // namespace

RunFilePlan::RunFilePlan(const RunSetup& setup, std::string main_input_path,
                         const AnalysisServices& services)
    : s_(setup),
      main_input_path_(std::move(main_input_path)),
      a_(services),
      step_files_(RUN_STEPS().size()),
      listed_(RUN_STEPS().size(), false) {}

StepListing RunFilePlan::listing(const KeptReads& kept) const {
  return {s_, a_, main_input_path_, kept};
}

RunFileList RunFilePlan::step_files(size_t i, const KeptReads& kept, bool list) const {
  const RunStep& step = RUN_STEPS()[i];
  RunFileList files;
  const StepListing l = listing(kept);
  if (step.data_files) step.data_files(l, files);
  if (list && step.list) step.list(l, files);
  return files;
}

void RunFilePlan::add_asked_steps_data_files(RunFileList& files) const {
  const KeptReads nothing;
  for (const RunStep& step : RUN_STEPS())
    if (step_asked(step, s_) && step.data_files) step.data_files(listing(nothing), files);
}

void RunFilePlan::note_main_input() {
  RunFileList named;
  add_main_input_files(listing(KeptReads{}), named);
  add_asked_steps_data_files(named);
  NOTE_RUN_INPUTS(named);
}

RunFileList RunFilePlan::data_files_read() const {
  RunFileList files;
  add_model_data_files(listing(KeptReads{}), files);
  if (s_.data_check_switch != 1) add_asked_steps_data_files(files);
  return files;
}

bool RunFilePlan::check_before_reading(int listing_unit) {
  startup_ = RunFileList{};
  ADD_STARTUP_FILES(MANAGER_INTERFACE_UNIT > 0 || s_.data_check_switch == 1, startup_);
  reserved_ = RunFileList{};
  if (a_.WORKING_FILES) a_.WORKING_FILES(reserved_);
  const KeptReads nothing;
  model_ = RunFileList{};
  add_main_input_files(listing(nothing), model_);
  // Before the model and the data are read, every step asked for counts as taken, unless the
  // setup alone turns off what it needs: then its inputs alone count.
  steps_ = model_;
  const std::span<const RunStep> steps = RUN_STEPS();
  for (size_t i = 0; i < steps.size(); ++i) {
    if (!step_asked(steps[i], s_)) continue;
    const RunFileList files = step_files(i, nothing, steps[i].list_before_reads);
    if (step_switched_off(steps[i], s_)) {
      add_inputs(files, steps_);
    } else {
      steps_.add_files(files);
    }
  }
  NOTE_RUN_OUTPUTS(steps_);
  checked_ = files();
  return checked(checked_, listing_unit);
}

void RunFilePlan::list_step(size_t i, const KeptReads& kept) {
  step_files_[i] = step_files(i, kept, true);
  listed_[i] = true;
  NOTE_RUN_OUTPUTS(step_files_[i]);
  for (const RunFile& output : step_files_[i].outputs()) outputs_.insert(sys::normal_path(output.path));
}

bool RunFilePlan::complete(int listing_unit, const KeptReads& kept) {
  const std::span<const RunStep> steps = RUN_STEPS();
  for (size_t i = 0; i < steps.size(); ++i)
    if (step_asked(steps[i], s_) && !listed_[i]) list_step(i, kept);
  // A step whose need a switch turns off leaves its earlier results as they are.
  steps_ = model_;
  const StepListing l = listing(kept);
  for (size_t i = 0; i < steps.size(); ++i) {
    if (!step_asked(steps[i], s_)) continue;
    if (step_switched_off(steps[i], l)) {
      add_inputs(step_files_[i], steps_);
    } else if (step_allowed_by_model(steps[i], s_)) {
      steps_.add_files(step_files_[i]);
    } else {
      add_not_taken(step_files_[i], steps_);
    }
  }
  // The same files as before the reads have been checked and their folders locked.
  if (const RunFileList all = files(); all != checked_ && !checked(all, listing_unit)) return false;
  outputs_.clear();
  for (const RunFile& output : steps_.outputs()) outputs_.insert(sys::normal_path(output.path));
  if (plan_observer()) plan_observer()(*this);
  return true;
}

void RunFilePlan::note_outputs_not_listed() const {
  const KeptReads nothing;
  const std::span<const RunStep> steps = RUN_STEPS();
  for (size_t i = 0; i < steps.size(); ++i)
    if (step_asked(steps[i], s_) && !listed_[i]) NOTE_RUN_OUTPUTS(step_files(i, nothing, true));
}

bool RunFilePlan::writes(std::string_view path) const {
  return outputs_.contains(sys::normal_path(std::string(path)));
}

RunFileList RunFilePlan::files() const {
  RunFileList all = startup_;
  all.add_files(steps_);
  return all;
}

bool RunFilePlan::checked(const RunFileList& all, int listing_unit) {
  NOTE_RUN_INPUTS(all);
  return CHECK_RUN_FILES(all, reserved_, listing_unit, notice_) == 0 &&
         LOCK_OUTPUT_FOLDERS(all, listing_unit) == 0;
}

bool RunFilePlan::replace_record() {
  RELEASE_RUN_FILES(HeldResults::Written);
  // A file the release could not remove once the record was in place is a warning of the run,
  // said in the record it stands beside.
  if (RUN_FILES_RELEASE_FAILURE().empty() || !RUN_FILES_RELEASE_FAILURE_IN_RECORD().empty()) {
    for (std::string text : RUN_FILES_NOT_REMOVED()) {
      text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
      STATUS_LINE(1, STATUS_UNIT, text);
    }
  }
  return RUN_FILES_RELEASE_FAILURE().empty();
}

void RunFilePlan::clear_earlier_results() {
  std::set<std::string> done;
  for (const RunFile& output : steps_.outputs())
    if (done.insert(output.path).second) recio::clear_earlier_output(output.path);
  NOTE_EARLIER_RESULTS_CLEARED();
}

namespace {

// Whether a plain file or a symbolic link stands under the name (what clear_earlier_output
// removes).
bool file_or_link(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  return !error && (std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status));
}

}  // namespace

std::vector<std::string> RunFilePlan::remove_failed_step_outputs(std::span<const size_t> rows) {
  const auto failed = [&](size_t k) { return std::find(rows.begin(), rows.end(), k) != rows.end(); };
  std::set<std::string> others;
  for (size_t k = 0; k < step_files_.size(); ++k)
    if (!failed(k))
      for (const RunFile& output : step_files_[k].outputs()) others.insert(sys::normal_path(output.path));
  std::vector<std::string> removed;
  std::set<std::string> done;
  for (const size_t k : rows) {
    if (k >= step_files_.size()) continue;
    for (const RunFile& output : step_files_[k].outputs()) {
      const bool written = output.fate == OutputFate::Kept || output.fate == OutputFate::Working;
      // A file that a unit still holds was being written when the step ended: the analysis
      // never reached its end (an allocation refused), and a listing so cut holds no error.
      const int unit = recio::file_unit(output.name);
      if (!written || (output.holds_step_error && unit < 0)) continue;
      const std::string path = sys::normal_path(output.path);
      if (others.contains(path) || !done.insert(path).second || !file_or_link(output.path)) continue;
      if (unit >= 0) {
        recio::close_unit(unit, /*delete_file=*/true);
        if (!file_or_link(output.path)) removed.push_back(output.name);
      } else if (recio::clear_earlier_output(output.path) == recio::kOk) {
        removed.push_back(output.name);
      }
    }
  }
  return removed;
}

std::vector<std::string> RunFilePlan::files_left() const {
  std::vector<std::string> left;
  for (const RunFileList* list : {&startup_, &steps_}) {
    if (list == &steps_ && s_.data_check_switch == 1) break;
    for (const RunFile& output : list->outputs())
      if (output.fate == OutputFate::Kept) left.push_back(output.path);
  }
  return left;
}

void observe_run_file_plans(std::function<void(const RunFilePlan&)> observer) {
  plan_observer() = std::move(observer);
}
