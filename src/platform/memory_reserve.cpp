/*
 * Holds one heap block in an atomic pointer, null when not held, beside a count of refusals.
 */
#include "platform/memory_reserve.hpp"

#include <atomic>
#include <cstdlib>

namespace recio {
namespace {

std::atomic<void*> reserve{nullptr};
std::atomic<long> refusals{0};

}  // namespace

bool hold_memory_reserve() noexcept {
  if (reserve.load() != nullptr) return true;
  void* block = std::malloc(kMemoryReserveBytes);
  if (block == nullptr) return false;
  void* none = nullptr;
  // A thread that loses the race to store its block frees it, so one stays held.
  if (!reserve.compare_exchange_strong(none, block)) std::free(block);
  return true;
}

bool memory_reserve_held() noexcept { return reserve.load() != nullptr; }

// The exchange hands the block to one caller; a repeated call frees null, which does nothing.
void release_memory_reserve() noexcept { std::free(reserve.exchange(nullptr)); }

void note_memory_refusal() noexcept {
  release_memory_reserve();
  ++refusals;
}

long memory_refusals() noexcept { return refusals.load(); }

}  // namespace recio
