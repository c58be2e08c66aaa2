#pragma once
// An index outside the bounds of its array, in a build that checks them (QUELTA_BOUNDS_CHECK,
// the Debug build): a report that names the array's accessor (its type), the index, the
// bounds and the code that made the access, and the end of the process. The report goes to
// the routine that the program sets (the main program keeps it beside the run as it keeps a
// sanitizer's report: framework/sys/sanitizer_reports.hpp); without one, to standard error,
// and the process aborts.
//
// An accessor checks with RECIO_CHECK_INDEX(condition, index..., bounds...): a vector's
// index and its count (elements 1..n; n < 0: the upper bound is not known), or a matrix's two
// indices, its rows and its columns. An accessor that names its caller's place takes
// RECIO_CALLER as its last parameter and checks with RECIO_CHECK_INDEX_FROM(caller, ...);
// both are nothing in a build without the checks.
#include <cstddef>
#include <source_location>

#ifdef QUELTA_BOUNDS_CHECK
#define RECIO_CALLER , std::source_location caller = std::source_location::current()
#define RECIO_PASS_CALLER , caller
#define RECIO_CHECK_INDEX_FROM(place, condition, ...) \
  ((condition) ? (void)0 : ::recio::bounds_fault(__PRETTY_FUNCTION__, place, __VA_ARGS__))
#else
#define RECIO_CALLER
#define RECIO_PASS_CALLER
#define RECIO_CHECK_INDEX_FROM(place, condition, ...) ((void)0)
#endif
#define RECIO_CHECK_INDEX(condition, ...) \
  RECIO_CHECK_INDEX_FROM(std::source_location::current(), condition, __VA_ARGS__)

namespace recio {

// Takes the report of a fault (its lines, each ending with a line end; size bytes) and ends
// the process; it must not return.
using BoundsFaultReport = void (*)(const char* text, size_t size);

// The routine that takes the reports from now on (nullptr: standard error and abort).
void set_bounds_fault_report(BoundsFaultReport report);

// The first words of a report.
inline constexpr const char* kBoundsFaultHeading = "BOUNDS FAULT";

// Reports index i of a vector of n elements (bounds 1..n; n < 0: 1 and up), accessed through
// accessor (its name as the compiler prints it) from place, and ends the process.
[[noreturn, gnu::cold]] void bounds_fault(const char* accessor, const std::source_location& place, long i,
                                         long n);
// The same for element (i, j) of a matrix of rows by cols (cols < 0: not known).
[[noreturn, gnu::cold]] void bounds_fault(const char* accessor, const std::source_location& place, long i,
                                         long j, long rows, long cols);

}  // namespace recio
