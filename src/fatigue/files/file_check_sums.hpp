#pragma once
// The check sums of a fatigue condition's damage file ("<name>.sfd") and distribution file
// ("<name>_cycles.dis") that its trace holds (the FILES lines of condition_trace.hpp). Each is
// taken over the values as a read of the file takes them, added as they pass: the run that
// writes the files takes them as it writes (the damage file's values as its text reads back),
// the run that reads the files as it reads, so that no run reads a file for its check sum.
// - the damage file: its leading value, then result by result its identifier (trailing blanks
//   cut) and its values;
// - the distribution file: its classes and the number of its distributions, then distribution
//   by distribution its class limits and its counts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fatigue/files/dis_file.hpp"
#include "framework/reader/trace_lines.hpp"

// The quantities of the FILES lines.
inline constexpr std::string_view kTracedDamageFile = "damage file (check sum of its values)";
inline constexpr std::string_view kTracedDistributionFile =
    "cycle distribution file (check sum of its values)";

// A damage file's check sum: leading() once, then result() for every result in the order of the
// file.
class DamageFileSum {
 public:
  void leading(float value);
  void result(std::string_view identifier, const float* values, int n);
  // The FILES line of the values added.
  TraceLine line() const;

 private:
  TraceCheckSum sum_;
};

// A distribution file's check sum: begun with the file's classes and distributions, then
// distribution() for every distribution in the order of the file.
class DistributionFileSum {
 public:
  DistributionFileSum(int nclas, int64_t distributions);
  // Its limits(1..nclas+1) and counts(1..nclas).
  void distribution(const float* limits, const float* counts);
  // The FILES line of the values added.
  TraceLine line() const;

 private:
  int nclas_;
  TraceCheckSum sum_;
};

// The FILES line of a damage file held whole: its leading value and, per identifier, nvalues
// values (result k at k * nvalues; the results the values hold).
TraceLine DAMAGE_FILE_TRACE_LINE(float leading, const std::vector<std::string>& identifiers,
                                 int nvalues, const std::vector<float>& values);
// The FILES line of a distribution file held whole.
TraceLine DISTRIBUTION_FILE_TRACE_LINE(const CycleDistributions& cycles);
