// Writing and reading the damage contributions file and its uncertainty twin.
#include "fatigue/files/damage_contributions_file.hpp"

#include <algorithm>
#include <span>

#include "fatigue/files/fatigue_file_names.hpp"
#include "numerics/kit/finite_values.hpp"
#include "numerics/records/record_transfer.hpp"
#include "platform/units.hpp"

namespace {

// Where each record lies: record 1 is the head, then one record per condition, then the
// largest ranges.
int condition_record(int icond) { return icond + 1; }
// The ranges lie one record past the count that record 1 announces. With ncond = 3, the conditions
// take records 2 to 4 and the ranges record 5, while record 1 says 4.
int largest_ranges_record(int ncond) { return ncond + 2; }

int write_record(int unit, int rec, const float* values, int nres) {
  // The check comes before the transfer, so one infinite or NaN value keeps the whole record from
  // being written.
  if (!all_finite(values, nres)) return kFatigueValueNotFinite;
  return -recio::write_direct(unit, rec, std::span<const float>(values, static_cast<size_t>(nres)));
}

}  // namespace

int CREATE_CONTRIBUTIONS_FILE(int unit, std::string_view name, int nres, int ncond) {
  if (nres < 1) return kFatigueFileSizeRefused;
  // Buffered, so a return of 0 here or from a later write doesn't prove the data reached the disk;
  // the status of the close counts too.
  return CREATE_RECORD_FILE(unit, name, std::max(nres, 2), ncond + 1, true);
}

int WRITE_CONDITION_CONTRIBUTIONS(int unit, int icond, float* values, int nres, float weight,
                                  float accumulation_time) {
  const float f = weight * accumulation_time;
  // The caller's array is left scaled, even when the write then fails, so a second call with it
  // would apply f twice. With weight 0.25 and time 8, f = 2 and a rate of 3 becomes 6. A product
  // that overflows to infinity is refused by write_record.
  for (int j = 0; j < nres; ++j) values[j] *= f;
  return write_record(unit, condition_record(icond), values, nres);
}

int WRITE_LARGEST_RANGES(int unit, int ncond, const float* ranges, int nres) {
  return write_record(unit, largest_ranges_record(ncond), ranges, nres);
}

void READ_CONDITION_CONTRIBUTIONS(int unit, int icond, float* values, int nres,
                                  int message_unit, int& status) {
  RRAREC(condition_record(icond), unit, values, nres, message_unit, status);
}

void READ_LARGEST_RANGES(int unit, int ncond, float* ranges, int nres, int message_unit,
                         int& status) {
  RRAREC(largest_ranges_record(ncond), unit, ranges, nres, message_unit, status);
}
