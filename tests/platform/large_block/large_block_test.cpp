// Large blocks for work arrays and series: mapped on their own from kLargeBlockBytes on,
// aligned to huge pages, every byte usable, and each mapping given back whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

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

}  // namespace
