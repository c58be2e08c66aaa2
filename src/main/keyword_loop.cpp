#include "main/keyword_loop.hpp"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/reader/input_file.hpp"
#include "framework/reader/main_input_lines.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "main/group_lines.hpp"
#include "main/memory_refusal.hpp"
#include "main/run_steps.hpp"
#include "main/unused_main_input_values.hpp"
#include "platform/fixed_text.hpp"
#include "platform/list_input.hpp"
#include "platform/memory_reserve.hpp"
#include "platform/units.hpp"

namespace {

using reader::InputFile;
using reader::ReadError;

enum class Group {
  DeactivateWarnings,
  CrossSectionData,
  BoundaryConditions,
  AxisymLoads,
  AxisymAnalysis,
  NoAxisymAnalysis,
  LocalBendingModel,
  BendingAnalysis,
  NoBendingAnalysis,
  ContactForceModel,
  TabulationTorsion,
  ResultDatabase,
  TestPrint,
  Folder,
  PrintLayerStiffness,
  AllowContactLayerBending,
  ManagerInterface,
  ThermalLoads,
  DataCheck,
  End,
  Step,  // the group of a step, read as its row says
  Unknown
};

struct Keyword {
  std::string_view text;
  Group group;
};

// The groups that are no step's own: the model's data files, settings that several steps or
// the whole run share, and the switches of the axi-symmetric analysis and the cross-section
// bending, whose optional data lines only this loop can tell from the next keyword. The
// steps' groups stand beside their rows (RunStep::groups); no keyword is in both.
constexpr Keyword kKeywords[] = {
    {"DEACTIVATE WARNINGS", Group::DeactivateWarnings},
    {"CROSS SECTION DATA", Group::CrossSectionData},
    {"AXI-SYMMETRICAL BOUNDARY CONDITIONS", Group::BoundaryConditions},
    {"AXIS-SYMMETRICAL BOUNDARY CONDITIONS", Group::BoundaryConditions},
    {"BOUNDARY CONDITIONS", Group::BoundaryConditions},
    {"AXI-SYMMETRICAL LOADS", Group::AxisymLoads},
    {"AXIS-SYMMETRICAL LOADS", Group::AxisymLoads},
    {"AXI-SYMMETRICAL ANALYSIS", Group::AxisymAnalysis},
    {"AXIS-SYMMETRICAL ANALYSIS", Group::AxisymAnalysis},
    {"NO AXI-SYMMETRICAL ANALYSIS", Group::NoAxisymAnalysis},
    {"NO AXIS-SYMMETRICAL ANALYSIS", Group::NoAxisymAnalysis},
    {"AXI-SYMMETRICAL LOCAL BENDING_MODEL", Group::LocalBendingModel},
    {"AXIS-SYMMETRICAL LOCAL BENDING_MODEL", Group::LocalBendingModel},
    {"BENDING ANALYSIS", Group::BendingAnalysis},
    {"CROSS SECTION BENDING ANALYSIS", Group::BendingAnalysis},
    {"NO BENDING ANALYSIS", Group::NoBendingAnalysis},
    {"NO CROSS SECTION BENDING ANALYSIS", Group::NoBendingAnalysis},
    {"HELIX CONTACT FORCE MODEL", Group::ContactForceModel},
    {"TORSIONAL MOMENT IN STRESS TABULATION", Group::TabulationTorsion},
    {"RESULT DATABASE", Group::ResultDatabase},
    {"TEST PRINT", Group::TestPrint},
    {"FOLDER", Group::Folder},
    {"PRINT LAYER STIFFNESS", Group::PrintLayerStiffness},
    {"ALLOW HELIX CONTACT LAYER BENDING", Group::AllowContactLayerBending},
    {"QUELTA MANAGER DATA INTERFACE", Group::ManagerInterface},
    {"THERMAL LOADS", Group::ThermalLoads},
    {"DATA CHECK", Group::DataCheck},
    {"NO CALCULATION", Group::DataCheck},
    {"END", Group::End},
};

// The group whose keyword the line is; a step's group is Group::Step, with its row's group in
// step_group.
// The group of each keyword, with its step's group for a step's keyword; of a keyword that
// stands twice, the first: the program's own keywords, then the steps' in their order. With
// the lengths and first characters of the keywords, so that a line that has neither (a line
// of numbers) is told apart without a comparison.
struct KeywordEntry {
  std::string_view keyword;
  Group group;
  const MainInputGroup* step_group;
};

struct KeywordTable {
  std::vector<KeywordEntry> entries;
  size_t shortest = SIZE_MAX, longest = 0;
  bool first_characters[256] = {};

  void add(std::string_view keyword, Group group, const MainInputGroup* step_group) {
    keyword = recio::trim_right(keyword);
    if (keyword.empty()) return;
    entries.push_back({keyword, group, step_group});
    shortest = std::min(shortest, keyword.size());
    longest = std::max(longest, keyword.size());
    first_characters[static_cast<unsigned char>(keyword.front())] = true;
  }
};

const KeywordTable& keyword_table() {
  static const KeywordTable table = [] {
    KeywordTable t;
    for (const Keyword& k : kKeywords) t.add(k.text, k.group, nullptr);
    for (const RunStep& step : RUN_STEPS())
      for (const MainInputGroup& g : step.groups)
        for (std::string_view keyword : g.keywords) t.add(keyword, Group::Step, &g);
    return t;
  }();
  return table;
}

// Every line of a data file that the main input's keywords are kept from comes here: most are
// told apart by their length or first character alone.
Group group_of(std::string_view upper_line, const MainInputGroup** step_group = nullptr) {
  const KeywordTable& table = keyword_table();
  const std::string_view line = recio::trim_right(upper_line);
  if (line.size() < table.shortest || line.size() > table.longest ||
      !table.first_characters[static_cast<unsigned char>(line.front())])
    return Group::Unknown;
  for (const KeywordEntry& e : table.entries) {
    if (e.keyword != line) continue;
    if (e.group == Group::Step && step_group != nullptr) *step_group = e.step_group;
    return e.group;
  }
  return Group::Unknown;
}

bool is_blank_line(std::string_view text) { return recio::len_trim(text) == 0; }

// Whether the line gives values and nothing else: every word between blanks and commas reads
// as a number (a list that a count of 0 left behind); a value left out between two commas
// counts as none.
bool is_line_of_values(std::string_view line) {
  bool any = false;
  bool values = true;
  reader::walk_words(line, [&](std::string_view word) {
    if (word.empty()) return true;
    double value = 0.0;
    try {
      InputFile::word_values(word, value);
    } catch (const ReadError&) {
      values = false;
      return false;
    }
    any = true;
    return true;
  });
  return values && any;
}

// The values a run starts from, which the groups whose values have defaults take for the
// values they leave out.
const RunSetup& defaults() {
  static const RunSetup d;
  return d;
}

// Reads the data lines of a group (through g, which refuses a keyword where a data line
// stands). True when the current line is the next group's keyword (a group's optional data
// line was left out: its values keep their defaults, which the group has set, and the loop
// reads the line as its next group).
bool read_group(Group group, GroupLines& g, RunSetup& s) {
  InputFile& in = g.in;
  switch (group) {
    case Group::DeactivateWarnings:
      s.warnings_switch = 0;
      break;
    case Group::CrossSectionData:
      g.next("the name of the cross-section data file, NONE or a blank line");
      s.cross_section_file = in.name_line();
      if (is_blank_line(s.cross_section_file)) {
        s.cross_section_switch = 1;
      } else if (recio::same_text(in.upper(), "NONE")) {
        s.cross_section_file = reader::padded_file_name("NONE");
        s.cross_section_switch = 0;
        s.cross_section_none_line = in.line_number();
      } else {
        s.cross_section_switch = 1;
      }
      break;
    case Group::BoundaryConditions: {
      int axial = defaults().axial_bc, torsional = defaults().torsional_bc;
      const bool data_line = g.next_if_data();
      if (data_line) in.values_or_defaults(0, {"axial", "torsional"}, axial, torsional);
      s.axial_bc = axial == 0 || axial == 1 ? axial : 0;
      s.torsional_bc = torsional == 0 || torsional == 1 ? torsional : 0;
      s.boundary_conditions_line = data_line ? in.line_number() : 0;
      return !data_line;
    }
    case Group::AxisymLoads: {
      s.loads_given = 1;
      s.axial_force = defaults().axial_force;
      s.torsional_moment = defaults().torsional_moment;
      s.loads_line = 0;
      if (!g.next_if_data()) return true;
      in.values_or_defaults(0, {"axial force", "torsional moment"}, s.axial_force,
                            s.torsional_moment);
      s.loads_line = in.line_number();
      break;
    }
    case Group::AxisymAnalysis:
      s.axisym_switch = 1;
      break;
    case Group::NoAxisymAnalysis:
      s.axisym_switch = 0;
      s.no_axisym_line = in.line_number();
      break;
    case Group::LocalBendingModel:
      LOCAL_BENDING_MODEL = kDefaultLocalBendingModel;
      s.local_bending_model_line = 0;
      if (!g.next_if_data()) return true;
      in.values_or_defaults(0, {"local bending model"}, LOCAL_BENDING_MODEL);
      LOCAL_BENDING_MODEL = std::clamp(LOCAL_BENDING_MODEL, 0, 1);
      s.local_bending_model_line = in.line_number();
      break;
    case Group::BendingAnalysis:
      s.bending_switch = 1;
      s.bending_value = defaults().bending_value;
      s.bending_line = 0;
      if (!g.next_if_data()) return true;
      in.values_or_defaults(0, {"curvature"}, s.bending_value);
      s.bending_line = in.line_number();
      // The bending performance is tabulated from 0 up to this curvature.
      reader::check_bound(s.bending_value > 0.0, "curvature", s.bending_value, "above 0");
      break;
    case Group::NoBendingAnalysis:
      s.bending_switch = 0;
      break;
    case Group::ContactForceModel:
      CONTACT_FORCE_MODEL = kDefaultContactForceModel;
      s.contact_force_model_line = 0;
      if (!g.next_if_data()) return true;
      in.values_or_defaults(0, {"contact force model"}, CONTACT_FORCE_MODEL);
      s.contact_force_model_line = in.line_number();
      break;
    case Group::TabulationTorsion:
      s.tabulation_torsional_moment = defaults().tabulation_torsional_moment;
      s.tabulation_torsion_line = 0;
      if (!g.next_if_data()) return true;
      in.values_or_defaults(0, {"torsional moment"}, s.tabulation_torsional_moment);
      s.tabulation_torsion_line = in.line_number();
      break;
    case Group::ResultDatabase:
      RESULT_DATABASE_SWITCH = 1;
      break;
    case Group::TestPrint:
      s.test_print1 = s.test_print2 = s.test_print3 = 1;
      break;
    case Group::Folder:
      g.next("the name of a folder");
      FOLDER_PATH = in.name_line();
      break;
    case Group::PrintLayerStiffness:
      s.print_layer_stiffness = 1;
      break;
    case Group::AllowContactLayerBending:
      s.allow_contact_layer_bending = 1;
      break;
    case Group::ManagerInterface:
      MANAGER_INTERFACE_UNIT = ACTIVE_MANAGER_INTERFACE_UNIT;
      break;
    case Group::ThermalLoads:
      g.next("the name of the thermal loads file");
      s.thermal_loads_file = in.name_line();
      s.thermal_loads_switch = 1;
      s.thermal_loads_line = in.line_number();
      break;
    case Group::DataCheck:
      s.data_check_switch = 1;
      break;
    case Group::End:
    case Group::Step:
    case Group::Unknown:
      break;
  }
  return false;
}

// The readers that will read data groups from the main input file itself (their file name
// lines are blank). A data check reads the cross-section data alone.
std::vector<reader::MainInputReader> main_input_readers(const RunSetup& s) {
  using reader::MainInputReader;
  std::vector<MainInputReader> readers;
  if (s.cross_section_switch == 1 && is_blank_line(s.cross_section_file))
    readers.push_back(MainInputReader::CrossSection);
  if (s.data_check_switch == 1) return readers;
  for (const RunStep& step : RUN_STEPS())
    if (step.main_input_reader && step.asked(s)) {
      const std::optional<MainInputReader> r = step.main_input_reader(s);
      if (r) readers.push_back(*r);
    }
  return readers;
}

// Notes the current line as one that no group takes (silenced: after "DEACTIVATE WARNINGS"): a
// blank line after a blank one of the same silence lengthens its run.
void note_line_left(const InputFile& in, std::string upper_line, bool silenced, std::string note,
                    reader::HeldMainInputLines& left) {
  const bool blank = in.whole().empty();
  if (blank && note.empty() && left.lengthen_blank_run(in.line_number(), silenced)) return;
  left.add({in.line_number(), std::move(upper_line), blank, std::move(note)}, silenced);
}

// At "END": the lines that no group of the main input took go to the readers of the data
// groups standing in it, which warn of those they do not take either, whatever "DEACTIVATE
// WARNINGS" says (data groups warn of their unknown lines as a data file does); without such
// readers the lines are warned of here and counted, those after "DEACTIVATE WARNINGS" aside.
void hand_over_lines_left(InputFile& in, RunSetup& s, reader::HeldMainInputLines& left) {
  std::vector<reader::MainInputReader> readers = main_input_readers(s);
  if (readers.empty()) {
    left.for_each([&](const reader::MainInputLine& line, bool silenced) {
      if (silenced) return;
      reader::WARN_OF_MAIN_INPUT_LINE(in.messages(), in.name(), line);
      s.WARNING_COUNT += line.count;
    });
    left = {};
  }
  reader::MAIN_INPUT_LINES_HANDED_OVER(in.name(), std::exchange(left, {}), std::move(readers));
}

}  // namespace

bool is_main_input_keyword(std::string_view upper_line) {
  return group_of(upper_line) != Group::Unknown;
}

std::vector<std::string_view> MAIN_INPUT_KEYWORDS() {
  std::vector<std::string_view> keywords;
  for (const Keyword& k : kKeywords) keywords.push_back(k.text);
  for (const RunStep& step : RUN_STEPS())
    for (const MainInputGroup& g : step.groups)
      keywords.insert(keywords.end(), g.keywords.begin(), g.keywords.end());
  return keywords;
}

int KEYWORD_LOOP(RunSetup& setup, std::string_view main_input_name, int listing_unit) {
  InputFile in(INPUT_UNIT, main_input_name,
               reader::MessageUnits{listing_unit, SCREEN_UNIT,
                                    PROGRAM_IDENTITY.INTERACTIVE_RUN == 1});
  in.set_warning_heading(reader::kMainInputWarningHeading);
  in.set_keywords(is_main_input_keyword);
  // The lines that no group takes; they are warned of at "END", unless data groups stand in
  // the main input and their readers take them.
  reader::HeldMainInputLines left;
  reader::RESET_MAIN_INPUT_LINES();
  try {
    // Whether the current line is a keyword that a group met where its data line may stand.
    bool keyword_read = false;
    // The note for a line of values right after a group that ended at a count of 0.
    std::string zero_count_note;
    for (;;) {
      if (!keyword_read) in.next();
      keyword_read = false;
      const std::string after_zero_count = std::exchange(zero_count_note, {});
      // The keyword is the whole line, however long; the warning shows what was compared.
      const MainInputGroup* step_group = nullptr;
      std::string upper_line = in.upper();
      const Group group = group_of(upper_line, &step_group);
      if (group == Group::End) {
        hand_over_lines_left(in, setup, left);
        // Lines whose text went beyond their values, or held a likely decimal comma, were
        // warned of as they were read.
        if (in.read_status() == reader::READ_WARNING) ++setup.WARNING_COUNT;
        setup.WARNING_COUNT += WARN_OF_UNUSED_MAIN_INPUT_VALUES(in, setup);
        // What follows "END" is no one's: the data groups standing in the file end there too.
        if (in.warn_lines_after_end()) ++setup.WARNING_COUNT;
        return reader::READ_OK;
      }
      if (group == Group::Unknown) {
        const bool left_list = !after_zero_count.empty() && is_line_of_values(in.whole());
        try {
          note_line_left(in, std::move(upper_line), setup.warnings_switch == 0,
                         left_list ? after_zero_count : reader::unseen_character_note(in.whole()), left);
        } catch (const std::bad_alloc&) {
          recio::note_memory_refusal();
          left = {};  // what the run cannot hold goes before the error is written
          // The line whose keeping needed the memory is the one the error names.
          throw ReadError{0, TAKE_MEMORY_REFUSAL("the lines of the main input file that no group takes")};
        }
        continue;
      }
      GroupLines lines(in, is_main_input_keyword);
      keyword_read = group == Group::Step ? step_group->read(lines, setup)
                                          : read_group(group, lines, setup);
      zero_count_note = lines.list_after_zero_count_note();
    }
  } catch (const ReadError& error) {
    hand_over_lines_left(in, setup, left);
    in.write_read_error("** Error in program QUELTA **", " on input file", error);
    return reader::READ_FAILED;
  } catch (const std::bad_alloc&) {
    recio::note_memory_refusal();
    left = {};
    // No line of the file is known to have needed the memory: the error names the file alone.
    in.write_file_error("** Error in program QUELTA **", TAKE_MEMORY_REFUSAL("the read of the main input file"));
    return reader::READ_FAILED;
  }
}
