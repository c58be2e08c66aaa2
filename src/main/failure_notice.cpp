/*
 * Builds the notice from the program name, trimmed first because ".log" is joined straight onto it
 * to name the log.
 */
#include "main/failure_notice.hpp"

#include <string>

#include "framework/settings/fixed_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

void write_failure_notice(std::string_view what) {
  const std::string program(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME));
  recio::write(ERROR_UNIT, "(A,': ',A,', see ',A,'.log')", program, what, program);
}
