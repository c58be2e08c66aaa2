#include "main/memory_refusal.hpp"

#include <string>
#include <vector>

#include "framework/failure_notice.hpp"
#include "framework/reader/memory_check.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/status_line.hpp"
#include "main/command_line.hpp"
#include "main/report_files.hpp"
#include "main/run_files_check.hpp"
#include "platform/held_outputs.hpp"
#include "platform/memory_reserve.hpp"
#include "platform/units.hpp"

namespace {
std::string refusal_notice;
}  // namespace

void NOTE_MEMORY_REFUSAL(std::string_view what) {
  recio::release_memory_reserve();
  if (refusal_notice.empty()) refusal_notice = "not enough memory for " + std::string(what);
}

void WRITE_MEMORY_REFUSAL(int listing_unit, std::string_view what) {
  NOTE_MEMORY_REFUSAL(what);
  const std::vector<std::string> lines = reader::memory_refused(what);
  recio::write(listing_unit, "(/,5X,A)", lines.front());
  for (size_t k = 1; k < lines.size(); ++k) recio::write(listing_unit, "(5X,A)", lines[k]);
}

int END_RUN_WITHOUT_MEMORY(std::string_view what) {
  recio::release_memory_reserve();
  if (!recio::unit_is_open(LISTING_UNIT)) {
    // Nothing of the run to tell in a record: what it holds goes, and the folder stays as it was.
    recio::discard_held_outputs();
    write_failure_notice_without_log("not enough memory for " + std::string(what) +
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
