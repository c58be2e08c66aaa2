#include "framework/sys/stop_signals.hpp"

#include <cerrno>
#include <csignal>

#include "platform/stop_request.hpp"

namespace sys {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Async-signal-safe: records the request and gives every stop signal back its default action.
void on_stop_signal(int signal_number) {
  const int saved_errno = errno;
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  for (const int s : kStopSignals) sigaction(s, &default_action, nullptr);
  recio::request_stop(signal_number);
  errno = saved_errno;
}

}  // namespace

void install_stop_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  for (const int s : kStopSignals) sigaddset(&action.sa_mask, s);
  // No SA_RESTART: a read that waits on a keyboard or a pipe is interrupted, and gives up.
  action.sa_flags = SA_RESETHAND;
  for (const int s : kStopSignals) {
    struct sigaction before {};
    if (sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(s, &action, nullptr);
  }
}

std::string stop_signal_name(int signal_number) {
  switch (signal_number) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    default: return "signal " + std::to_string(signal_number);
  }
}

}  // namespace sys
