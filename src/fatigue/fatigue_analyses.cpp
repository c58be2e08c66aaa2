/*
 * Supplies a HELIX_FATIGUE that only hands its unit and status to SERVICE_NOT_BUILT.
 */
#include "fatigue/fatigue_analyses.hpp"

#include "model/service_not_built.hpp"

void HELIX_FATIGUE(std::string&, std::string&, int print_unit, int& status) {
  SERVICE_NOT_BUILT("HELIX_FATIGUE", print_unit, status);
}
