#pragma once
// Starts the run framework with the program's identity texts: its units, the batch
// setting, the message log and its front page, which names the program's build and the main
// input file (main_input; empty: none).
#include <string_view>

void START_RUN_FRAMEWORK(std::string_view name, std::string_view title, std::string_view version,
                         std::string_view implementation_update, std::string_view special_notes,
                         std::string_view release_date, std::string_view main_input);
