#include "platform/huge_page_choice.hpp"

#include <sys/mman.h>
#include <time.h>

#include <cstdint>
#include <vector>

namespace recio {

namespace {

constexpr std::size_t kSmallPage = 4096;

double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A fresh mapping of bytes, aligned to a huge page, with the advice given; nullptr when there
// is no memory. raw and span: the mapping to give back.
char* fresh_mapping(std::size_t bytes, int advice, void*& raw, std::size_t& span) {
  span = bytes + kHugePageBytes;
  raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  char* aligned = reinterpret_cast<char*>((start + kHugePageBytes - 1) & ~(std::uintptr_t{kHugePageBytes} - 1));
  (void)::madvise(aligned, bytes, advice);
  return aligned;
}

// Seconds per 4 KiB made resident by touching one byte every stride bytes of a fresh mapping
// of bytes with the advice.
double touch_cost(std::size_t bytes, std::size_t stride, int advice) {
  void* raw = nullptr;
  std::size_t span = 0;
  char* m = fresh_mapping(bytes, advice, raw, span);
  if (m == nullptr) return 0.0;
  volatile char* p = m;
  const double start = thread_seconds();
  for (std::size_t i = 0; i < bytes; i += stride) p[i] = 1;
  const double seconds = thread_seconds() - start;
  // What the touches made resident: whole huge pages where the system gave them.
  std::vector<unsigned char> resident(bytes / kSmallPage);
  std::size_t pages = bytes / stride;
  if (::mincore(m, bytes, resident.data()) == 0) {
    pages = 0;
    for (const unsigned char r : resident) pages += r & 1u;
  }
  ::munmap(raw, span);
  return pages > 0 ? seconds / static_cast<double>(pages) : 0.0;
}

}  // namespace

FreshPageCost measure_fresh_page_cost(std::size_t small_pages, std::size_t huge_pages) {
  FreshPageCost c;
  if (huge_pages > 0) c.huge = touch_cost(huge_pages * kHugePageBytes, kHugePageBytes, MADV_HUGEPAGE);
  if (small_pages > 0) c.small = touch_cost(small_pages * kSmallPage, kSmallPage, MADV_NOHUGEPAGE);
  return c;
}

const FreshPageCost& large_block_page_cost() {
  static const FreshPageCost cost = measure_fresh_page_cost(32, 1);
  return cost;
}

bool large_blocks_take_huge_pages() {
  static const bool huge = large_block_page_cost().huge < kHugePageMargin * large_block_page_cost().small;
  return huge;
}

}  // namespace recio
