/*
 * Turns input names into system paths by string work alone. The length check converts the name
 * first, so it measures the bytes the system would get.
 */
#include "platform/os_path.hpp"

#include <algorithm>

#include "platform/fixed_text.hpp"

namespace recio {

std::string os_path(std::string_view name) {
  std::string path(trim_right(name));
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

std::string os_path_length_problem(std::string_view name) {
  // A name no longer than a part may be is within both limits (os_path keeps or shortens it).
  if (name.size() <= kNamePartLimitBytes) return {};
  const std::string path = os_path(name);
  if (path.size() >= kPathLimitBytes)
    return "it has " + std::to_string(path.size()) + " bytes, more than the " +
           std::to_string(kPathLimitBytes - 1) + " that the system allows";
  size_t longest = 0;
  for (size_t from = 0; from <= path.size();) {
    // Past the last slash find gives npos, which min turns into the size: the last part is
    // measured too, and from then ends the loop.
    const size_t slash = std::min(path.find('/', from), path.size());
    longest = std::max(longest, slash - from);
    from = slash + 1;
  }
  if (longest > kNamePartLimitBytes)
    return "a part of it has " + std::to_string(longest) + " bytes, more than the " +
           std::to_string(kNamePartLimitBytes) + " that the system allows";
  return {};
}

// A run of slashes counts as one: "a//b" gives "a", while "//b" brings end to 0 and gives "/".
std::string os_folder(std::string_view path) {
  size_t end = path.rfind('/');
  if (end == std::string_view::npos) return ".";
  while (end > 0 && path[end - 1] == '/') --end;
  return end == 0 ? "/" : std::string(path.substr(0, end));
}

}  // namespace recio
