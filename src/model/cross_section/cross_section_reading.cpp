#include "model/cross_section/cross_section_reading.hpp"

#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "framework/line_words.hpp"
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

int READ_TYPE_COUNT(CrossSectionReading& r, int ilay) {
  r.in.next();
  int niht = 0;
  read_values(r.in, {"number of component types"}, niht);
  require_positive(niht, "number of component types");
  reader::check_room(niht, MAX_COMPONENT_TYPES);
  HELIX_LAYER_DATA.type_count(ilay) = niht;
  return niht;
}

void NUMBER_COMPONENT_TYPES(CrossSectionReading& r, int ilay, int niht) {
  LAYER_SECTION_DATA.inner_pressure(ilay) = 0.0;
  LAYER_SECTION_DATA.outer_pressure(ilay) = 0.0;
  HELIX_LAYER_DATA.first_type_number(ilay) = r.component_type_counter + 1;
  r.component_type_counter += niht;
}

std::string TAKE_WORD(std::string& line) {
  std::string word(line.size(), ' ');
  NEXT_WORD(line, word);
  return std::string(recio::trim_right(word));
}
