#pragma once
// The elastic constants of an orthotropic material as the orthotropic layer and the plies of
// a composite pipe give them: read from the words of their data line, exchanged to the
// program's axis convention when the data are written with axes 1 and 3 exchanged, checked
// for admissibility, and stored in a layer's section record.
#include <string>
#include <vector>

#include "data/model/layer_section_data.hpp"
#include "framework/reader/input_file.hpp"

struct OrthotropicConstants {
  double e11 = 0.0, e22 = 0.0, e33 = 0.0;
  double g12 = 0.0, g13 = 0.0, g23 = 0.0;
  double p12 = 0.0, p13 = 0.0, p23 = 0.0;
};

// Reads words[first .. first+8] in the input order E11 E22 E33 G12 G13 G23 P12 P13 P23,
// exchanges axes 1 and 3 when exchange_axes is 1, and checks the result (MPROP_CHECK4, its
// messages to the listing unit of `in`). A word that is no finite number, a missing word, or
// inadmissible constants throw reader::ReadError.
OrthotropicConstants READ_ORTHOTROPIC_CONSTANTS(const reader::InputFile& in,
                                                const std::vector<std::string>& words,
                                                size_t first, int exchange_axes);

// Writes E11 .. P23 into their fields of the section record.
void STORE_ORTHOTROPIC_CONSTANTS(const OrthotropicConstants& c, SectionRecord& section);
