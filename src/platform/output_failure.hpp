#pragma once
// The first write, cut or close of a file that failed in this process: a full disk or a
// broken device must not pass for a good run, although most writes of a listing are not
// checked where they are made. The unit table notes every such failure here; the end of the
// run asks for it.
#include <optional>
#include <string>
#include <string_view>

namespace recio {

struct OutputFailure {
  std::string name;  // the file as the program named it
  int error_number;  // the system's error number (errno)
};

// Keeps the failure: the first of the process (the cause), and the first of each file.
void note_output_failure(std::string_view name, int error_number);
// The first failure noted since the start or the last reset, if any.
std::optional<OutputFailure> first_output_failure();
// The first failure of the file of that name (as the program named it), if any.
std::optional<OutputFailure> output_failure_of(std::string_view name);
// Forgets the noted failure (tests, and reset_units).
void reset_output_failure();

// The system's text for an error number ("No space left on device").
std::string system_reason(int error_number);

}  // namespace recio
