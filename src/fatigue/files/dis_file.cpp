// Writing and reading the stress-range distribution file.
#include "fatigue/files/dis_file.hpp"

#include <algorithm>
#include <cstdint>
#include <span>

#include "fatigue/files/fatigue_file_names.hpp"
#include "numerics/kit/finite_values.hpp"
#include "numerics/records/record_transfer.hpp"
#include "platform/units.hpp"

int CREATE_DIS_FILE(int unit, std::string_view name, int nclas, int ndistr) {
  if (nclas < 1) return kFatigueFileSizeRefused;
  return CREATE_RECORD_FILE(unit, name, nclas + 1, 2 * ndistr + 1, true);
}

int WRITE_DISTRIBUTION(int unit, int k, int nclas, const float* limits, const float* counts) {
  if (!all_finite(limits, nclas + 1) || !all_finite(counts, nclas)) return kFatigueValueNotFinite;
  const size_t n = static_cast<size_t>(nclas);
  if (const int code = recio::write_direct(unit, 2 * k, std::span<const float>(limits, n + 1));
      code != 0)
    return -code;
  return -recio::write_direct(unit, 2 * k + 1, std::span<const float>(counts, n));
}

int READ_DIS_HEADER(int unit, int& nclas, int& ndistr) {
  int32_t header[2] = {0, 0};
  if (const int code = recio::read_direct(unit, 1, std::span<int32_t>(header)); code != 0)
    return -code;
  // Words below 1 describe no classes and no distributions (and must not overflow).
  nclas = std::max(header[0], 1) - 1;
  ndistr = (std::max(header[1], 1) - 1) / 2;
  return 0;
}

void READ_DISTRIBUTION(int unit, int k, int nclas, float* limits, float* counts,
                       int message_unit, int& status) {
  RRAREC(2 * k, unit, limits, nclas + 1, message_unit, status);
  if (status == 0) RRAREC(2 * k + 1, unit, counts, nclas, message_unit, status);
  if (status != 0) status = -1;
}
