#pragma once
// Whether the large blocks of platform/large_block.hpp take huge pages of 2 MiB. The first
// touch of fresh memory costs the process a page fault and the zero-filling of the page, and
// what it costs per byte in either page size is the host's to decide: on a virtual machine
// whose 4 KiB faults are dear a huge page is several times cheaper per byte, while on one that
// hands its free memory back to its host in blocks of 2 MiB (free page reporting) a huge page
// comes from memory the host has to give again and costs several times what 4 KiB pages of
// memory the host still backs cost. So the process measures both once, at its first large
// block, and takes huge pages only where they do not cost clearly more.
#include <cstddef>

namespace recio {

// The size of a huge page (and the alignment of a large block).
inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Processor seconds of the thread per 4 KiB of memory touched for the first time, in pages of
// 4 KiB and in huge pages (a fresh mapping offered to the system for them: what it made
// resident, in whatever pages it gave, counted).
struct FreshPageCost {
  double small = 0.0;
  double huge = 0.0;
};

// Touches small_pages fresh pages of 4 KiB and huge_pages fresh huge pages, one byte a page,
// and gives them back. A cost that could not be measured (no memory) is 0.
FreshPageCost measure_fresh_page_cost(std::size_t small_pages, std::size_t huge_pages);

// The costs measured at the first call in the process (32 pages of 4 KiB, one huge page; a
// few milliseconds at most), and the choice made of them: huge pages unless a huge page costs
// more than kHugePageMargin times as much per 4 KiB. One sample of each size is noisy (a
// huge page the system had to compact memory for, small pages still warm from the
// process's own): the margin keeps a host on the side its costs lie on, where the two differ
// by ten times and more (a host whose small faults are dear, or one whose huge pages are).
inline constexpr double kHugePageMargin = 3.0;
const FreshPageCost& large_block_page_cost();
bool large_blocks_take_huge_pages();

}  // namespace recio
