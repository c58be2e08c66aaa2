#pragma once
// Whether two names lead to one file, as the OS sees them.
#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace sys {

// The path with its "." and ".." parts and doubled '/' taken out, as
// std::filesystem::path::lexically_normal gives it; a path that has none of them (a plain
// file name, most often) is given back as it is without the parsing.
std::string normal_path(const std::string& path);

// True when both names, as the OS sees them, are one existing file (same device and inode:
// a link, another spelling of the path), or when the two names are the same path once "."
// and ".." parts and doubled '/' are taken out (the file need not exist).
bool same_file(const std::string& a, const std::string& b);

// Paths with a number each, found again by any name of the same file in the sense of
// same_file, in logarithmic time: by the path's lexically normal form, and for a file that
// exists by its device and inode. The files are asked for their identity when added and
// when looked for.
class FileIndex {
 public:
  // Keeps the first number added for a file.
  void add(const std::string& path, size_t number);
  std::optional<size_t> find(const std::string& path) const;

 private:
  std::map<std::string, size_t> by_name_;
  std::map<std::pair<dev_t, ino_t>, size_t> by_identity_;
};

}  // namespace sys
