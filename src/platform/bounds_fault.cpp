#include "platform/bounds_fault.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace recio {
namespace {

BoundsFaultReport report_routine = nullptr;

// The bounds of one index as a text: "1 to n", or "1 and up" where n is not known.
void bounds_text(char* text, size_t size, long n) {
  if (n < 0) {
    std::snprintf(text, size, "1 and up");
  } else {
    std::snprintf(text, size, "1 to %ld", n);
  }
}

// Writes the report made of the fault line and the lines of the accessor and the place, and
// ends the process. The text is put together on the stack: the fault may come in any state.
[[noreturn]] void report(const char* fault, const char* accessor, const std::source_location& place) {
  char text[4096];
  const int n = std::snprintf(text, sizeof text, "%s: %s\nArray.....: %s\nAccess....: %s:%u (%s)\n",
                              kBoundsFaultHeading, fault, accessor, place.file_name(),
                              static_cast<unsigned>(place.line()), place.function_name());
  const size_t size = n < 0 ? 0 : n >= static_cast<int>(sizeof text) ? sizeof text - 1 : static_cast<size_t>(n);
  if (report_routine != nullptr) report_routine(text, size);
  const ssize_t written = ::write(STDERR_FILENO, text, size);
  (void)written;
  std::abort();
}

}  // namespace

void set_bounds_fault_report(BoundsFaultReport routine) { report_routine = routine; }

void bounds_fault(const char* accessor, const std::source_location& place, long i, long n) {
  char bounds[48];
  bounds_text(bounds, sizeof bounds, n);
  char fault[128];
  std::snprintf(fault, sizeof fault, "index %ld outside the bounds %s", i, bounds);
  report(fault, accessor, place);
}

void bounds_fault(const char* accessor, const std::source_location& place, long i, long j, long rows,
                 long cols) {
  char row_bounds[48], column_bounds[48];
  bounds_text(row_bounds, sizeof row_bounds, rows);
  bounds_text(column_bounds, sizeof column_bounds, cols);
  char fault[160];
  std::snprintf(fault, sizeof fault, "index (%ld, %ld) outside the bounds (%s, %s)", i, j, row_bounds,
                column_bounds);
  report(fault, accessor, place);
}

}  // namespace recio
