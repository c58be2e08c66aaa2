#pragma once
// The C library's heap for a batch run. By default the library gives the free top of its heap
// back to the system at a free, and takes blocks from 128 KiB on from mappings of their own,
// raising both limits only as far as the largest mapped block freed so far: a run over many
// conditions then hands back a condition's memory at its end (the listing's write buffer, the
// series read) and takes it again as fresh, zero-filled pages for the next condition, tens of
// microseconds a page on a virtual machine. With the limits fixed at the start, memory freed
// stays in the heap for the next block of its size.
namespace recio {

// Fixes the limits: blocks below 32 MiB come from the heap, and its free top goes back to the
// system only beyond 64 MiB. Call once at the start of the program, before its work; tests
// that call the program's main routine in-process run with the library's default. The large
// blocks of platform/large_block.hpp are mapped and given back on their own as before. Does
// nothing where the C library has no such limits.
void keep_freed_heap_memory();

}  // namespace recio
