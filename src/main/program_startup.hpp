#pragma once
// Program start-up: run framework, run date and time, command line, log file with its
// title banner, and the main input file opened on the input unit.
#include <string>
#include <string_view>

// Returns only when the main input file is open on input_unit; name receives its name
// without its folder (the part after the last backslash), left-adjusted and blank-padded to
// at least 200 characters (a longer name is kept whole). The log names the program's build
// and the main input file as opened under its title banner (the data files it names follow
// once it is read: run_identification.hpp); the message log's front page
// names them too (an interactive run's main input, given at the prompt after the page, in a
// line after it).
void PROGRAM_STARTUP(int listing_unit, int input_unit, int screen_unit, int keyboard_unit,
                     std::string& name);

// Starts the run framework, whose front page names main_input (the main input file as the
// command line names it; empty: none), and sets the run date (yyyy.mm.dd) and time
// (hh:mm:ss).
void START_RUN(std::string& run_date, std::string& run_time, std::string_view main_input);

// The name of an opened file after its last backslash, left-adjusted, blank-padded to at
// least 200 characters.
std::string main_input_name_of(std::string_view opened_name);
