#include "main/start_run_framework.hpp"

#include <string>

#include "framework/framework_run.hpp"
#include "framework/framework_units.hpp"
#include "framework/named_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/title_banner.hpp"

// The framework units become 5 (input) and 101 (the message log), every run counts as a batch
// run for the framework, and the framework opens the message log with its front page. The
// front-page format is never filled (ten NUL characters), so the default page is written.
void START_RUN_FRAMEWORK(std::string_view name, std::string_view title, std::string_view version,
                         std::string_view implementation_update, std::string_view special_notes,
                         std::string_view release_date, std::string_view main_input) {
  int input_unit = KEYBOARD_UNIT;
  int print_unit = MESSAGE_LOG_UNIT;
  SETGET_UNITS(1, input_unit, print_unit);
  std::string on = "ON";
  PUTGET_SETTING("PUT", "BATCH", on);
  const std::string page_format(10, '\0');
  bool status = false;
  FRAMEWORK_START(name, title, version, implementation_update, special_notes, release_date,
                  page_format, {PROGRAM_BUILD_ID(), main_input}, status);
}
