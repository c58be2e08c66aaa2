#include "platform/os_path.hpp"

#include "platform/fixed_text.hpp"

namespace recio {

std::string os_path(std::string_view name) {
  std::string path(trim_right(name));
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

}  // namespace recio
