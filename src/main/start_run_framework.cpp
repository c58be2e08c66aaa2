#include "main/start_run_framework.hpp"

// Does nothing yet: the framework's units, its "BATCH" setting and the message log with its
// front page are started here once the run framework is part of the program.
void START_RUN_FRAMEWORK(std::string_view, std::string_view, std::string_view, std::string_view,
                         std::string_view, std::string_view) {}
