/*
 * Writes the parts of an argument error to the given unit; HELIX_ROUTINE_ARGUMENTS_OK calls for
 * the heading first and then the one group that fits the failure.
 */
#include "bending/kernels/helix_routine_errors.hpp"

#include <string>

#include "platform/units.hpp"

void HELIX_ROUTINE_ERROR_HEADING(int listing_unit, std::string_view routine) {
  // The copy to std::string is needed because a literal and a string_view cannot be joined with +.
  recio::write(listing_unit, R"f((/,5X,A))f", "** Error in routine " + std::string(routine) + " **");
}

void HELIX_COMPONENT_SPECIFICATION_ERROR(int listing_unit, int ilay, int iht) {
  recio::write(listing_unit,
               R"f((/,5X,'Impossible Helix component specification ',/,/,5X,)f"
               R"f('Layer number.............: ',I8,/,5X,'Helix component number...: ',I8))f",
               ilay, iht);
}

void HELIX_LOAD_CASE_SPECIFICATION_ERROR(int listing_unit, std::string_view label, int count) {
  recio::write(listing_unit, R"f((/,5X,'Impossible load case specification ',/,/,5X,A,I8))f", label,
               count);
}
