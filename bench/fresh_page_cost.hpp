#pragma once
// What a page of memory costs the process the first time it is touched, and again: a fresh
// anonymous mapping of 4 KiB pages, one byte written to each (the fault and the zero-filling
// of the page by the system), then once more. Processor time of the thread (user and system),
// so that other jobs on the machine count little. The host decides this cost: benchmarks
// print it beside the times that fresh pages make up, to tell the code's part from the host's.
#include <sys/mman.h>
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <vector>

inline double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct PageTouchCost {
  double first = 0.0;  // seconds per page, first touch
  double again = 0.0;  // seconds per page, touched again
  bool ok = true;      // every page read back the byte written to it, and the memory was mapped
};

// One pass over `pages` fresh pages.
inline PageTouchCost page_touch_cost(std::size_t pages) {
  constexpr std::size_t kPage = 4096;
  PageTouchCost c;
  void* m = mmap(nullptr, pages * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED || pages == 0) return {0.0, 0.0, false};
  volatile char* p = static_cast<char*>(m);
  double start = thread_seconds();
  for (std::size_t i = 0; i < pages; ++i) p[i * kPage] = static_cast<char>(i | 1);
  c.first = (thread_seconds() - start) / static_cast<double>(pages);
  start = thread_seconds();
  for (std::size_t i = 0; i < pages; ++i) p[i * kPage + 1] = static_cast<char>(i | 1);
  c.again = (thread_seconds() - start) / static_cast<double>(pages);
  for (std::size_t i = 0; i < pages; ++i)
    if (p[i * kPage] != static_cast<char>(i | 1) || p[i * kPage + 1] != static_cast<char>(i | 1)) c.ok = false;
  munmap(m, pages * kPage);
  return c;
}

// The median first-touch cost of five passes over `pages` fresh pages (seconds per page);
// negative when a pass failed.
inline double fresh_page_seconds(std::size_t pages) {
  std::vector<double> first;
  for (int pass = 0; pass < 5; ++pass) {
    const PageTouchCost c = page_touch_cost(pages);
    if (!c.ok) return -1.0;
    first.push_back(c.first);
  }
  std::sort(first.begin(), first.end());
  return first[first.size() / 2];
}
