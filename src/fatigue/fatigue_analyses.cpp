#include "fatigue/fatigue_analyses.hpp"

#include "model/service_not_built.hpp"

void HISTOGRAM_TO_TIMESERIES(int, int print_unit, int, std::string&, int, int& status) {
  SERVICE_NOT_BUILT("HISTOGRAM_TO_TIMESERIES", print_unit, status);
}

void FATIGUE_ANALYSIS(int print_unit, int, int& status) {
  SERVICE_NOT_BUILT("FATIGUE_ANALYSIS", print_unit, status);
}
