#include "numerics/records/exdaf_open.hpp"

#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "framework/settings/run_settings.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace {

// Opens the file for reading with records of one word (the kept file when there is one).
int open_first_word(std::string_view file_name, int unit, const recio::KeptInput* kept) {
  recio::OpenOptions options;
  options.status = recio::FileStatus::Old;
  options.form = recio::FileForm::Unformatted;
  options.access = recio::FileAccess::Direct;
  options.recl_words = RECL_FACTOR * 1;
  options.action = recio::FileAction::Read;
  return kept != nullptr && kept->holds_file() ? recio::open_unit(unit, *kept, options)
                                               : recio::open_unit(unit, file_name, options);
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

// The record length of the header must give at least one whole record within the file open
// on the unit (and a length the file layer can take), so that no caller sizes its arrays from
// a value the file cannot back.
int check_record_length(int unit, int64_t recl_words) {
  if (recl_words < 1) return recio::kRecordNumberOutOfRange;
  const int64_t bytes = recio::unit_file_bytes(unit);
  if (bytes < 0) return recio::kReadError;
  const bool fits = recl_words <= std::numeric_limits<int>::max() && 4 * recl_words <= bytes;
  return fits ? recio::kOk : recio::kNonExistentRecord;
}

}  // namespace

void OPEN_EXDAF2(std::string_view file_name, int unit, int& irecl, int message_unit, int& status,
                 bool buffered, const recio::KeptInput* kept) {
  irecl = 1;
  recio::close_unit(unit);
  int code = open_first_word(file_name, unit, kept);
  if (code != recio::kOk) {
    write_open_error(message_unit, unit, file_name, irecl, code);
    status = -1;
    return;
  }
  int32_t header = 0;
  code = recio::read_direct(unit, 1, std::span<int32_t>(&header, 1));
  if (code != recio::kOk) {  // too short to hold the first word
    recio::close_unit(unit);
    write_open_error(message_unit, unit, file_name, irecl, code);
    status = -1;
    return;
  }
  irecl = header;
  const int64_t recl_words = int64_t{RECL_FACTOR} * irecl;
  code = check_record_length(unit, recl_words);
  if (code == recio::kOk) code = recio::set_record_length(unit, static_cast<int>(recl_words), buffered);
  if (code != recio::kOk) {
    recio::close_unit(unit);
    write_open_error(message_unit, unit, file_name, irecl, code);
    status = -1;
    return;
  }
  status = 0;
}
