// Entry point of the quelta program.
#include "framework/sys/sanitizer_reports.hpp"
#include "framework/sys/stop_signals.hpp"
#include "main/analysis_services.hpp"
#include "main/command_arguments.hpp"
#include "main/main_program.hpp"
#include "main/signal_stop.hpp"
#include "platform/held_outputs.hpp"
#include "platform/kept_heap_memory.hpp"
#include "platform/memory_reserve.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <optional>
#include <string_view>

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

// One line on standard error, written without an allocation.
void write_error_line(std::string_view line) { (void)!::write(STDERR_FILENO, line.data(), line.size()); }

constexpr std::string_view kNoStart = "quelta: not enough memory to start the run; this run left the folder as it was\n";

// The end of a process whose memory is refused where its run cannot end in order: in the error
// exit of a run whose memory was refused, refused again, or at its very end (the units closed).
// Files still held are dropped, so that the folder stays as it was; the line on standard error
// says so, or that the record may be incomplete once it was in place.
[[noreturn]] void end_without_memory() {
  recio::release_memory_reserve();
  const bool held = recio::holding_outputs();
  recio::discard_held_outputs();
  write_error_line(held ? "quelta: not enough memory to end the run in order; this run left the folder as it was\n"
                        : "quelta: not enough memory to end the run in order; its record may be incomplete\n");
  try {
    recio::close_all_units();
  } catch (const std::bad_alloc&) {
  }
  std::_Exit(1);
}

// The address space that the static initialisers of the program's constants take before main
// (a few kilobytes), with a wide margin.
constexpr std::size_t kStaticInitialisersRoom = std::size_t{256} << 10;

// True when the address space has the room: a map of that size, given back at once.
bool room_for_static_initialisers() {
  void* probe = ::mmap(nullptr, kStaticInitialisersRoom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (probe == MAP_FAILED) return false;
  ::munmap(probe, kStaticInitialisersRoom);
  return true;
}

// Runs before every static initialiser of the program (their default priority comes later). One
// of them refused its memory would end the process in std::terminate without a word (the C++
// library's room for the exception is not there either), so the reserve for the error exit and
// the room of the initialisers are taken first, and a program without them says it cannot start.
__attribute__((constructor(101))) void hold_memory_before_static_initialisers() {
  if (recio::hold_memory_reserve() && room_for_static_initialisers()) return;
  write_error_line(kNoStart);
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // Memory held back for the error exit of a run whose allocation is refused. Without room for
  // it the run could not end in order: it does not begin.
  if (!recio::hold_memory_reserve()) {
    write_error_line(kNoStart);
    return 1;
  }
  std::optional<AnalysisServices> services;
  try {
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
    services.emplace(PROGRAM_ANALYSIS_SERVICES());
  } catch (const std::bad_alloc&) {
    write_error_line(kNoStart);
    return 1;
  }
  try {
    const int exit_status = QUELTA_MAIN(*services);
    // The run's files are closed (its end, END_RUN_FILES); what is left open (the standard
    // streams) is closed once more with the reserve's room where an allocation is refused.
    try {
      recio::close_all_units();
    } catch (const std::bad_alloc&) {
      recio::release_memory_reserve();
      recio::close_all_units();
    }
    return exit_status;
  } catch (const std::bad_alloc&) {
    end_without_memory();
  }
}
