#include "platform/kept_heap_memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace recio {

void keep_freed_heap_memory() {
#if defined(__GLIBC__)
  // The largest values the library's own rule would reach (twice the mapping limit for the
  // trim). A refusal leaves the library's default, which only costs time.
  (void)::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  (void)::mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace recio
