#pragma once
// Whether two names lead to one file, as the OS sees them.
#include <string>

namespace sys {

// True when both names, as the OS sees them, are one existing file (same device and inode:
// a link, another spelling of the path), or when the two names are the same path once "."
// and ".." parts and doubled '/' are taken out (the file need not exist).
bool same_file(const std::string& a, const std::string& b);

}  // namespace sys
