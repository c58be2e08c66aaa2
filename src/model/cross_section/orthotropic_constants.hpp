#pragma once
// The elastic constants of an orthotropic material as the orthotropic layer and the plies of
// a composite pipe give them: read from the words of their data line, exchanged to the
// program's axis convention when the data are written with axes 1 and 3 exchanged, checked
// for admissibility, and stored in a layer's section record.
#include <string>
#include <string_view>
#include <vector>

#include "data/model/layer_section_data.hpp"
#include "framework/reader/input_file.hpp"

struct OrthotropicConstants {
  double e11 = 0.0, e22 = 0.0, e33 = 0.0;
  double g12 = 0.0, g13 = 0.0, g23 = 0.0;
  double p12 = 0.0, p13 = 0.0, p23 = 0.0;
  // The nine values as the line gives them, in its order (before any exchange of axes).
  double given[9] = {};
};

// The nine constants in the order of a line, by their symbols (a value left out is named so)
// and by what they are (the names of the rules and of the values behind a quantity).
inline constexpr std::string_view kOrthotropicConstantNames[9] = {"E11", "E22", "E33", "G12", "G13",
                                                                   "G23", "P12", "P13", "P23"};
inline constexpr std::string_view kOrthotropicConstantTitles[9] = {
    "modulus E11",       "modulus E22",       "modulus E33",
    "shear modulus G12", "shear modulus G13", "shear modulus G23",
    "Poisson's ratio P12", "Poisson's ratio P13", "Poisson's ratio P23"};

// Reads words[first .. first+8] in the input order E11 E22 E33 G12 G13 G23 P12 P13 P23,
// requires each of the six moduli above 0 (a read error naming it: "The modulus E22 must be
// above 0; the line gives 0"), exchanges axes 1 and 3 when exchange_axes is 1, and checks the
// result (MPROP_CHECK4, its messages to the listing unit of `in`). A word that is no finite
// number, a missing word, or inadmissible constants throw reader::ReadError.
OrthotropicConstants READ_ORTHOTROPIC_CONSTANTS(reader::InputFile& in,
                                                const std::vector<std::string>& words,
                                                size_t first, int exchange_axes);

// Writes E11 .. P23 into their fields of the section record.
void STORE_ORTHOTROPIC_CONSTANTS(const OrthotropicConstants& c, SectionRecord& section);
