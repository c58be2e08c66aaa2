/*
 * Keeps the words of a run's first refused allocation in one static string and turns a refusal
 * into log lines, a line on standard error and an exit status. Writing to the listing goes through
 * taking, and taking through noting, so the reserve is given back before the lines are built. The
 * end of the run then picks its path by how far the record has got: being settled, open, or not
 * yet begun.
 */
#include "main/memory_refusal.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/failure_notice.hpp"
#include "framework/reader/memory_check.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/status_line.hpp"
#include "main/command_line.hpp"
#include "main/refusal_lines.hpp"
#include "main/report_files.hpp"
#include "main/run_files_check.hpp"
#include "platform/held_outputs.hpp"
#include "platform/memory_reserve.hpp"
#include "platform/units.hpp"

namespace {
// Empty means nothing noted. The first text stays until the reset, so refusals that follow from it
// do not replace it.
std::string refusal_notice;
}  // namespace

void NOTE_MEMORY_REFUSAL(std::string_view what) {
  recio::note_memory_refusal();
  if (refusal_notice.empty()) refusal_notice = std::string(kNotEnoughMemoryFor) + std::string(what);
}

std::vector<std::string> TAKE_MEMORY_REFUSAL(std::string_view what) {
  NOTE_MEMORY_REFUSAL(what);
  return reader::memory_refused(what);
}

void WRITE_MEMORY_REFUSAL(int listing_unit, std::string_view what) {
  const std::vector<std::string> lines = TAKE_MEMORY_REFUSAL(what);
  recio::write(listing_unit, "(/,5X,A)", lines.front());
  for (size_t k = 1; k < lines.size(); ++k) recio::write(listing_unit, "(5X,A)", lines[k]);
}

int END_RUN_WITHOUT_MEMORY(std::string_view what) {
  recio::note_memory_refusal();
  if (STATUS_SUMMARY_BEGUN()) {
    // The record says how the run ended: it is settled as it stands, nothing added to it.
    STATUS_SUMMARY(LISTING_UNIT);
    // Read only once the summary is settled. The notice can still be empty here, because this path
    // notes the refusal without keeping its words; the general text then stands in.
    const int exit_status = SETTLED_EXIT_STATUS();
    return END_RUN_FILES(exit_status, exit_status == 0 || MEMORY_REFUSAL_NOTICE().empty()
                                          ? std::string_view("the run ended with an error")
                                          : std::string_view(MEMORY_REFUSAL_NOTICE()));
  }
  if (!recio::unit_is_open(LISTING_UNIT)) {
    // Nothing of the run to tell in a record: what it holds goes, and the folder stays as it was.
    recio::discard_held_outputs();
    write_failure_notice_without_log(std::string(kNotEnoughMemoryFor) + std::string(what) +
                                     " before the run opened its log; this run left the folder as it was");
    return END_RUN_FILES(1, {});
  }
  OPEN_RECORD_FILES(batch_main_input(PROGRAM_IDENTITY.PROGRAM_NAME));
  WRITE_MEMORY_REFUSAL(LISTING_UNIT, what);
  STATUS_LINE(-1, STATUS_UNIT, "Not enough memory for " + std::string(what));
  report_error_exit(LISTING_UNIT);
  return END_RUN_FILES(1, MEMORY_REFUSAL_NOTICE());
}

const std::string& MEMORY_REFUSAL_NOTICE() { return refusal_notice; }

void RESET_MEMORY_REFUSAL() { refusal_notice.clear(); }

void END_PROCESS_WITHOUT_MEMORY() {
  recio::note_memory_refusal();
  // Asked before the units are closed, while the held files still tell which line applies.
  WRITE_NO_END_IN_ORDER_LINE(recio::holding_outputs());
  recio::close_units_at_exit();
  // _Exit runs no exit handlers or static destructors, which might allocate again.
  std::_Exit(1);
}
