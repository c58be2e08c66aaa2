#include "main/command_line.hpp"

#include <filesystem>
#include <system_error>

#include "framework/settings/unit_numbers.hpp"
#include "framework/title_banner.hpp"
#include "framework/settings/program_identity.hpp"
#include "main/command_arguments.hpp"
#include "main/command_line_texts.hpp"
#include "framework/failure_notice.hpp"
#include "main/report_files.hpp"
#include "main/run_identification.hpp"
#include "main/startup_files.hpp"
#include "main/stop_program.hpp"
#include "platform/fixed_text.hpp"
#include "platform/held_outputs.hpp"
#include "platform/io_status.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

namespace {

// The option letter of an argument: its second character in lower case when the first is
// "-", else a blank (an unknown option).
char option_letter(const std::string& argument) {
  if (argument.size() < 2 || argument[0] != '-') return ' ';
  const char c = argument[1];
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool is_blank(std::string_view text) { return recio::len_trim(text) == 0; }

// The folder in which the OS looked for the named file: the folder part of its name made
// absolute against the working folder, so that a message of a file not found says where the
// run looked (an empty name, the working folder itself). The name as given when the working
// folder cannot be told.
std::string searched_folder(std::string_view name) {
  const std::filesystem::path path(recio::os_path(name));
  std::error_code error;
  // An empty path has no absolute form of its own: it names nothing in the working folder.
  const std::filesystem::path absolute = std::filesystem::absolute(path.empty() ? "." : path, error);
  if (error) return path.has_parent_path() ? path.parent_path().string() : std::string(".");
  return absolute.lexically_normal().parent_path().string();
}

// The main input file cannot be opened: under the log's identification of the run, the
// message with the folder searched and the system's reason (on the screen of an interactive
// run too); the run's record, naming the main input as given, replaces the earlier one whole
// with the log's end of a failed run; the line on standard error.
[[noreturn]] void main_input_not_opened(std::string_view input_name, int input_unit, int log_unit,
                                        int screen_unit, int interactive) {
  const std::string_view shown = recio::trim_right(input_name);
  const std::string folder = searched_folder(shown);
  const std::string reason = recio::open_failure_reason(input_unit);
  const auto report = [&](int unit) {
    recio::write(unit, "('Failed to open file ',A,' for reading.')", shown);
    recio::write(unit, "('Folder........: ',A)", folder);
    if (!reason.empty()) recio::write(unit, "('System reason.: ',A)", reason);
  };
  write_run_identification(log_unit, shown);
  recio::write(log_unit, "()");
  report(log_unit);
  if (interactive == 1) report(screen_unit);
  END_RECORD_WITHOUT_MAIN_INPUT(log_unit, shown);
  write_failure_notice("cannot open the main input file " + std::string(shown) + " in " + folder +
                       (reason.empty() ? std::string() : " (" + reason + ")"));
  stop_program(1);
}

// Asks for the input file name on the screen; a blank answer gives the default. The end of
// the keyboard input ends the run with one line instead of a crash.
std::string prompt_for_input_name(std::string_view default_name, int screen_unit, int keyboard_unit,
                                  int log_unit) {
  // The default name is shown trimmed, not in its full field width.
  recio::write_no_advance(screen_unit, "('  Give name of input file (default: ',A,') : ')",
                          recio::trim_right(default_name));
  recio::flush_unit(screen_unit);
  std::string answer;
  if (recio::read_record(keyboard_unit, answer) != recio::kOk) {
    // The prompt's line is ended on the screen; the message goes to standard error, and to the
    // log, whose record replaces the earlier one as that of any run without its main input.
    recio::write(screen_unit, "()");
    const std::string_view message = "** ERROR : No input file name given (end of input) **";
    recio::write(ERROR_UNIT, "(A)", message);
    recio::write(log_unit, "(/,5X,A)", message);
    END_RECORD_WITHOUT_MAIN_INPUT(log_unit, {});
    stop_program(1);
  }
  return is_blank(answer) ? std::string(default_name) : answer;
}

}  // namespace

CommandLineChoice examine_command_line(const std::vector<std::string>& arguments,
                                       std::string_view default_input_name) {
  CommandLineChoice choice;
  choice.input_name = default_input_name;
  const size_t n = arguments.size();
  for (size_t i = 0; i < n; ++i) {
    switch (option_letter(arguments[i])) {
      case 'b':
        choice.interactive = 0;
        if (i + 1 < n && arguments[i + 1].rfind('-', 0) != 0) choice.input_name = arguments[++i];
        break;
      case 'h': choice.request = CommandRequest::Help; return choice;
      case 'v': choice.request = CommandRequest::RevisionHistory; return choice;
      case 'd': choice.request = CommandRequest::InputDescription; return choice;
      default:
        choice.request = CommandRequest::Invalid;
        choice.invalid_argument = arguments[i];
        return choice;
    }
  }
  return choice;
}

CommandLineChoice process_command_line_choice(std::string_view program_name) {
  std::vector<std::string> arguments;
  for (int i = 1; i <= command_argument_count(); ++i) arguments.push_back(command_argument(i));
  return examine_command_line(arguments, std::string(recio::trim_right(program_name)) + ".inp");
}

std::string batch_main_input(std::string_view program_name) {
  const CommandLineChoice choice = process_command_line_choice(program_name);
  return choice.request == CommandRequest::Run && choice.interactive == 0 ? choice.input_name : std::string();
}

bool MAIN_INPUT_NAME_ACCEPTED(std::string_view input_name) {
  if (const std::string problem = recio::os_path_length_problem(input_name); !problem.empty()) {
    recio::write(ERROR_UNIT, "(A,': the main input file name ',A,' is too long: ',A)",
                 recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME), recio::trim_right(input_name),
                 problem);
    return false;
  }
  const std::string run_file = startup_output_named(recio::os_path(input_name));
  if (run_file.empty()) return true;
  recio::write(ERROR_UNIT,
               "(A,': the main input file ',A,' is the file ',A,' that the run writes; give it "
               "another name')",
               recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME), recio::trim_right(input_name),
               run_file);
  return false;
}

void COMMAND_LINE(std::string_view program_name, int log_unit, int screen_unit, int input_unit,
                  int keyboard_unit, int& interactive, std::string_view run_date,
                  std::string_view run_time) {
  const std::string base(recio::trim_right(program_name));
  const std::string default_input_name = base + ".inp";
  const std::string log_name = base + ".log";

  if (recio::open_unit(log_unit, log_name, {.listing = true, .messages = true}) != recio::kOk) {
    recio::write(screen_unit, "('** ERROR : Cannot create the log file ',A,' **')", log_name);
    write_failure_notice_without_log("cannot create the log file " + log_name + " (" +
                                     recio::open_failure_reason(log_unit) + ")");
    stop_program(1);
  }
  TITLE_BANNER(log_unit, run_date, run_time);

  const CommandLineChoice choice = process_command_line_choice(program_name);
  interactive = choice.interactive;

  switch (choice.request) {
    case CommandRequest::Run: break;
    case CommandRequest::Help:
      TITLE_BANNER(log_unit, run_date, run_time);
      PRINT_COMMAND_LINE_OPTIONS(screen_unit);
      stop_program(0);
    case CommandRequest::RevisionHistory:
      PRINT_REVISION_HISTORY(log_unit);
      TITLE_BANNER(screen_unit, run_date, run_time);
      PRINT_REVISION_HISTORY(screen_unit);
      stop_program(0);
    case CommandRequest::InputDescription:
      TITLE_BANNER(log_unit, run_date, run_time);
      PRINT_INPUT_DESCRIPTION(screen_unit);
      stop_program(0);
    case CommandRequest::Invalid:
      recio::write(screen_unit, "(A)", "** ERROR : Invalid command line argument **");
      recio::write(screen_unit, "('   Argument given: \"',A,'\"')", choice.invalid_argument);
      PRINT_COMMAND_LINE_OPTIONS(screen_unit);
      stop_program(2);
  }

  std::string input_name = choice.input_name;
  if (interactive == 1) {
    TITLE_BANNER(screen_unit, run_date, run_time);
    input_name = prompt_for_input_name(default_input_name, screen_unit, keyboard_unit, log_unit);
    // A name refused at the prompt ends the run as on the command line: the files it has held
    // since its start (the log among them) are dropped, and the folder stays as it was.
    if (!MAIN_INPUT_NAME_ACCEPTED(input_name)) {
      recio::discard_held_outputs();
      stop_program(1);
    }
  }

  recio::OpenOptions options;
  options.status = recio::FileStatus::Old;
  options.action = recio::FileAction::Read;
  if (recio::open_unit(input_unit, input_name, options) != recio::kOk)
    main_input_not_opened(input_name, input_unit, log_unit, screen_unit, interactive);
}
