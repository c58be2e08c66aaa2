#pragma once
// The command line: batch mode and input file name, help, revision history and input
// description; the log file with its title banner; the main input file opened on the
// input unit.
#include <string>
#include <string_view>
#include <vector>

enum class CommandRequest { Run, Help, RevisionHistory, InputDescription, Invalid };

struct CommandLineChoice {
  CommandRequest request = CommandRequest::Run;
  int interactive = 1;
  std::string input_name;  // the default, or the name after "-b"
  std::string invalid_argument;  // with CommandRequest::Invalid: the argument that is none
};

// What the arguments ask for. An argument is recognised by its first two characters in
// either letter case; the first one that is not "-b" decides. Names are kept whole.
CommandLineChoice examine_command_line(const std::vector<std::string>& arguments,
                                       std::string_view default_input_name);

// What the process's own arguments ask for, with "<program>.inp" as the default input name.
CommandLineChoice process_command_line_choice(std::string_view program_name);

// The main input file that a batch run's command line names (the default when it names none);
// empty for an interactive run, whose name comes at the prompt, and for a request that reads
// no main input.
std::string batch_main_input(std::string_view program_name);

// False, after one line on standard error, when the main input file name is longer than the
// system allows (it is never cut) or is one of the run files that a run writes or removes at
// its start (the log, the plot file, ...): the run then stops before it touches that file.
bool MAIN_INPUT_NAME_ACCEPTED(std::string_view input_name);

// Handles the command line of the process and returns only when the main input file is
// open on input_unit; otherwise it ends the process: 0 after help, revision history or
// input description; 1 when the input file cannot be opened (the message in the log under
// the run's identification, with one line on standard error) or the prompt meets the end of
// the keyboard input (its message on standard error and in the log): the run's record then
// replaces the earlier one whole (END_RECORD_WITHOUT_MAIN_INPUT); 1 when the name given at the
// prompt is refused (MAIN_INPUT_NAME_ACCEPTED), the files held since the start dropped so that
// the folder stays as it was; 2 on an invalid argument. The log has its banner before the
// input file is opened.
void COMMAND_LINE(std::string_view program_name, int log_unit, int screen_unit, int input_unit,
                  int keyboard_unit, int& interactive, std::string_view run_date,
                  std::string_view run_time);
