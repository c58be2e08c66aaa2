/*
 * Ends the process with the status that END_RUN_FILES returns.
 */
#include "main/stop_program.hpp"

#include <cstdlib>

#include "main/run_files_check.hpp"

void stop_program(int exit_status) { std::exit(END_RUN_FILES(exit_status, {})); }
