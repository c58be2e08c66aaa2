#pragma once
// The names that the echo of the cross section prints for helix element types and cylinder
// layers. The reader fills them at its entry and they live while it runs.
#include <string>

#include "platform/fixed_array1.hpp"

struct EchoNameTables {
  // By helix element type code (1 circular, 2 pipe, 3 rectangular, 4 general, 5 resulting,
  // then the names 6 to 8 of the kinds of material); texts of 12 characters.
  recio::Fixed1<std::string, 8> element_type_names;
  // By cylinder layer type: 1 thin (11), 2 thick (12), 3 thin beam (13), 4 orthotropic (14);
  // texts of 20 characters.
  recio::Fixed1<std::string, 4> cylinder_names;
};

// Fills both tables with their names, blank-padded to their lengths.
void FILL_ECHO_NAME_TABLES(EchoNameTables& names);
