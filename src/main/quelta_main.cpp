// Entry point of the quelta program.
#include "framework/sys/sanitizer_reports.hpp"
#include "framework/sys/stop_signals.hpp"
#include "main/analysis_services.hpp"
#include "main/command_arguments.hpp"
#include "main/main_program.hpp"
#include "main/signal_stop.hpp"
#include "platform/kept_heap_memory.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace {

// Floating-point results that underflow are flushed to zero for the whole run.
void flush_underflow_to_zero() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_setcsr(_mm_getcsr() | 0x8000);
#elif defined(__aarch64__)
  unsigned long fpcr;
  __asm__ volatile("mrs %0, fpcr" : "=r"(fpcr));
  __asm__ volatile("msr fpcr, %0" : : "r"(fpcr | (1UL << 24)));
#endif
}

}  // namespace

int main(int argc, char** argv) {
  // The Debug build's sanitizer reports go to a file beside the run, with an exit status of
  // their own.
  sys::keep_sanitizer_reports("quelta");
  flush_underflow_to_zero();
  // Memory a condition frees serves the next, instead of fresh pages from the system.
  recio::keep_freed_heap_memory();
  set_command_arguments(argc, argv);
  // SIGTERM, SIGINT, SIGHUP and SIGQUIT end the run in order at its next read, write or stop
  // check.
  recio::set_stop_routine(stop_run_on_signal);
  sys::install_stop_signal_handlers();
  const int exit_status = QUELTA_MAIN(PROGRAM_ANALYSIS_SERVICES());
  recio::close_all_units();
  return exit_status;
}
