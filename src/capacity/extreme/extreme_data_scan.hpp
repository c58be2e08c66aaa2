#pragma once
// What the scans of the extreme and the composite-pipe extreme analysis data share: the data
// areas held aside while the real reader reads into them, and the files of the conditions.
#include <utility>

#include "framework/run_file_list.hpp"

// Holds a data area aside for the life of the object: the area starts from its defaults, and
// the object puts the original back when it goes, on every way out.
template <class Area>
class HeldAside {
 public:
  explicit HeldAside(Area& area) : area_(area), saved_(std::exchange(area, Area{})) {}
  ~HeldAside() { area_ = std::move(saved_); }
  HeldAside(const HeldAside&) = delete;
  HeldAside& operator=(const HeldAside&) = delete;

 private:
  Area& area_;
  Area saved_;
};

// Adds the global response key and series files of every condition of EXTREME_INPUT_DATA to
// the inputs, named as the capacity checks open them.
void add_condition_inputs(RunFileList& files);
