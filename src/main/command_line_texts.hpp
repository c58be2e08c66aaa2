#pragma once
// Fixed texts that the command line can ask for.

// The help text: the command-line options.
void PRINT_COMMAND_LINE_OPTIONS(int unit);
// The revision history of the program, and the build (PROGRAM_BUILD_ID).
void PRINT_REVISION_HISTORY(int unit);
// Where the input file is described.
void PRINT_INPUT_DESCRIPTION(int unit);
