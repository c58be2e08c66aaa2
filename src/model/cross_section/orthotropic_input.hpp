#pragma once
// Orthotropic material input of the cross-section data: the axis-convention switch, the
// orthotropic cylinder layer, and the elastic constants that the layer and the plies of a
// composite pipe share. The readers read their lines through `in` after the group's keyword
// line, write the model data, and throw reader::ReadError for a line that cannot be read or
// used (the cross-section reader's read-error exit).
#include <string>
#include <string_view>
#include <vector>

#include "data/model/layer_section_data.hpp"
#include "framework/reader/input_file.hpp"

// The axis-convention switch that a switch group's keyword sets: 1 for "ORTHOTROPIC
// MATERIAL DATA IN W442 FORMAT" (the constants that follow are written with axes 1 and 3
// exchanged), 0 for "... IN QUELTA FORMAT".
int ORTHOTROPIC_AXES_SWITCH(std::string_view keyword);

// The nine elastic constants of an orthotropic material.
struct OrthotropicConstants {
  double e11 = 0.0, e22 = 0.0, e33 = 0.0;
  double g12 = 0.0, g13 = 0.0, g23 = 0.0;
  double p12 = 0.0, p13 = 0.0, p23 = 0.0;
};

// Reads the constants from words[first .. first+8] in the input order E11 E22 E33 G12 G13 G23
// P12 P13 P23, exchanges axes 1 and 3 when exchange_axes is 1, and checks them
// (MPROP_CHECK4, its messages to the listing unit of `in`); a word that is no number or
// inadmissible constants throw reader::ReadError.
OrthotropicConstants READ_ORTHOTROPIC_CONSTANTS(const reader::InputFile& in,
                                                const std::vector<std::string>& words,
                                                size_t first, int exchange_axes);

// Writes E11 .. P23 into their fields of a section record.
void STORE_ORTHOTROPIC_CONSTANTS(const OrthotropicConstants& c, SectionRecord& section);

// "ORTHOTROPIC CYLINDER LAYER": adds a layer of type 14 from an identifier line, a data line
// of words (inner radius, thickness, reference direction in degrees, the nine constants) and
// a pressure line (inner, outer). exchange_axes: the switch in force.
void READ_ORTHOTROPIC_LAYER(reader::InputFile& in, int exchange_axes);
