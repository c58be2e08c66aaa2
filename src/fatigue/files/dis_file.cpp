// Writing and reading the stress-range distribution file.
#include "fatigue/files/dis_file.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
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
  run_start_ = 0;
  run_words_ = 0;
  open_failure_.clear();
  open_folder_.clear();
  if (recio::open_unit(unit_, name_,
                       {.status = recio::FileStatus::Old,
                        .form = recio::FileForm::Unformatted,
                        .access = recio::FileAccess::Direct,
                        .recl_words = 1,
                        .action = recio::FileAction::Read}) != 0) {
    open_failure_ = recio::open_failure_reason(unit_);
    open_folder_ = reader::folder_searched_text(unit_);
    return DIS_NOT_OPENED;
  }
  open_ = true;
  // Record 1 and the distributions after it, as many as a run holds, in one read.
  if (!read_run(0, kDisReadBytes / 4) || run_words_ < 2) return DIS_NO_CLASSES;
  int32_t words[2] = {0, 0};
  std::memcpy(words, run_.data(), sizeof words);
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

bool DisFileReader::holds_distributions() const {
  if (!open_ || record_words_ < 1) return false;
  // Distribution k has its limits in record 2k and its counts in record 2k + 1: the last one's
  // counts end nclas words into the record after 2 x distributions whole records. Divided, so
  // that no product of record 1's words overflows.
  const int64_t words = recio::unit_file_bytes(unit_) / 4 - nclas_;
  return words >= 0 && words / record_words_ >= 2 * distributions();
}

// Reads `words` words of the file from word `first` (from 0) on with one read of the unit, as
// far as the file holds them (and none beyond word INT_MAX, the last that a record of one word
// can number; never more than the file holds, so that a record 1 that announces more asks for
// no memory). False when no word could be read.
bool DisFileReader::read_run(int64_t first, int64_t words) {
  run_start_ = first;
  run_words_ = 0;
  if (!open_ || first < 0 || first >= int64_t{INT_MAX}) return false;
  const int64_t held = std::max<int64_t>(recio::unit_file_bytes(unit_) / 4 - first, 0);
  run_.resize(static_cast<size_t>(std::min({words, int64_t{INT_MAX} - first, held})));
  size_t got = 0;
  if (run_.empty() || recio::read_direct_records(unit_, static_cast<int>(first + 1), run_.size(),
                                                 std::as_writable_bytes(std::span<float>(run_)), got) != 0)
    return false;
  run_words_ = static_cast<int64_t>(got);
  return got > 0;
}

int DisFileReader::read(int k, float* limits, float* counts) {
  if (!open_ || k < 1) return DIS_NOT_READ;
  // Its limits, then its counts: the counts record may end the file short of its padding.
  const int64_t first = (2 * int64_t{k} - 1) * record_words_;
  const int64_t needed = record_words_ + nclas_;
  if (first < run_start_ || first - run_start_ + needed > static_cast<int64_t>(run_.size())) {
    // The run of distributions from k on: as many as kDisReadBytes hold (at least k's), none
    // beyond those record 1 announces.
    const int64_t distribution_words = 2 * record_words_;
    const int64_t fit = std::max<int64_t>(1, kDisReadBytes / (4 * distribution_words));
    if (!read_run(first, std::max<int64_t>(1, std::min(fit, distributions() - k + 1)) * distribution_words))
      return DIS_NOT_READ;
  }
  const int64_t at = first - run_start_;
  if (at + needed > run_words_) return DIS_NOT_READ;
  const size_t n = static_cast<size_t>(nclas_);
  std::copy_n(run_.data() + at, n + 1, limits);
  std::copy_n(run_.data() + at + record_words_, n, counts);
  return DIS_READ_OK;
}

void DisFileReader::close() {
  if (open_) recio::close_unit(unit_);
  open_ = false;
}
