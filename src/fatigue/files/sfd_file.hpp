#pragma once
// The short-term fatigue damage file (".sfd"), a formatted text file: the hand-over of one
// condition's damage from the short-term analysis to the long-term accumulation, and the file
// that a later run reads instead of analysing the condition again.
//
// Line 1 holds the leading value (the counted duration of a short-term file, the mean of the
// conditions' durations in the accumulated file); then per result, in result order (hot-spot
// fastest, then helix position, then case), an identifier line and a data line: the damage
// rate and the largest stress range, and in a short-term file written with the short-term
// uncertainty assessment also the mean and the standard deviation of the resampled damage
// rate. Identifier lines hold the identifier alone, without trailing blanks.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/reader/input_file.hpp"

// A condition's damage file as read: its leading value (the duration counted) and, per result
// in result order, its nvalues values (damage rate, largest stress range times the stress
// factor, and with the short-term uncertainty assessment the mean and the standard deviation
// of the resampled damage rate).
struct ConditionDamage {
  float leading = 0.0f;
  int nvalues = 0;
  std::vector<float> values;  // result k (from 0) at k * nvalues
  const float* result(size_t k) const { return values.data() + k * static_cast<size_t>(nvalues); }
};

// How the numbers are laid out: the short-term processing writes each value after 2 blanks
// in G16.8, at most 5 a line; the long-term processing writes free-format records. Both read
// back the same way.
enum class SfdLayout { ShortTerm, Accumulated };

// Writer. Each returns a status of fatigue_file_names.hpp: 0, minus the platform's error
// number, or kFatigueValueNotFinite (nothing written).
// Creates the file (an existing one is replaced) on the unit, formatted.
int CREATE_SFD_FILE(int unit, std::string_view name);
// as_read, when given: the values as a read of the file (SfdReader) takes them, the REAL nearest
// each number of the line written (the layouts round a value to fewer digits than a REAL holds,
// and the reads round a decimal correctly), so that the run that writes the file has what a
// read of it gives without reading it; a line that would not read back as finite values (none
// that these layouts write) returns kFatigueValueNotFinite once written.
int WRITE_SFD_LEADING_VALUE(int unit, float value, SfdLayout layout, float* as_read = nullptr);
// The identifier line and the data line of one result with values(1..n), n of 1 to 5 (as_read:
// room for n).
int WRITE_SFD_RESULT(int unit, std::string_view identifier, const float* values, int n,
                     SfdLayout layout, float* as_read = nullptr);

// Reader statuses.
inline constexpr int SFD_READ_OK = 0;
inline constexpr int SFD_READ_FAILED = -1;  // end of file, read error or a value not readable

// Reads a ".sfd" file line by line, as every input file is read (left-adjusted lines of up to
// 200 characters kept; comment lines passed over), counting its lines from 0. At the end of
// the file or a read error the line reader's message goes to the message unit (when 0 or
// more); the caller writes its own error block. A line of values is read as the writers write
// it: numbers between blanks, as many as its record holds (a result's data line written with
// the short-term uncertainty holds 4, of which a read of 2 takes the first two). A comma, a
// word that is not wholly a number, or a value more or fewer is a read error: the file was
// changed since it was written, and its values are no longer those of its record.
class SfdReader {
 public:
  SfdReader(int unit, std::string_view name, int message_unit);

  // Opens the existing file for reading: 0 or the platform's error number.
  int open();
  // Line 1: its value.
  int read_leading_value(float& value);
  // One result: the identifier line's first 80 characters (blank-padded) and the n values of
  // the data line.
  int read_result(std::string& identifier, float* values, int n);
  // Physical lines read so far, and the line of the last result's identifier.
  int line_number() const { return in_.line_number(); }
  int identifier_line() const { return identifier_line_; }
  // Whether nothing but blank lines follows (a line that cannot be read counts as something).
  bool at_end();
  // After SFD_READ_FAILED: "Read error in line <n>", with the reason after a colon when the
  // line was read ("The value x cannot be read as a number") or was too long to read.
  std::string failure() const;
  void close() { in_.close(); }

 private:
  int read_values(float* values, int n);
  // The next line; throws ReadError at the end of the file, and with the reason of a line too
  // long to read.
  void next_line();
  reader::InputFile in_;
  std::string reason_;
  int identifier_line_ = 0;
};
