#pragma once
// Connects a numbered unit to a scratch file for the life of the object and hands back
// what was written to it.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/units.hpp"

class UnitCapture {
 public:
  explicit UnitCapture(int unit) : unit_(unit) {
    path_ = std::filesystem::temp_directory_path() /
            ("dist_capture_" + std::to_string(unit) + "_" + std::to_string(::getpid()) + ".txt");
    recio::open_unit(unit_, path_.string(), {.status = recio::FileStatus::Replace});
  }
  ~UnitCapture() {
    recio::close_unit(unit_, true);
  }
  // Everything written so far.
  std::string text() const {
    recio::flush_unit(unit_);
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  int unit_;
  std::filesystem::path path_;
};
