// Large blocks for work arrays and series: mapped on their own from kLargeBlockBytes on,
// aligned to huge pages, every byte usable, each mapping given back whole, and in the page
// size that the process measured to cost less.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/huge_page_choice.hpp"
#include "platform/large_block.hpp"
#include "platform/work_array.hpp"

namespace {

std::ptrdiff_t mapped_now = 0;
int mappings = 0;

void count(std::ptrdiff_t bytes) {
  mapped_now += bytes;
  mappings += bytes > 0 ? 1 : -1;
}

struct ObservedBlocks : ::testing::Test {
  void SetUp() override {
    mapped_now = 0;
    mappings = 0;
    recio::observe_large_blocks(count);
  }
  void TearDown() override { recio::observe_large_blocks(nullptr); }
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMapped = false;  // the sanitizer's build keeps every block on its heap
#else
constexpr bool kMapped = true;
#endif

TEST_F(ObservedBlocks, BlocksAreUsableToTheirLastByteAndGivenBackWhole) {
  constexpr std::size_t kHuge = std::size_t{2} << 20;
  struct Case {
    std::size_t bytes;
    std::size_t mapped;  // bytes mapped for it (0: from the heap)
  };
  const Case cases[] = {{100, 0},
                        {recio::kLargeBlockBytes - 1, 0},
                        {recio::kLargeBlockBytes, kHuge},
                        {kHuge, kHuge},
                        {kHuge + 1, 2 * kHuge},
                        {5 * kHuge + 12345, 6 * kHuge}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    auto* p = static_cast<unsigned char*>(recio::allocate_large_block(c.bytes));
    ASSERT_NE(p, nullptr);
    const bool mapped = kMapped && c.mapped > 0;
    if (mapped) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % kHuge, 0u);
    }
    EXPECT_EQ(mapped_now, mapped ? static_cast<std::ptrdiff_t>(c.mapped) : 0);
    std::memset(p, 0xA5, c.bytes);
    EXPECT_EQ(p[0], 0xA5);
    EXPECT_EQ(p[c.bytes - 1], 0xA5);
    recio::free_large_block(p, c.bytes);
    EXPECT_EQ(mapped_now, 0);
    EXPECT_EQ(mappings, 0);
  }
}

TEST_F(ObservedBlocks, WorkArrayKeepsItsBlockUntilItGrowsAndReleasesItOnce) {
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(recio::kLargeBlockBytes / sizeof(double)) + 7;
  {
    recio::WorkArray<double> w;
    double* a = w.room(n);
    a[0] = 1.5;
    a[n - 1] = 2.5;
    // Room within what it holds: the same block, its values kept.
    EXPECT_EQ(w.room(n / 2), a);
    EXPECT_EQ(w.room(n)[n - 1], 2.5);
    EXPECT_EQ(w.room(0), a);
    // Growth: a new block, the old one given back.
    double* b = w.room(3 * n);
    b[3 * n - 1] = 4.0;
    EXPECT_GE(w.capacity(), static_cast<std::size_t>(3 * n));
    EXPECT_EQ(mappings, kMapped ? 1 : 0);
  }
  EXPECT_EQ(mapped_now, 0);
  EXPECT_EQ(mappings, 0);
}

TEST_F(ObservedBlocks, LargeVectorLeavesValuesAloneOnResizeAndKeepsThemOnGrowth) {
  recio::LargeVector<float> v;
  v.resize(recio::kLargeBlockBytes / sizeof(float));
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<float>(i);
  // A shrink and a regrowth within the capacity write nothing: the values stay.
  v.resize(10);
  v.resize(recio::kLargeBlockBytes / sizeof(float));
  EXPECT_EQ(v.back(), static_cast<float>(v.size() - 1));
  // A growth past the capacity moves the values into the new block.
  v.resize(3 * v.size());
  EXPECT_EQ(v[12345], 12345.0f);
  // Values given explicitly are written.
  v.assign(v.size(), 0.0f);
  EXPECT_EQ(v.back(), 0.0f);
  v = {};
  v.shrink_to_fit();
  EXPECT_EQ(mapped_now, 0);
}

// The VmFlags of the mapping that starts at p (/proc/self/smaps); empty when none does.
std::string mapping_flags(const void* p) {
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool in_mapping = false;
  while (std::getline(smaps, line)) {
    const std::size_t dash = line.find('-');
    if (dash != std::string::npos && dash > 0 && line.find(' ') > dash &&
        std::isxdigit(static_cast<unsigned char>(line[0]))) {
      in_mapping = std::stoull(line.substr(0, dash), nullptr, 16) == reinterpret_cast<std::uintptr_t>(p);
    } else if (in_mapping && line.rfind("VmFlags:", 0) == 0) {
      return line + " ";
    }
  }
  return {};
}

// A fresh page costs some processor time in either size, and the blocks take huge pages
// unless the process measured them to cost clearly more a byte: their mapping carries the
// advice for the choice (hg: huge pages, nh: none).
TEST_F(ObservedBlocks, BlocksTakeThePageSizeMeasuredToCostLess) {
  const recio::FreshPageCost measured = recio::measure_fresh_page_cost(4, 1);
  EXPECT_GT(measured.small, 0.0);
  EXPECT_GT(measured.huge, 0.0);
  if (!kMapped) GTEST_SKIP() << "the sanitizer's build keeps every block on its heap";
  const bool huge = recio::large_blocks_take_huge_pages();
  const recio::FreshPageCost& cost = recio::large_block_page_cost();
  EXPECT_EQ(huge, cost.huge < recio::kHugePageMargin * cost.small);
  void* p = recio::allocate_large_block(recio::kHugePageBytes);
  const std::string flags = mapping_flags(p);
  EXPECT_NE(flags.find(huge ? " hg " : " nh "), std::string::npos) << flags;
  recio::free_large_block(p, recio::kHugePageBytes);
}

}  // namespace
