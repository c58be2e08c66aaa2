#pragma once
// In the build with the sanitizers (Debug), a sanitizer's report (AddressSanitizer,
// LeakSanitizer, UndefinedBehaviorSanitizer) is kept in a file and ends the process with a
// status of its own, so that no program or sweep that reads the exit status takes a report for
// the status 1 of a refused input, and the report is found beside the run. Each sanitizer's
// runtime is told on its own: with the GNU compiler the address and undefined-behaviour
// sanitizers are two libraries, each with its own report file and end, and the second one
// takes neither from the other's options. A bounds fault of a build that checks the bounds of
// its arrays (platform/bounds_fault.hpp) is kept and ends the process the same way.

namespace sys {

// The exit status of a process stopped by a sanitizer's report (EX_SOFTWARE of sysexits.h:
// an internal fault of the program, never a verdict on its input).
inline constexpr int kSanitizerStopStatus = 70;

// The file name of the reports before ".<process id>".
inline constexpr const char* kSanitizerReportName = "sanitizer-report";

// Whether this build has the sanitizers.
bool sanitizers_built();

// From now on a report goes to the file "<folder>/sanitizer-report.<pid>" (folder "": the
// working folder at the time of the report) instead of standard error, and ends the process
// with kSanitizerStopStatus after one line on standard error, program ": a sanitizer report
// stopped the run, see <file>" (for a bounds fault: program ": a bounds fault stopped the run,
// see <file>"). Without the sanitizers only the bounds faults are reported so.
void keep_sanitizer_reports(const char* program, const char* folder = "");

}  // namespace sys
