/*
 * Reads the data of the asked steps in table order and lists each step's files in the plan before
 * the next step is read. A step's read calls back into read(), which captures the reader's
 * messages and passes the status to note(), where it joins the step's outcome or ends the phase.
 * Two flags carry failure: failed_ ends the phase, while quiet_failed_ lasts only for a step the
 * run does not take.
 */
#include "main/read_phase.hpp"

#include <algorithm>
#include <new>
#include <span>
#include <string>
#include <utility>

#include "framework/message_capture.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/status_line.hpp"
#include "main/keyword_loop.hpp"
#include "main/memory_refusal.hpp"
#include "main/run_steps.hpp"
#include "main/run_value_uses.hpp"
#include "main/step_output_check.hpp"
#include "platform/memory_reserve.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

// One outcome per step, sized once, so current_ can point into the vector throughout the phase.
ReadPhase::ReadPhase(RunFilePlan& plan, int listing_unit, int status_unit)
    : plan_(plan),
      listing_unit_(listing_unit),
      status_unit_(status_unit),
      outcomes_(RUN_STEPS().size()) {}

bool ReadPhase::read_steps(const RunSetup& s, const AnalysisServices& a,
                           const std::string& main_input_path, const std::string& main_input_name) {
  const std::span<const RunStep> steps = RUN_STEPS();
  const reader::RunValueUses uses = RUN_VALUE_USES(s);
  for (size_t i = 0; i < steps.size() && !failed_; ++i) {
    if (!step_asked(steps[i], s)) continue;
    quiet_ = !step_allowed_by_model(steps[i], s);
    quiet_failed_ = false;
    // A quiet step has no outcome to fill, so neither its status nor its messages reach the log.
    current_ = quiet_ ? nullptr : &outcomes_[i];
    const std::string_view step = steps[i].status_text;
    if (steps[i].read) {
      try {
        StepRead r{s, a, main_input_path, main_input_name, *this, kept_, uses, is_main_input_keyword};
        steps[i].read(r);
      } catch (const std::bad_alloc&) {
        recio::note_memory_refusal();
        const std::string what = "the reads of the data of the step \"" + std::string(step) + "\"";
        fail_for_memory(what, "Not enough memory for " + what);
      }
    }
    // After a quiet failure failed_ is still false, so such a step goes on to its listing.
    if (failed_) break;
    try {
      plan_.list_step(i, kept_);
    } catch (const std::bad_alloc&) {
      recio::note_memory_refusal();
      // Quiet is lifted for the report, since fail_for_memory would otherwise return without
      // ending the phase. A refused listing ends it even for a step the run does not take.
      const bool quiet = std::exchange(quiet_, false);
      const std::string what = "the list of the files of the step \"" + std::string(step) + "\"";
      fail_for_memory(what, "Not enough memory for " + what);
      quiet_ = quiet;
    }
  }
  current_ = nullptr;
  quiet_ = quiet_failed_ = false;
  return !failed_;
}

int ReadPhase::read(std::string_view status_text,
                    const std::function<int(int listing_unit)>& read_file) {
  // Also true after a quiet failure, so the remaining reads of that step are skipped.
  if (failed()) return reader::READ_FAILED;
  const std::string_view read_name = status_text;
  // Compared after the read, so that refusals counted earlier are not blamed on this one.
  const long refusals = recio::memory_refusals();
  try {
    StepOutputCheck output;
    MessageCapture messages(READ_MESSAGES_UNIT);
    // Stays the failure value when the reader throws, as the assignment below is then never made.
    int status = reader::READ_FAILED;
    try {
      status = read_file(messages.unit());
    } catch (const std::bad_alloc&) {
      // A reader whose own checks did not name what needed the memory: the read names itself.
      recio::note_memory_refusal();
      const std::string what = "the read \"" + std::string(status_text) + "\"";
      const std::vector<std::string> lines = TAKE_MEMORY_REFUSAL(what);
      if (messages.unit() >= 0) {
        recio::write(messages.unit(), "(/,5X,A)", "** Error in program QUELTA **");
        for (const std::string& line : lines) recio::write(messages.unit(), "(5X,A)", line);
      }
    }
    output.check(messages.unit(), status);
    if (quiet_) {
      quiet_failed_ = status < 0;
      return status;
    }
    // A read that its reader's own handling of a refused allocation failed (its error names
    // the memory) has the line on standard error name the memory too.
    if (status < 0 && recio::memory_refusals() != refusals)
      NOTE_MEMORY_REFUSAL("the read \"" + std::string(status_text) + "\"");
    return note(status_text, status, messages);
  } catch (const std::bad_alloc&) {
    // Refused around the reader (the capture of its messages, their keeping for the step): the
    // read fails, named; what it wrote is not kept.
    recio::note_memory_refusal();
    fail_for_memory("the read \"" + std::string(read_name) + "\"", read_name);
    return reader::READ_FAILED;
  }
}

int ReadPhase::note(std::string_view status_text, int status, MessageCapture& messages) {
  if (status >= 0) {
    // One entry per status text: reads of the same text with statuses 0, 1 and 0 leave a single
    // entry with 1, in the place of the first.
    const auto read = std::find_if(passed_.begin(), passed_.end(),
                                   [&](const auto& p) { return p.first == status_text; });
    if (read == passed_.end()) {
      passed_.emplace_back(status_text, status);
    } else {
      read->second = std::max(read->second, status);
    }
    if (current_ != nullptr) {
      current_->status = std::max(current_->status, status);
      messages.append_to(current_->messages);
    }
    return status;
  }
  // Set before the report is written: if a write below is refused memory, read() catches it and
  // fail_for_memory sees that the passed lines are not to be repeated.
  failed_ = true;
  for (const auto& [text, passed_status] : passed_)
    if (text != status_text) STATUS_LINE(passed_status, status_unit_, text);
  messages.write_held(listing_unit_);
  STATUS_LINE(-1, status_unit_, status_text);
  return status;
}

// The callers differ in failed_line: read() gives its own status text, which is then left out of
// the passed lines, while the step loop gives a "Not enough memory for" text.
void ReadPhase::fail_for_memory(std::string_view what, std::string_view failed_line) {
  if (quiet_) {
    recio::note_memory_refusal();
    quiet_failed_ = true;
    return;
  }
  // A refusal in the report of a failed read (note) has its passed lines written already.
  const bool reported = std::exchange(failed_, true);
  WRITE_MEMORY_REFUSAL(listing_unit_, what);
  if (!reported)
    for (const auto& [text, passed_status] : passed_)
      if (text != failed_line) STATUS_LINE(passed_status, status_unit_, text);
  STATUS_LINE(-1, status_unit_, failed_line);
}

bool ReadPhase::made_by_run(std::string_view path) const { return plan_.writes(recio::os_path(path)); }
