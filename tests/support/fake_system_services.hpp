#pragma once
// System services with fixed answers for the framework tests; file functions go to the real
// file system unless a test forces their answers. Every call to the message box and the
// tone is recorded.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/sys/linux_services.hpp"
#include "framework/sys/system_services.hpp"

struct FakeSystemServices : sys::SystemServices {
  std::optional<std::string> user = std::string("tester");
  std::optional<std::string> computer = std::string("bench-01");
  int processor = 586;
  std::optional<sys::OsVersion> version = sys::OsVersion{"", 6u | (1u << 8) | (7601u << 16)};
  std::string date = "20261213";
  std::string time = "090507.123";
  double cpu = 12.3456;
  std::optional<uint64_t> memory;  // the machine's answer when unset
  std::optional<sys::ExistenceAnswer> existence;
  bool rename_fails = false;
  mutable std::vector<std::string> events;

  std::optional<std::string> user_name() const override { return user; }
  std::optional<std::string> computer_name(size_t capacity) const override {
    if (!computer || computer->size() + 1 > capacity) return std::nullopt;
    return computer;
  }
  int processor_type() const override { return processor; }
  std::optional<sys::OsVersion> os_version() const override { return version; }
  std::string clock_date() const override { return date; }
  std::string clock_time() const override { return time; }
  double cpu_seconds() const override { return cpu; }
  uint64_t memory_bytes() const override { return memory ? *memory : real.memory_bytes(); }
  void message_box(std::string_view caption, std::string_view text, sys::BoxIcon icon) override {
    events.push_back("box " + std::string(caption) + "|" + std::string(text) + "|" +
                     std::to_string(static_cast<int>(icon)));
  }
  void tone(int frequency, int duration) override {
    events.push_back("tone " + std::to_string(frequency) + " " + std::to_string(duration));
  }
  sys::ExistenceAnswer file_exists(const std::string& name) const override {
    events.push_back("exists " + name);
    return existence ? *existence : real.file_exists(name);
  }
  bool rename_file(const std::string& from, const std::string& to) override {
    events.push_back("rename " + from + " " + to);
    return !rename_fails && real.rename_file(from, to);
  }

  sys::LinuxServices real;
};

// Installs the fake for the lifetime of the object.
struct UseFake {
  explicit UseFake(FakeSystemServices& fake) { sys::use_services(&fake); }
  ~UseFake() { sys::use_services(nullptr); }
};

// A machine whose memory is `bytes` (the fake's other answers as they are) for the lifetime of
// the object.
struct FakeMachineMemory {
  explicit FakeMachineMemory(uint64_t bytes) : use(fake) { fake.memory = bytes; }
  FakeSystemServices fake;
  UseFake use;
};
