#include "platform/stop_request.hpp"

namespace recio {

namespace stop_detail {
volatile std::sig_atomic_t pending_signal = 0;
}  // namespace stop_detail

namespace {
StopRoutine stop_routine = nullptr;
// Set when the routine is called, so that its own unit operations do not call it again, and
// when the run's end begins.
bool answered = false;
}  // namespace

void set_stop_routine(StopRoutine routine) { stop_routine = routine; }

void request_stop(int signal_number) noexcept {
  if (stop_detail::pending_signal == 0) stop_detail::pending_signal = signal_number;
}

bool stop_pending() noexcept {
  return stop_detail::pending_signal != 0 && stop_routine != nullptr && !answered;
}

void stop_detail::answer_stop_request() {
  if (stop_routine == nullptr || answered) return;
  answered = true;
  const int signal_number = pending_signal;
  pending_signal = 0;
  stop_routine(signal_number);
}

void end_stop_requests() { answered = true; }

void reset_stop_request() {
  stop_detail::pending_signal = 0;
  stop_routine = nullptr;
  answered = false;
}

}  // namespace recio
