#pragma once
// The one line on standard error of a run that fails, so that a batch run, whose messages
// go to the log only, does not fail silently at the terminal. Standard output and every
// file stay as they are.
#include <string_view>

// Writes "<program>: <what>, see <program>.log" to standard error (ERROR_UNIT), with the
// program name of PROGRAM_IDENTITY.
void write_failure_notice(std::string_view what);
