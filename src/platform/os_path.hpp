#pragma once
// File names as the OS sees them: trailing blanks trimmed and every backslash turned into '/'.
// Messages and listings keep the name as the input gave it.
#include <cstddef>
#include <string>
#include <string_view>

namespace recio {

std::string os_path(std::string_view name);

// The folder of a path as the OS sees it (os_path applied): what stands before its last '/'
// (without the '/'s there), "/" for a file at the root, "." for a plain file name.
std::string os_folder(std::string_view path);

// The system's limits on a name: bytes in one part between slashes, and bytes in the whole
// path (its terminating zero byte included, so a path has at most kPathLimitBytes - 1).
inline constexpr size_t kNamePartLimitBytes = 255;
inline constexpr size_t kPathLimitBytes = 4096;

// Why the OS would refuse the name (as given; os_path is applied) as too long: empty when it
// is within the limits, else a sentence such as "a part of it has 300 bytes, more than the
// 255 that the system allows". A name is never cut to fit: a caller that gets a reason
// reports it as an error naming the file.
std::string os_path_length_problem(std::string_view name);

}  // namespace recio
