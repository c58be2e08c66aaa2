#pragma once
// The stress-range distribution file (".dis"): one distribution per fatigue result, in result
// order (hot-spot fastest, then helix position, then case). A direct-access file of records of
// nclas + 1 four-byte words: record 1 holds nclas + 1 and the number of records 2 ndistr + 1
// (the rest is zero); distribution k has its nclas + 1 class limits (ascending) in record 2k
// and its nclas counts (cycles per unit time, REAL) in record 2k + 1. The file carries no
// identifiers: the caller keeps them. READ_DIST reads a distribution by identifier.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/large_block.hpp"

// The writers return the statuses of fatigue_file_names.hpp.

// Creates the file (an existing one is replaced) for ndistr distributions of nclas classes
// and writes record 1; nclas below 1 is refused (kFatigueFileSizeRefused).
int CREATE_DIS_FILE(int unit, std::string_view name, int nclas, int ndistr);

// Writes distribution k: limits(1..nclas+1) to record 2k, counts(1..nclas) to record 2k + 1.
int WRITE_DISTRIBUTION(int unit, int k, int nclas, const float* limits, const float* counts);

// Record 1 of a file opened by OPEN_EXDAF2: nclas = its record length - 1 and ndistr =
// (records - 1) / 2 (an even record count leaves the last record unread); header words
// below 1 give 0. Returns 0 or minus the platform's error number.
int READ_DIS_HEADER(int unit, int& nclas, int& ndistr);

// Distribution k by its number, through RRAREC; status 0 or -1.
void READ_DISTRIBUTION(int unit, int k, int nclas, float* limits, float* counts,
                       int message_unit, int& status);

// Statuses of DisFileReader.
inline constexpr int DIS_READ_OK = 0;
inline constexpr int DIS_NOT_OPENED = -1;     // no such file, or one that cannot be opened
inline constexpr int DIS_NO_CLASSES = -2;     // record 1 missing, or its first word below 2
inline constexpr int DIS_NOT_READ = -3;       // a record of a distribution is not in the file

// Distribution files read on one unit, one at a time, each in one open: its record 1, then
// its distributions by number. A file is opened for reading in records of one word (the record
// length stands in the file itself) and read in runs of words, up to kDisReadBytes a run: record
// 1 with the distributions after it at the open (a condition's whole file in one read), later
// runs from the distribution asked for; the distributions are handed out from the run. The unit
// is closed at the next open, at close and when the reader goes. The record length word counts
// in units of RECL_FACTOR words, as OPEN_EXDAF2 reads it.
inline constexpr int64_t kDisReadBytes = int64_t{1} << 20;
class DisFileReader {
 public:
  explicit DisFileReader(int unit) : unit_(unit) {}
  ~DisFileReader() { close(); }
  DisFileReader(const DisFileReader&) = delete;
  DisFileReader& operator=(const DisFileReader&) = delete;

  // Opens the file of that name (as the program holds it) and reads record 1: DIS_READ_OK,
  // DIS_NOT_OPENED or DIS_NO_CLASSES.
  int open(std::string_view name);
  // After open: the classes of its distributions (record length - 1), the distributions record
  // 1 announces ((records - 1) / 2, without overflow for any word), record 1's second word as it
  // stands, and the whole records the file holds by its size.
  int nclas() const { return nclas_; }
  int64_t distributions() const { return (int64_t{records_} - 1) / 2; }
  int32_t records() const { return records_; }
  int64_t records_held() const;
  // After open: whether the file holds every word of the distributions that record 1
  // announces (the counts record of the last one may end the file short of its padding), so
  // that nothing sized by record 1's words asks for more than the file holds.
  bool holds_distributions() const;
  // Distribution k (from 1): limits(1..nclas+1), counts(1..nclas). DIS_READ_OK or DIS_NOT_READ
  // (a word of it is not in the file).
  int read(int k, float* limits, float* counts);
  // The platform's reason of a failed open ("No such file or directory"), or empty; the
  // folder it searched (reader::folder_searched_text), or empty.
  const std::string& open_failure() const { return open_failure_; }
  const std::string& open_folder() const { return open_folder_; }
  void close();

 private:
  bool read_run(int64_t first, int64_t words);

  int unit_;
  std::string name_;
  bool open_ = false;
  int nclas_ = 0;
  int64_t record_words_ = 0;
  int32_t records_ = 0;
  // The words of the run read last: from word run_start_ of the file (from 0) on, run_words_ of
  // them read (sized without being filled; record 1's words are integers).
  recio::LargeVector<float> run_;
  int64_t run_start_ = 0;
  int64_t run_words_ = 0;
  std::string open_failure_;
  std::string open_folder_;
};

// A distribution file held whole in memory, as the read of a condition taken from an earlier
// run keeps it for the accumulation: its classes, record 1's second word, and distribution k
// (from 1) with its limits at (k - 1)(nclas + 1) and its counts at (k - 1) nclas.
// Their arrays are sized without being filled (recio::LargeVector): the read writes every value.
struct CycleDistributions {
  int nclas = 0;
  int32_t records = 0;
  recio::LargeVector<float> limits;
  recio::LargeVector<float> counts;

  const float* limits_of(int k) const {
    return limits.data() + static_cast<size_t>(k - 1) * static_cast<size_t>(nclas + 1);
  }
  const float* counts_of(int k) const {
    return counts.data() + static_cast<size_t>(k - 1) * static_cast<size_t>(nclas);
  }
};
