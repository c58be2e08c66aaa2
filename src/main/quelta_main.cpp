// Entry point of the quelta program.
#include <string>

#include "include/fixed_units.hpp"
#include "include/program_identity.hpp"
#include "main/command_arguments.hpp"
#include "main/program_startup.hpp"
#include "platform/fixed_text.hpp"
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
  flush_underflow_to_zero();
  set_command_arguments(argc, argv);
  PROGRAM_IDENTITY.PROGRAM_NAME = recio::fixed("quelta", 20);
  std::string main_input_name;
  PROGRAM_STARTUP(LISTING_UNIT, INPUT_UNIT, SCREEN_UNIT, KEYBOARD_UNIT, main_input_name);
  recio::close_all_units();
  return 0;
}
