// READ_THERMAL_LOADS: the thermal loads file, one entry per layer in layer order, the check
// of the loads its entries make, and its echo.
#include <string>
#include <utility>
#include <vector>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/model_value_lines.hpp"
#include "data/model/thermal_load_data.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "model/cross_section/cross_section_reading.hpp"
#include "model/cross_section/layer_echo_header.hpp"
#include "model/cross_section/layer_load_checks.hpp"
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

// The next line as the identifier of one of helix layer ilay's component types that no line
// before has named (given: the line of each type's entry so far, 0 for none): the entries of a
// layer give each of its types once, in any order. Returns the component's index.
int read_component(reader::InputFile& in, int ilay, std::vector<int>& given) {
  in.next();
  in.check_not_keyword("the identifier of a component type of layer " + std::to_string(ilay));
  const std::string_view identifier = in.whole();
  const auto identifier_of = [&](int iht) {
    return recio::trim_right(HELIX_COMPONENT_DATA.identifier(HELIX_LAYER_DATA.component(iht, ilay)));
  };
  int twice = 0;  // the line of an entry of this identifier that came before
  std::string types;
  for (int iht = 1; iht <= static_cast<int>(given.size()); ++iht) {
    if (identifier_of(iht) != identifier) {
      types += (types.empty() ? "" : ", ") + std::string(identifier_of(iht));
      continue;
    }
    if (given[static_cast<size_t>(iht - 1)] != 0) {
      twice = given[static_cast<size_t>(iht - 1)];
      continue;
    }
    given[static_cast<size_t>(iht - 1)] = in.line_number();
    return HELIX_LAYER_DATA.component(iht, ilay);
  }
  if (twice != 0)
    throw reader::ReadError{0, {"The entry of " + std::string(identifier) + " in layer " +
                                std::to_string(ilay) + " is given twice: lines " +
                                std::to_string(twice) + " and " + std::to_string(in.line_number())}};
  throw reader::ReadError{0, {"Layer " + std::to_string(ilay) + " has no component type " +
                              std::string(identifier) + ": its types are " + types}};
}

// The next line as exactly two values: the expansion coefficient and the temperature change,
// noted with their line among the values of the layer's entries. A third is refused rather
// than passed over: with a decimal comma ("1,2E-5 40.0") the two values read would be others
// than those meant (the read-error block adds the note of such a comma to every error of its
// line).
ThermalPair read_pair(reader::InputFile& in, LineValues& entries) {
  in.next();
  const std::vector<std::string> words = in.words(50, "the thermal expansion coefficient");
  // An empty cell among them leaves a value out, whatever follows it.
  in.check_cell(0, "thermal expansion coefficient");
  in.check_cell(1, "temperature change");
  if (words.size() > 2)
    throw reader::ReadError{0, {"The line gives more than its 2 values: the thermal expansion "
                                "coefficient and the temperature change"}};
  ThermalPair pair;
  in.values({"thermal expansion coefficient", "temperature change"}, pair.cte, pair.dt);
  entries.push_back({in.line_number(), "thermal expansion coefficient", pair.cte});
  entries.push_back({in.line_number(), "temperature change", pair.dt});
  return pair;
}

// The entries of every layer; entries[l] gets the values of layer l's entries.
void read_layers(reader::InputFile& in, std::vector<LineValues>& entries) {
  entries.assign(static_cast<size_t>(MODEL_SCALARS.nlay) + 1, {});
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    LineValues& of_layer = entries[static_cast<size_t>(l)];
    if (layer_type::is_helix(LAYER_DATA.type(l))) {
      std::vector<int> given(static_cast<size_t>(HELIX_LAYER_DATA.type_count(l)), 0);
      for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(l); ++iht) {
        const int c = read_component(in, l, given);
        const ThermalPair pair = read_pair(in, of_layer);
        THERMAL_LOAD_DATA.CTE(l, c) = pair.cte;
        THERMAL_LOAD_DATA.DT(l, c) = pair.dt;
        ++MODEL_SCALARS.NTHERM_HELIX;
      }
    } else {
      const ThermalPair pair = read_pair(in, of_layer);
      SectionRecord& section = LAYER_SECTION_DATA.section(l);
      section(layer_section::THERMAL_EXPANSION) = pair.cte;
      section(layer_section::TEMPERATURE_CHANGE) = pair.dt;
      ++MODEL_SCALARS.NTHERM_CYL;
    }
  }
  // One entry a layer: a data line after the last is an entry that no layer takes (blank
  // lines at the end aside).
  for (;;) {
    const int line = in.next_status(true);
    if (line == reader::LINE_END_OF_FILE) return;
    if (line != reader::LINE_READ) throw reader::ReadError{0, {reader::InputFile::failed_line_text()}};
    if (!in.whole().empty())
      throw reader::ReadError{0, {"The model has " + std::to_string(MODEL_SCALARS.nlay) +
                                  " layers, whose entries end before this line"}};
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

void READ_THERMAL_LOADS(int input_unit, int listing_unit, std::string& name, int file_flag,
                        int screen_unit, int& status) {
  READ_THERMAL_LOADS(input_unit, listing_unit, name, file_flag, screen_unit, nullptr, status);
}

void READ_THERMAL_LOADS(int, int listing_unit, std::string& name, int, int screen_unit,
                        reader::InputFile::KeywordTest main_input_keywords, int& status) {
  std::string file_name = reader::padded_file_name(name);
  ADD_FOLDER_PATH(file_name);
  reader::InputFile in(THERMAL_LOADS_UNIT, recio::trim_right(file_name),
                       reader::MessageUnits{listing_unit, screen_unit, PROGRESS_FLAG == 1},
                       kIdentifierWidth);
  // The file has no keywords of its own; the main input's are never read as its data.
  in.set_keywords(nullptr, main_input_keywords);
  in.set_warning_heading("** Warning in routine READ_THERMAL_LOADS **");
  if (in.open() != 0) {
    in.write_open_error(kThermalErrorHeading, reader::READ_FAILED);
    status = reader::READ_FAILED;
    return;
  }
  MODEL_SCALARS.NTHERM_HELIX = 0;
  MODEL_SCALARS.NTHERM_CYL = 0;
  std::vector<LineValues> entries;
  try {
    read_layers(in, entries);
    // The loads that the entries make, before anything is echoed: one that is not a finite
    // number is an error of the entry's line.
    CHECK_LAYER_LOADS([&entries](int l) { return ValueSources{&entries[static_cast<size_t>(l)]}; });
  } catch (const reader::ReadError& e) {
    in.write_read_error(kThermalErrorHeading, " on input file", e);
    in.close();
    status = reader::READ_FAILED;
    return;
  }
  in.close();
  MODEL_VALUE_LINES.thermal_loads_file = std::string(in.name());
  MODEL_VALUE_LINES.thermal_entries = std::move(entries);
  write_echo(listing_unit);
  status = in.read_status();
}
