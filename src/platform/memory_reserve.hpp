#pragma once
// Memory held back for the end of a run whose allocation is refused (the machine's memory used
// up, or a limit set on the process reached). A refused allocation ends the run through its
// error exit, which writes the error, the status summary and the record, and releases the run's
// files: work that itself allocates a little. The reserve, a block taken at the start of the
// program and never used, is given back to the heap where a refusal is taken for the run's
// error (not where a routine takes a refusal for a smaller way of its own, a buffer it goes
// without), so that this work finds room where the refused allocation found none.
#include <cstddef>

namespace recio {

// The reserve's size: more than the error exit and the release of a run's files take (a few
// hundred kilobytes at most, as the sweeps of refused allocations over the gallery measure).
inline constexpr std::size_t kMemoryReserveBytes = std::size_t{1} << 20;

// Takes the reserve when it is not held (untouched: it costs address space, no pages); true
// when it is held then. A program that cannot hold it at its start has too little memory to
// end a run in order, and says so.
bool hold_memory_reserve() noexcept;
// Gives the reserve back to the heap (nothing when it is not held).
void release_memory_reserve() noexcept;

}  // namespace recio
