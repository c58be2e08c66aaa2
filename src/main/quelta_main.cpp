// Entry point of the quelta program.
#include "data/model/cross_section_model_reset.hpp"
#include "framework/sys/sanitizer_reports.hpp"
#include "framework/sys/stop_signals.hpp"
#include "main/analysis_services.hpp"
#include "main/command_arguments.hpp"
#include "main/main_program.hpp"
#include "main/memory_refusal.hpp"
#include "main/refusal_lines.hpp"
#include "main/signal_stop.hpp"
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

// The handler of an allocation refused before main, where an exception would end the process
// in std::terminate without a word: the first refusal gives back the reserve, whose room serves
// the allocation when it is made again, and is noted, so that main says the run cannot start;
// one more ends the process at once with that line, the folder as it was.
void refused_before_main() {
  if (recio::memory_reserve_held()) {
    recio::note_memory_refusal();
    return;
  }
  WRITE_NO_START_LINE();
  std::_Exit(1);
}

// Runs before every static initialiser of the program (their default priority comes later): the
// reserve for the error exit and the room of the initialisers are taken first, and a program
// without them says it cannot start; an allocation of the initialisers refused goes to
// refused_before_main.
__attribute__((constructor(101))) void hold_memory_before_static_initialisers() {
  if (recio::hold_memory_reserve() && room_for_static_initialisers()) {
    std::set_new_handler(refused_before_main);
    return;
  }
  WRITE_NO_START_LINE();
  std::_Exit(1);
}

// Gives back the reserve on every way out of main, so that the exit handlers have its room.
struct ReserveGivenBackAtTheEnd {
  ~ReserveGivenBackAtTheEnd() { recio::release_memory_reserve(); }
};

}  // namespace

int main(int argc, char** argv) {
  // From here a refused allocation comes as std::bad_alloc, which the run answers. One refused
  // before main, or a reserve that cannot be held, leaves too little memory to end a run in
  // order: the run does not begin.
  std::set_new_handler(nullptr);
  const ReserveGivenBackAtTheEnd reserve_given_back;
  // Nothing has written the model's areas yet: the run's read of the cross section finds the
  // helix areas as their static storage holds them.
  HELIX_AREAS_AS_STARTED = true;
  if (recio::memory_refusals() > 0 || !recio::hold_memory_reserve()) {
    WRITE_NO_START_LINE();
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
    WRITE_NO_START_LINE();
    return 1;
  }
  try {
    const int exit_status = QUELTA_MAIN(*services);
    // The run's files are closed (its end, END_RUN_FILES); what is left open (the standard
    // streams) is closed now, without an allocation.
    recio::close_all_units();
    return exit_status;
  } catch (const std::bad_alloc&) {
    END_PROCESS_WITHOUT_MEMORY();
  }
}
