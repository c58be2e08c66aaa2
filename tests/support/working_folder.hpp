#pragma once
// A scratch folder made the working folder while the object lives, for code that opens its
// files by bare names. At the end every unit is closed (and 0, 5 and 6 connected again), so
// that nothing is left open in the folder, before the folder is left and removed.
#include <filesystem>
#include <string_view>

#include "platform/units.hpp"
#include "scratch_folder.hpp"

class WorkingFolder {
 public:
  explicit WorkingFolder(std::string_view tag) : folder_(tag) {
    std::filesystem::current_path(folder_.path());
  }
  ~WorkingFolder() {
    recio::reset_units();
    std::filesystem::current_path(previous_);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  std::filesystem::path previous_ = std::filesystem::current_path();
  ScratchFolder folder_;
};
