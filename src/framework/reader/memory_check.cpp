#include "framework/reader/memory_check.hpp"

#include <limits>
#include <utility>

#include "framework/reader/input_file.hpp"
#include "framework/sys/system_services.hpp"
#include "platform/layout.hpp"

namespace reader {

uint64_t array_bytes(uint64_t element_bytes, std::initializer_list<int64_t> counts) {
  constexpr uint64_t kLargest = std::numeric_limits<uint64_t>::max();
  uint64_t bytes = element_bytes;
  for (const int64_t count : counts) {
    const uint64_t n = count > 0 ? static_cast<uint64_t>(count) : 0;
    if (n == 0) return 0;
    bytes = bytes > kLargest / n ? kLargest : bytes * n;
  }
  return bytes;
}

std::string memory_text(uint64_t bytes) {
  constexpr const char* kUnits[] = {"kB", "MB", "GB", "TB"};
  double value = static_cast<double>(bytes) / 1000.0;
  size_t unit = 0;
  while (unit + 1 < std::size(kUnits) && value >= 1000.0) {
    value /= 1000.0;
    ++unit;
  }
  const std::string number = recio::internal_write("(F12.1)", value);
  return number.substr(number.find_first_not_of(' ')) + " " + kUnits[unit];
}

std::vector<std::string> memory_shortage(std::string_view what, uint64_t bytes) {
  const uint64_t memory = sys::services().memory_bytes();
  if (bytes <= memory) return {};
  return {std::string(what) + " need " + memory_text(bytes) + " of memory",
          "The run can hold " + memory_text(memory) +
              " (the machine's memory, or the limit set on the process)"};
}

std::vector<std::string> memory_refused(std::string_view what, uint64_t bytes) {
  std::string text = "Not enough memory for " + std::string(what);
  if (bytes > 0) text += " (" + memory_text(bytes) + ")";
  return {std::move(text), "The run can hold " + memory_text(sys::services().memory_bytes()) +
                               " (the machine's memory, or the limit set on the process), part "
                               "of it in use"};
}

void check_memory(std::string_view what, uint64_t bytes) {
  std::vector<std::string> shortage = memory_shortage(what, bytes);
  if (!shortage.empty()) throw ReadError{0, std::move(shortage)};
}

}  // namespace reader
