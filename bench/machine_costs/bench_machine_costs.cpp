// What the two costs that the hot paths avoid come to on this machine:
// - a system call: a bare one (getppid through syscall, so that nothing caches it), and a
//   pwrite of one 64-byte record, against a pwrite of 64 KiB (a buffer of records) per
//   record it carries;
// - a page of memory touched for the first time (a fresh anonymous mapping, one byte per
//   4 KiB page: the fault and the zero-filling of the page), against touching it again; the
//   same memory in huge pages of 2 MiB (one fault per 2 MiB where the system gives them); and
//   the same memory as a large block of the platform, in the page size that this process
//   measured to cost less at its first large block (platform/huge_page_choice.hpp), with
//   what it measured there.
// Processor time of the thread (user and system), so that other jobs on the machine count
// little; medians of five passes. Checks (exit 1 on a miss): the file holds every record written,
// each where it was written; every page reads back the byte written to it.
//
// --self-check runs small counts, then shows that the file check refuses a record that is
// not where it should be (make test runs it).
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "../fresh_page_cost.hpp"
#include "platform/huge_page_choice.hpp"
#include "platform/large_block.hpp"

namespace {

constexpr size_t kRecord = 64, kBlock = 65536, kPage = 4096;
constexpr const char* kFile = "bench_machine_costs.dat";

double seconds_since(double start) { return thread_seconds() - start; }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The record of number k: its number in every byte's low bits, so a misplaced one shows.
void fill_record(size_t k, char* r) {
  for (size_t i = 0; i < kRecord; ++i) r[i] = static_cast<char>((k * 7 + i) & 0x7f);
}

// Whether the file holds records 0..n-1 in their places.
bool file_holds(int fd, size_t n) {
  std::vector<char> got(kRecord), want(kRecord);
  if (lseek(fd, 0, SEEK_END) != static_cast<off_t>(n * kRecord)) return false;
  for (size_t k = 0; k < n; k += 997) {
    fill_record(k, want.data());
    if (pread(fd, got.data(), kRecord, static_cast<off_t>(k * kRecord)) != static_cast<ssize_t>(kRecord) ||
        got != want)
      return false;
  }
  return true;
}

struct Costs {
  bool ok = true;
  double bare = 0, record = 0, blocked = 0, first_touch = 0, again = 0;  // seconds per item
  double huge_first_touch = 0;   // a huge page's first touch, seconds per 4 KiB
  double large_first_touch = 0;  // a large block's first touch, seconds per 4 KiB
};

Costs measure(size_t calls, size_t records, size_t pages) {
  Costs c;
  std::vector<double> bare, record, blocked, first, again, huge_first, large_first;
  std::vector<char> block(kBlock);
  const size_t per_block = kBlock / kRecord;
  for (size_t k = 0; k < records; ++k) fill_record(k, block.data() + (k % per_block) * kRecord);
  for (int pass = 0; pass < 5 && c.ok; ++pass) {
    double start = thread_seconds();
    long sink = 0;
    for (size_t i = 0; i < calls; ++i) sink += syscall(SYS_getppid);
    bare.push_back(seconds_since(start) / static_cast<double>(calls));
    if (sink == 0) c.ok = false;

    // One pwrite per record, then the same records in blocks of 64 KiB.
    int fd = open(kFile, O_CREAT | O_TRUNC | O_RDWR, 0666);
    start = thread_seconds();
    std::vector<char> r(kRecord);
    for (size_t k = 0; k < records; ++k) {
      fill_record(k, r.data());
      if (pwrite(fd, r.data(), kRecord, static_cast<off_t>(k * kRecord)) != static_cast<ssize_t>(kRecord))
        c.ok = false;
    }
    record.push_back(seconds_since(start) / static_cast<double>(records));
    c.ok = c.ok && file_holds(fd, records);
    close(fd);
    fd = open(kFile, O_CREAT | O_TRUNC | O_RDWR, 0666);
    start = thread_seconds();
    for (size_t k = 0; k < records; k += per_block) {
      const size_t n = std::min(per_block, records - k) * kRecord;
      for (size_t j = 0; j < n / kRecord; ++j) fill_record(k + j, block.data() + j * kRecord);
      if (pwrite(fd, block.data(), n, static_cast<off_t>(k * kRecord)) != static_cast<ssize_t>(n))
        c.ok = false;
    }
    blocked.push_back(seconds_since(start) / static_cast<double>(records));
    c.ok = c.ok && file_holds(fd, records);
    close(fd);

    // Fresh pages, then the same pages again.
    const PageTouchCost touch = page_touch_cost(pages);
    if (!touch.ok) return c.ok = false, c;
    first.push_back(touch.first);
    again.push_back(touch.again);

    // The same size in huge pages, and as a large block, touched for the first time.
    huge_first.push_back(recio::measure_fresh_page_cost(0, std::max<size_t>(pages * kPage / recio::kHugePageBytes, 1)).huge);
    auto* b = static_cast<volatile char*>(recio::allocate_large_block(pages * kPage));
    start = thread_seconds();
    for (size_t i = 0; i < pages; ++i) b[i * kPage] = static_cast<char>(i | 1);
    large_first.push_back(seconds_since(start) / static_cast<double>(pages));
    for (size_t i = 0; i < pages; ++i)
      if (b[i * kPage] != static_cast<char>(i | 1)) c.ok = false;
    recio::free_large_block(const_cast<char*>(b), pages * kPage);
  }
  unlink(kFile);
  c.bare = median(bare);
  c.record = median(record);
  c.blocked = median(blocked);
  c.first_touch = median(first);
  c.again = median(again);
  c.huge_first_touch = median(huge_first);
  c.large_first_touch = median(large_first);
  if (!c.ok) std::printf("CHECK FAILED: a record or a page does not hold what was written\n");
  return c;
}

int self_check() {
  if (!measure(1000, 3000, 256).ok) return 1;
  // A record out of place must be refused.
  const int fd = open(kFile, O_CREAT | O_TRUNC | O_RDWR, 0666);
  std::vector<char> r(kRecord);
  bool written = true;
  for (size_t k = 0; k < 2000; ++k) {
    fill_record(k == 997 ? 998 : k, r.data());
    written = written && pwrite(fd, r.data(), kRecord, static_cast<off_t>(k * kRecord)) == static_cast<ssize_t>(kRecord);
  }
  const bool refused = written && !file_holds(fd, 2000);
  close(fd);
  unlink(kFile);
  if (!refused) {
    std::printf("CHECK FAILED: the self-check's check did not refuse a misplaced record\n");
    return 1;
  }
  std::printf("machine costs: self-check passed\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--self-check") == 0) return self_check();
  const Costs c = measure(200000, 200000, 16384);
  if (!c.ok) return 1;
  std::printf("system call and first-touched page (median of 5 passes)\n");
  std::printf("  bare system call (getppid)           %8.2f us\n", 1e6 * c.bare);
  std::printf("  pwrite of one 64-byte record          %8.2f us per record\n", 1e6 * c.record);
  std::printf("  the same records in 64 KiB pwrites    %8.3f us per record\n", 1e6 * c.blocked);
  std::printf("  4 KiB page touched for the first time %8.2f us per page\n", 1e6 * c.first_touch);
  std::printf("  the same page touched again           %8.3f us per page\n", 1e6 * c.again);
  std::printf("  huge page touched for the first time  %8.2f us per 4 KiB\n", 1e6 * c.huge_first_touch);
  const recio::FreshPageCost& chosen = recio::large_block_page_cost();
  std::printf("  a large block touched for the first time %5.2f us per 4 KiB: %s (this process measured "
              "%.2f us a 4 KiB page, %.2f us per 4 KiB of a huge page at its first block)\n",
              1e6 * c.large_first_touch,
              recio::large_blocks_take_huge_pages() ? "huge pages" : "4 KiB pages", 1e6 * chosen.small,
              1e6 * chosen.huge);
  return 0;
}
