#pragma once
// Heap accounting for a benchmark program: the global operator new and delete replaced so
// that heap_now holds the bytes obtained through them and heap_peak the most held at once
// (a benchmark sets heap_peak = heap_now before the work it measures). Include it in one
// source file of the program only. The release is kept out of line, so that the compiler
// does not take the free() inside it for a release of memory from operator new at the
// callers. The large blocks that the platform maps on its own (platform/large_block.hpp)
// count as heap too. bench/run.sh builds a benchmark against the sources of an earlier commit
// too, some of which have no large blocks.
#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#if __has_include("platform/large_block.hpp")
#include "platform/large_block.hpp"
#define HEAP_ACCOUNTING_LARGE_BLOCKS 1
#endif

inline size_t heap_now = 0;
inline size_t heap_peak = 0;

void* operator new(size_t size) {
  void* p = std::malloc(size);
  if (!p) throw std::bad_alloc();
  heap_now += malloc_usable_size(p);
  if (heap_now > heap_peak) heap_peak = heap_now;
  return p;
}
void* operator new[](size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept {
  if (!p) return;
  heap_now -= malloc_usable_size(p);
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }

#if defined(HEAP_ACCOUNTING_LARGE_BLOCKS)
// Counts the mapped large blocks from the start of the program.
inline const bool heap_counts_large_blocks = [] {
  recio::observe_large_blocks([](std::ptrdiff_t bytes) {
    heap_now += static_cast<size_t>(bytes);
    if (heap_now > heap_peak) heap_peak = heap_now;
  });
  return true;
}();
#endif
