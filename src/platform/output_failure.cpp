#include "platform/output_failure.hpp"

#include <cstring>

namespace recio {
namespace {
std::optional<OutputFailure> first_failure;
}

void note_output_failure(std::string_view name, int error_number) {
  if (!first_failure) first_failure = OutputFailure{std::string(name), error_number};
}

std::optional<OutputFailure> first_output_failure() { return first_failure; }

void reset_output_failure() { first_failure.reset(); }

std::string system_reason(int error_number) {
  char buffer[256];
  // The GNU strerror_r returns the text, in buffer or a static string.
  return ::strerror_r(error_number, buffer, sizeof buffer);
}

}  // namespace recio
