#pragma once
// The list-directed scanner behind read_list and the external multi-record free read.
// A scan can continue on the next record: the state carries how many scalar targets were
// served and whether the last value still waits for its separator, so that a comma at the
// start of the next record ends that value instead of standing for a null value.
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/list_input.hpp"

namespace recio {

struct ListScanState {
  size_t taken = 0;           // scalar targets served so far (values and nulls)
  bool value_open = false;    // a value was read and no comma has followed it yet
};

// Scans the text for the targets not yet served by state.taken. RanOut means the text ended
// first; the caller may continue with the next record using the same state.
ListReadResult scan_list(std::string_view text, std::span<const ListTarget> targets,
                         ListScanState& state);

}  // namespace recio
