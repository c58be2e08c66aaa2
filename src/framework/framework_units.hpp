#pragma once
// The run framework's two units, the program name it keeps, its line writer, the process
// exit and two small text utilities.
#include <string>
#include <string_view>

// MODE 1 sets the framework input and print units, MODE 2 returns them; other modes do
// nothing. Until set they are 5 and 6.
void SETGET_UNITS(int mode, int& inunit, int& prunit);
// OP beginning with "P" or "p" stores NAME (20 characters; a blank NAME changes nothing);
// any other OP returns the stored name in NAME, cut or padded to its length.
void FRAMEWORK_PROGRAM_NAME(std::string_view op, std::string& name);
// With ISWITCH 0 writes TEXT as one record to the framework print unit.
void WRITE_FRAMEWORK_LINE(int iswitch, std::string_view text);
// Ends the process with the exit code; every unit is flushed and closed.
[[noreturn]] void EXIT_RUN(int code);
// Upper-cases the letters a-z among the first N characters of TEXT.
void UPCASE_TEXT(std::string& text, int n);
// Length of TEXT without its trailing blanks and NUL characters.
int TRIMMED_LENGTH(std::string_view text);

// Puts the units and the program name back to their start values (tests).
void reset_framework_units();
