#include "axisym/axisym_analyses.hpp"

#include "model/service_not_built.hpp"

void RIZODO3(int, double&, double&, int*, int, int, int, int& status, int print_unit) {
  SERVICE_NOT_BUILT("RIZODO3", print_unit, status);
}

void ARETAB(int, int, double, double, int, int print_unit, int& status) {
  SERVICE_NOT_BUILT("ARETAB", print_unit, status);
}
