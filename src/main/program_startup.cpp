#include "main/program_startup.hpp"

#include "framework/framework_units.hpp"
#include "framework/title_banner.hpp"
#include "framework/settings/program_identity.hpp"
#include "main/command_line.hpp"
#include "main/run_identification.hpp"
#include "main/run_clock.hpp"
#include "main/start_run_framework.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {
constexpr size_t kNameLength = 200;

// The message log's front page is written before an interactive run's prompt: it says so, and
// the name given follows the page.
constexpr std::string_view kGivenAtThePrompt = "given at the prompt";

// The main input file as the command line names it, for the message log's front page: that of
// a batch run; none for a request that reads no main input (help, revision history, input
// description, an invalid argument).
std::string command_line_main_input() {
  const CommandLineChoice choice = process_command_line_choice(PROGRAM_IDENTITY.PROGRAM_NAME);
  if (choice.request != CommandRequest::Run) return "";
  return choice.interactive == 1 ? std::string(kGivenAtThePrompt) : choice.input_name;
}

}  // namespace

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

void START_RUN(std::string& run_date, std::string& run_time, std::string_view main_input) {
  std::string name(15, ' '), title(50, ' '), version(10, ' '), update(10, ' '), notes(10, ' '),
      release(11, ' ');
  GET_PROGRAM_IDENTITY(name, title, version, update, notes, release);
  START_RUN_FRAMEWORK(name, title, version, update, notes, release, main_input);
  std::string yyyymmdd, hhmmss_sss;
  clock_texts(yyyymmdd, hhmmss_sss);
  run_date_and_time(yyyymmdd, hhmmss_sss, run_date, run_time);
}

void PROGRAM_STARTUP(int listing_unit, int input_unit, int screen_unit, int keyboard_unit,
                     std::string& name) {
  START_RUN(PROGRAM_IDENTITY.RUN_DATE, PROGRAM_IDENTITY.RUN_TIME, command_line_main_input());
  COMMAND_LINE(PROGRAM_IDENTITY.PROGRAM_NAME, listing_unit, screen_unit, input_unit, keyboard_unit,
               PROGRAM_IDENTITY.INTERACTIVE_RUN, PROGRAM_IDENTITY.RUN_DATE,
               PROGRAM_IDENTITY.RUN_TIME);
  const std::string opened(recio::trim_right(recio::unit_file_name(input_unit)));
  write_run_identification(listing_unit, opened);
  if (PROGRAM_IDENTITY.INTERACTIVE_RUN == 1)
    WRITE_FRAMEWORK_LINE(0, " Main input file " + std::string(kGivenAtThePrompt) + ": " + opened);
  name = main_input_name_of(opened);
}
