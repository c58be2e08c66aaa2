#pragma once
// The few machine and OS services the run framework needs: who runs the program, on which
// computer, processor and operating system, its memory, the clock, message display, and the file
// functions of the backups. The framework asks through services(); tests install a fake
// with use_services() so that the texts built from the answers can be checked against fixed
// answers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

enum class ExistenceAnswer { Exists, Missing, Unknown };
enum class BoxIcon { Information, Warning, Error, Question };

// Operating-system version as a packed value: major in the lowest byte, minor in the next,
// build in the upper 16 bits. With a blank family the value follows the Windows layout, whose
// top bit tells the old Windows families apart; otherwise the family names the system.
struct OsVersion {
  std::string family;
  uint32_t value = 0;
};

class SystemServices {
 public:
  virtual ~SystemServices() = default;
  // Name of the user running the process; nothing when it cannot be found.
  virtual std::optional<std::string> user_name() const = 0;
  // Name of the computer; nothing when it cannot be found or is longer than capacity - 1.
  virtual std::optional<std::string> computer_name(size_t capacity) const = 0;
  // Processor type number (586, 8664, ...), 0 when unknown.
  virtual int processor_type() const = 0;
  virtual std::optional<OsVersion> os_version() const = 0;
  // Local date as yyyymmdd and time of day as hhmmss.sss.
  virtual std::string clock_date() const = 0;
  virtual std::string clock_time() const = 0;
  // Processor time used by the process so far, in seconds.
  virtual double cpu_seconds() const = 0;
  // Bytes of memory the process can hold: the machine's physical memory, or a smaller limit
  // set on the process (its address space or data size, or its control group's memory).
  virtual uint64_t memory_bytes() const = 0;
  // Shows a message to the user and returns when it is acknowledged.
  virtual void message_box(std::string_view caption, std::string_view text, BoxIcon icon) = 0;
  virtual void tone(int frequency_hz, int duration_ms) = 0;
  // File functions; names are passed as the OS sees them.
  virtual ExistenceAnswer file_exists(const std::string& name) const = 0;
  virtual bool rename_file(const std::string& from, const std::string& to) = 0;
};

// The services in use: the Linux implementation unless a test installed others. Both are
// defined beside the Linux implementation (linux_services.cpp), which builds on this header.
SystemServices& services();
// Installs services for tests; nullptr restores the Linux implementation.
void use_services(SystemServices* replacement);

}  // namespace sys
