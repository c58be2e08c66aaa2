// The heap's limits raised for a batch run: a block that is freed and asked for again, as a
// condition's buffers are by the next condition, takes no fresh pages from the system, and a
// large block freed between smaller ones leaves no hole that the heap grows around.
#include <gtest/gtest.h>

#include <malloc.h>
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
  // Sizes below the floor that the library's default takes from mappings of their own (from
  // 128 KiB) and gives back at the free, so that the next round takes them fresh from the
  // heap (a condition's listing buffer grows to 512 KiB). Above the floor the library's own
  // rule holds (the test below).
  for (const std::size_t bytes : {std::size_t{512} << 10, std::size_t{1} << 20, std::size_t{3} << 20}) {
    SCOPED_TRACE(bytes);
    use_block(bytes);
    const long before = minor_faults();
    for (int round = 0; round < 3; ++round) use_block(bytes);
    EXPECT_LT(minor_faults() - before, 16);
  }
}

// A long composite-pipe run holds a large array through a condition, frees it while blocks
// allocated after it stay, then takes smaller blocks and the large array again. Fixed limits
// put the array in the heap, where the smaller blocks split its hole and the next array
// grows the heap by its whole size.
TEST(KeptHeapMemory, ALargeBlockFreedBetweenOthersLeavesNoHoleThatTheHeapGrowsAround) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
  GTEST_SKIP() << "the C library's own heap only";
#else
  recio::keep_freed_heap_memory();
  // Larger than any block another test of this program frees, so that the library's rule
  // maps it on its own the first time.
  constexpr std::size_t kArray = std::size_t{16} << 20;
  const auto heap = [] { return static_cast<long long>(mallinfo2().arena); };
  const long long before = heap();
  void* volatile array = std::malloc(kArray);
  void* volatile later = std::malloc(300 << 10);  // allocated after the array, kept
  std::free(array);
  void* volatile smaller = std::malloc(1 << 20);
  array = std::malloc(kArray);
  EXPECT_LT(heap() - before, static_cast<long long>(kArray + kArray / 2));
  std::free(array);
  std::free(smaller);
  std::free(later);
#endif
}

}  // namespace
