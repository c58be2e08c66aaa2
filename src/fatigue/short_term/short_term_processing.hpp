#pragma once
// The short-term fatigue processing of the results of one short-term helix fatigue analysis.
// Each result's statistics, damage and life go to the listing unit and to the result tables
// of FATIGUE_INPUT_DATA, its lines and records to the result files, named from the output
// name by SHORT_TERM_FILE_NAMES and SHORT_TERM_PLOT_FILE_NAME (FOLDER_PATH in front):
//   ".sfd" (short-term damage), always;
//   "_cycles.dis" and, when printed, "_cycles.lis" (stress-range distributions), with
//   CYCLE_DISTRIBUTION;
//   "_stress.ts"/".key" (fatigue stress export), "_<name>.ts"/".key" (local helix response
//   export) and "_pf<k>.plo" (requested hot-spot plots), when asked for;
//   "_fatigue_life.lis" (life tables), written by finish.
//
// Use: open, then ST_FPROS for every result in result order (case outermost, then position,
// hot-spot innermost, NCASE x NPOS x NHOT of FATIGUE_INPUT_DATA), then finish. The files stay
// open from open to finish. A failure of any step, abandon, or the object going without
// finish (an early return, an exception) closes every file as it stands: no life tables, no
// completion of the exports, no file left open. Nothing is kept from one object to the next.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fatigue/files/file_check_sums.hpp"
#include "fatigue/files/sfd_file.hpp"

#include "fatigue/short_term/short_term_exports.hpp"
#include "fatigue/short_term/short_term_result.hpp"
#include "framework/analysis_failure.hpp"
#include "numerics/store/time_window.hpp"
#include "platform/units.hpp"

// What every result of the analysis shares.
struct ShortTermRunSetup {
  std::string_view output_name;  // stem of the result files (trailing blanks ignored)
  int nt;                        // time steps of every series
  float dt;                      // the time step
  const float* time;             // (nt) times of the series; read until finish
  float sf;                      // stress correction factor SCF x TCF
  int listing_unit;                     // print unit of the listing and of every error block
};

// What the processing wrote to the damage file and the distribution file, as a read of the
// files takes it, so that the run that wrote them reads neither back: the damage file's values
// as its read gives them (SfdReader), its results' identifiers (trailing blanks cut) in the
// order written, and the trace's FILES lines of both files (file_check_sums.hpp; the
// distribution file's when one was written). Whole once finish has returned SHORT_TERM_DONE.
struct ShortTermWritten {
  ConditionDamage damage;
  std::vector<std::string> identifiers;
  std::vector<TraceLine> files;
  // After an analysis that failed: the lines of its error block in the condition's listing
  // (none where a routine it called wrote its own), and whether they name the value behind it.
  AnalysisFailure failure;
  // Where the analysis time window given took the whole series (one not used, lying outside the
  // series, or one that holds every step of it), the series' times, for the condition's trace;
  // none where the window took a part of the series or none was given. Set by the analysis, not
  // the processing.
  std::optional<SeriesTimes> whole_series_window;
};

// Statuses of open, ST_FPROS and finish.
inline constexpr int SHORT_TERM_DONE = 0;
// A result file could not be opened or written: its error block (file unit and name) is on
// the print unit and every file of the processing is closed as it stands.
inline constexpr int SHORT_TERM_FILE_FAILED = -1;
// A value of a result is not a finite number: its error block (the condition, the result and
// the value) is on the print unit, and every file is closed as it stands.
inline constexpr int SHORT_TERM_VALUE_NOT_FINITE = -2;

class ShortTermProcessing {
 public:
  ShortTermProcessing() = default;
  ~ShortTermProcessing() { abandon(); }
  ShortTermProcessing(const ShortTermProcessing&) = delete;
  ShortTermProcessing& operator=(const ShortTermProcessing&) = delete;

  // Opens (replaces) the result files that FATIGUE_INPUT_DATA asks for and zeroes its result
  // tables (NCASE x NPOS x NHOT); files this object held open before are abandoned first.
  int open(const ShortTermRunSetup& setup);
  // The processing of one result: fstress (nt) its fatigue stress series (unfiltered). A result
  // has zero damage when the zero stress criterion lies above the series' standard deviation
  // or it has no cycle.
  int ST_FPROS(const float* fstress, const ShortTermResultKey& key, const ShortTermCycles& counted,
               const ShortTermCaseSeries& series);
  // The life tables, the completion of the exports, every file closed. Nothing when the
  // processing is not open (no result was processed).
  int finish();
  // Closes every file as it stands; nothing when none is open.
  void abandon();
  // After a finish that returned SHORT_TERM_DONE: what the files hold (moved out); until the
  // next open.
  ShortTermWritten take_written() { return std::move(written_); }

  bool is_open() const { return open_; }
  // After ST_FPROS returned SHORT_TERM_VALUE_NOT_FINITE: the lines of its error block (the
  // value, the condition, the result and the value of the input behind it, value_named where
  // one is), which the analysis's failure carries to the run's log.
  const AnalysisFailure& value_failure() const { return value_failure_; }

 private:
  // A result file on its unit while this object holds it open.
  struct ResultFile {
    int unit;
    std::string name;
    bool open = false;
  };

  bool open_files(std::string_view output_name);
  bool name_is_free(const ResultFile& file) const;
  bool open_file(ResultFile& file, const recio::OpenOptions& options);
  bool open_plot(int k);
  int close(ResultFile& file);
  bool written(int code, const ResultFile& file) const;
  bool file_error(std::string_view what, const ResultFile& file,
                  std::string_view reason = {}) const;
  struct NamedValue {
    const char* name;
    float value;
  };
  // The cycles of a result whose damage values are checked: the largest stress range and the
  // stress factor SCF x TCF that it is taken times.
  struct CycleRanges {
    float largest;
    float sf;
  };
  // False, after the value error (kept in value_failure_), when one of the values is not a
  // finite number: it names the condition, the result and the value of the input behind it,
  // of the damage values (ranges given) the one that leaves the SN curve's range.
  bool finite_result(std::string_view result_id, std::initializer_list<NamedValue> values,
                     const CycleRanges* ranges = nullptr);
  // Adds to failure the lines that name what leaves the damage of the ranges beyond the range
  // of the numbers, with the value behind it where they find it.
  void damage_behind(const CycleRanges& ranges, AnalysisFailure& failure) const;
  // A value of the result's plot blocks that the plot file cannot hold: the value error with
  // the condition and the result; then the step fails.
  int plot_value_error(const AnalysisFailure& failure, std::string_view result_id);
  int failed();

  ShortTermRunSetup setup_{};
  std::string output_name_;
  bool open_ = false;
  int results_ = 0;        // results processed since open
  int distributions_ = 0;  // distributions written to the ".dis" file
  ResultFile cycles_listing_{90, {}};
  ResultFile life_tables_{93, {}};
  ResultFile plot_{94, {}};
  ResultFile damage_{95, {}};
  ResultFile distribution_{96, {}};
  // What the damage and distribution files hold, taken as it is written.
  ShortTermWritten written_;
  AnalysisFailure value_failure_;
  DamageFileSum damage_sum_;
  std::optional<DistributionFileSum> distribution_sum_;
  std::vector<float> work_;  // the ranges times sf, for the resampled damage
  StressComponents components_;
  ShortTermExports exports_;
};

// Whether the processing of the result (icase, ipos, ihot) reads the bending parts TSB1 and
// TSB2 of HELIX_TS_STRESS (for the stress components of a debug export, a plot request or the
// component statistics, helix model).
bool SHORT_TERM_COMPONENTS_NEEDED(int icase, int ipos, int ihot);
