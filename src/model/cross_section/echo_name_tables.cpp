/*
 * Turns two ordered literal lists into 1-based tables, so a name's place in its list decides the
 * code it is printed for.
 */
#include "model/cross_section/echo_name_tables.hpp"

#include "platform/fixed_text.hpp"

void FILL_ECHO_NAME_TABLES(EchoNameTables& names) {
  const char* element_types[] = {"Circular",  "Pipe",      "Rectangular", "General",
                                 "Resulting", "Isotropic", "Orthotrpoic", "Resulting"};
  // Code 2 takes element_types[1], "Pipe".
  for (int i = 1; i <= 8; ++i) names.element_type_names(i) = recio::fixed(element_types[i - 1], 12);
  const char* cylinders[] = {"Thin cylinder", "Thick cylinder", "Thin cylinder beam",
                             "Orthotropic cylinder"};
  for (int i = 1; i <= 4; ++i) names.cylinder_names(i) = recio::fixed(cylinders[i - 1], 20);
}
