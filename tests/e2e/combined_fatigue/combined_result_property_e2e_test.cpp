// A combined result is one run's result, as a property over the inputs of the fatigue run. One
// change at a time to the data of the riser's fatigue over one sea state: every number of its
// data files (main input, cross section, fatigue data, SN library, conditions), and for every
// keyword that the input reference gives those files the groups of the table below (those
// that the fixture lacks, and other values of those it holds). Each change is made once in the
// task, combined by a run of the unchanged data, and once in the combining run, combining the
// unchanged task: the combining run either refuses the state naming it and the quantity, or
// writes the long-term results of one run made with the combining run's data (its own data
// analysed in one run), dates aside. A keyword of the reference that the fixture lacks and the
// table has no row for fails the table's own test, so a new keyword enters it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../../support/absurd_values.hpp"
#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/split_fatigue_runs.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/input/fatigue_input_reading.hpp"
#include "main/keyword_loop.hpp"
#include "model/model_readers.hpp"

namespace {

namespace fs = std::filesystem;
using split_fatigue::DataFiles;

const fs::path kReference = fs::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";

// One edit of a data file: its text from `from` replaced by `to`; an empty `from` puts `to`
// before the file's last line (its "END"), "^" at its head. A file the fixture lacks is
// written whole (from "=").
struct Edit {
  std::string file, from, to;
};

struct Change {
  std::string name;  // what changes, for the case's name
  std::vector<Edit> edits;
  // Made in the task alone: a change that makes a run no combining run.
  bool task_only = false;
  // Edits of both runs' data before the change (a fixture of the change's own).
  std::vector<Edit> fixture = {};
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

// The changes that move no damage or distribution file of this fixture, which a combination
// may refuse all the same: the damage depends on the value through what the trace does not
// hold (the series) or than it tells apart, and another series would move it. Each with why.
const std::map<std::string, std::string>& moved_by_other_series() {
  static const std::map<std::string, std::string> changes = [] {
    std::map<std::string, std::string> c;
    const std::string out_of_contact =
        "the carcass and the pressure armour carry none of this state's tension and bending: "
        "another load state or series would load them";
    for (const char* carcass : {"line 4 0.025 to 0.03125", "line 4 0.007 to 0.00875", "line 4 1.93e11 to 2.4125e+11",
                                "line 4 7.4e10 to 9.25e+10", "line 13 0.0762 to 0.09525", "line 15 1 to 2",
                                "line 16 0.10 to 0.125", "line 27 0.15 to 0.1875"})
      c[std::string("flexible_pipe.csd ") + carcass] = out_of_contact;
    const std::string stick =
        "this series bends the armour wires in stick: a larger curvature makes them slip, where the "
        "friction, the contact forces and the wires' shear stiffness enter the stress";
    for (const char* slip : {"flexible_pipe.csd line 38 0.15 to 0.1875", "flexible_pipe.csd line 49 0.15 to 0.1875",
                             "flexible_pipe.csd line 10 7.96e10 to 9.95e+10", "riser_fatigue.fat line 12 2 to 3",
                             "HELIX CONTACT FORCE MODEL 0", "INITIAL CONTACT PRESSURE 1.0e5"})
      c[slip] = stick;
    c["HELIX CONTACT FORCE MODEL -1"] =
        "models 1 and -1 are one model for a layer of one component type, which the trace does not tell apart";
    c["riser_fatigue.fat line 33 3700.0 to 4625"] = "the series ends before the window's end either way";
    c["ZERO STRESS CRITERION 1.0"] = "the stresses of every result of this series vary by more than either criterion";
    c["HOTSPOT SPECIFICATION RECTANGULAR 0.012 0.004"] =
        "the corners given differ from those computed in their ninth digit, and the stresses, REAL, happen to agree";
    for (const char* response : {"AXIS-SYMMETRICAL RESPONSE INTERPOLATION 10", "AXIS-SYMMETRICAL RESPONSE TABULATION 8.0E5 1.2E6 5"})
      c[response] = "the response is linear over this series' tensions, where its interpolation is exact";
    return c;
  }();
  return changes;
}

// The files that the groups of the table name, from the gallery's entries.
std::string gallery_file(const std::string& entry, const std::string& name) {
  for (const fuzz::File& f : gallery_entry_files(gallery_folder() / entry))
    if (f.name == name) return f.bytes;
  throw std::runtime_error("no file " + name + " in the entry " + entry);
}

DataFiles changed(DataFiles data, const Change& change) {
  for (const Edit& e : change.edits) {
    if (e.from == "=") {
      data[e.file] = e.to;
      continue;
    }
    if (e.from == "@") {  // a file of a gallery entry: to is "entry/name"
      const size_t slash = e.to.find('/');
      data[e.file] = gallery_file(e.to.substr(0, slash), e.to.substr(slash + 1));
      continue;
    }
    std::string& text = data.at(e.file);
    if (e.from == "^") {
      text = e.to + text;
    } else if (e.from.empty()) {
      const size_t end = text.rfind("END\n");
      if (end == std::string::npos) throw std::runtime_error("no END in " + e.file);
      text.insert(end, e.to);
    } else {
      const size_t at = text.find(e.from);
      if (at == std::string::npos) throw std::runtime_error("no \"" + e.from + "\" in " + e.file);
      text.replace(at, e.from.size(), e.to);
    }
  }
  return data;
}

// The files of the fatigue run by the input reference's section and by their kind.
struct FileKind {
  const char* section;  // its "## " heading in the reference
  const char* file;     // the fixture's file of the kind
  std::vector<std::string_view> keywords;  // the program's keywords of the kind
};

std::vector<FileKind> file_kinds() {
  std::vector<std::string_view> cross_section = CROSS_SECTION_KEYWORDS();
  for (std::string_view k : CONTACT_LAYER_SUBGROUP_KEYWORDS()) cross_section.push_back(k);
  return {{"Main input file", split_fatigue::kMainInput, MAIN_INPUT_KEYWORDS()},
          {"Cross-section data", "flexible_pipe.csd", cross_section},
          {"Fatigue data file", "riser_fatigue.fat", FATIGUE_DATA_KEYWORDS()},
          {"SN-curve library", "riser_sn_curves.lib", SN_LIBRARY_KEYWORDS()},
          {"Fatigue conditions file", split_fatigue::kConditionsFile, FATIGUE_CONDITIONS_KEYWORDS()}};
}

// The keywords that the reference gives a file kind in its section: every keyword in backticks
// that the kind's reader takes, other spellings of one ("(also ...)") aside, in their order.
std::vector<std::string> reference_keywords(const std::string& reference, const FileKind& kind) {
  const size_t start = reference.find("\n## " + std::string(kind.section) + "\n");
  if (start == std::string::npos) throw std::runtime_error(std::string("no section ") + kind.section);
  const size_t end = reference.find("\n## ", start + 4);
  std::string section = reference.substr(start, end == std::string::npos ? std::string::npos : end - start);
  std::replace(section.begin(), section.end(), '\n', ' ');
  // The example files (fenced by three backticks) hold no keyword of the text.
  section = std::regex_replace(section, std::regex("```.*?```"), "");
  section = std::regex_replace(section, std::regex(R"(\(also [^)]*\))"), "");
  std::vector<std::string> keywords;
  const std::regex quoted("`([^`]+)`");
  for (std::sregex_iterator k(section.begin(), section.end(), quoted), e; k != e; ++k) {
    const std::string word = (*k)[1];
    const bool known = std::find(kind.keywords.begin(), kind.keywords.end(), word) != kind.keywords.end();
    if (known && std::find(keywords.begin(), keywords.end(), word) == keywords.end()) keywords.push_back(word);
  }
  return keywords;
}

// The groups of the table: for each keyword of a file kind, the changes it makes (its group
// added with each of its values changed in turn, or other values of the fixture's group), or
// why it has none.
struct Row {
  std::string file;     // the file kind's fixture file
  std::string keyword;
  std::vector<Change> changes;
  const char* none = nullptr;  // why the keyword makes no change of the fatigue run's data
};

// The keyword's group before the file's END (its lines after the keyword).
Change group(const std::string& file, const std::string& keyword, const std::string& lines,
             std::vector<Edit> more = {}) {
  Change c{keyword + (lines.empty() ? "" : " " + lines), {{file, "", keyword + "\n" + lines + (lines.empty() ? "" : "\n")}}};
  c.edits.insert(c.edits.end(), more.begin(), more.end());
  return c;
}
Change replaced(const std::string& what, const std::string& file, const std::string& from, const std::string& to,
                std::vector<Edit> more = {}) {
  Change c{what, {{file, from, to}}};
  c.edits.insert(c.edits.end(), more.begin(), more.end());
  return c;
}

const std::vector<Row>& table() {
  static const std::vector<Row> rows = [] {
    const std::string main = split_fatigue::kMainInput, csd = "flexible_pipe.csd", fat = "riser_fatigue.fat",
                      lib = "riser_sn_curves.lib", cond = split_fatigue::kConditionsFile;
    const auto main_group = [&](const std::string& keyword, std::vector<std::string> values,
                                std::vector<Edit> more = {}) {
      Row r{main, keyword, {}};
      for (const std::string& v : values) r.changes.push_back(group(main, keyword, v, more));
      return r;
    };
    const auto fat_group = [&](const std::string& keyword, std::vector<std::string> values) {
      Row r{fat, keyword, {}};
      for (const std::string& v : values) r.changes.push_back(group(fat, keyword, v));
      return r;
    };
    const auto csd_group = [&](const std::string& keyword, std::vector<std::string> values,
                               std::vector<Edit> more = {}) {
      Row r{csd, keyword, {}};
      for (const std::string& v : values) r.changes.push_back(group(csd, keyword, v, more));
      return r;
    };
    const std::string modal_damping =
        "riser_modes.dat\n101\n5.0E6  5.0E4\n2\n0.0     2.0E6\n1.0E-4  6.0E-4\n10  1.0  0.4\n";
    const Edit modes{"riser_modes.dat", "@", "modal_damping/riser_modes.dat"};
    // A ring of 20 cores of 40 mm round the outer sheath, outside the model's other layers,
    // and the main input's permission to bend a model with it.
    const std::string core = "HELIX COMPONENT\nCore\nCIRCULAR 0.04 2.0e11 8.0e10\n";
    const Edit allow{main, "", "ALLOW HELIX CONTACT LAYER BENDING\n"};
    const auto contact_layer = [&](const std::string& keyword, const std::string& lines) {
      return Row{csd, keyword,
                 {group(csd, "HELIX CONTACT LAYER",
                        "0.14 2.0\n1\n20 Core\n0.1 0.1 0.1\n" + keyword + "\n" + lines,
                        {{csd, "^", core}, allow})}};
    };
    const Edit axial_end_held{main, "", "AXI-SYMMETRICAL BOUNDARY CONDITIONS\n1 0\n"};
    const std::string same_angles = "0 22.5 45 67.5 90 112.5 135 157.5 180 202.5 225 247.5 270 292.5 315 337.5";
    const std::string load_cases = "FATIGUE LOAD CASES\nky_bsr_root\nkz_bsr_root\nte_bsr_root\n";
    return std::vector<Row>{
        // The main input.
        main_group("AXI-SYMMETRICAL BOUNDARY CONDITIONS", {"1 0", "0 1"}),
        main_group("AXI-SYMMETRICAL LOADS", {"5.0E5 0.0", "0.0 1.0E3"}),
        main_group("AXI-SYMMETRICAL ANALYSIS", {""}),
        main_group("NO AXI-SYMMETRICAL ANALYSIS", {""}),
        main_group("AXI-SYMMETRICAL LOCAL BENDING_MODEL", {"1"}),
        main_group("HELIX CONTACT FORCE MODEL", {"0", "-1"}),
        main_group("ALLOW HELIX CONTACT LAYER BENDING", {""}),
        main_group("THERMAL LOADS", {"flexible_pipe_thermal.dat"},
                   {{"flexible_pipe_thermal.dat", "@", "flexible_pipe/flexible_pipe_thermal.dat"}}),
        main_group("AXI-SYMMETRICAL RESPONSE TABULATION", {"7 1\n5.0E5 1.5E6 5"}),
        Row{main, "AXIS-SYMMETRICAL RESPONSE TABULATION", {},
            "another name of AXI-SYMMETRICAL RESPONSE TABULATION"},
        main_group("BENDING ANALYSIS", {"0.002"}),
        main_group("NO BENDING ANALYSIS", {""}),
        main_group("STRESS TABULATION", {"3 5.0E5 1.5E6\n3 0.0 0.01\n4\n0"}),
        main_group("TORSIONAL MOMENT IN STRESS TABULATION", {"100.0"}),
        main_group("RESULT DATABASE", {""}),
        main_group("CYLINDER STRESS COMPONENTS", {"1\n1.0E6 0.0 0.01 0.0"}),
        main_group("COMPOSITE PIPE STRESS COMPONENTS", {"1\n1.0E6 0.0 0.01 0.0"}),
        main_group("HELIX ELEMENT BENDING ANALYSIS", {"7 1\n360.0 16 0.0 0.01 0.006 0.002"}),
        main_group("HELIX ELEMENT BENDING TIMESERIES ANALYSIS", {"7 1\n45.0 0.006 0.002\nriser_bending_series.ts"},
                   {{"riser_bending_series.ts", "@", "flexible_pipe/riser_bending_series.ts"}}),
        main_group("HELIX ELEMENT BITUMEN BENDING ANALYSIS", {"7 1\n360.0 8 0.0 0.01 0.006 0.002\n10.0 10 2 1.0E6 1.0E5"}),
        main_group("HISTOGRAM TIME SERIES CONVERTER", {"curvature_histogram.dat"},
                   {{"curvature_histogram.dat", "@", "flexible_pipe/curvature_histogram.dat"}}),
        main_group("EXTREME ANALYSIS", {"extreme.dat"},
                   {{"extreme.dat", "@", "extreme_analysis/extreme.dat"},
                    {"riser_capacity.dat", "@", "extreme_analysis/riser_capacity.dat"},
                    {"sea_1.key", "@", "extreme_analysis/sea_1.key"},
                    {"sea_1.ts", "@", "extreme_analysis/sea_1.ts"},
                    {"sea_2.key", "@", "extreme_analysis/sea_2.key"},
                    {"sea_2.ts", "@", "extreme_analysis/sea_2.ts"},
                    {"sea_3.key", "@", "extreme_analysis/sea_3.key"},
                    {"sea_3.ts", "@", "extreme_analysis/sea_3.ts"}}),
        main_group("TCP EXTREME ANALYSIS", {"tcp_extreme.dat"}),
        main_group("MODAL DAMPING", {modal_damping}, {modes}),
        main_group("MODAL DAMPING PLOT", {"1\n1"}, {{main, "", "MODAL DAMPING\n" + modal_damping}, modes}),
        main_group("PRINT MODES", {""}, {{main, "", "MODAL DAMPING\n" + modal_damping}, modes}),
        main_group("FOLDER", {"."}),
        main_group("DATA CHECK", {""}),
        main_group("DEACTIVATE WARNINGS", {""}),
        main_group("TEST PRINT", {""}),
        main_group("PRINT LAYER STIFFNESS", {""}),
        main_group("QUELTA MANAGER DATA INTERFACE", {""}),
        Row{main, "FATIGUE ANALYSIS",
            {Change{"one short-term analysis of the state",
                    {{main, "riser_conditions.inp", "GLOBAL RESPONSE FILE = hs5_tp12"}}, true}}},
        Row{main, "END", {}, "it ends the input"},
        // The cross section: layers of the other kinds outside the sheath, and the model's groups.
        Row{csd, "HELIX BEAM LAYER",
            {replaced("the outer armour a beam layer", csd, "HELIX TENDON LAYER\n0.1044", "HELIX BEAM LAYER\n0.1044")}},
        Row{csd, "HELIX PITCH LAYER",
            {replaced("the outer armour a pitch layer", csd,
                      "HELIX TENDON LAYER\n0.1044 -35.0\n1\n42 Tensile armour wire 12x4\n",
                      "HELIX PITCH LAYER\n-0.955\n1\n42 0.1064 \\ Tensile armour wire 12x4\n")}},
        contact_layer("LAYER CIRCUMFERENTIAL STIFFNESS", "1.0e8"),
        contact_layer("LAYER CIRCUMFERENTIAL STIFFNESS AND DISPLACEMENT", "COMPUTE 1.0e8"),
        contact_layer("LAYER RADIAL STIFFNESS", "1.0e8"),
        contact_layer("LAYER RADIAL STIFFNESS AND DISPLACEMENT", "COMPUTE 1.0e8"),
        contact_layer("LAYER RADIAL STIFFNESS TABLE", "2\n0.0 1.0e8\n0.001 2.0e8"),
        contact_layer("LAYER RADIAL FORCE TABLE", "2\n0.001 1.0e3\n0.002 3.0e3"),
        contact_layer("COMPONENT MATERIAL MODEL", "2.0e11 0.3\n2\n1.0e3 2.0e3"),
        contact_layer("COMPONENT RADIAL FORCE TABLE", "2\n0.001 1.0e3\n0.002 3.0e3"),
        Row{csd, "HELIX CONTACT LAYER", {}, "its changes are those of its sub-groups'"},
        Row{csd, "HELIX RING STIFFNESS LAYER",
            {group(csd, "HELIX RING STIFFNESS LAYER", "0.14 2.0\n1\n20 Core\n0.1 0.1 0.1\n1.0e8",
                   {{csd, "^", core}, allow})}},
        // Other names of the layer groups, which the cross-section keywords' test reads as their
        // groups.
        Row{csd, "VERERUL TENDON LAYER", {}, "another name of HELIX TENDON LAYER"},
        Row{csd, "VERERUL BEAM LAYER", {}, "another name of HELIX BEAM LAYER"},
        Row{csd, "VERERUL LAYER", {}, "another name of HELIX BEAM LAYER"},
        Row{csd, "VERERUL PITCH LAYER", {}, "another name of HELIX PITCH LAYER"},
        Row{csd, "VERERUL CONTACT LAYER", {}, "another name of HELIX CONTACT LAYER"},
        Row{csd, "VERERUL RING STIFFNESS LAYER", {}, "another name of HELIX RING STIFFNESS LAYER"},
        Row{csd, "CYLINDER LAYER", {}, "another name of THICK CYLINDER LAYER"},
        Row{csd, "ORTHOTROPIC LAYER", {}, "another name of ORTHOTROPIC CYLINDER LAYER"},
        csd_group("HELIX RING STIFFNESS", {"7 1.0e6 0.1"}),
        csd_group("CIRCUMFERENTIAL FRICTION", {"7 0.1"}),
        Row{csd, "THIN CYLINDER BEAM LAYER",
            {replaced("a tape a beam layer", csd, "THIN CYLINDER LAYER\nAnti-wear tape 1",
                      "THIN CYLINDER BEAM LAYER\nAnti-wear tape 1")}},
        csd_group("GENERAL CYLINDER LAYER", {"Outer wrap\n3 0.1184 0.002\n1.0e8 1.0e7 1.0e7\n1.0e8 1.0e7\n1.0e8\n0.0 0.0"}),
        csd_group("ORTHOTROPIC CYLINDER LAYER",
                  {"Outer wrap\n0.1184 0.002 0.0 1.0e9 1.0e9 4.0e9 4.0e8 4.0e8 4.0e8 0.3 0.1 0.1\n0.0 0.0"}),
        Row{csd, "ORTHOTROPIC MATERIAL DATA IN W442 FORMAT",
            {group(csd, "ORTHOTROPIC MATERIAL DATA IN W442 FORMAT",
                   "ORTHOTROPIC CYLINDER LAYER\nOuter wrap\n0.1184 0.002 0.0 4.0e9 1.0e9 1.0e9 4.0e8 4.0e8 "
                   "4.0e8 0.025 0.025 0.1\n0.0 0.0")}},
        Row{csd, "ORTHOTROPIC MATERIAL DATA IN QUELTA FORMAT",
            {group(csd, "ORTHOTROPIC MATERIAL DATA IN QUELTA FORMAT",
                   "ORTHOTROPIC CYLINDER LAYER\nOuter wrap\n0.1184 0.002 0.0 1.0e9 1.0e9 4.0e9 4.0e8 4.0e8 "
                   "4.0e8 0.3 0.1 0.1\n0.0 0.0")}},
        csd_group("COMPOSITE PIPE",
                  {"0.1184 1\nDOUBLE CROSSWOUND PLIES\n0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 "
                   "0.02 0.02\n1.5e9 1.0e9 7.0e7 8.0e7 5.0e7\n1\n0.0 0.0"}),
        csd_group("COMPOSITE PIPE BENDING MODEL", {"2"}),
        csd_group("INITIAL CONTACT PRESSURE", {"1.0e5"}),
        csd_group("INITIAL CYLINDER CONTACT PRESSURE", {"2 1.0e5 0.0"}),
        csd_group("ADDITIONAL ENDCAP FORCE", {"1.0e4"}),
        csd_group("CIRCULAR ELEMENT HOTSPOTS", {"8"}),
        csd_group("GENERAL HELIX ELEMENT CIRCULAR HOTSPOTS", {""}),
        csd_group("GENERAL HELIX ELEMENT RECTANGULAR HOTSPOTS", {""}),
        // The fatigue data.
        Row{fat, "FATIGUE ANALYSIS HELIX ELEMENT",
            {replaced("the other SN curve", fat, "Armour wire seawater CP", "Armour wire dry annulus")}},
        Row{fat, "FATIGUE ANALYSIS CYLINDER",
            {replaced("the outer sheath's fatigue", fat, "FATIGUE ANALYSIS HELIX ELEMENT\n7 Tensile armour wire 12x4\n",
                      "FATIGUE ANALYSIS CYLINDER\n8\n")}},
        Row{fat, "HELIX ELEMENT POSITION SPECIFICATION",
            {replaced("the 16 positions by their angles", fat, "HELIX ELEMENT POSITIONS\n16\n",
                      "HELIX ELEMENT POSITION SPECIFICATION\n16\n" + same_angles + "\n"),
             replaced("4 positions by their angles", fat, "HELIX ELEMENT POSITIONS\n16\n",
                      "HELIX ELEMENT POSITION SPECIFICATION\n4\n0 90 180 270\n")}},
        fat_group("CIRCULAR ELEMENT HOTSPOTS", {"12"}),
        fat_group("CIRCULAR ELEMENT HOTSPOT SPECIFICATION", {"4\n0 90 180 270"}),
        fat_group("HOTSPOT SPECIFICATION",
                  {"RECTANGULAR 0.012 0.004", "GENERAL\n2\n0.006 0.002\n-0.006 -0.002", "CIRCULAR 8 0.012"}),
        fat_group("HELIX FATIGUE STRESS SPECIFICATION", {"TUBE 0.012 2.07e11", "EQUIVALENT TUBE 1.0 0.012 2.07e11"}),
        fat_group("EQUIVALENT TUBE MODEL", {"10.0"}),
        fat_group("FULL SLIP TUBE MODEL", {""}),
        fat_group("FULL STICK TUBE MODEL", {""}),
        fat_group("TABULATED AXI-SYMMETRIC RESPONSE",
                  {"3 0.002\n5.0E5 100.0 200.0 10.0\n1.0E6 150.0 300.0 12.0\n1.5E6 200.0 400.0 14.0"}),
        fat_group("AXIS-SYMMETRICAL RESPONSE INTERPOLATION", {"10"}),
        fat_group("AXIS-SYMMETRICAL RESPONSE TABULATION", {"8.0E5 1.2E6 5"}),
        Row{fat, "CONTACT PRESSURE FATIGUE LOADING",
            {replaced("a contact pressure of zeros", fat, load_cases,
                      "CONTACT PRESSURE FATIGUE LOADING\n" + load_cases + "ZERO\n")}},
        fat_group("LOW PASS FILTERING", {"20.0"}),
        fat_group("HIGH PASS FILTERING", {"20.0"}),
        fat_group("BAND PASS FILTERING", {"5.0 20.0"}),
        fat_group("ZERO MEAN CURVATURE", {""}),
        fat_group("REMOVE EQUAL STRESSES", {""}),
        fat_group("MEAN CROSSING TRUNCATION", {""}),
        fat_group("ZERO STRESS CRITERION", {"1.0"}),
        fat_group("CURVATURE CONVERSION FACTOR", {"2.0"}),
        Row{fat, "CYCLE DISTRIBUTION", {replaced("automatic classes", fat, "50 400.0", "50")}},
        // Without a correction (method 0) the reference strength takes any value.
        Row{fat, "MEAN STRESS CORRECTION",
            {Change{"another reference strength without a correction", {{fat, "0 1500.0", "0 900.0"}}, false,
                    {{fat, "1 1500.0", "0 1500.0"}}},
             Change{"a correction about another reference strength", {{fat, "1 1500.0", "1 900.0"}}}}},
        fat_group("PRINT SHORT-TERM CYCLE DISTRIBUTION", {""}),
        fat_group("NOMINAL STRESS CYCLE DISTRIBUTION CLASSES", {""}),
        fat_group("FATIGUE STRESS EXPORT", {""}),
        fat_group("DEBUG FATIGUE STRESS EXPORT", {""}),
        fat_group("FATIGUE STRESS COMPONENT STATISTICS", {""}),
        fat_group("LOCAL HELIX RESPONSE EXPORT", {"wire\nSTRUCTURAL"}),
        fat_group("DEBUG FATIGUE STRESS PLOT FILE", {"1\n1 1 1"}),
        fat_group("GENERIC OUTPUT FILE", {"riser_output"}),
        fat_group("CASE", {"ky_hangoff\nkz_hangoff\nte_hangoff"}),
        fat_group("LOCAL HELIX FATIGUE LOAD CASES", {"cases\n1 1\nEND LOCAL HELIX FATIGUE LOAD CASES"}),
        // A value that the run does not use (a load on the held axial end, a force that the
        // helix model does not read) moves no damage file, and either run may give it.
        Row{fat, "FATIGUE LOAD CASES",
            {replaced("the curvatures of a case exchanged", fat, "ky_bsr_root\nkz_bsr_root\n", "kz_bsr_root\nky_bsr_root\n"),
             Change{"a tension series of zeros on a held axial end", {{fat, "kz_bsr_root\nte_bsr_root\n", "kz_bsr_root\nZERO\n"}},
                    false, {axial_end_held}}}},
        Row{fat, "HELIX MODEL",
            {replaced("a force that helix model 2 does not read", fat, "HELIX MODEL\n2\n", "HELIX MODEL\n2 5.0E5\n"),
             Change{"helix model 4's force on a held axial end", {{fat, "HELIX MODEL\n4 0.0\n", "HELIX MODEL\n4 5.0E5\n"}},
                    false, {{fat, "HELIX MODEL\n2\n", "HELIX MODEL\n4 0.0\n"}, axial_end_held}},
             Change{"helix model 4's force on a free axial end", {{fat, "HELIX MODEL\n4 0.0\n", "HELIX MODEL\n4 5.0E5\n"}},
                    false, {{fat, "HELIX MODEL\n2\n", "HELIX MODEL\n4 0.0\n"}}}}},
        // The conditions, in the task's conditions file and in the combining run's alike.
        Row{cond, "SHORT TERM UNCERTAINTY ASSESSMENT",
            {group(cond, "SHORT TERM UNCERTAINTY ASSESSMENT", "20 0"),
             Change{"another seed offset", {{cond, "20 0", "20 7"}}, false,
                    {{cond, "", "SHORT TERM UNCERTAINTY ASSESSMENT\n20 0\n"}}}}},
        Row{cond, "UNCERTAINTY ASSESSMENT", {group(cond, "UNCERTAINTY ASSESSMENT", "20 12345")}},
        Row{cond, "NO PROBABILITY NORMALIZATION", {group(cond, "NO PROBABILITY NORMALIZATION", "")}},
        Row{cond, "H-T DATA",
            {replaced("the state's wave height and period", cond, "SHORT TERM CONDITIONS\n",
                      "H-T DATA\nSHORT TERM CONDITIONS\n5.0 12.0\n")}},
        Row{cond, "H-T CONTOUR LINES", {group(cond, "H-T CONTOUR LINES", "1\ncontour a\ncontour b")}},
        Row{cond, "READ SHORT TERM FATIGUE DAMAGE", {},
            "how a run takes the state: the task analyses it, the combining run reads it back"},
        Row{cond, "ANALYSE SHORT TERM FATIGUE DAMAGE", {},
            "how a run takes the state: the task analyses it, the combining run reads it back"},
        Row{lib, "FATIGUE CAPACITY DATA",
            {replaced("the curve's identifier", lib, "Armour wire seawater CP\n11", "Armour wire seawater  CP\n11",
                      {{fat, "Armour wire seawater CP", "Armour wire seawater  CP"}})}},
    };
  }();
  return rows;
}

// Whether the fixture's file holds the keyword as a line of its own.
bool in_fixture(const DataFiles& data, const std::string& file, const std::string& keyword) {
  const std::string& text = data.at(file);
  return text.starts_with(keyword + "\n") || text.find("\n" + keyword + "\n") != std::string::npos;
}

// A number of a fixture's file changed: a whole number by one, any other by a quarter of it (a
// zero to 0.01).
std::string changed_number(const std::string& text) {
  if (text.find_first_of(".eEdD") == std::string::npos) return std::to_string(std::stol(text) + 1);
  const double v = std::stod(text);
  char out[32];
  std::snprintf(out, sizeof out, "%.6g", v == 0.0 ? 0.01 : 1.25 * v);
  return out;
}

// Every change of the property: the numbers of the fixture's files, then the table's rows.
std::vector<Change> all_changes() {
  std::vector<Change> changes;
  const DataFiles data = split_fatigue::riser_data();
  for (const auto& [file, text] : data)
    for (const absurd::Number& n : absurd::numbers_of(text)) {
      const std::string to = changed_number(n.text);
      Change c{file + " line " + std::to_string(n.line) + " " + n.text + " to " + to, {}};
      std::string whole = text;
      whole.replace(n.offset, n.text.size(), to);
      c.edits.push_back({file, "=", whole});
      changes.push_back(std::move(c));
    }
  for (const Row& row : table())
    for (const Change& c : row.changes) changes.push_back(c);
  return changes;
}

// A case's name for the test's list: its index and what changes, letters and digits only.
std::string case_name(const testing::TestParamInfo<Change>& info) {
  std::string name = std::to_string(info.index) + "_";
  for (const char c : info.param.name)
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name.substr(0, 80);
}

class CombinedResult : public testing::TestWithParam<Change> {};

// Whether the two tasks left the same damage and distribution files, byte for byte.
bool same_damage(const fs::path& task, const fs::path& other) {
  for (const std::string& name : split_fatigue::condition_files()) {
    if (name.ends_with("_trace.txt")) continue;
    if (fs::exists(task / name) != fs::exists(other / name)) return false;
    if (fs::exists(task / name) && file_text(task / name) != file_text(other / name)) return false;
  }
  return true;
}

// A combining run that did not refuse writes the results of one run made with its own data;
// one whose task's damage and distribution files are those of one run with its data (the change
// moves neither) is not refused.
void expect_one_runs_results(const QueltaRun& combining,
                             const fs::path& combined, const QueltaRun& single, const fs::path& one_run,
                             const char* direction, bool same_files) {
  SCOPED_TRACE(direction);
  const std::string log = file_text(combined / "quelta.log");
  if (split_fatigue::refused_naming_state_and_quantity(log)) {
    EXPECT_EQ(combining.exit_status, 1);
    EXPECT_FALSE(same_files) << "the change moves no damage or distribution file, yet the combination is refused:\n"
                             << log.substr(log.size() > 2500 ? log.size() - 2500 : 0);
    return;
  }
  if (single.exit_status != 0) {
    EXPECT_NE(combining.exit_status, 0) << "the run of these data fails; the combining run ends " << combining.exit_status;
    return;
  }
  EXPECT_EQ(combining.exit_status, 0) << combining.errors << log.substr(log.size() > 2500 ? log.size() - 2500 : 0);
  split_fatigue::expect_same_results(split_fatigue::long_term_results(combined),
                                     split_fatigue::long_term_results(one_run));
}

TEST_P(CombinedResult, IsRefusedNamingTheStateAndTheQuantityOrIsOneRunsResult) {
  const Change& change = GetParam();
  ScratchFolder folder("combined_result");
  const DataFiles base = changed(split_fatigue::riser_data(), Change{"", change.fixture});
  const DataFiles other = changed(base, change);
  // The data unchanged and changed, each analysed in one run (the tasks of the combinations).
  const fs::path base_task = folder.path() / "base", other_task = folder.path() / "changed";
  const QueltaRun base_run = split_fatigue::run_task(base_task, base);
  ASSERT_EQ(base_run.exit_status, 0) << base_run.errors;
  ASSERT_TRUE(split_fatigue::left_damage(base_task));
  const QueltaRun other_run = split_fatigue::run_task(other_task, other);

  // The changed task combined by a run of the unchanged data.
  const bool same_files = split_fatigue::left_damage(other_task) && same_damage(base_task, other_task) &&
                          !moved_by_other_series().contains(change.name);
  if (split_fatigue::left_damage(other_task)) {
    const fs::path combined = folder.path() / "combined_task_changed";
    const QueltaRun run = split_fatigue::run_combining(combined, base, other_task);
    expect_one_runs_results(run, combined, base_run, base_task, "the task changed", same_files);
  }
  // The unchanged task combined by a run of the changed data.
  if (change.task_only) return;
  const fs::path combined = folder.path() / "combined_data_changed";
  const QueltaRun run = split_fatigue::run_combining(combined, other, base_task);
  expect_one_runs_results(run, combined, other_run, other_task, "the combining run changed", same_files);
}

INSTANTIATE_TEST_SUITE_P(EveryValue, CombinedResult, testing::ValuesIn(all_changes()), case_name);

// Every keyword that the reference gives the files of the fatigue run is in the fixture or
// has a row of the table, and every row is a keyword of the reference.
TEST(CombinedResultTable, EveryKeywordOfTheReferenceHasItsChanges) {
  const std::string reference = file_text(kReference);
  const DataFiles data = split_fatigue::riser_data();
  std::set<std::pair<std::string, std::string>> given;
  for (const FileKind& kind : file_kinds()) {
    const std::vector<std::string> keywords = reference_keywords(reference, kind);
    EXPECT_GE(keywords.size(), 2u) << kind.section;
    for (const std::string& keyword : keywords) {
      given.insert({kind.file, keyword});
      const bool row = std::any_of(table().begin(), table().end(), [&](const Row& r) {
        return r.file == kind.file && r.keyword == keyword;
      });
      EXPECT_TRUE(row || in_fixture(data, kind.file, keyword))
          << "the keyword " << keyword << " of the reference's " << kind.section
          << " has no row in the table, and the fixture's " << kind.file << " lacks it";
    }
  }
  // Every change said to move no damage of this fixture alone is a change of the property.
  std::set<std::string> names;
  for (const Change& c : all_changes()) names.insert(c.name);
  for (const auto& [name, why] : moved_by_other_series()) EXPECT_TRUE(names.contains(name)) << name;
  for (const Row& r : table()) {
    EXPECT_TRUE(given.contains({r.file, r.keyword})) << r.keyword << " is no keyword the reference gives " << r.file;
    EXPECT_TRUE(!r.changes.empty() || r.none != nullptr) << r.keyword << " has neither changes nor a reason";
  }
}

}  // namespace
