#include "main/run_files_check.hpp"

#include <new>
#include <string>
#include <vector>

#include "framework/failure_notice.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/status_line.hpp"
#include "main/refusal_lines.hpp"
#include "main/run_files/held_run_files.hpp"
#include "platform/fixed_text.hpp"
#include "platform/held_outputs.hpp"
#include "platform/memory_reserve.hpp"
#include "platform/output_failure.hpp"
#include "platform/units.hpp"

namespace {

std::string failure_text(const recio::OutputFailure& failure) {
  return failure.name + " (" + recio::system_reason(failure.error_number) + ")";
}

// The line of a run whose file failed: it sends the user to the log, unless the log failed too
// (a disk without room for anything), when it says so.
void write_output_failure_notice(const recio::OutputFailure& failure) {
  const std::string log = std::string(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME)) + ".log";
  const auto log_failure = recio::output_failure_of(log);
  if (failure.name == log) {
    write_failure_notice_without_log("cannot write the log " + failure_text(failure) +
                                     ", the log is incomplete");
  } else if (log_failure) {
    write_failure_notice_without_log("cannot write the file " + failure_text(failure) +
                                     ", nor the log " + failure_text(*log_failure) +
                                     ": the log is incomplete");
  } else {
    write_failure_notice("cannot write the file " + failure_text(failure));
  }
}

// A batch run whose messages go to the log alone does not end with warnings unseen: one line
// naming the steps whose status is WARNING.
void write_warning_notice() {
  const std::vector<std::string>& steps = WARNING_STATUS_TEXTS();
  if (steps.empty() || PROGRAM_IDENTITY.INTERACTIVE_RUN == 1) return;
  std::string names;
  for (const std::string& step : steps) names += (names.empty() ? "" : "; ") + step;
  write_failure_notice("the run ended with the status WARNING (" + names + ")");
}

}  // namespace

bool RUN_FILES_WRITTEN() {
  recio::flush_all_units();
  if (const auto failure = recio::first_output_failure()) {
    STATUS_LINE(-1, STATUS_UNIT,
                "Write error on file " + failure->name + ": " + recio::system_reason(failure->error_number));
    return false;
  }
  // Files held in memory have not reached the folder yet: their release makes them durable.
  if (recio::holding_outputs()) return true;
  std::string folder;
  bool not_opened = false;
  const int error_number = recio::sync_written_files(&folder, &not_opened);
  if (error_number == 0) return true;
  const std::string reason = recio::system_reason(error_number);
  STATUS_LINE(-1, STATUS_UNIT,
              "Write error on the disk of the folder " + folder + ": " +
                  (not_opened ? "cannot open it for its sync (" + reason + ")" : reason));
  return false;
}

namespace {

// What follows the release: the log's line of a release that failed after the record, the
// files closed, and the run's line on standard error.
int end_after_release(int exit_status, std::string_view what, bool log_left_alone, bool releases_now) {
  // A file that this release could not remove once the record was in place: the log's status
  // is written, so the line goes to standard error.
  if (releases_now)
    for (const std::string& text : RUN_FILES_NOT_REMOVED()) write_failure_notice_without_log(text);
  if (const std::string& failure = RUN_FILES_RELEASE_FAILURE(); !failure.empty()) {
    // A release at the run's end that left this run's record in place: its log says why.
    if (const std::string& in_record = RUN_FILES_RELEASE_FAILURE_IN_RECORD();
        releases_now && !in_record.empty() && recio::unit_is_open(LISTING_UNIT))
      recio::write(LISTING_UNIT, "(/,5X,A)", "Write error on the run's files: " + in_record);
    recio::close_file_units();
    write_failure_notice_without_log(failure);
    return 1;
  }
  // A log left alone at the release is an input of the run: the line cannot send the user
  // there.
  if (log_left_alone) {
    recio::close_file_units();
    const std::string log = std::string(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME)) + ".log";
    write_failure_notice_without_log(std::string(what.empty() ? "the run ended with an error" : what) +
                                     ": the log " + log + " is an input file of the run and was left as it was");
    return exit_status == 0 ? 1 : exit_status;
  }
  recio::close_file_units();
  const auto failure = recio::first_output_failure();
  const bool notice = exit_status == 0 ? failure.has_value() : !what.empty();
  if (notice) {
    if (failure) {
      write_output_failure_notice(*failure);
    } else {
      write_failure_notice(what);
    }
  } else if (exit_status == 0) {
    write_warning_notice();
  }
  return failure && exit_status == 0 ? 1 : exit_status;
}

}  // namespace

int END_RUN_FILES(int exit_status, std::string_view what) {
  const bool log_open = recio::unit_is_open(LISTING_UNIT);
  const bool releases_now = recio::holding_outputs();
  RELEASE_RUN_FILES(HeldResults::LeftAlone);
  const bool log_left_alone = log_open && !recio::unit_is_open(LISTING_UNIT);
  // The record is settled (in place, or the folder as it was): a last line refused its memory
  // is made once more with the reserve's room; refused again, the record stays as it is and a
  // line made without an allocation says what ended the run.
  try {
    return end_after_release(exit_status, what, log_left_alone, releases_now);
  } catch (const std::bad_alloc&) {
    recio::note_memory_refusal();
  }
  try {
    return end_after_release(exit_status, what, log_left_alone, releases_now);
  } catch (const std::bad_alloc&) {
    recio::close_file_units();
    WRITE_END_WITHOUT_MEMORY_LINE(log_open && !log_left_alone);
    return RUN_FILES_RELEASE_FAILURE().empty() ? exit_status : 1;
  }
}
