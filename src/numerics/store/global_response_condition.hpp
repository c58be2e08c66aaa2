#pragma once
// One condition of global response series as the extreme and composite-pipe capacity
// checks, the load combination and the short-term fatigue analysis read it: the files of its
// generic name ("<name>.key", the identifiers in record order, and "<name>.ts", the series),
// both behind FOLDER_PATH; the time axis and the analysis time window.
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/analysis_failure.hpp"
#include "numerics/store/key_list.hpp"
#include "numerics/store/time_window.hpp"
#include "platform/kept_input.hpp"
#include "platform/work_array.hpp"

// How reading a condition can fail; the caller reports it.
enum class ConditionFailure {
  None,
  KeyOpen,     // the key file cannot be opened
  KeyRead,     // a line of the key file cannot be read
  KeyRule,     // the key file defines an identifier twice, or `time` after its first line
  Empty,       // no identifier, or fewer than 3 time steps
  SeriesOpen,  // the series file cannot be opened (its opener has written its message)
  SeriesShort, // the series file holds fewer records than its key file names series
  SeriesLong,  // the series file holds more than the records of its key file's series
  TimeAxis,    // the time axis (record 2) does not increase
  SeriesRead,  // the time axis or a series cannot be read (the reader has written its message)
  Memory,      // the series have more time steps than the run can hold
  KeyMemory,   // the memory for the key file's list was refused
};

// The analysis time window (flag 1: from start to end; 0: the whole series).
struct AnalysisTimeWindow {
  int flag = 0;
  float start = 0.0f;
  float end = 1.0e12f;
};

// The memory an analysis keeps for a condition beyond the condition's own time axis and
// series: bytes per time step of the series, and per step of the analysis time window.
struct SeriesStepBytes {
  uint64_t series = 0;
  uint64_t window = 0;
};

// A factor that a series is read times, with its name and where the data give it ("tension
// conversion factor", "line 19 of riser_fatigue.fat"; an empty place: a default or a factor of
// the analysis's own), for the message of a value that the factor makes not a finite number.
struct SeriesFactor {
  float value = 1.0f;
  std::string_view name = {};
  std::string_view place = {};
};

// What the read of a condition before the run's analyses keeps for its analysis: the key list,
// and the series file held open, so that the run opens it once (where the run can keep it:
// platform/kept_input.hpp; else the analysis opens it by name).
struct KeptCondition {
  KeyList keys;
  recio::KeptInput series;
};

class GlobalResponseCondition {
 public:
  GlobalResponseCondition() = default;
  ~GlobalResponseCondition();
  GlobalResponseCondition(const GlobalResponseCondition&) = delete;
  GlobalResponseCondition& operator=(const GlobalResponseCondition&) = delete;

  // With the key list and the series file of the condition as the run's read of it kept them
  // (check below; they must outlive the condition's use; the key file is not read again, the
  // series file not opened again where the read kept it open), opens the series file (kept
  // open until the object goes or the next open), reads the time axis and sets the window. An object opened again for the next condition reuses its storage (grown, never
  // shrunk). Messages of the series file's opener and reader go to listing_unit, and so does a warning block when the window
  // (flag 1) is not used because it lies outside the series (the window and the series' span
  // named; once per series file and object). The time steps that the series file
  // declares are checked against the memory the run can hold before anything is sized by them:
  // the condition's own arrays and what the analysis keeps per step (analysis_bytes), and once
  // the window is known, what it keeps per step of the window.
  ConditionFailure open(std::string_view generic_name, int listing_unit,
                        const AnalysisTimeWindow& window, SeriesStepBytes analysis_bytes,
                        const KeptCondition& kept);

  // The read of a condition before the run's analyses: its key file read into kept.keys (with
  // its rules, and the index of the identifiers asked for), and its series file against it:
  // the time steps its first record declares (at least 3, and what the memory can hold as
  // open() checks it), its size exactly a record of that length for its head, for the time
  // axis and for every other series the key file names, and its time axis increasing. The
  // series file is kept open in kept.series when the condition passes (as the run can keep
  // it), and closed otherwise; both files are opened for reading only, nothing is written
  // (failure_detail names the file and says why).
  ConditionFailure check(std::string_view generic_name, KeptCondition& kept,
                         SeriesStepBytes analysis_bytes = {},
                         std::span<const std::string> asked = {});

  // The detail lines of a failure as the checks report it: one line, and for an open error,
  // a key file that cannot be read, an empty condition and series too long for the memory an
  // empty line, the file's name (folder in front) and the reason (for a key file that cannot
  // be opened, the system's, with the folder searched and a character of the name that a user
  // cannot see (reader::file_name_unseen_note); for the memory, the time steps with the memory
  // they need and the memory there is).
  std::vector<std::string> failure_detail(ConditionFailure failure) const;

  // Reads the series of the identifier ("ZERO" in any letter case: zeros) and puts its window,
  // times the factor, into window(1..nw); a window of the whole series is read into window
  // itself. Returns false when the series cannot be read (its reader's message is on
  // listing_unit) or a value of the window, times the factor, is not a finite number: a value
  // of the file that is none, or a finite one that the factor carries beyond the range of a
  // real (the factor is then named as the value behind it). read_failure() gives the lines
  // that say why, for the error block of the analysis, marked value_named where they name the
  // value behind it.
  bool read_window(std::string_view identifier, const SeriesFactor& factor, float* window,
                   int listing_unit);
  const AnalysisFailure& read_failure() const { return read_failure_; }

  // The heading and the detail lines of a failure on listing_unit (none when it is negative).
  void write_failure(ConditionFailure failure, std::string_view heading, int listing_unit) const;

  // The files of a generic name as open() reads them: "<name>.key" and "<name>.ts", behind
  // FOLDER_PATH, without trailing blanks.
  static std::string key_file_name(std::string_view generic_name);
  static std::string series_file_name(std::string_view generic_name);

  // The times of the series file of the generic name (series_file_name), for a run that takes
  // the condition's damage from an earlier run and judges its own analysis time window on the
  // condition's series: the first, second and last time of its time axis. nullopt when the file
  // is not there or cannot be read, or holds fewer than 3 time steps or times that do not rise
  // from the first to the last. The file is opened for reading only on
  // GLOBAL_RESPONSE_SERIES_UNIT, which must be free, and closed again; no message is written.
  static std::optional<SeriesTimes> series_times(std::string_view generic_name);

  const std::string& key_name() const { return key_name_; }        // folder in front
  const std::string& series_name() const { return series_name_; }  // folder in front
  int nstep() const { return nstep_; }
  int first() const { return i1_; }  // window: steps first()..last()
  int last() const { return i2_; }
  int nw() const { return nw_; }
  float dt() const { return dt_; }  // mean step of the whole series
  // Whether this object has written a warning of a window not used (since it was made): the
  // analysis that reads the conditions ends at the warning level then.
  bool window_warned() const { return !window_warned_.empty(); }
  // Whether the window given (flag 1) was not used on the series last opened: it ends before it
  // starts or lies outside the series (WINDOW_OUTSIDE_SPAN), and the whole series is taken
  // (warned of, where a listing is given).
  bool window_not_used() const { return window_not_used_; }
  // Whether the window given took the whole series last opened: one not used, or one that holds
  // every step of it (WINDOW_TAKES_WHOLE_SERIES), which is used and not warned of.
  bool window_takes_whole_series() const { return window_takes_whole_series_; }
  const float* time() const { return time_.data(); }  // the nstep times
  // The first, second and last time of the series last opened.
  SeriesTimes series_times() const { return {{time_.data()[0], time_.data()[nstep_ - 1]}, time_.data()[1]}; }

 private:
  // Reads the key file named key_name_ into list (closed again), the identifiers asked for
  // indexed.
  ConditionFailure read_key_file(KeyList& list, std::span<const std::string> asked = {});
  // Whether the file's size is that of the key's series (SeriesShort, SeriesLong), and its
  // time axis increases (TimeAxis): the series file open, nstep_ read.
  ConditionFailure check_series(const KeyList& keys);
  // Opens the series file named series_name_ (the kept one, when there is one) and reads
  // nstep_ from its first record; checks it against the memory (analysis_bytes per step besides
  // the condition's own).
  ConditionFailure open_series(int listing_unit, SeriesStepBytes analysis_bytes,
                               const recio::KeptInput* kept = nullptr);
  void warn_window_not_used(const AnalysisTimeWindow& window, float first, float last,
                            int listing_unit);
  // Whether the bytes fit the memory the run can hold; if not, the lines that say so are kept
  // for failure_detail (what: the time steps).
  bool fits(const std::string& what, uint64_t bytes);

  std::string key_name_;
  std::string series_name_;
  const KeyList* keys_ = nullptr;        // the key list of the condition opened or checked
  int64_t series_bytes_ = 0;             // the size of the series file (SeriesShort, SeriesLong)
  int key_status_ = 0;                   // READ_KEY_LIST's status (KeyRead, KeyRule)
  int key_earlier_line_ = 0;             // KeyRule: the line of an identifier's first definition
  std::string key_identifier_;           // KeyRule: the identifier at fault
  int time_step_ = 0;                    // TimeAxis: the step that does not follow the one before
  recio::WorkArray<float> time_;
  recio::WorkArray<float> series_;
  std::set<std::string> window_warned_;  // series files whose window warning is written
  bool window_not_used_ = false;         // window_not_used()
  bool window_takes_whole_series_ = false;  // window_takes_whole_series()
  std::string key_open_reason_;  // the system's reason of a key file that cannot be opened
  std::string series_open_reason_;  // why check() could not open the series file
  std::string open_folder_;  // the folder searched for the key or series file that is not there
  int header_steps_ = 0;  // the time steps that the series file's first word gives (open_series)
  std::vector<std::string> memory_shortage_;  // the series or the key list too long for the memory
  AnalysisFailure read_failure_;  // why the last read_window failed
  int key_lines_ = 0;  // lines of the key file read (the line that failed, after a failure)
  int nstep_ = 0;
  int i1_ = 1;
  int i2_ = 0;
  int nw_ = 0;
  float dt_ = 0.0f;
};

