#pragma once
// Memory held back for the end of a run whose allocation is refused (the machine's memory used
// up, or a limit set on the process reached). A refused allocation ends the run through its
// error exit, which writes the error, the status summary and the record, and releases the run's
// files: work that itself allocates a little. The reserve, a block taken at the start of the
// program and never used, is given back to the heap where a refusal is taken for the run's
// error (note_memory_refusal; not where a routine takes a refusal for a smaller way of its own,
// a buffer it goes without), so that this work finds room where the refused allocation found
// none: a machine that refuses memory for as long as nothing large is freed gives it again.
#include <cstddef>

namespace recio {

// The reserve's size: more than the error exit and the release of a run's files take (a few
// hundred kilobytes at most, as the sweeps of refused allocations over the gallery measure).
inline constexpr std::size_t kMemoryReserveBytes = std::size_t{1} << 20;

// Takes the reserve when it is not held (untouched: it costs address space, no pages); true
// when it is held then. A program that cannot hold it at its start has too little memory to
// end a run in order, and says so.
bool hold_memory_reserve() noexcept;
bool memory_reserve_held() noexcept;

// A refusal taken for the run's error, wherever it is taken: the reserve goes back to the heap
// (the one place that gives it back while the program runs) and the refusal is counted.
void note_memory_refusal() noexcept;
// The refusals noted since the process began: a routine that compares the count before and
// after a piece of work knows whether the work ended on one.
long memory_refusals() noexcept;

// The program's way out: the reserve goes back, so that what runs after main (the exit
// handlers) has its room.
void release_memory_reserve() noexcept;

}  // namespace recio
