// The heap's limits fixed for a batch run: a block that is freed and asked for again, as a
// condition's buffers are by the next condition, takes no fresh pages from the system.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>

#include "platform/kept_heap_memory.hpp"

namespace {

long minor_faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// A block of bytes from the heap, every page of it written, then freed.
void use_block(std::size_t bytes) {
  auto* p = static_cast<volatile char*>(std::malloc(bytes));
  ASSERT_NE(p, nullptr);
  for (std::size_t i = 0; i < bytes; i += 4096) p[i] = 1;
  std::free(const_cast<char*>(p));
}

TEST(KeptHeapMemory, ABlockFreedAndAskedForAgainTakesNoFreshPages) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator holds freed blocks in quarantine";
#endif
  recio::keep_freed_heap_memory();
  // Sizes that the library's default takes from mappings of their own (from 128 KiB) and
  // gives back at the free, or trims off the heap's top, so that a later round takes them
  // fresh.
  for (const std::size_t bytes : {std::size_t{1} << 20, std::size_t{8} << 20}) {
    SCOPED_TRACE(bytes);
    use_block(bytes);
    const long before = minor_faults();
    for (int round = 0; round < 3; ++round) use_block(bytes);
    EXPECT_LT(minor_faults() - before, 16);
  }
}

}  // namespace
