#include "platform/kept_heap_memory.hpp"

#include <cstdlib>

namespace recio {

void keep_freed_heap_memory() {
  // The library maps a block above its threshold (128 KiB at the start) on its own, and at
  // the free of such a block raises the threshold to the block's size and the trim limit to
  // twice that. One mapped block of kHeapFloorBytes freed at the start sets both; the block
  // is never touched, so it costs two system calls and no page. The pointer goes through a
  // volatile object, so that the compiler keeps the pair of calls.
  void* volatile block = std::malloc(kHeapFloorBytes);
  std::free(block);
}

}  // namespace recio
