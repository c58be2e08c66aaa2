#pragma once
// File names as the OS sees them: trailing blanks trimmed and every backslash turned into '/'.
// Messages and listings keep the name as the input gave it.
#include <string>
#include <string_view>

namespace recio {

std::string os_path(std::string_view name);

}  // namespace recio
