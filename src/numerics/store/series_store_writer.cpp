/*
 * Writes a series file and its key file side by side so that record k + 1 and key line k belong
 * together. The order of calls is open, append for each series, then finish, or close to give up.
 * records_ carries the position between them: it picks the next record and becomes the final count
 * in record 1. Error codes pass through failed(), which notes the file and returns the code
 * unchanged.
 */
#include "numerics/store/series_store_writer.hpp"

#include <cstdint>
#include <span>

#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

int SeriesStoreWriter::failed(int code, int unit) {
  // Only the first failure since open is kept, so later errors that follow from it don't hide the
  // file that caused it.
  if (code != 0 && failed_file_.empty()) {
    failed_unit_ = unit;
    failed_file_ = unit == series_unit_ ? series_name_ : key_name_;
  }
  return code;
}

// Record 1: the record length in words and the number of records (a one-word record holds
// only the first).
int SeriesStoreWriter::write_head(int nrec) {
  const int32_t head[2] = {nt_, nrec};
  return failed(recio::write_direct(series_unit_, 1, std::span<const int32_t>(head, nt_ < 2 ? 1 : 2)),
                series_unit_);
}

int SeriesStoreWriter::open(std::string_view series_name, std::string_view key_name, int nt,
                            int provisional_records, const float* time) {
  // A store still open on these units is closed as it stands, without its true count or end line.
  close();
  series_name_ = std::string(series_name);
  key_name_ = std::string(key_name);
  failed_file_.clear();
  nt_ = nt;
  records_ = 1;
  if (const int code = recio::open_unit(series_unit_, series_name_,
                                        {.status = recio::FileStatus::Replace,
                                         .form = recio::FileForm::Unformatted,
                                         .access = recio::FileAccess::Direct,
                                         .recl_words = nt});
      code != 0)
    return failed(code, series_unit_);
  if (const int code = recio::open_unit(key_unit_, key_name_, {.status = recio::FileStatus::Replace});
      code != 0) {
    // open_ is still false here, so close() would do nothing; the series unit has to be closed
    // directly.
    recio::close_unit(series_unit_);
    return failed(code, key_unit_);
  }
  // From here on a failed write leaves both files open, and the caller must still call finish or
  // close.
  open_ = true;
  if (provisional_records > 0)
    if (const int code = write_head(provisional_records); code != 0) return code;
  if (const int code = failed(recio::write_direct(series_unit_, 2, std::span<const float>(time, static_cast<size_t>(nt))),
                              series_unit_);
      code != 0)
    return code;
  records_ = 2;
  return failed(recio::write_free(key_unit_, "time"), key_unit_);
}

int SeriesStoreWriter::append(std::string_view identifier, const float* values) {
  const int code = recio::write_direct(series_unit_, records_ + 1,
                                       std::span<const float>(values, static_cast<size_t>(nt_)));
  // A failed series write leaves the count and the key file as they were, so the next append goes
  // to the same record.
  if (code != 0) return failed(code, series_unit_);
  ++records_;
  return failed(recio::write(key_unit_, "(A)", recio::trim_right(identifier)), key_unit_);
}

int SeriesStoreWriter::finish(std::string_view end_line) {
  // After open and three appends records_ is 5: the head, the time axis and three series.
  int code = write_head(records_);
  if (code == 0) code = failed(recio::write(key_unit_, "(A)", end_line), key_unit_);
  open_ = false;
  // Both units are closed even after a failed write, and the earliest error is the one returned.
  const int series_closed = recio::close_unit(series_unit_);
  const int key_closed = recio::close_unit(key_unit_);
  if (code == 0) code = failed(series_closed, series_unit_);
  if (code == 0) code = failed(key_closed, key_unit_);
  return code;
}

void SeriesStoreWriter::close() {
  if (!open_) return;
  open_ = false;
  recio::close_unit(series_unit_);
  recio::close_unit(key_unit_);
}
