// The memory a run can hold: the machine's physical memory or a smaller limit of the process
// or its control group.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "framework/sys/linux_services.hpp"

namespace {

// A decimal number with its line end is the limit; the word max, an empty text and a number with a
// unit letter give no value, so 12k is refused and not read as 12. The first number is 2 to the
// 32nd, one more than 32 bits can hold.
TEST(MemoryLimitText, AControlGroupLimitIsANumberOfBytes) {
  EXPECT_EQ(sys::memory_limit_of_text("4294967296\n"), 4294967296ull);
  EXPECT_EQ(sys::memory_limit_of_text("max\n"), std::nullopt);
  EXPECT_EQ(sys::memory_limit_of_text(""), std::nullopt);
  EXPECT_EQ(sys::memory_limit_of_text("12k\n"), std::nullopt);
}

// The control groups of a process as a fixture: its "/proc/self/cgroup" text and the limit
// files of a fake root folder.
struct ControlGroupCase {
  const char* name;
  // One line per hierarchy, as number:controllers:path. Version 2 has number 0 and an empty
  // controller list, as in 0::/a/b.
  const char* groups;
  // The names have no leading slash: joined to the root, an absolute path would replace it and
  // point into the real /sys.
  std::vector<std::pair<const char*, const char*>> files;  // under the root, and their text
  // Empty when no limit is found, which is not the same as a limit of 0.
  std::optional<uint64_t> limit;
};

TEST(ControlGroupMemoryLimit, TheSmallestLimitOfTheGroupsAndThoseAboveThem) {
  // This is 2 to the 63rd less 4096. It comes back as an ordinary number, not as an empty answer,
  // so a caller has to compare it with the physical memory.
  constexpr uint64_t kUnlimitedV1 = 9223372036854771712ull;  // version 1's "no limit"
  // The version decides the file: memory.max below sys/fs/cgroup, or memory.limit_in_bytes below
  // sys/fs/cgroup/memory. In the first case the group itself says max, so the 2147483648 of
  // user.slice above it counts; with both versions, 805306368 and 402653184 give 402653184.
  // Missing files on the way up are passed over.
  const ControlGroupCase cases[] = {
      {"version 2, a limit above the group",
       "0::/user.slice/run-1.scope\n",
       {{"sys/fs/cgroup/user.slice/run-1.scope/memory.max", "max\n"},
        {"sys/fs/cgroup/user.slice/memory.max", "2147483648\n"}},
       2147483648ull},
      {"version 2, the group's own limit below the one above",
       "0::/a/b\n",
       {{"sys/fs/cgroup/a/b/memory.max", "1048576\n"}, {"sys/fs/cgroup/a/memory.max", "4194304\n"}},
       1048576ull},
      {"version 1, the memory controller's group",
       "9:name=systemd:/\n4:memory:/jobs/j7\n1:cpu:/jobs/j7\n",
       {{"sys/fs/cgroup/memory/jobs/j7/memory.limit_in_bytes", "536870912\n"},
        {"sys/fs/cgroup/memory/jobs/memory.limit_in_bytes", "1073741824\n"},
        {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"}},
       536870912ull},
      {"version 1, a limit above the group",
       "4:memory:/process_api/2d0a\n",
       {{"sys/fs/cgroup/memory/process_api/2d0a/memory.limit_in_bytes", "9223372036854771712\n"},
        {"sys/fs/cgroup/memory/process_api/memory.limit_in_bytes", "3221225472\n"}},
       3221225472ull},
      {"version 1, memory among other controllers of a hierarchy",
       "3:cpuacct,memory:/g\n",
       {{"sys/fs/cgroup/memory/g/memory.limit_in_bytes", "268435456\n"}},
       268435456ull},
      {"version 1 without a limit: its largest number",
       "4:memory:/\n",
       {{"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"}},
       kUnlimitedV1},
      {"both versions: the smaller",
       "4:memory:/j\n0::/j\n",
       {{"sys/fs/cgroup/memory/j/memory.limit_in_bytes", "805306368\n"},
        {"sys/fs/cgroup/j/memory.max", "402653184\n"}},
       402653184ull},
      {"a version 2 group with a version 1 file only",
       "0::/j\n",
       {{"sys/fs/cgroup/j/memory.limit_in_bytes", "1024\n"}},
       std::nullopt},
      {"no limit anywhere", "0::/\n4:memory:/a\n", {{"sys/fs/cgroup/memory.max", "max\n"}}, std::nullopt},
      {"no memory controller", "2:cpu,cpuacct:/a\n", {{"sys/fs/cgroup/memory/a/memory.limit_in_bytes", "1024\n"}},
       std::nullopt},
      {"lines that are no group", "garbage\n4:memory\n4:memory:relative\n\n", {}, std::nullopt},
      {"no text", "", {}, std::nullopt},
  };
  for (const ControlGroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, because a limit file left by an earlier case could change a later
    // answer.
    const ScratchFolder root("cgroups");
    for (const auto& [name, text] : c.files) {
      // Opening a file for writing does not create its folders, so they come first.
      std::filesystem::create_directories((root.path() / name).parent_path());
      write_file(root.path() / name, text);
    }
    EXPECT_EQ(sys::control_group_memory_limit(c.groups, root.path().string()), c.limit);
  }
}

// The answer depends on the machine, so only its range is checked: equal to the physical memory
// when no smaller limit applies, below it otherwise.
TEST(MachineMemory, AtMostThePhysicalMemory) {
  const uint64_t memory = sys::LinuxServices().memory_bytes();
  EXPECT_GT(memory, 0u);
  EXPECT_LE(memory, static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) *
                        static_cast<uint64_t>(sysconf(_SC_PAGESIZE)));
}

}  // namespace
