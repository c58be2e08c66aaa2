/*
 * Computes nothing: the numeric inputs are ignored, and SERVICE_NOT_BUILT gets print_unit and
 * status.
 */
#include "capacity/capacity_analyses.hpp"

#include "model/service_not_built.hpp"

void STRESS_TABULATION(const double*, const double*, int, int, int, int, const double*, int, double,
                       int print_unit, int& status) {
  SERVICE_NOT_BUILT("STRESS_TABULATION", print_unit, status);
}
