#pragma once
// What a service does while its subsystem is not part of the build: it reports that to its
// print unit and fails, so that no run can pass off a missing analysis as done.
#include <string_view>

#include "platform/units.hpp"

inline void SERVICE_NOT_BUILT(std::string_view routine, int print_unit, int& status) {
  if (print_unit >= 0)
    recio::write(
        print_unit,
        R"f((/,5X,'** Error in routine ',A,' **',/,5X,'Not part of this build of the program'))f",
        routine);
  status = -1;
}
