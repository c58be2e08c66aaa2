#pragma once
// SIGTERM, SIGINT, SIGHUP (a closed terminal, a dropped remote session) and SIGQUIT ask the
// run to stop in order (platform/stop_request.hpp): the handler only records the signal, and
// the run's next unit operation or stop check ends it through the stop routine that the
// program registered. The handlers are taken back as one runs, so that a second stop signal
// ends the process at once (by its default action), should the orderly stop hang.
#include <string>

namespace sys {

// Installs the handlers, in the program's main only (tests call the run in-process). A
// signal that the process was started to ignore (a background job of a shell ignores
// SIGINT) stays ignored.
void install_stop_signal_handlers();

// The name of a signal for messages: "SIGTERM", "SIGINT", "SIGHUP", "SIGQUIT", otherwise
// "signal <number>".
std::string stop_signal_name(int signal_number);

}  // namespace sys
