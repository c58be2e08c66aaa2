#pragma once
// The sources of src/ as the layering tests read them: the quoted includes of every file, the
// library and folder a file lies in, and the circles of a graph of uses.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layering {

struct Include {
  std::string file;  // relative to src/
  int line;
  std::string target;
};

// The quoted includes of every .cpp and .hpp file under src.
std::vector<Include> quoted_includes(const std::filesystem::path& src);

// The text of every .cpp and .hpp file under src, by its path relative to src.
std::map<std::string, std::string> source_texts(const std::filesystem::path& src);

// The first component of a path relative to src/: the library.
std::string first_component(const std::string& path);

// The folder of a file relative to src/: "fatigue/short_term" for a file of that sub-folder,
// "framework" for a file at the root of its library.
std::string folder_of(const std::string& path);

// The file an include names, relative to src/ (a bare name is a header of the file's folder).
std::string included_file(const Include& inc);

// The circles of a graph whose nodes use others: its strongly connected components of more
// than one node, each in order of the names, the circles in order of their first names.
// Nodes used but not listed as users are outside the graph and close no circle.
std::vector<std::vector<std::string>> circles_of(
    const std::map<std::string, std::set<std::string>>& uses);

}  // namespace layering
