#include "platform/memory_reserve.hpp"

#include <atomic>
#include <cstdlib>

namespace recio {
namespace {

std::atomic<void*> reserve{nullptr};

}  // namespace

bool hold_memory_reserve() noexcept {
  if (reserve.load() != nullptr) return true;
  void* block = std::malloc(kMemoryReserveBytes);
  if (block == nullptr) return false;
  void* none = nullptr;
  if (!reserve.compare_exchange_strong(none, block)) std::free(block);
  return true;
}

void release_memory_reserve() noexcept { std::free(reserve.exchange(nullptr)); }

}  // namespace recio
