/*
 * ARETAB computes no table here; it only hands its print unit and status to SERVICE_NOT_BUILT.
 */
#include "axisym/axisym_analyses.hpp"

#include "model/service_not_built.hpp"

void ARETAB(int, int, double, double, int, int print_unit, int& status) {
  SERVICE_NOT_BUILT("ARETAB", print_unit, status);
}
