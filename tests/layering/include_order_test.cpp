// The libraries of src/ form a stack: each may include only its own headers and those of the
// libraries below it. A shared data area data/<owner>/ serves its owner's library and those
// above it. Within the main program only the analysis services include the entry headers of
// the analyses, so that tests can put recording fakes in their place. Within a library no
// files include each other round in a circle (a header and its source count as one), and
// neither do its folders (its root and its sub-folders): the folders of a library form a
// stack of their own.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "source_tree.hpp"

namespace {

namespace fs = std::filesystem;
using layering::circles_of;
using layering::first_component;
using layering::folder_of;
using layering::Include;
using layering::included_file;
using layering::quoted_includes;

constexpr std::array<const char*, 10> kOrder = {"platform", "framework", "numerics", "data",
                                                "model",    "axisym",    "bending",  "capacity",
                                                "fatigue",  "main"};
constexpr int kData = 3;
constexpr int kFirstAnalysis = 4;  // model
constexpr int kMain = 9;

int library_index(const std::string& name) {
  for (size_t i = 0; i < kOrder.size(); ++i)
    if (name == kOrder[i]) return static_cast<int>(i);
  return -1;
}

// The owner's name of the data area that holds the path ("data/<owner>/..."), empty for a
// path outside every area.
std::string data_area(const std::string& path) {
  if (first_component(path) != "data") return "";
  const size_t start = path.find('/') + 1;
  const size_t end = path.find('/', start);
  return end == std::string::npos ? "" : path.substr(start, end - start);
}

// The violation of the data areas' owners by one include of a library at or above data,
// empty when there is none: an area serves its owner's library and those above it; within
// data an area reads the areas of owners at or below its own, and the files outside every
// area (the reset of the whole run state) read them all.
std::string data_area_violation(const Include& inc, int own) {
  const std::string owner = data_area(inc.target);
  if (owner.empty()) return "";
  const int owner_index = library_index(owner);
  if (owner_index <= kData) return " (a data area of no analysis library)";
  if (own != kData) return own < owner_index ? " (a data area of a library above it)" : "";
  const std::string reader = data_area(inc.file);
  if (reader.empty()) return "";
  const int reader_index = library_index(reader);
  return reader_index >= 0 && reader_index < owner_index
             ? " (a data area of a library above the area's own)"
             : "";
}

// The violations of the stack among the given includes, one text each.
std::vector<std::string> violations(const std::vector<Include>& includes) {
  std::vector<std::string> found;
  for (const Include& inc : includes) {
    const std::string where = inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target;
    const int own = library_index(first_component(inc.file));
    if (own < 0) {
      found.push_back(where + " (the file lies in no library of the stack)");
      continue;
    }
    if (inc.target.find('/') == std::string::npos) continue;  // a header of its own folder
    const int used = library_index(first_component(inc.target));
    if (used < 0) {
      found.push_back(where + " (no library of the stack)");
    } else if (used > own) {
      found.push_back(where + " (a library above it)");
    } else if (const std::string v = used == kData ? data_area_violation(inc, own) : "";
               !v.empty()) {
      found.push_back(where + v);
    } else if (own == kMain && used >= kFirstAnalysis && used < kMain &&
               inc.file != "main/analysis_services.cpp") {
      found.push_back(where + " (only main/analysis_services.cpp reaches the analyses)");
    }
  }
  return found;
}

std::string without_extension(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == std::string::npos || dot < path.rfind('/') ? path : path.substr(0, dot);
}

// The circles of includes among the files of one library, a header and its source taken as
// one unit (the path without its extension): the units of each circle, in order of their
// names, one text per circle. Includes between libraries are the stack's business.
std::vector<std::string> include_circles(const std::vector<Include>& includes) {
  std::map<std::string, std::set<std::string>> uses;
  for (const Include& inc : includes) {
    const std::string from = without_extension(inc.file);
    const std::string to = without_extension(included_file(inc));
    uses[from];
    if (to != from && first_component(to) == first_component(from)) uses[from].insert(to);
  }
  std::vector<std::string> found;
  for (const std::vector<std::string>& circle : circles_of(uses)) {
    std::string text;
    for (const std::string& c : circle) text += (text.empty() ? "" : ", ") + c;
    found.push_back(text);
  }
  return found;
}

// The folder of a file as the messages name it: "fatigue/short_term/", "framework/" (the
// library's root).
std::string folder_name(const std::string& file) { return folder_of(file) + "/"; }

// The circles of includes among the folders of one library (its root and its sub-folders):
// one text per circle that names its folders and every include from one of them into
// another, with file and line.
std::vector<std::string> folder_circles(const std::vector<Include>& includes) {
  std::map<std::string, std::set<std::string>> uses;
  for (const Include& inc : includes) {
    const std::string from = folder_name(inc.file);
    const std::string to = folder_name(included_file(inc));
    uses[from];
    if (to != from && first_component(to) == first_component(from)) uses[from].insert(to);
  }
  std::vector<std::string> found;
  for (const std::vector<std::string>& circle : circles_of(uses)) {
    const std::set<std::string> members(circle.begin(), circle.end());
    std::string text;
    for (const std::string& c : circle) text += (text.empty() ? "" : ", ") + c;
    text += " include each other:";
    for (const Include& inc : includes) {
      const std::string from = folder_name(inc.file);
      const std::string to = folder_name(included_file(inc));
      if (from != to && members.count(from) && members.count(to))
        text += "\n    " + inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target;
    }
    found.push_back(text);
  }
  return found;
}

TEST(IncludeOrder, NoLibraryIncludesALibraryAboveIt) {
  const std::vector<Include> includes = quoted_includes(fs::path(QUELTA_SOURCE_DIR) / "src");
  ASSERT_FALSE(includes.empty());
  const std::vector<std::string> found = violations(includes);
  std::string listing;
  for (const std::string& v : found) listing += "  " + v + "\n";
  EXPECT_TRUE(found.empty()) << listing;
}

TEST(IncludeOrder, TheCheckRecognisesEachKindOfViolation) {
  const std::vector<Include> cases = {
      {"numerics/kit/a.cpp", 1, "framework/line_words.hpp"},      // down: fine
      {"numerics/kit/a.cpp", 2, "data/model/model_scalars.hpp"},  // up
      {"model/a.cpp", 3, "axisym/b.hpp"},                         // up
      {"data/model/a.hpp", 4, "own_folder.hpp"},                  // own folder: fine
      {"main/keyword_loop.cpp", 5, "model/model_readers.hpp"},    // main past the seam
      {"main/analysis_services.cpp", 6, "fatigue/x.hpp"},         // the seam: fine
      {"main/main_program.cpp", 7, "data/model/model_scalars.hpp"},  // shared data: fine
      {"include/old.hpp", 8, "platform/units.hpp"},               // outside the stack
      {"bending/a.cpp", 9, "include/old.hpp"},                    // unknown library
  };
  const std::vector<std::string> found = violations(cases);
  ASSERT_EQ(found.size(), 5u);
  EXPECT_NE(found[0].find("a.cpp:2"), std::string::npos);
  EXPECT_NE(found[1].find("a.cpp:3"), std::string::npos);
  EXPECT_NE(found[2].find("keyword_loop.cpp:5"), std::string::npos);
  EXPECT_NE(found[3].find("old.hpp:8"), std::string::npos);
  EXPECT_NE(found[4].find("a.cpp:9"), std::string::npos);
}

// A data area serves its owner and the libraries above it; within data an area reads those
// of its own owner and the owners below it, the run-state reset reads them all.
TEST(IncludeOrder, DataAreasServeTheirOwnerAndTheLibrariesAbove) {
  const struct {
    Include inc;
    bool violates;
  } cases[] = {
      {{"model/helix/a.cpp", 1, "data/axisym/axisym_model.hpp"}, true},
      {{"axisym/a.cpp", 2, "data/axisym/axisym_model.hpp"}, false},
      {{"fatigue/a.cpp", 3, "data/axisym/axisym_model.hpp"}, false},
      {{"bending/a.cpp", 4, "data/capacity/result_database.hpp"}, true},
      {{"model/a.cpp", 5, "data/model/layer_data.hpp"}, false},
      {{"main/a.cpp", 6, "data/fatigue/sn_curve_data.hpp"}, false},
      {{"data/capacity/a.cpp", 7, "data/model/layer_data.hpp"}, false},
      {{"data/model/a.hpp", 8, "data/axisym/axisym_model.hpp"}, true},
      {{"data/reset_run_state.cpp", 9, "data/fatigue/sn_curve_data.hpp"}, false},
      {{"data/fatigue/a.hpp", 10, "data/reset_run_state.hpp"}, false},
      {{"model/a.cpp", 11, "data/numerics/x.hpp"}, true},
      {{"main/a.cpp", 12, "data/nowhere/x.hpp"}, true},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> found = violations({c.inc});
    EXPECT_EQ(found.size(), c.violates ? 1u : 0u) << c.inc.file << ":" << c.inc.line;
  }
}

TEST(IncludeOrder, NoFilesOfALibraryIncludeEachOtherInACircle) {
  const std::vector<std::string> found =
      include_circles(quoted_includes(fs::path(QUELTA_SOURCE_DIR) / "src"));
  std::string listing;
  for (const std::string& c : found) listing += "  " + c + "\n";
  EXPECT_TRUE(found.empty()) << listing;
}

TEST(IncludeOrder, TheCircleCheckTakesAHeaderAndItsSourceAsOne) {
  const std::vector<Include> includes = {
      // Two units: a's source uses b, b's header uses a's header.
      {"model/a.cpp", 1, "model/a.hpp"},
      {"model/a.cpp", 2, "model/b.hpp"},
      {"model/b.hpp", 3, "model/a.hpp"},
      // Three units round, by bare names of the folder too.
      {"numerics/kit/f.hpp", 4, "g.hpp"},
      {"numerics/kit/g.cpp", 5, "numerics/kit/h.hpp"},
      {"numerics/kit/h.hpp", 6, "numerics/kit/f.hpp"},
      // A chain that does not close, and a circle through two libraries (the stack's).
      {"platform/p.cpp", 7, "platform/q.hpp"},
      {"platform/q.cpp", 8, "platform/r.hpp"},
      {"axisym/d.cpp", 9, "model/e.hpp"},
      {"model/e.cpp", 10, "axisym/d.hpp"},
  };
  const std::vector<std::string> found = include_circles(includes);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], "model/a, model/b");
  EXPECT_EQ(found[1], "numerics/kit/f, numerics/kit/g, numerics/kit/h");
}

TEST(IncludeOrder, NoFoldersOfALibraryIncludeEachOtherInACircle) {
  const std::vector<std::string> found =
      folder_circles(quoted_includes(fs::path(QUELTA_SOURCE_DIR) / "src"));
  std::string listing;
  for (const std::string& c : found) listing += "  " + c + "\n";
  EXPECT_TRUE(found.empty()) << listing;
}

TEST(IncludeOrder, TheFolderCircleCheckNamesEveryIncludeOfTheCircle) {
  const std::vector<Include> includes = {
      // Three sub-folders round, and a fourth that only the circle uses.
      {"fatigue/hotspots/a.cpp", 1, "fatigue/short_term/b.hpp"},
      {"fatigue/short_term/c.cpp", 2, "fatigue/input/d.hpp"},
      {"fatigue/input/e.cpp", 3, "fatigue/hotspots/f.hpp"},
      {"fatigue/short_term/g.cpp", 4, "fatigue/files/h.hpp"},
      // A library's root and one of its sub-folders.
      {"framework/a.cpp", 5, "framework/reader/x.hpp"},
      {"framework/reader/x.cpp", 6, "framework/input_lines.hpp"},
      // One way, by a bare name of its own folder too: no circle.
      {"bending/kernels/k.cpp", 7, "bending/helix_bending/h.hpp"},
      {"bending/helix_bending/h.cpp", 8, "h2.hpp"},
      // Folders of two libraries: the stack's business.
      {"axisym/d.cpp", 9, "model/helix/e.hpp"},
      {"model/helix/e.cpp", 10, "axisym/d.hpp"},
  };
  const std::vector<std::string> found = folder_circles(includes);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0],
            "fatigue/hotspots/, fatigue/input/, fatigue/short_term/ include each other:\n"
            "    fatigue/hotspots/a.cpp:1 includes fatigue/short_term/b.hpp\n"
            "    fatigue/short_term/c.cpp:2 includes fatigue/input/d.hpp\n"
            "    fatigue/input/e.cpp:3 includes fatigue/hotspots/f.hpp");
  EXPECT_EQ(found[1],
            "framework/, framework/reader/ include each other:\n"
            "    framework/a.cpp:5 includes framework/reader/x.hpp\n"
            "    framework/reader/x.cpp:6 includes framework/input_lines.hpp");
}

}  // namespace
