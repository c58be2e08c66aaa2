// The orthotropic material groups of the cross-section data: the axis-convention switches
// and the orthotropic cylinder layer.
#include <iterator>
#include <string>
#include <vector>

#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "model/cross_section/cross_section_groups.hpp"
#include "model/cross_section/orthotropic_constants.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/fixed_text.hpp"

// A keyword other than this exact text sets 0. The switch stays in r and acts on the orthotropic
// layers read after it, until such a group sets it again.
void READ_ORTHOTROPIC_FORMAT_GROUP(CrossSectionReading& r, std::string_view keyword) {
  r.exchange_orthotropic_axes = keyword == "ORTHOTROPIC MATERIAL DATA IN W442 FORMAT" ? 1 : 0;
}

// Takes three records: the identifier, the twelve geometry and material words, and the two
// pressures. The section record is filled only after the last of them is read, so the values that
// can be refused here are tested first.
void READ_ORTHOTROPIC_LAYER_GROUP(CrossSectionReading& r, std::string_view) {
  const int ilay = ADD_LAYER(layer_type::ORTHOTROPIC);
  r.in.next();
  r.in.check_not_keyword("the identifier of the layer");
  LAYER_SECTION_DATA.identifier(ilay) = std::string(r.in.whole());

  r.in.next();
  const std::vector<std::string> words = r.in.words(50, "the inner radius");
  // The order must match the indices used below, and the size of this list is also the number of
  // words the line may hold before a warning.
  constexpr std::string_view kNames[] = {"inner radius", "thickness", "reference direction",
                                         "E11", "E22", "E33", "G12", "G13", "G23", "P12", "P13",
                                         "P23"};
  check_word_values(r.in, words, 0, kNames);
  double inner_radius = 0.0, thickness = 0.0, direction = 0.0;
  read_word_values(words[0], inner_radius);
  read_word_values(words[1], thickness);
  read_word_values(words[2], direction);
  require_positive(inner_radius, "inner radius");
  require_positive(thickness, "thickness");
  const OrthotropicConstants c =
      READ_ORTHOTROPIC_CONSTANTS(r.in, words, 3, r.exchange_orthotropic_axes);
  r.in.warn_words_beyond(std::size(kNames));
  r.give_layer(ilay, "inner radius", inner_radius);
  r.give_layer(ilay, "thickness", thickness);
  r.give_layer(ilay, "reference direction", direction);
  // Notes the constants as written, not as exchanged, so a later message about this layer quotes a
  // number the user can find on the line.
  for (size_t i = 0; i < 9; ++i) r.give_layer(ilay, kOrthotropicConstantTitles[i], c.given[i]);

  r.in.next();
  double inner_pressure = 0.0, outer_pressure = 0.0;
  read_values(r.in, {"inner pressure", "outer pressure"}, inner_pressure, outer_pressure);
  r.give_layer(ilay, "inner pressure", inner_pressure);
  r.give_layer(ilay, "outer pressure", outer_pressure);

  SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  s(layer_section::INNER_RADIUS) = inner_radius;
  // The sum can lose a very small thickness: 100 plus 1e-15 is exactly 100 in double precision.
  // CHECK_MODEL_QUANTITIES later refuses a layer whose outer radius is not above its inner one.
  s(layer_section::OUTER_RADIUS) = inner_radius + thickness;
  // The record holds radians, while the value noted for messages above stays in degrees.
  s(layer_section::REFERENCE_DIRECTION) = DEG_TO_RAD_D(direction);
  STORE_ORTHOTROPIC_CONSTANTS(c, s);
  LAYER_SECTION_DATA.inner_pressure(ilay) = inner_pressure;
  LAYER_SECTION_DATA.outer_pressure(ilay) = outer_pressure;
}
