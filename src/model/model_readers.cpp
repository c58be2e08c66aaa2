/*
 * Answers a thermal loads request with an error message and status -1.
 */
#include "model/model_readers.hpp"

#include "model/service_not_built.hpp"

void READ_THERMAL_LOADS(int, int print_unit, std::string&, int, int, int& status) {
  SERVICE_NOT_BUILT("READ_THERMAL_LOADS", print_unit, status);
}
