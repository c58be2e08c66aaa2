#include "numerics/records/exdaf_open.hpp"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <system_error>

#include "framework/settings/run_settings.hpp"
#include "platform/io_status.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

namespace {

int open_direct(std::string_view file_name, int unit, int recl_words, bool buffered = false) {
  recio::OpenOptions options;
  options.status = recio::FileStatus::Old;
  options.form = recio::FileForm::Unformatted;
  options.access = recio::FileAccess::Direct;
  options.recl_words = recl_words;
  options.buffered = buffered;
  return recio::open_unit(unit, file_name, options);
}

// The name is a field of 200 characters: a shorter one shows blank-padded, a longer one whole.
constexpr size_t kNameField = 200;

void write_open_error(int message_unit, int unit, std::string_view file_name, int irecl,
                      int error_code) {
  if (message_unit < 0) return;  // no unit to write to
  std::string name(file_name);
  if (name.size() < kNameField) name.resize(kNameField, ' ');
  recio::write(message_unit,
               R"f((/,5X,'** Error in routine OPEN_EXDAF2 **',/,5X,'File open Error',/,)f"
               R"f(5X,'File Type.....:  direct access data file',/,5X,'File Unit.....: ',I5,/,)f"
               R"f(5X,'File name.....: ',A,/,5X,'Record length.: ',I5,/,5X,'Error code....: ',I5))f",
               unit, name, irecl, error_code);
  const std::string reason = recio::open_failure_reason(unit);
  if (!reason.empty()) recio::write(message_unit, "(5X,'System reason.: ',A)", reason);
}

// The record length of the header must give at least one whole record within the file (and
// a length the file layer can take), so that no caller sizes its arrays from a value the file
// cannot back.
int check_record_length(std::string_view file_name, int64_t recl_words) {
  if (recl_words < 1) return recio::kRecordNumberOutOfRange;
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(recio::os_path(file_name), ec);
  if (ec) return recio::kReadError;
  const bool fits = recl_words <= std::numeric_limits<int>::max() &&
                    4u * static_cast<std::uintmax_t>(recl_words) <= bytes;
  return fits ? recio::kOk : recio::kNonExistentRecord;
}

}  // namespace

void OPEN_EXDAF2(std::string_view file_name, int unit, int& irecl, int message_unit, int& status,
                 bool buffered) {
  irecl = 1;
  recio::close_unit(unit);
  int code = open_direct(file_name, unit, RECL_FACTOR * 1);
  if (code != recio::kOk) {
    write_open_error(message_unit, unit, file_name, irecl, code);
    status = -1;
    return;
  }
  int32_t header = 0;
  code = recio::read_direct(unit, 1, std::span<int32_t>(&header, 1));
  recio::close_unit(unit);
  if (code != recio::kOk) {  // too short to hold the first word
    write_open_error(message_unit, unit, file_name, irecl, code);
    status = -1;
    return;
  }
  irecl = header;
  const int64_t recl_words = int64_t{RECL_FACTOR} * irecl;
  code = check_record_length(file_name, recl_words);
  if (code == recio::kOk) code = open_direct(file_name, unit, static_cast<int>(recl_words), buffered);
  if (code != recio::kOk) {
    recio::close_unit(unit);
    write_open_error(message_unit, unit, file_name, irecl, code);
    status = -1;
    return;
  }
  status = 0;
}
