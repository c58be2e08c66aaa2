#pragma once
// The one line on standard error of a run that fails, so that a batch run, whose messages
// go to the log, does not fail silently at the terminal. Standard output and every
// file stay as they are.
#include <string_view>

// Writes "<program>: <what>, see <program>.log" to standard error (ERROR_UNIT), with the
// program name of PROGRAM_IDENTITY.
void write_failure_notice(std::string_view what);
// Writes "<program>: <what>" to standard error, for a run whose log cannot tell more: `what`
// says why there is no log, or why it is incomplete.
void write_failure_notice_without_log(std::string_view what);
// A routine that cannot go on: its line on standard error (write_failure_notice), then the
// process ends with exit status 1, every unit flushed and closed (EXIT_RUN).
[[noreturn]] void FATAL_STOP(std::string_view what);
