#pragma once
// Writing a time-series store: a ".ts" direct-access file of records of nt 4-byte words
// (record 1: nt and the number of records; record k + 1: the series of identifier k) and its
// ".key" text file of identifiers, one a line in record order, the first the time axis, the
// last an end line. The series are appended one by one; record 1 gets its true count when
// the store is finished, so a store left unfinished says so by its count. The owner closes
// the files (finish or close): the writer does not close them when it goes.
#include <string>
#include <string_view>

class SeriesStoreWriter {
 public:
  SeriesStoreWriter(int series_unit, int key_unit) : series_unit_(series_unit), key_unit_(key_unit) {}
  SeriesStoreWriter(const SeriesStoreWriter&) = delete;
  SeriesStoreWriter& operator=(const SeriesStoreWriter&) = delete;

  // Creates both files (existing ones are replaced), writes record 1 with nt and
  // provisional_records (record 1 is left empty when provisional_records is 0), the nt values
  // of time as record 2 and the key's first line "time" (free format: " time"). nt >= 1.
  // Returns 0 or the platform's error number; the file of a failure is failed_file().
  int open(std::string_view series_name, std::string_view key_name, int nt,
           int provisional_records, const float* time);
  // Appends the nt values as the next record, then the identifier (trailing blanks cut) as the
  // next key line.
  int append(std::string_view identifier, const float* values);
  // Writes record 1 with the number of records written, the end line to the key, and closes
  // both files.
  int finish(std::string_view end_line);
  // Closes both files as they stand (an unfinished store); nothing when none is open.
  void close();

  bool is_open() const { return open_; }
  int records() const { return records_; }  // records written so far, record 1 counted
  const std::string& failed_file() const { return failed_file_; }
  int failed_unit() const { return failed_unit_; }

 private:
  int failed(int code, int unit);
  int write_head(int nrec);

  int series_unit_, key_unit_;
  std::string series_name_, key_name_;
  int nt_ = 0;
  int records_ = 0;
  bool open_ = false;
  std::string failed_file_;
  int failed_unit_ = 0;
};
