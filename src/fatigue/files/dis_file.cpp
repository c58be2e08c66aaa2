// Writing and reading the stress-range distribution file.
#include "fatigue/files/dis_file.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

#include "fatigue/files/fatigue_file_names.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/run_settings.hpp"
#include "numerics/kit/finite_values.hpp"
#include "numerics/records/record_transfer.hpp"
#include "platform/os_path.hpp"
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

int DisFileReader::open(std::string_view name) {
  close();
  name_ = name;
  nclas_ = 0;
  record_words_ = 0;
  records_ = 0;
  open_failure_.clear();
  open_folder_.clear();
  if (recio::open_unit(unit_, name_,
                       {.status = recio::FileStatus::Old,
                        .form = recio::FileForm::Unformatted,
                        .access = recio::FileAccess::Direct,
                        .recl_words = 1,
                        .action = recio::FileAction::Read,
                        .buffered = true}) != 0) {
    open_failure_ = recio::open_failure_reason(unit_);
    open_folder_ = reader::folder_searched_text(unit_);
    return DIS_NOT_OPENED;
  }
  open_ = true;
  int32_t words[2] = {0, 0};
  for (int w = 0; w < 2; ++w)
    if (recio::read_direct(unit_, w + 1, std::span<int32_t>(&words[w], 1)) != 0) return DIS_NO_CLASSES;
  if (words[0] < 2) return DIS_NO_CLASSES;
  nclas_ = words[0] - 1;
  record_words_ = int64_t{RECL_FACTOR} * words[0];
  records_ = words[1];
  return DIS_READ_OK;
}

int64_t DisFileReader::records_held() const {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(recio::os_path(name_), ec);
  return ec || record_words_ < 1 ? 0 : static_cast<int64_t>(bytes) / (4 * record_words_);
}

// n words from word `first` (from 0) of the file, one record of one word at a time.
int DisFileReader::read_words(int64_t first, float* values, int n) {
  if (!open_ || first + n > int64_t{INT_MAX}) return DIS_NOT_READ;
  for (int j = 0; j < n; ++j)
    if (recio::read_direct(unit_, static_cast<int>(first + j + 1), std::span<float>(values + j, 1)) != 0)
      return DIS_NOT_READ;
  return DIS_READ_OK;
}

int DisFileReader::read(int k, float* limits, float* counts) {
  const int64_t limits_at = (2 * int64_t{k} - 1) * record_words_;
  if (read_words(limits_at, limits, nclas_ + 1) != DIS_READ_OK) return DIS_NOT_READ;
  return read_words(limits_at + record_words_, counts, nclas_);
}

void DisFileReader::close() {
  if (open_) recio::close_unit(unit_);
  open_ = false;
}
