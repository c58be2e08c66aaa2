/*
 * Reads the .cpp and .hpp files below a folder and turns their quoted includes into edges that the
 * layering tests can judge. The directives are picked out of the texts line by line, and a bare
 * name is completed with the folder of the including file. Callers build a map of uses from these
 * edges, in which circles_of finds the groups whose members reach each other. Paths are relative
 * with forward slashes, which the splitting functions rely on.
 */
#include "source_tree.hpp"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace layering {

namespace fs = std::filesystem;

std::map<std::string, std::string> source_texts(const fs::path& src) {
  std::map<std::string, std::string> texts;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".cpp" && ext != ".hpp") continue;
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    // The map orders the files by path, so results do not depend on the order in which the folder
    // is walked.
    texts[fs::relative(e.path(), src).generic_string()] = text.str();
  }
  return texts;
}

std::vector<Include> quoted_includes(const fs::path& src) {
  static const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> result;
  for (const auto& [file, text] : source_texts(src)) {
    std::istringstream in(text);
    std::string line_text;
    int line = 0;
    std::smatch m;
    while (std::getline(in, line_text)) {
      ++line;
      if (std::regex_search(line_text, m, include_line)) result.push_back({file, line, m[1]});
    }
  }
  return result;
}

std::string first_component(const std::string& path) { return path.substr(0, path.find('/')); }

std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// "g.hpp" included by "numerics/kit/f.hpp" gives "numerics/kit/g.hpp"; a target with a slash
// already counts from the root.
std::string included_file(const Include& inc) {
  if (inc.target.find('/') != std::string::npos) return inc.target;
  const size_t slash = inc.file.rfind('/');
  return slash == std::string::npos ? inc.target : inc.file.substr(0, slash + 1) + inc.target;
}

// Tarjan's strongly connected components.
std::vector<std::vector<std::string>> circles_of(
    const std::map<std::string, std::set<std::string>>& uses) {
  struct Mark {
    int index = -1, low = 0;
    bool on_stack = false;
  };
  std::map<std::string, Mark> marks;
  std::vector<std::string> stack;
  std::vector<std::vector<std::string>> found;
  int next = 0;
  const auto visit = [&](const auto& self, const std::string& node) -> void {
    Mark& m = marks[node];
    m.index = m.low = next++;
    m.on_stack = true;
    stack.push_back(node);
    for (const std::string& used : uses.at(node)) {
      // Without this check, visiting a name that is no key would make uses.at throw.
      if (uses.find(used) == uses.end()) continue;  // outside the graph
      if (marks[used].index < 0) {
        self(self, used);
        marks[node].low = std::min(marks[node].low, marks[used].low);
      } else if (marks[used].on_stack) {
        // A visited node off the stack belongs to a finished group and must not lower this one's
        // mark.
        marks[node].low = std::min(marks[node].low, marks[used].index);
      }
    }
    // Equal marks mean that node was reached first in its group, whose members now lie from it to
    // the stack's top.
    if (marks[node].low != marks[node].index) return;
    std::vector<std::string> circle;
    std::string member;
    do {
      member = stack.back();
      stack.pop_back();
      marks[member].on_stack = false;
      circle.push_back(member);
    } while (member != node);
    // A lone node is no circle, even if it uses itself.
    if (circle.size() < 2) return;
    std::sort(circle.begin(), circle.end());
    found.push_back(circle);
  };
  for (const auto& [node, used] : uses)
    if (marks[node].index < 0) visit(visit, node);
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace layering
