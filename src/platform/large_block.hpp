#pragma once
// Memory for large work arrays and series. A block of at least kLargeBlockBytes is mapped on
// its own, aligned to 2 MiB, and offered to the system for transparent huge pages unless the
// process measured that a huge page costs clearly more per byte than 4 KiB pages
// (platform/huge_page_choice.hpp): its first touch then costs one fault per 2 MiB instead of
// one per 4 KiB page (on a virtual machine a fresh 4 KiB page can cost tens of
// microseconds); elsewhere it takes 4 KiB pages, and only those it touches. Smaller blocks
// come from the heap. A block holds whatever its pages held (zeros for a fresh mapping): the
// user writes what it reads. Where the system gives no huge pages the block is an ordinary
// mapping.
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace recio {

// Blocks from this size on are mapped on their own.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{1} << 20;

// A block of at least bytes bytes, aligned for any type; throws std::bad_alloc when there is
// no memory. Give it back with free_large_block and the same bytes.
void* allocate_large_block(std::size_t bytes);
void free_large_block(void* block, std::size_t bytes) noexcept;

// For the heap accounting of the benchmarks: observer(+n) after n bytes are mapped,
// observer(-n) after n bytes are given back (nullptr: none, the default).
using LargeBlockObserver = void (*)(std::ptrdiff_t bytes);
void observe_large_blocks(LargeBlockObserver observer);

// Allocator of standard containers for large series (LargeVector below). An element made
// without a value is left uninitialised (resize() writes nothing), so that a series touches
// only the memory its writer fills.
template <class T>
struct LargeBlockAllocator {
  using value_type = T;
  LargeBlockAllocator() = default;
  template <class U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(allocate_large_block(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { free_large_block(p, n * sizeof(T)); }
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const LargeBlockAllocator<U>&) const noexcept {
    return true;
  }
};

template <class T>
using LargeVector = std::vector<T, LargeBlockAllocator<T>>;

}  // namespace recio
