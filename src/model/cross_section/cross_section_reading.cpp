#include "model/cross_section/cross_section_reading.hpp"

#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "framework/line_words.hpp"
#include "model/cross_section/cross_section_groups.hpp"
#include "platform/fixed_text.hpp"

int ADD_LAYER(int type_code) {
  reader::check_room(MODEL_SCALARS.nlay + 1, MAX_LAYERS);
  const int ilay = ++MODEL_SCALARS.nlay;
  LAYER_DATA.type(ilay) = type_code;
  return ilay;
}

int ADD_RADIAL_CONSTRAINT(int ilay, double activation, double stiffness) {
  reader::check_room(MODEL_SCALARS.constraint_count + 1, MAX_RADIAL_CONSTRAINTS);
  const int c = ++MODEL_SCALARS.constraint_count;
  RADIAL_CONSTRAINT_DATA.layer(c) = ilay;
  RADIAL_CONSTRAINT_DATA.ncons(ilay) += 1;
  RADIAL_CONSTRAINT_DATA.activation_displacement(c) = activation;
  RADIAL_CONSTRAINT_DATA.stiffness(c) = stiffness;
  return c;
}

std::string TAKE_WORD(std::string& line) {
  std::string word(line.size(), ' ');
  NEXT_WORD(line, word);
  return std::string(recio::trim_right(word));
}

void GROUP_NOT_BUILT(std::string_view keyword) {
  throw reader::ReadError{
      0, {"Data group not part of this build of the program: " + std::string(keyword)}};
}
