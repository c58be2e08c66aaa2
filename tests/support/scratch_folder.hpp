#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Its name holds the process id and a unique ending, so that test programs, and
// the cases of one program that ctest runs side by side, never share a folder.
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view tag) {
    std::string pattern = (std::filesystem::temp_directory_path() /
                           ("quelta_" + std::string(tag) + "_" + std::to_string(::getpid()) + "_XXXXXX"))
                              .string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::filesystem::filesystem_error("cannot make a scratch folder", pattern,
                                              std::error_code(errno, std::generic_category()));
    }
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The full name of a file in the folder.
  std::string file(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};
