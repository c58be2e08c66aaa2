#pragma once
// Every unit number of the program's unit table (framework/settings/unit_numbers.hpp), and any
// other numbers a test names, connected to capture files of a scratch folder for the life of
// the object; the numbers left free are those the code under test opens itself. For tests
// that a routine writes nothing on any unit.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/settings/unit_numbers.hpp"
#include "platform/units.hpp"
#include "scratch_folder.hpp"
#include "unit_capture.hpp"

class UnitTableCapture {
 public:
  explicit UnitTableCapture(const std::vector<int>& left_free, const std::vector<int>& more = {})
      : folder_("units") {
    std::vector<int> units = more;
    for (const unit_table::UnitOwner& owner : unit_table::kUnitOwners) units.push_back(owner.unit);
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    for (const int unit : units) {
      if (std::find(left_free.begin(), left_free.end(), unit) != left_free.end()) continue;
      const std::string file = folder_.file("unit" + std::to_string(unit) + ".txt");
      captures_.push_back({unit, file, std::make_unique<UnitCapture>(unit, file)});
    }
  }

  // Whether every capture is connected.
  bool connected() const {
    return std::all_of(captures_.begin(), captures_.end(),
                       [](const Captured& c) { return c.capture->open_status() == 0; });
  }
  // One line for each unit that was written on, or that holds another file than its capture,
  // with what it holds; empty when none.
  std::vector<std::string> touched() const {
    std::vector<std::string> lines;
    for (const Captured& c : captures_) {
      if (recio::unit_file_name(c.unit) != c.file) {
        lines.push_back("unit " + std::to_string(c.unit) + " holds '" +
                        recio::unit_file_name(c.unit) + "'");
      } else if (const std::string text = c.capture->text(); !text.empty()) {
        lines.push_back("unit " + std::to_string(c.unit) + ": " + text);
      }
    }
    return lines;
  }

 private:
  struct Captured {
    int unit;
    std::string file;
    std::unique_ptr<UnitCapture> capture;
  };
  ScratchFolder folder_;
  std::vector<Captured> captures_;
};
