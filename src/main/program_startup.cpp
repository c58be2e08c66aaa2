#include "main/program_startup.hpp"

#include "framework/title_banner.hpp"
#include "framework/settings/program_identity.hpp"
#include "main/command_line.hpp"
#include "main/run_clock.hpp"
#include "main/start_run_framework.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {
constexpr size_t kNameLength = 200;
}

std::string main_input_name_of(std::string_view opened_name) {
  std::string_view name = recio::trim_right(opened_name);
  const size_t slash = name.rfind('\\');
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  const size_t first = name.find_first_not_of(' ');
  name.remove_prefix(first == std::string_view::npos ? name.size() : first);
  std::string result(name);
  if (result.size() < kNameLength) result.resize(kNameLength, ' ');
  return result;
}

void START_RUN(std::string& run_date, std::string& run_time) {
  std::string name(15, ' '), title(50, ' '), version(10, ' '), update(10, ' '), notes(10, ' '),
      release(11, ' ');
  GET_PROGRAM_IDENTITY(name, title, version, update, notes, release);
  START_RUN_FRAMEWORK(name, title, version, update, notes, release);
  std::string yyyymmdd, hhmmss_sss;
  clock_texts(yyyymmdd, hhmmss_sss);
  run_date_and_time(yyyymmdd, hhmmss_sss, run_date, run_time);
}

void PROGRAM_STARTUP(int listing_unit, int input_unit, int screen_unit, int keyboard_unit,
                     std::string& name) {
  START_RUN(PROGRAM_IDENTITY.RUN_DATE, PROGRAM_IDENTITY.RUN_TIME);
  COMMAND_LINE(PROGRAM_IDENTITY.PROGRAM_NAME, listing_unit, screen_unit, input_unit, keyboard_unit,
               PROGRAM_IDENTITY.INTERACTIVE_RUN, PROGRAM_IDENTITY.RUN_DATE,
               PROGRAM_IDENTITY.RUN_TIME);
  name = main_input_name_of(recio::unit_file_name(input_unit));
}
