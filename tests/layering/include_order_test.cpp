// The libraries of src/ form a stack: each may include only its own headers and those of the
// libraries below it. Within the main program only the analysis services include the entry
// headers of the analyses, so that tests can put recording fakes in their place.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 10> kOrder = {"platform", "framework", "numerics", "data",
                                                "model",    "axisym",    "bending",  "capacity",
                                                "fatigue",  "main"};
constexpr int kFirstAnalysis = 4;  // model
constexpr int kMain = 9;

int library_index(const std::string& name) {
  for (size_t i = 0; i < kOrder.size(); ++i)
    if (name == kOrder[i]) return static_cast<int>(i);
  return -1;
}

struct Include {
  std::string file;  // relative to src/
  int line;
  std::string target;
};

std::vector<Include> quoted_includes(const fs::path& src) {
  static const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> result;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".cpp" && ext != ".hpp") continue;
    std::ifstream in(e.path());
    std::string text;
    int line = 0;
    std::smatch m;
    while (std::getline(in, text)) {
      ++line;
      if (std::regex_search(text, m, include_line))
        result.push_back({fs::relative(e.path(), src).generic_string(), line, m[1]});
    }
  }
  return result;
}

std::string first_component(const std::string& path) { return path.substr(0, path.find('/')); }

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
    } else if (own == kMain && used >= kFirstAnalysis && used < kMain &&
               inc.file != "main/analysis_services.cpp") {
      found.push_back(where + " (only main/analysis_services.cpp reaches the analyses)");
    }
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

}  // namespace
