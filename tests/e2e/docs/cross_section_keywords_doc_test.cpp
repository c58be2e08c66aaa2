// The input reference names what each keyword of the cross-section data makes, and the reader
// makes that: every layer group of its table of layer kinds (each of its names) adds the kind
// of layer the table gives, with the "Layer type" name it gives; every type word of the helix
// components' table makes the element kind it gives; every other name "(also ...)" of a group
// reads as the group it is named beside. The tables are read from the reference, so that a
// name added there is tried here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../../support/cross_section_reading.hpp"
#include "../../support/file_text.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "model/model_readers.hpp"

namespace {

const std::filesystem::path kReference =
    std::filesystem::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";

// The text of the reference's "## Cross-section data" section.
std::string cross_section_section() {
  const std::string text = file_text(kReference);
  const size_t from = text.find("\n## Cross-section data\n");
  EXPECT_NE(from, std::string::npos);
  if (from == std::string::npos) return {};
  const size_t to = text.find("\n## ", from + 1);
  return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The words in backticks of a text, in order.
std::vector<std::string> quoted_keywords(const std::string& text) {
  static const std::regex keyword("`([^`]+)`");
  std::vector<std::string> words;
  for (std::sregex_iterator k(text.begin(), text.end(), keyword), end; k != end; ++k)
    words.push_back((*k)[1]);
  return words;
}

// The texts in double quotes of a text, in order.
std::vector<std::string> quoted_names(const std::string& text) {
  static const std::regex name("\"([^\"]+)\"");
  std::vector<std::string> names;
  for (std::sregex_iterator k(text.begin(), text.end(), name), end; k != end; ++k)
    names.push_back((*k)[1]);
  return names;
}

// The layer type codes of the model data (model_limits.hpp), by the reference's words
// for them.
const std::map<std::string, std::vector<int>> kLayerCodes = {
    {"helix tendon layer", {layer_type::HELIX_TENDON}},
    {"helix beam layer", {layer_type::HELIX_BEAM}},
    {"helix pitch layer", {layer_type::HELIX_PITCH}},
    {"helix contact layer", {layer_type::HELIX_CONTACT}},
    {"helix ring stiffness layer", {layer_type::HELIX_RING}},
    {"thin cylinder", {layer_type::THIN_CYLINDER}},
    {"thick cylinder", {layer_type::THICK_CYLINDER}},
    {"thin cylinder beam", {layer_type::THIN_CYLINDER_BEAM}},
    {"general cylinder of 3 or 4 degrees of freedom",
     {layer_type::GENERAL_3DOF, layer_type::GENERAL_4DOF}},
    {"orthotropic cylinder", {layer_type::ORTHOTROPIC}},
    {"an orthotropic cylinder for each ply", {layer_type::ORTHOTROPIC}},
};

// The lines after the keyword of a group of each kind, valid data for one layer (a general
// cylinder once with 3 and once with 4 degrees of freedom), their elements of the components
// that kComponents defines.
const std::map<std::string, std::vector<std::string>> kLayerLines = {
    {"helix tendon layer", {"0.05 30.0\n1\n10 Flat wire\n0.1 0.1\n"}},
    {"helix beam layer", {"0.05 30.0\n1\n10 Flat wire\n0.1 0.1\n"}},
    {"helix pitch layer", {"0.5\n1\n10 0.0515 STRUCTURAL Flat wire\n0.1 0.1\n"}},
    {"helix contact layer",
     {"COMPUTE 1.5\n1\n3 Round wire\n0.1 0.1 0.1\nLAYER CIRCUMFERENTIAL STIFFNESS\n1.0e5\n"}},
    {"helix ring stiffness layer", {"COMPUTE 1.5\n1\n3 Round wire\n0.1 0.1 0.1\n1.0e5\n"}},
    {"thin cylinder", {"Sheath\n0.1 0.01 3.0e8 0.45\n0.0 0.0\n"}},
    {"thick cylinder", {"Sheath\n0.1 0.01 3.0e8 0.45\n0.0 0.0\n"}},
    {"thin cylinder beam", {"Sheath\n0.1 0.01 3.0e8 0.45\n0.0 0.0\n"}},
    {"general cylinder of 3 or 4 degrees of freedom",
     {"Matrix\n3 0.1 0.01\n1.0e9 0.0 0.0\n1.0e8 0.0\n1.0e5\n0.0 0.0\n",
      "Matrix\n4 0.1 0.01\n1.0e9 -1.0e9 0.0 0.0\n1.1e9 0.0 0.0\n1.0e8 0.0\n1.0e5\n0.0 0.0\n"}},
    {"orthotropic cylinder",
     {"Wall\n0.1 0.01 0.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02\n0.0 0.0\n"}},
    {"an orthotropic cylinder for each ply",
     {"0.1 1\nSINGLE PLY\n0.0005 30.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02\n"
      "1.5e9 1.0e9 7.0e7 8.0e7 5.0e7\n0.0 0.0\n"}},
};

const std::string kComponents =
    "HELIX COMPONENT\nFlat wire\nRECTANGULAR 0.010 0.003 2.07e11 7.96e10\n"
    "HELIX COMPONENT\nRound wire\nCIRCULAR 0.010 2.07e11 7.96e10\n";

// Reads a cross-section file of the text (with the components and "END" around it) and
// returns the read; the model stays in the data areas.
CrossSectionRead read_model(const ScratchFolder& folder, const std::string& groups) {
  const std::string path = folder.file("model.csd");
  write_file(path, kComponents + groups + "END\n");
  return read_cross_section(path);
}

// A row of the table of layer kinds: the group's names, the kind and the "Layer type" names.
struct LayerKindRow {
  std::vector<std::string> keywords;
  std::string kind;
  std::vector<std::string> type_names;
};

std::vector<LayerKindRow> layer_kind_rows(const std::string& section) {
  std::vector<LayerKindRow> rows;
  for (const std::vector<std::string>& cells :
       table_rows(section, {"layer group", "other names", "kind of layer", "\"Layer type\""})) {
    EXPECT_EQ(cells.size(), 4u);
    if (cells.size() != 4) continue;
    LayerKindRow row{quoted_keywords(cells[0] + " " + cells[1]), cells[2], quoted_names(cells[3])};
    rows.push_back(row);
  }
  return rows;
}

TEST(CrossSectionKeywords, EveryLayerGroupMakesTheKindOfLayerTheReferenceNames) {
  const std::vector<LayerKindRow> rows = layer_kind_rows(cross_section_section());
  ASSERT_GE(rows.size(), 10u) << "the reference's table of layer kinds";
  ScratchFolder folder("layer_kinds");
  std::vector<std::string> tabled;
  for (const LayerKindRow& row : rows) {
    const auto codes = kLayerCodes.find(row.kind);
    ASSERT_NE(codes, kLayerCodes.end()) << "a kind of layer this test does not know: " << row.kind;
    ASSERT_EQ(codes->second.size(), row.type_names.size()) << row.kind;
    const std::vector<std::string>& bodies = kLayerLines.at(row.kind);
    for (const std::string& keyword : row.keywords) {
      tabled.push_back(keyword);
      for (size_t k = 0; k < bodies.size(); ++k) {
        SCOPED_TRACE(keyword + " (" + row.kind + ")");
        const CrossSectionRead read = read_model(folder, keyword + "\n" + bodies[k]);
        ASSERT_EQ(read.status, 0) << read.log;
        ASSERT_GE(MODEL_SCALARS.nlay, 1);
        EXPECT_EQ(LAYER_DATA.type(1), codes->second[k]);
        EXPECT_EQ(LAYER_TYPE_NAMES(LAYER_DATA.type(1)), row.type_names[k]);
      }
    }
  }
  // Every group of the reader that adds layers has its row.
  for (std::string_view keyword : CROSS_SECTION_KEYWORDS()) {
    if (!keyword.ends_with(" LAYER") && keyword != "COMPOSITE PIPE") continue;
    EXPECT_NE(std::find(tabled.begin(), tabled.end(), keyword), tabled.end())
        << keyword << " is not in the reference's table of layer kinds";
  }
}

// The helix element kinds by the names the log gives them ("Type of helix element").
const std::map<std::string, int> kElementCodes = {
    {"Circular", element_type::CIRCULAR}, {"Pipe", element_type::PIPE},
    {"Rectangular", element_type::RECTANGULAR}, {"General", element_type::GENERAL},
    {"Resulting", element_type::RESULTING}};

// A value for each symbol of the table's "values" column: within every domain it states.
const std::map<std::string, std::string> kValueOf = {
    {"d", "0.010"},   {"w", "0.010"},    {"t", "0.003"},     {"di", "0.010"},   {"E", "2.07e11"},
    {"G", "7.96e10"}, {"nu", "0.3"},     {"pi", "1.0e6"},    {"po", "0.0"},     {"A", "3.0e-5"},
    {"I2", "2.2e-11"}, {"I3", "2.5e-10"}, {"It", "8.0e-11"}, {"EA", "6.2e6"},  {"EI2", "4.6"},
    {"EI3", "52.0"},  {"GIt", "6.4"}};

TEST(CrossSectionKeywords, EveryTypeWordMakesTheElementKindTheReferenceNames) {
  const std::vector<std::vector<std::string>> rows = table_rows(
      cross_section_section(), {"type word", "values", "meaning", "\"Type of helix element\" in the log"});
  ASSERT_GE(rows.size(), 6u) << "the reference's table of type words";
  ScratchFolder folder("element_kinds");
  for (const std::vector<std::string>& cells : rows) {
    ASSERT_EQ(cells.size(), 4u);
    const auto code = kElementCodes.find(cells[3]);
    ASSERT_NE(code, kElementCodes.end()) << "an element kind this test does not know: " << cells[3];
    // The values the column names, up to the optional capacity.
    std::string values;
    std::istringstream symbols(cells[1].substr(0, cells[1].find('[')));
    for (std::string symbol; symbols >> symbol;) {
      ASSERT_TRUE(kValueOf.contains(symbol)) << "a value this test does not know: " << symbol;
      values += " " + kValueOf.at(symbol);
    }
    for (const std::string& word : quoted_keywords(cells[0])) {
      SCOPED_TRACE(word);
      const CrossSectionRead read =
          read_model(folder, "HELIX COMPONENT\nTried\n" + word + values +
                                 "\nHELIX TENDON LAYER\n0.05 30.0\n1\n10 Tried\n0.1 0.1\n");
      ASSERT_EQ(read.status, 0) << read.log;
      ASSERT_EQ(MODEL_SCALARS.helix_component_count, 3);
      EXPECT_EQ(HELIX_COMPONENT_DATA.element_type(3), code->second);
      EXPECT_NE(read.log.find("Type of helix element.....................: " + cells[3] + "\n"),
                std::string::npos)
          << read.log;
    }
  }
}

// The names of a group and its other names, as the reference gives them: "`NAME` (also
// `OTHER`, ...)".
std::vector<std::pair<std::string, std::vector<std::string>>> other_names(std::string section) {
  std::replace(section.begin(), section.end(), '\n', ' ');
  static const std::regex named(R"(`([A-Z][A-Z0-9 -]*)` \(also ([^)]*)\))");
  std::vector<std::pair<std::string, std::vector<std::string>>> groups;
  for (std::sregex_iterator m(section.begin(), section.end(), named), end; m != end; ++m)
    groups.push_back({(*m)[1], quoted_keywords((*m)[2])});
  return groups;
}

// The lines of the groups that are not in the table of layer kinds, after a helix tendon
// layer (layer 1) of the flat wire.
const std::map<std::string, std::string> kGroupLines = {
    {"HELIX COMPONENT", "Third wire\nCIRCULAR 0.008 2.07e11 7.96e10\n"},
    {"HELIX RING STIFFNESS", "1 2.0e5 0.2\n"},
    {"CIRCUMFERENTIAL FRICTION", "1 0.2\n"},
    {"INITIAL CONTACT PRESSURE", "1.0e5\n"},
};
const std::string kTendonLayer = "HELIX TENDON LAYER\n0.05 30.0\n1\n10 Flat wire\n0.1 0.1\n";

TEST(CrossSectionKeywords, EveryOtherNameOfAGroupReadsAsTheGroup) {
  const std::string section = cross_section_section();
  std::map<std::string, std::string> lines;  // a group's lines by its keyword
  for (const LayerKindRow& row : layer_kind_rows(section))
    for (const std::string& keyword : row.keywords) lines[keyword] = kLayerLines.at(row.kind).front();
  const auto groups = other_names(section);
  ASSERT_GE(groups.size(), 8u) << "the reference's other names of the cross-section groups";
  ScratchFolder folder("other_names");
  for (const auto& [keyword, others] : groups) {
    SCOPED_TRACE(keyword);
    const bool layer = lines.contains(keyword);
    ASSERT_TRUE(layer || kGroupLines.contains(keyword)) << "no lines for the group " << keyword;
    const std::string& body = layer ? lines.at(keyword) : kGroupLines.at(keyword);
    const std::string before = layer ? "" : kTendonLayer;
    // The model as the group's own keyword makes it, and without the group.
    read_model(folder, before);
    const std::string without = model_digest();
    // A friction value that the tendon layer does not use reads with a warning, under every
    // name alike.
    const CrossSectionRead read = read_model(folder, before + keyword + "\n" + body);
    ASSERT_GE(read.status, 0) << read.log;
    const std::string with = model_digest();
    EXPECT_NE(with, without) << "the group changed nothing";
    for (const std::string& other : others) {
      const CrossSectionRead other_read = read_model(folder, before + other + "\n" + body);
      EXPECT_EQ(other_read.status, read.status) << other << "\n" << other_read.log;
      EXPECT_EQ(model_digest(), with) << other << " reads otherwise than " << keyword;
    }
  }
}

}  // namespace
