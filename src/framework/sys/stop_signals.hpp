#pragma once
// SIGTERM and SIGINT ask the run to stop in order (platform/stop_request.hpp): the handler
// only records the signal, and the run's next unit operation ends it through the stop routine
// that the program registered. The handler is taken back as it runs, so that a second
// SIGTERM or SIGINT ends the process at once, should the orderly stop hang.
#include <string>

namespace sys {

// Installs the handlers, in the program's main only (tests call the run in-process). A
// signal that the process was started to ignore (a background job of a shell ignores
// SIGINT) stays ignored.
void install_stop_signal_handlers();

// The name of a signal for messages: "SIGTERM", "SIGINT", otherwise "signal <number>".
std::string stop_signal_name(int signal_number);

}  // namespace sys
