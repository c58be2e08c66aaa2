// Replaces the operator new and delete of the test program it is linked into, for RefusedNew
// (refused_operator_new.hpp).
#include "refused_operator_new.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The least size refused; 0 while no RefusedNew lives.
std::atomic<std::size_t> refused_from{0};
std::atomic<long> refused_count{0};

void* allocate(std::size_t bytes) {
  const std::size_t from = refused_from.load(std::memory_order_relaxed);
  if (from != 0 && bytes >= from) {
    ++refused_count;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) return block;
  throw std::bad_alloc();
}

}  // namespace

namespace refused_new {

RefusedNew::RefusedNew(std::size_t bytes) {
  refused_count = 0;
  refused_from = bytes == 0 ? 1 : bytes;
}

RefusedNew::~RefusedNew() { refused_from = 0; }

long RefusedNew::refusals() const { return refused_count.load(); }

}  // namespace refused_new

void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
