/*
 * Each of the three helix bending entry points here ignores its analysis arguments, which are
 * therefore unnamed, and passes its own name with the print unit and status to SERVICE_NOT_BUILT.
 * No stresses are computed here.
 */
#include "bending/bending_analyses.hpp"

#include "model/service_not_built.hpp"

void HELIX_BENDING(double, double, double, double, double, int, double, int, int, int, int, double,
                   double, int print_unit, int& status) {
  SERVICE_NOT_BUILT("HELIX_BENDING", print_unit, status);
}

void HELIX_TS_BENDING(std::string_view, double, double, double, double, int, int, int,
                      int print_unit, int& status) {
  SERVICE_NOT_BUILT("HELIX_TS_BENDING", print_unit, status);
}

void HELIX_BITUMEN_BENDING(double, double, double, double, double, int, double, double, int, int,
                           int, int, double, double, int print_unit, int& status) {
  SERVICE_NOT_BUILT("HELIX_BITUMEN_BENDING", print_unit, status);
}
