#pragma once
// The C library's heap for a batch run. By default the library gives the free top of its heap
// back to the system at a free beyond a trim limit, and takes blocks from 128 KiB on from
// mappings of their own, raising the mapping threshold to the size of the largest mapped
// block freed so far and the trim limit to twice that. A run over many conditions whose
// blocks stay below 128 KiB until its first condition ends then hands back a condition's
// memory at its end (the listing's write buffer, the series read) and takes it again as
// fresh, zero-filled pages for the next condition, tens of microseconds a page on a virtual
// machine.
#include <cstddef>

namespace recio {

// The floor set for the library's own rule: blocks below it come from the heap, and its free
// top goes back to the system only beyond twice it.
inline constexpr std::size_t kHeapFloorBytes = std::size_t{4} << 20;

// Raises the library's mapping threshold to kHeapFloorBytes (and its trim limit to twice
// that), leaving its rule in force above them: a larger block is still mapped on its own at
// first, and the threshold still follows the largest such block freed, so that a long-lived
// large block does not stay in the heap as a hole that later blocks grow around (fixed
// limits of 32 and 64 MiB made a long composite-pipe run peak at 1.4 times the memory).
// Call once at the start of the program, before its work; tests that call the program's main
// routine in-process run with the library's default. The large blocks of
// platform/large_block.hpp are mapped and given back on their own as before. Where the
// library has no such rule the call costs a block allocated and freed.
void keep_freed_heap_memory();

}  // namespace recio
