#include "main/signal_stop.hpp"

#include <cstdlib>
#include <string>

#include "framework/failure_notice.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/status_line.hpp"
#include "framework/sys/stop_signals.hpp"
#include "main/command_line.hpp"
#include "main/report_files.hpp"
#include "main/run_files_check.hpp"
#include "platform/units.hpp"

void stop_run_on_signal(int signal_number) {
  const std::string name = sys::stop_signal_name(signal_number);
  const bool log_open = recio::unit_is_open(LISTING_UNIT);
  // A run stopped while it waits for its main input has a log: its record replaces the
  // earlier one as a whole, naming the main input that a batch run was given.
  if (log_open) OPEN_RECORD_FILES(batch_main_input(PROGRAM_IDENTITY.PROGRAM_NAME));
  recio::write(LISTING_UNIT, "(/,5X,'** Run stopped by ',A,' **')", name);
  STATUS_LINE(-1, STATUS_UNIT, "Run stopped by " + name);
  report_error_exit(LISTING_UNIT);
  const std::string what = "the run was stopped by " + name;
  if (!log_open) write_failure_notice_without_log(what + " before it opened its log");
  const int exit_status = END_RUN_FILES(128 + signal_number, log_open ? what : std::string());
  recio::close_all_units();
  std::exit(exit_status);
}
