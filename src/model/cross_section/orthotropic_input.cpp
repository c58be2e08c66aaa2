/*
 * Reads an orthotropic cylinder layer from its records straight into the shared model tables.
 * READ_ORTHOTROPIC_LAYER takes the next layer index, splits the data line once and passes the same
 * words on to READ_ORTHOTROPIC_CONSTANTS, starting after the three geometry values. The axis
 * switch is not stored here: the caller hands it in as 0 or 1, the values ORTHOTROPIC_AXES_SWITCH
 * returns. Input refused here throws a ReadError that carries no text.
 */
#include "model/cross_section/orthotropic_input.hpp"

#include <string>
#include <vector>

#include "data/model/layer_data.hpp"
#include "data/model/model_limits.hpp"
#include "data/model/model_scalars.hpp"
#include "model/orthotropic_material_checks.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/fixed_text.hpp"

namespace {

constexpr int kLayerWords = 12;  // inner radius, thickness, reference direction, 9 constants

double word_value(const std::string& word) {
  double v = 0.0;
  reader::InputFile::word_values(word, v);
  return v;
}

}  // namespace

int ORTHOTROPIC_AXES_SWITCH(std::string_view keyword) {
  return keyword == "ORTHOTROPIC MATERIAL DATA IN W442 FORMAT" ? 1 : 0;
}

// The caller must make sure that words reaches index first + 8. With first = 3 that is words 3 to
// 11; a shorter list makes at() throw std::out_of_range instead of a ReadError.
OrthotropicConstants READ_ORTHOTROPIC_CONSTANTS(const reader::InputFile& in,
                                                const std::vector<std::string>& words,
                                                size_t first, int exchange_axes) {
  OrthotropicConstants c;
  double* const in_order[] = {&c.e11, &c.e22, &c.e33, &c.g12, &c.g13,
                              &c.g23, &c.p12, &c.p13, &c.p23};
  for (size_t i = 0; i < 9; ++i) *in_order[i] = word_value(words.at(first + i));
  // Comes before the check and the store, so both work on the constants in the program's axes.
  if (exchange_axes == 1)
    SWAP_MATERIAL_AXES_13(c.e11, c.e22, c.e33, c.g12, c.g13, c.g23, c.p12, c.p13, c.p23);
  int status = MATERIAL_ADMISSIBLE;
  MPROP_CHECK4(c.e11, c.e22, c.e33, c.g23, c.p12, c.p13, c.p23, in.messages().listing, status);
  if (status != MATERIAL_ADMISSIBLE) throw reader::ReadError{};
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

void READ_ORTHOTROPIC_LAYER(reader::InputFile& in, int exchange_axes) {
  // Asks for room for the count as it will be after the increment, before any table is touched at
  // the new index.
  reader::check_room(MODEL_SCALARS.nlay + 1, MAX_LAYERS);
  const int ilay = ++MODEL_SCALARS.nlay;
  LAYER_DATA.type(ilay) = layer_type::ORTHOTROPIC;

  in.next();
  LAYER_SECTION_DATA.identifier(ilay) = std::string(recio::trim_right(in.kept()));

  in.next();
  const std::vector<std::string> words = in.words();
  // A longer line is accepted, and the words after the twelfth are not looked at.
  if (words.size() < kLayerWords) throw reader::ReadError{};
  const double inner_radius = word_value(words[0]);
  const double thickness = word_value(words[1]);
  const double direction = word_value(words[2]);
  // Written as a negated comparison so that a NaN, which compares false with everything, is
  // refused along with zero and negative values.
  if (!(inner_radius > 0.0) || !(thickness > 0.0)) throw reader::ReadError{};
  const OrthotropicConstants c = READ_ORTHOTROPIC_CONSTANTS(in, words, 3, exchange_axes);

  in.next();
  double inner_pressure = 0.0, outer_pressure = 0.0;
  in.values(inner_pressure, outer_pressure);

  // From here on nothing is parsed; the values that passed are only converted and stored. An inner
  // radius of 100 and a thickness of 5 give an outer radius of 105, and a direction of 180 degrees
  // is stored as pi.
  SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  s(layer_section::INNER_RADIUS) = inner_radius;
  s(layer_section::OUTER_RADIUS) = inner_radius + thickness;
  s(layer_section::REFERENCE_DIRECTION) = DEG_TO_RAD_D(direction);
  STORE_ORTHOTROPIC_CONSTANTS(c, s);
  LAYER_SECTION_DATA.inner_pressure(ilay) = inner_pressure;
  LAYER_SECTION_DATA.outer_pressure(ilay) = outer_pressure;
}
