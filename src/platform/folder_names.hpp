#pragma once
// The names of the entries of a folder, read with the system's calls: a refused allocation
// comes out as std::bad_alloc with the folder closed (the C++ library's folder iteration ends
// the process instead).
#include <string>
#include <vector>

namespace recio {

// The names in the folder (".", ".." left out), in the system's order; empty when the folder
// cannot be opened or read.
std::vector<std::string> folder_names(const std::string& folder);

}  // namespace recio
