#pragma once
// Connects a numbered unit to a fresh file of a scratch folder for the life of the object and
// hands back what has been written on it.
#include <optional>
#include <string>
#include <vector>

#include "file_text.hpp"
#include "platform/units.hpp"
#include "scratch_folder.hpp"

class UnitCapture {
 public:
  explicit UnitCapture(int unit)
      : folder_(std::in_place, "capture"), file_(folder_->file("unit.txt")), unit_(unit), open_status_(open()) {}
  // Captures into the named file (replaced; kept when the object goes) instead of a scratch
  // folder of its own: for tests that capture a unit for every one of many inputs.
  UnitCapture(int unit, std::string file) : file_(std::move(file)), unit_(unit), open_status_(open()) {}
  ~UnitCapture() {
    if (!closed_) recio::close_unit(unit_);
  }
  UnitCapture(const UnitCapture&) = delete;
  UnitCapture& operator=(const UnitCapture&) = delete;

  // The status of the open: 0 when the unit is connected.
  int open_status() const { return open_status_; }
  // Closes the unit, ending a record left open; what was written stays readable.
  void close() {
    if (!closed_) recio::close_unit(unit_);
    closed_ = true;
  }
  // Everything written so far (the unit stays as it is).
  std::string text() const {
    if (!closed_) recio::flush_unit(unit_);
    return file_text(file());
  }
  std::vector<std::string> lines() const { return text_lines(text()); }

 private:
  int open() const { return recio::open_unit(unit_, file_, {.status = recio::FileStatus::Replace}); }
  const std::string& file() const { return file_; }

  std::optional<ScratchFolder> folder_;
  std::string file_;
  int unit_;
  int open_status_;
  bool closed_ = false;
};
