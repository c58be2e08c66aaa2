// The memory a run can hold: the machine's physical memory or a smaller limit of the process
// or its control group.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>

#include "framework/sys/linux_services.hpp"

namespace {

TEST(MemoryLimitText, AControlGroupLimitIsANumberOfBytes) {
  EXPECT_EQ(sys::memory_limit_of_text("4294967296\n"), 4294967296ull);
  EXPECT_EQ(sys::memory_limit_of_text("max\n"), std::nullopt);
  EXPECT_EQ(sys::memory_limit_of_text(""), std::nullopt);
  EXPECT_EQ(sys::memory_limit_of_text("12k\n"), std::nullopt);
}

TEST(MachineMemory, AtMostThePhysicalMemory) {
  const uint64_t memory = sys::LinuxServices().memory_bytes();
  EXPECT_GT(memory, 0u);
  EXPECT_LE(memory, static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) *
                        static_cast<uint64_t>(sysconf(_SC_PAGESIZE)));
}

}  // namespace
