#pragma once
// A data area saved as it stands and put back when the object goes, on every way out. The
// run's scanners read its data files with the real readers, which fill the areas those
// readers own; the areas saved around the scan are left as the run's own reads find them.
#include <utility>

template <class Area>
class SavedArea {
 public:
  explicit SavedArea(Area& area) : area_(area), saved_(area) {}
  ~SavedArea() { area_ = std::move(saved_); }
  SavedArea(const SavedArea&) = delete;
  SavedArea& operator=(const SavedArea&) = delete;

 private:
  Area& area_;
  Area saved_;
};
