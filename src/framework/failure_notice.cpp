/*
 * Writes the single error line of a failing run to ERROR_UNIT, with or without a pointer to the
 * log, and lets FATAL_STOP end the process after that line.
 */
#include "framework/failure_notice.hpp"

#include <string>

#include "framework/framework_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {
std::string trimmed_program_name() { return std::string(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME)); }
}  // namespace

void write_failure_notice(std::string_view what) {
  const std::string program = trimmed_program_name();
  // The program name is passed twice, for the line's start and for the log's name.
  recio::write(ERROR_UNIT, "(A,': ',A,', see ',A,'.log')", program, what, program);
}

void write_failure_notice_without_log(std::string_view what) {
  recio::write(ERROR_UNIT, "(A,': ',A)", trimmed_program_name(), what);
}

void FATAL_STOP(std::string_view what) {
  write_failure_notice(what);
  EXIT_RUN(1);
}
