// READ_THERMAL_LOADS: the thermal loads file, one entry per layer in layer order, and its
// echo.
#include <string>
#include <vector>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/thermal_load_data.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/text_search.hpp"
#include "model/cross_section/cross_section_reading.hpp"
#include "model/cross_section/layer_echo_header.hpp"
#include "model/model_readers.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr const char* kThermalErrorHeading = "** Error in routine READ_THERMAL_LOADS **";
constexpr int kIdentifierWidth = 200;

struct ThermalPair {
  double cte = 0.0;
  double dt = 0.0;
};

// The next line as the identifier of a helix component: its index in HELIX_COMPONENT_DATA.
int read_component(reader::InputFile& in) {
  in.next();
  const std::string_view identifier = recio::trim_right(in.kept());
  int index = 0;
  FIND_IN_LIST(HELIX_COMPONENT_DATA.identifier.data(), MODEL_SCALARS.helix_component_count,
               identifier, index);
  if (index == 0)
    throw reader::ReadError{0, {"No helix component has the identifier: " + std::string(identifier)}};
  return index;
}

// The next line as exactly two values: the expansion coefficient and the temperature change.
ThermalPair read_pair(reader::InputFile& in) {
  in.next();
  const std::vector<std::string> words = in.words();
  if (words.size() != 2)
    throw reader::ReadError{
        0, {"Two values expected: thermal expansion coefficient and temperature change"}};
  ThermalPair pair;
  read_word_values(words[0], pair.cte);
  read_word_values(words[1], pair.dt);
  return pair;
}

void read_layers(reader::InputFile& in) {
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    if (layer_type::is_helix(LAYER_DATA.type(l))) {
      for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(l); ++iht) {
        const int c = read_component(in);
        const ThermalPair pair = read_pair(in);
        THERMAL_LOAD_DATA.CTE(l, c) = pair.cte;
        THERMAL_LOAD_DATA.DT(l, c) = pair.dt;
        ++MODEL_SCALARS.NTHERM_HELIX;
      }
    } else {
      const ThermalPair pair = read_pair(in);
      SectionRecord& section = LAYER_SECTION_DATA.section(l);
      section(layer_section::THERMAL_EXPANSION) = pair.cte;
      section(layer_section::TEMPERATURE_CHANGE) = pair.dt;
      ++MODEL_SCALARS.NTHERM_CYL;
    }
  }
}

void write_entry(int listing_unit, std::string_view identifier, double cte, double dt) {
  recio::write(listing_unit,
               R"f((5X,'Component identifier......................: ',A,/,5X,'Coefficient of Thermal Expansion (CTE)....: ',G12.6,/,5X,'Change in temperature.....................: ',G12.6))f",
               identifier, cte, dt);
}

void write_echo(int listing_unit) {
  WRITE_ECHO_BANNER(listing_unit, "---------------  THERMAL LOADS   -----------------");
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    WRITE_LAYER_ECHO_HEADER(listing_unit, l);
    if (layer_type::is_helix(LAYER_DATA.type(l))) {
      for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(l); ++iht) {
        const int c = HELIX_LAYER_DATA.component(iht, l);
        write_entry(listing_unit, HELIX_COMPONENT_DATA.identifier(c), THERMAL_LOAD_DATA.CTE(l, c),
                    THERMAL_LOAD_DATA.DT(l, c));
      }
    } else {
      const SectionRecord& section = LAYER_SECTION_DATA.section(l);
      write_entry(listing_unit, LAYER_SECTION_DATA.identifier(l),
                  section(layer_section::THERMAL_EXPANSION),
                  section(layer_section::TEMPERATURE_CHANGE));
    }
  }
}

}  // namespace

void READ_THERMAL_LOADS(int, int listing_unit, std::string& name, int, int screen_unit,
                        int& status) {
  std::string file_name = reader::padded_file_name(name);
  ADD_FOLDER_PATH(file_name);
  reader::InputFile in(THERMAL_LOADS_UNIT, recio::trim_right(file_name),
                       reader::MessageUnits{listing_unit, screen_unit, PROGRESS_FLAG == 1},
                       kIdentifierWidth);
  if (in.open() != 0) {
    in.write_open_error(kThermalErrorHeading, reader::READ_FAILED);
    status = reader::READ_FAILED;
    return;
  }
  MODEL_SCALARS.NTHERM_HELIX = 0;
  MODEL_SCALARS.NTHERM_CYL = 0;
  try {
    read_layers(in);
  } catch (const reader::ReadError& e) {
    in.write_read_error(kThermalErrorHeading, " on input file", e);
    in.close();
    status = reader::READ_FAILED;
    return;
  }
  in.close();
  write_echo(listing_unit);
  status = reader::READ_OK;
}
