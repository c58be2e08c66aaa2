// Preloaded into a program of the Debug build, leaves a block that nothing points to as the
// program starts, so that the leak check reports it when the program ends: the test of where
// a program keeps a sanitizer's report. Only test programs build it.
#include <cstdlib>

namespace {

void* volatile block = nullptr;

[[gnu::constructor]] void leave_a_block() {
  block = std::malloc(4321);
  block = nullptr;
}

}  // namespace
