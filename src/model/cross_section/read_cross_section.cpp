// READ_CROSS_SECTION: the entry of the cross-section reader, its group loop and its exits.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/cross_section_model_reset.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/reader/main_input_lines.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "model/cross_section/cross_section_groups.hpp"
#include "model/cross_section/model_completion.hpp"
#include "model/model_readers.hpp"
#include "platform/fixed_text.hpp"

namespace {

constexpr const char* kErrorHeading = "** Error in routine READ_CROSS_SECTION **";
constexpr const char* kWarningHeading = "** Warning in routine READ_CROSS_SECTION **";

using GroupReader = void (*)(CrossSectionReading&, std::string_view);

struct Group {
  std::string_view keyword;
  GroupReader read;
};

// The group keywords in the order in which the loop compares them.
constexpr Group kGroups[] = {
    {"VERERUL COMPONENT", READ_HELIX_COMPONENT_GROUP},
    {"HELIX COMPONENT", READ_HELIX_COMPONENT_GROUP},
    {"VERERUL LAYER", READ_HELIX_TENDON_LAYER_GROUP},
    {"VERERUL TENDON LAYER", READ_HELIX_TENDON_LAYER_GROUP},
    {"VERERUL BEAM LAYER", READ_HELIX_TENDON_LAYER_GROUP},
    {"HELIX LAYER", READ_HELIX_TENDON_LAYER_GROUP},
    {"HELIX TENDON LAYER", READ_HELIX_TENDON_LAYER_GROUP},
    {"HELIX BEAM LAYER", READ_HELIX_TENDON_LAYER_GROUP},
    {"VERERUL PITCH LAYER", READ_HELIX_PITCH_LAYER_GROUP},
    {"HELIX PITCH LAYER", READ_HELIX_PITCH_LAYER_GROUP},
    {"VERERUL CONTACT LAYER", READ_HELIX_CONTACT_LAYER_GROUP},
    {"HELIX CONTACT LAYER", READ_HELIX_CONTACT_LAYER_GROUP},
    {"VERERUL RING STIFFNESS LAYER", READ_HELIX_CONTACT_LAYER_GROUP},
    {"HELIX RING STIFFNESS LAYER", READ_HELIX_CONTACT_LAYER_GROUP},
    {"HELIX RING STIFFNESS", READ_RING_STIFFNESS_GROUP},
    {"VERERUL RING STIFFNESS", READ_RING_STIFFNESS_GROUP},
    {"HELIX CIRCUMFERENTIAL STIFFNESS", READ_RING_STIFFNESS_GROUP},
    {"VERERUL CIRCUMFERENTIAL STIFFNESS", READ_RING_STIFFNESS_GROUP},
    {"CIRCUMFERENTIAL FRICTION", READ_RING_FRICTION_GROUP},
    {"RING FRICTION", READ_RING_FRICTION_GROUP},
    {"CYLINDER LAYER", READ_CYLINDER_LAYER_GROUP},
    {"THIN CYLINDER LAYER", READ_CYLINDER_LAYER_GROUP},
    {"THICK CYLINDER LAYER", READ_CYLINDER_LAYER_GROUP},
    {"THIN CYLINDER BEAM LAYER", READ_CYLINDER_LAYER_GROUP},
    {"GENERAL CYLINDER LAYER", READ_GENERAL_CYLINDER_GROUP},
    {"COMPOSITE PIPE BENDING MODEL", READ_COMPOSITE_BENDING_MODEL_GROUP},
    {"ORTHOTROPIC MATERIAL DATA IN W442 FORMAT", READ_ORTHOTROPIC_FORMAT_GROUP},
    {"ORTHOTROPIC MATERIAL DATA IN QUELTA FORMAT", READ_ORTHOTROPIC_FORMAT_GROUP},
    {"ORTHOTROPIC CYLINDER LAYER", READ_ORTHOTROPIC_LAYER_GROUP},
    {"ORTHOTROPIC LAYER", READ_ORTHOTROPIC_LAYER_GROUP},
    {"COMPOSITE PIPE", READ_COMPOSITE_PIPE_GROUP},
    {"INITIAL CONTACT PRESSURE", READ_INITIAL_CONTACT_PRESSURE_GROUP},
    {"INITIAL HELIX CONTACT PRESSURE", READ_INITIAL_CONTACT_PRESSURE_GROUP},
    {"INITIAL CYLINDER CONTACT PRESSURE", READ_CYLINDER_CONTACT_PRESSURE_GROUP},
    {"ADDITIONAL ENDCAP FORCE", READ_ENDCAP_FORCE_GROUP},
    {"CIRCULAR ELEMENT HOTSPOTS", READ_HOTSPOT_GROUP},
    {"GENERAL HELIX ELEMENT CIRCULAR HOTSPOTS", READ_HOTSPOT_GROUP},
    {"GENERAL HELIX ELEMENT RECTANGULAR HOTSPOTS", READ_HOTSPOT_GROUP},
};

// The keyword lines of the file: its groups, the sub-groups of a contact layer and "END",
// none of which is ever read as a value or an identifier.
bool is_cross_section_keyword(std::string_view upper_line) {
  static const std::vector<std::string_view> subgroups = CONTACT_LAYER_SUBGROUP_KEYWORDS();
  return upper_line == "END" ||
         std::any_of(std::begin(kGroups), std::end(kGroups),
                     [&](const Group& g) { return upper_line == g.keyword; }) ||
         std::find(subgroups.begin(), subgroups.end(), upper_line) != subgroups.end();
}

void fill_layer_type_names() {
  const std::pair<int, const char*> names[] = {
      {layer_type::HELIX_TENDON, "Helix tendon"},
      {layer_type::HELIX_BEAM, "Helix beam"},
      {layer_type::HELIX_PITCH, "Helix beam"},
      {layer_type::HELIX_CONTACT, "Helix contact"},
      {layer_type::HELIX_RING, "Helix ring"},
      {layer_type::THIN_CYLINDER, "Thin cylinder"},
      {layer_type::THICK_CYLINDER, "Thick cylinder"},
      {layer_type::THIN_CYLINDER_BEAM, "Thin cylinder beam"},
      {layer_type::ORTHOTROPIC, "Ortho 4-dof cylinder"},
      {layer_type::GENERAL_3DOF, "Gen. 3-dof cylinder"},
      {layer_type::GENERAL_4DOF, "Gen. 4-dof cylinder"},
  };
  for (const auto& [code, name] : names) LAYER_TYPE_NAMES(code) = name;
}

// The groups up to "END". Lines between groups that are no keyword are reported when the
// data have a file of their own, and passed over in the main input file (the lines that no
// one takes there are warned of in the end: main_input_lines.hpp).
void read_groups(CrossSectionReading& r) {
  for (;;) {
    r.in.next();
    const std::string line = r.in.upper();
    if (line == "END") return;
    bool matched = false;
    for (const Group& group : kGroups) {
      if (line != group.keyword) continue;
      group.read(r, group.keyword);
      matched = true;
      break;
    }
    // The warning shows the text the keywords were compared with, whole.
    if (matched) continue;
    if (r.own_file) {
      r.in.write_unknown_line_warning(kWarningHeading, r.in.upper_echo());
    } else {
      r.in.pass_over();
    }
  }
}

}  // namespace

std::vector<std::string_view> CROSS_SECTION_KEYWORDS() {
  std::vector<std::string_view> keywords;
  for (const Group& group : kGroups) keywords.push_back(group.keyword);
  return keywords;
}

void READ_CROSS_SECTION(int& input_unit, int listing_unit, std::string& name, int file_flag,
                        int screen_unit, int& status) {
  READ_CROSS_SECTION(input_unit, listing_unit, name, file_flag, screen_unit, MainInputRun{}, status);
}

void READ_CROSS_SECTION(int& input_unit, int listing_unit, std::string& name, int file_flag,
                        int screen_unit, const MainInputRun& run, int& status) {
  input_unit = CROSS_SECTION_UNIT;
  RESET_CROSS_SECTION_MODEL();
  HELIX_AREAS_AS_STARTED = false;  // this read writes them
  fill_layer_type_names();

  // A file of its own is looked for in the run's folder; the main input file is reopened by
  // the path it was opened with.
  std::string file_name = reader::padded_file_name(name);
  if (file_flag == 1) ADD_FOLDER_PATH(file_name);
  reader::InputFile in(input_unit, recio::trim_right(file_name),
                       reader::MessageUnits{listing_unit, screen_unit, PROGRESS_FLAG == 1});
  in.set_warning_heading(kWarningHeading);
  in.set_keywords(is_cross_section_keyword, run.main_input_keywords);
  auto reading = std::make_unique<CrossSectionReading>(in, file_flag, run.uses);
  FILL_ECHO_NAME_TABLES(reading->echo_names);
  if (in.open() != 0) {
    status = reader::READ_FAILED;
    in.write_open_error(kErrorHeading, status);
    return;
  }
  try {
    read_groups(*reading);
    // In the main input file the keyword loop warns of what follows "END".
    if (file_flag == 1) in.warn_lines_after_end();
    in.close();
    const int lines_status =
        file_flag == 1 ? reader::READ_OK
                       : reader::MAIN_INPUT_READ_BY(reader::MainInputReader::CrossSection, in);
    // A model read past unknown lines may lack what they were meant to give: a warning.
    status = COMPLETE_CROSS_SECTION(*reading);
    if (status >= 0) status = std::max({status, in.read_status(), lines_status});
  } catch (const reader::ReadError& error) {
    in.close();
    in.write_read_error(kErrorHeading, " on input file", error);
    status = reader::READ_FAILED;
  }
}
