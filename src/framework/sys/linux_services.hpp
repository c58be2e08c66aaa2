#pragma once
// The system services on Linux, from POSIX calls.
#include <atomic>
#include <string>
#include <string_view>

#include "framework/sys/system_services.hpp"

namespace sys {

class LinuxServices : public SystemServices {
 public:
  std::optional<std::string> user_name() const override;
  std::optional<std::string> computer_name(size_t capacity) const override;
  int processor_type() const override;
  std::optional<OsVersion> os_version() const override;
  std::string clock_date() const override;
  std::string clock_time() const override;
  double cpu_seconds() const override;
  uint64_t memory_bytes() const override;
  void message_box(std::string_view caption, std::string_view text, BoxIcon icon) override;
  void tone(int frequency_hz, int duration_ms) override;
  ExistenceAnswer file_exists(const std::string& name) const override;
  bool rename_file(const std::string& from, const std::string& to) override;

 private:
  // The answer of memory_bytes, found at its first call (0 until then): the limits of a
  // process stay as they are for its run, and finding them takes some ten system calls,
  // which every series that an analysis opens would repeat.
  mutable std::atomic<uint64_t> memory_bytes_{0};
};

// Processor type number for a uname machine text: the numbers by which the Windows system
// information reports these processors; 0 for any other machine.
int processor_type_of_machine(std::string_view machine);
// The memory limit of a control group's "memory.max" (version 2) or "memory.limit_in_bytes"
// (version 1) text: its number of bytes, or nothing for "max" or a text that is no number.
std::optional<uint64_t> memory_limit_of_text(std::string_view text);

// The smallest memory limit of the control groups of a process, from its "/proc/self/cgroup"
// text (`groups`), with the control group file systems under `root` ("" on the machine, a
// folder of fixtures in tests): version 2's "memory.max" of the process's group
// (<root>/sys/fs/cgroup/<group>) and of every group above it, and version 1's
// "memory.limit_in_bytes" of the memory controller's group
// (<root>/sys/fs/cgroup/memory/<group>) and of every group above it. Nothing when no file
// there sets a limit.
std::optional<uint64_t> control_group_memory_limit(std::string_view groups,
                                                   const std::string& root);

// Packed version value (see OsVersion) of a kernel release text such as "6.1.0-18-amd64":
// its first three numbers as major, minor and build; the build is kept below 32768.
uint32_t version_value_of_release(std::string_view release);

}  // namespace sys
