#include "main/stop_program.hpp"

#include <cstdlib>

#include "platform/units.hpp"

void stop_program(int exit_status) {
  recio::close_all_units();
  std::exit(exit_status);
}
