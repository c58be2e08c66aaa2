#include "platform/large_block.hpp"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>

#include "platform/huge_page_choice.hpp"

namespace recio {

namespace {

// A mapping of whole huge pages for bytes.
std::size_t mapped_bytes(std::size_t bytes) { return (bytes + kHugePageBytes - 1) & ~(kHugePageBytes - 1); }

// The address sanitizer watches heap blocks only: under it every block comes from the heap,
// so that the debug tests see a read or write past the end of a large array too.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMapLargeBlocks = false;
#else
constexpr bool kMapLargeBlocks = true;
#endif

bool mapped(std::size_t bytes) { return kMapLargeBlocks && bytes >= kLargeBlockBytes; }

std::atomic<LargeBlockObserver> large_block_observer{nullptr};

void tell_observer(std::ptrdiff_t bytes) {
  if (const LargeBlockObserver observer = large_block_observer.load(std::memory_order_relaxed))
    observer(bytes);
}

}  // namespace

void* allocate_large_block(std::size_t bytes) {
  if (!mapped(bytes)) return ::operator new(bytes);
  const std::size_t size = mapped_bytes(bytes);
  if (size < bytes || size + kHugePageBytes < size) throw std::bad_alloc();
  // Map a huge page more than needed and give back the parts before and after the aligned
  // block, so that the block starts on a huge page boundary.
  const std::size_t span = size + kHugePageBytes;
  void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kHugePageBytes - 1) & ~(std::uintptr_t{kHugePageBytes} - 1);
  if (aligned > start) ::munmap(raw, aligned - start);
  const std::size_t tail = (start + span) - (aligned + size);
  if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + size), tail);
  void* block = reinterpret_cast<void*>(aligned);
  // Advice only: without huge pages the block works as ordinary pages.
  (void)::madvise(block, size, large_blocks_take_huge_pages() ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
  tell_observer(static_cast<std::ptrdiff_t>(size));
  return block;
}

void free_large_block(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  if (!mapped(bytes)) {
    ::operator delete(block);
    return;
  }
  ::munmap(block, mapped_bytes(bytes));
  tell_observer(-static_cast<std::ptrdiff_t>(mapped_bytes(bytes)));
}

void observe_large_blocks(LargeBlockObserver observer) {
  large_block_observer.store(observer, std::memory_order_relaxed);
}

}  // namespace recio
