#include "platform/output_failure.hpp"

#include <cstring>
#include <vector>

namespace recio {
namespace {
// The first failure of each file that failed, in the order they failed.
std::vector<OutputFailure> failures;
}

void note_output_failure(std::string_view name, int error_number) {
  for (const OutputFailure& f : failures)
    if (f.name == name) return;
  failures.push_back(OutputFailure{std::string(name), error_number});
}

std::optional<OutputFailure> first_output_failure() {
  if (failures.empty()) return std::nullopt;
  return failures.front();
}

std::optional<OutputFailure> output_failure_of(std::string_view name) {
  for (const OutputFailure& f : failures)
    if (f.name == name) return f;
  return std::nullopt;
}

void reset_output_failure() { failures.clear(); }

std::string system_reason(int error_number) {
  char buffer[256];
  // The GNU strerror_r returns the text, in buffer or a static string.
  return ::strerror_r(error_number, buffer, sizeof buffer);
}

}  // namespace recio
