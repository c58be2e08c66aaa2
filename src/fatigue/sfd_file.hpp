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
#include <string>
#include <string_view>

// How the numbers are laid out: the short-term processing writes each value after 2 blanks
// in G16.8, at most 5 a line; the long-term processing writes free-format records. Both read
// back the same way.
enum class SfdLayout { ShortTerm, Accumulated };

// Writer. Each returns a status of fatigue_file_names.hpp: 0, minus the platform's error
// number, or kFatigueValueNotFinite (nothing written).
// Creates the file (an existing one is replaced) on the unit, formatted.
int CREATE_SFD_FILE(int unit, std::string_view name);
int WRITE_SFD_LEADING_VALUE(int unit, float value, SfdLayout layout);
// The identifier line and the data line of one result with values(1..n), n of 1 to 5.
int WRITE_SFD_RESULT(int unit, std::string_view identifier, const float* values, int n,
                     SfdLayout layout);
