/*
 * Turns nine words of a data line into material constants and copies them into a layer's section
 * record. The values are kept twice: c.given holds them as written, while e11 to p23 may be in
 * exchanged axes.
 */
#include "model/cross_section/orthotropic_constants.hpp"

#include "model/cross_section/cross_section_reading.hpp"
#include "model/orthotropic_material_checks.hpp"

OrthotropicConstants READ_ORTHOTROPIC_CONSTANTS(reader::InputFile& in,
                                                const std::vector<std::string>& words,
                                                size_t first, int exchange_axes) {
  check_word_values(in, words, first, kOrthotropicConstantNames, first);
  OrthotropicConstants c;
  // The pointers follow the line, with the shear moduli ahead of the Poisson's ratios, so
  // words[first + 3] goes to g12 and words[first + 6] to p12.
  double* const in_order[] = {&c.e11, &c.e22, &c.e33, &c.g12, &c.g13,
                              &c.g23, &c.p12, &c.p13, &c.p23};
  for (size_t i = 0; i < 9; ++i) {
    read_word_values(words[first + i], *in_order[i]);
    c.given[i] = *in_order[i];
  }
  // No material has a modulus of 0 or below; the exchange of axes divides by them.
  for (size_t i = 0; i < 6; ++i) require_positive(c.given[i], kOrthotropicConstantTitles[i]);
  if (exchange_axes == 1)
    SWAP_MATERIAL_AXES_13(c.e11, c.e22, c.e33, c.g12, c.g13, c.g23, c.p12, c.p13, c.p23);
  int status = MATERIAL_ADMISSIBLE;
  MPROP_CHECK4(c.e11, c.e22, c.e33, c.g23, c.p12, c.p13, c.p23, in.messages().listing, status);
  if (status != MATERIAL_ADMISSIBLE)
    throw reader::ReadError{
        0, {"Orthotropic constants that no material can have (the check above names the condition)"}};
  return c;
}

void STORE_ORTHOTROPIC_CONSTANTS(const OrthotropicConstants& c, SectionRecord& s) {
  s(layer_section::E11) = c.e11;
  s(layer_section::E22) = c.e22;
  s(layer_section::E33) = c.e33;
  s(layer_section::G23) = c.g23;
  s(layer_section::P12) = c.p12;
  s(layer_section::P13) = c.p13;
  s(layer_section::P23) = c.p23;
  s(layer_section::G12) = c.g12;
  s(layer_section::G13) = c.g13;
}
