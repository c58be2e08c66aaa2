#pragma once
// The files of a fatigue condition that the analysis takes from an earlier run ("READ SHORT
// TERM FATIGUE DAMAGE"): its damage file ("<name>.sfd"), read whole before the run's
// analyses and kept for the analysis, and its stress-range distribution file
// ("<name>_cycles.dis"), checked against the fatigue data and against the damage file, so
// that another condition's file, or one of another class layout, ends the run before its
// analyses. Neither file names its condition: what ties them to it is what both hold of each
// result, the largest stress range and whether it has cycles.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/fatigue_input_data.hpp"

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

// Reads the damage file sfd whole (READ_DAMAGE_FILE_BACK: its results the fatigue data's
// identifiers, in order, and no more) into damage, with nvalues values a result. Returns the
// lines that say why the file cannot be used (none when it was read), which name the file and
// never a unit.
std::vector<std::string> READ_CONDITION_DAMAGE(std::string_view sfd,
                                               const std::vector<std::string>& identifiers,
                                               int nvalues, ConditionDamage& damage);

// Checks the distribution file dis (dis_file.hpp) of the condition whose damage file sfd was
// read into damage, result by result (identifiers: the fatigue data's, in result order), on
// CONDITION_DISTRIBUTION_UNIT (closed again):
// - against the fatigue data (data): one distribution per result, NCLASS classes
//   each, with fixed class limits those of the data, else limits that rise over the first
//   class of a distribution with cycles; every value finite;
// - against the damage file: a result without cycles in the distribution has a largest stress
//   range and a damage rate of 0 there; the largest stress range of a result with cycles (over
//   the stress factor SCF x TCF) lies in the highest class that holds cycles (rounding aside;
//   automatic limits, whose counting may move a range by a class, one class either side).
// A distribution whose first count is below -0.5 holds no data and is not compared. Returns
// the lines that say why the file is not the condition's (none when it is), which name the
// file, the result and the reason, never a unit.
std::vector<std::string> CHECK_CONDITION_DISTRIBUTIONS(std::string_view dis, std::string_view sfd,
                                                       const ConditionDamage& damage,
                                                       const std::vector<std::string>& identifiers,
                                                       const FatigueInputData& data);
