#pragma once
// Closes a unit when the object goes, keeping or deleting its file, so that every return
// path of a routine leaves the unit closed. Closing a unit that is not connected does nothing.
#include "platform/units.hpp"

namespace recio {

class UnitCloser {
 public:
  explicit UnitCloser(int unit, bool delete_file = false) : unit_(unit), delete_(delete_file) {}
  ~UnitCloser() { close_unit(unit_, delete_); }
  UnitCloser(const UnitCloser&) = delete;
  UnitCloser& operator=(const UnitCloser&) = delete;

 private:
  int unit_;
  bool delete_;
};

}  // namespace recio
