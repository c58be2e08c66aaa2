// The memory check of a count: the bytes of its arrays in 64 bits, saturating rather than
// wrapping, and a read error naming the count and both amounts when the process cannot hold
// them.
#include "framework/reader/memory_check.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/reader/input_file.hpp"

#include "../../support/fake_system_services.hpp"

namespace {

constexpr uint64_t kLargest = std::numeric_limits<uint64_t>::max();

TEST(ArrayBytes, ProductsOfCountsInSixtyFourBitsWithoutWrapping) {
  const struct {
    uint64_t element;
    std::initializer_list<int64_t> counts;
    uint64_t bytes;
  } cases[] = {
      {4, {2147483647}, 8589934588ull},              // past 2^32 bytes
      {8, {2147483647, 201}, 3453153704376ull},      // a product past 2^31 elements
      {8, {-5}, 0},                                  // a negative count is no array
      {8, {2147483647, 0, 2147483647}, 0},
      {8, {2147483647, 2147483647, 2147483647}, kLargest},  // beyond 64 bits
      {kLargest, {2}, kLargest},
  };
  for (const auto& c : cases) EXPECT_EQ(reader::array_bytes(c.element, c.counts), c.bytes);
}

TEST(MemoryText, OneDecimalInTheLargestUnitBelowAThousand) {
  EXPECT_EQ(reader::memory_text(999), "1.0 kB");
  EXPECT_EQ(reader::memory_text(1500000), "1.5 MB");
  EXPECT_EQ(reader::memory_text(8589934588ull), "8.6 GB");
  EXPECT_EQ(reader::memory_text(3453153704376ull), "3.5 TB");
}

TEST(CheckMemory, ACountBeyondTheMemoryIsAReadErrorNamingItAndBothAmounts) {
  const FakeMachineMemory machine(4000000000ull);
  EXPECT_NO_THROW(reader::check_memory("1000000000 samples", 4000000000ull));
  try {
    reader::check_memory("1000000001 samples", 4000000004ull);
    ADD_FAILURE() << "no read error";
  } catch (const reader::ReadError& e) {
    EXPECT_EQ(e.room, 0);
    EXPECT_EQ(e.detail, (std::vector<std::string>{
                            "1000000001 samples need 4.0 GB of memory",
                            "The run can hold 4.0 GB (the machine's memory, or the limit set on "
                            "the process)"}));
  }
}

}  // namespace
