/*
 * Judges one extreme condition: each load case's curvature and tension series becomes a
 * utilisation series, which is reduced to its largest value and, on request, to a statistical
 * extreme. EXTREME_CAPACITY_CHECK is the entry and the one place where an AnalysisFailure thrown
 * further down becomes a printed error and a status. The case data and parameters come from the
 * shared EXTREME_INPUT_DATA and EXTREME_PARAMETERS, so these must be filled, key lists included,
 * before the call. The optional series export runs alongside the case loop and relies on a fixed
 * order: start, time, cases in rising order, finish.
 */
#include "capacity/extreme/extreme_capacity_check.hpp"

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "capacity/extreme/extreme_condition_work.hpp"
#include "capacity/extreme/extreme_data_reading.hpp"
#include "capacity/extreme/global_response_listing.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/capacity/polar_capacity_curve.hpp"
#include "data/model/value_behind.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/distributions/weipex.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kGumbelPercentile = 2;  // WEIPEX: the percentile, not the expected extreme
constexpr int kWeipexBadPercentile = -12;

constexpr const char* kExtremeCheckHeading = "** Error in routine EXTREME_CAPACITY_CHECK**";

// The utilisation series of one condition as a time-series store: "util_<name>.ts" with the
// window's times and one record per load case, and "util_<name>.key" naming them.
class UtilisationExport {
 public:
  // Only settles the two names and touches no file, so an object that exists need not have its
  // units open until start has run.
  UtilisationExport(std::string_view outname, int nw) : nw_(nw) {
    UtilisationExportFiles files = utilisation_export_files(outname);
    series_name_ = std::move(files.series);
    key_name_ = std::move(files.key);
  }
  // Opens both files and writes record 1 and the first key line.
  void start(int ncase) {
    // Each record has room for one value per window step, because write_record puts exactly nw_
    // REAL values into it.
    recio::OpenOptions direct;
    direct.status = recio::FileStatus::Replace;
    direct.form = recio::FileForm::Unformatted;
    direct.access = recio::FileAccess::Direct;
    direct.recl_words = RECL_FACTOR * nw_;
    if (recio::open_unit(EXTREME_EXPORT_SERIES_UNIT, series_name_, direct) != recio::kOk) fail_open(series_name_);
    if (recio::open_unit(EXTREME_EXPORT_KEY_UNIT, key_name_) != recio::kOk) fail_open(key_name_);
    // Record 1 as the store reads it: the record length (the number of steps), then the
    // number of records; a one-step record holds only the first.
    const int32_t head[2] = {nw_, ncase + 2};
    check(recio::write_direct(EXTREME_EXPORT_SERIES_UNIT, 1, std::span<const int32_t>(head, nw_ < 2 ? 1 : 2)),
          series_name_);
    check(recio::write_free(EXTREME_EXPORT_KEY_UNIT, "time"), key_name_);
  }
  // Covers the way out by exception: when a case fails between start and finish, the units are
  // still released for the next condition. The close codes are ignored here since a destructor
  // must not throw; finish is where they are checked.
  ~UtilisationExport() {
    recio::close_unit(EXTREME_EXPORT_SERIES_UNIT);
    recio::close_unit(EXTREME_EXPORT_KEY_UNIT);
  }
  UtilisationExport(const UtilisationExport&) = delete;
  UtilisationExport& operator=(const UtilisationExport&) = delete;

  // Must come before any write_case, as the record number follows from the order of calls. The
  // identifier is empty because start has already put "time" into the key file.
  void write_time(const float* time) { write_record(time, ""); }
  void write_case(int i, const float* util) {
    write_record(util, "extreme_load_case_" + std::to_string(i));
  }
  void finish() {
    check(recio::write(EXTREME_EXPORT_KEY_UNIT, "(A)", "END"), key_name_);
    check(recio::close_unit(EXTREME_EXPORT_SERIES_UNIT), series_name_);
    check(recio::close_unit(EXTREME_EXPORT_KEY_UNIT), key_name_);
  }

 private:
  [[noreturn]] static void fail_open(const std::string& name) {
    throw AnalysisFailure{{"Open error of utilisation timeseries export file", "", name}};
  }
  static void check(int code, const std::string& name) {
    if (code != recio::kOk)
      throw AnalysisFailure{{"Write error of utilisation timeseries export file", "", name}};
  }
  void write_record(const float* values, const std::string& identifier) {
    // Raised before the write, so with record 1 taken by the head the time axis lands in record 2
    // and load case i in record i + 2. Three cases thus give 5 records, the ncase + 2 that start
    // announces.
    ++record_;
    check(recio::write_direct(EXTREME_EXPORT_SERIES_UNIT, record_,
                              std::span<const float>(values, static_cast<size_t>(nw_))),
          series_name_);
    if (!identifier.empty()) check(recio::write(EXTREME_EXPORT_KEY_UNIT, "(A)", identifier), key_name_);
  }

  int nw_;
  int record_ = 1;
  std::string series_name_;
  std::string key_name_;
};

// ustat and iecode are read only when statistical is true, since a deterministic analysis leaves
// them unwritten. Any status other than 0 or 1 is shown as a failed fit, with dashes in place of
// the estimate.
void print_result_summary(const float* udet, const float* ustat, const int* iecode, int ncase,
                          bool statistical, int unit) {
  recio::write(unit, R"f((/,/,5X,'Result summary',/,5X,A,/))f", std::string(14, '-'));
  if (!statistical) {
    recio::write(unit, R"f((5X,'Load case ',2X,'Deterministic ',/,5X,'number    ',2X,'extreme value ',/))f");
    for (int i = 1; i <= ncase; ++i) recio::write(unit, "(6X,I4,7X,G10.4)", i, udet[i - 1]);
    return;
  }
  recio::write(unit,
               R"f((5X,'Load case ',2X,'Deterministic ',2X,'Statistical   ',/,5X,'number    ',2X,'extreme value ',2X,'extreme value ',/))f");
  std::string cell(10, ' ');
  for (int i = 1; i <= ncase; ++i) {
    UTILISATION_TEXT(iecode[i - 1], ustat[i - 1], cell);
    const char* note = iecode[i - 1] == 0 ? "" : iecode[i - 1] == 1 ? "zero response" : "Weibul fit failed";
    recio::write(unit, "(6X,I4,7X,G10.4,4X,A,4X,A)", i, udet[i - 1], cell, note);
  }
}

// A utilisation that is not a finite number (a load beyond the range of a REAL) would drop
// out of the extreme and its statistics: it is an error that names the series and the step,
// and the curvature conversion factor where the resultant curvature (curv) is no number.
void check_finite_utilisation(const float* util, const double* curv, int nw,
                              const extreme_reading::ConversionFactors& factors, const std::string& name,
                              int icase, int first_step) {
  // The first bad step ends the check. The curvature factor is blamed only if the curvature itself
  // is not finite and the place of the factor is known; otherwise the general text stands. The
  // step is counted in the whole series: with a window from step 101, k = 4 is reported as 105.
  for (int k = 0; k < nw; ++k) {
    if (std::isfinite(util[k])) continue;
    std::string reason = std::isfinite(curv[k]) ? std::string() : factors.resultant_curvature_failure();
    throw AnalysisFailure{{reason.empty() ? "The utilisation is not a finite number" : reason,
                           "Global response file: " + std::string(recio::trim_right(name)),
                           "Load case number....: " + std::to_string(icase),
                           "Time step...........: " + std::to_string(first_step + k)}};
  }
}

void check_condition(const std::string& name, const std::string& outname, ExtremeConditionWork& w,
                     float* udet, float* ustat, int* iecode, float* usdev, int listing_unit) {
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  const ExtremeParameters& p = EXTREME_PARAMETERS;
  if (recio::len_trim(name) == 0) throw AnalysisFailure{{"No global response file specified"}};
  GlobalResponseCondition& condition = w.condition;
  // kept_condition is evaluated before open runs and throws if the key file of this name was never
  // read, so that failure reaches the caller through the same catch as a failed open.
  const ConditionFailure failure = condition.open(
      name, listing_unit, AnalysisTimeWindow{p.TIME_WINDOW_FLAG, p.TIME_WINDOW_START, p.TIME_WINDOW_END},
      EXTREME_CONDITION_STEP_BYTES, extreme_reading::kept_condition(d, name));
  if (failure != ConditionFailure::None) throw AnalysisFailure{condition.failure_detail(failure)};
  const int nw = condition.nw();
  const bool extended = p.EXTENDED_PRINT == 1;
  const bool statistical = p.ESTIMATION_METHOD == STATISTICAL_ESTIMATION;
  if (extended) print_condition_window(condition, name, listing_unit);

  std::unique_ptr<UtilisationExport> exported;
  if (p.UTILISATION_EXPORT == 1) {
    exported = std::make_unique<UtilisationExport>(outname, nw);
    exported->start(d.NCASE);
    // first() counts from 1 and time() points at the whole axis, so a window starting at step 11
    // begins at offset 10.
    exported->write_time(condition.time() + (condition.first() - 1));
  }

  // The arrays are sized once by the full series length and shared by all load cases, while the
  // loops below run over the nw steps of the window. What a case leaves in them is overwritten by
  // the next one.
  const int n = condition.nstep();
  float* const tension = w.tension.room(n);
  float* const ycurv = w.ycurv.room(n);
  float* const zcurv = w.zcurv.room(n);
  float* const util = w.util.room(n);
  float* const peaks = w.peaks.room(n);
  double* const tension8 = w.tension8.room(n);
  double* const curv8 = w.curv8.room(n);
  double* const util8 = w.util8.room(n);
  const extreme_reading::ConversionFactors factors = extreme_reading::conversion_factors(p);
  for (int i = 1; i <= d.NCASE; ++i) {
    if (extended)
      recio::write(listing_unit, R"f((/,/,5X,'Analysis Case no : ',I6,/,5X,A,/))f", i, std::string(26, '='));
    // The first read that fails skips the others, so read_failure is asked right after the failing
    // read, with no later one in between.
    if (!condition.read_window(d.YCURV_IDS[i - 1], factors.curvature(), ycurv, listing_unit) ||
        !condition.read_window(d.ZCURV_IDS[i - 1], factors.curvature(), zcurv, listing_unit) ||
        !condition.read_window(d.TENSION_IDS[i - 1], factors.tension(), tension, listing_unit))
      throw condition.read_failure();
    if (extended) PRINT_GLOBAL_RESPONSE_STATISTICS(tension, ycurv, zcurv, nw, listing_unit);
    for (int k = 0; k < nw; ++k) {
      tension8[k] = tension[k];
      // The operands are float, so the squares and the root are too, and only the result is
      // widened. A curvature of 3e19 squares to 9e38, above the REAL limit of about 3.4e38, and
      // gives infinity, which check_finite_utilisation then reports.
      curv8[k] = std::sqrt(ycurv[k] * ycurv[k] + zcurv[k] * zcurv[k]);  // single precision
    }
    CC_CAPACITY_UTILIZATION(curv8, tension8, nw, util8);
    for (int k = 0; k < nw; ++k) util[k] = static_cast<float>(util8[k]);
    // Stands after the narrowing to REAL, so it sees the very values used from here on, and before
    // the export and the extremes, so neither receives a value that is not finite.
    check_finite_utilisation(util, curv8, nw, factors, name, i, condition.first());
    if (exported) exported->write_case(i, util);
    if (extended) {
      recio::write(listing_unit, R"f((/,/,5X,'Utilisation statistics',/,5X,A))f", std::string(22, '-'));
      PRINT_ARRAY_STATISTICS(util, nw, listing_unit);
    }
    float umin = 0.0f;
    int imin = 0;
    int imax = 0;
    // The maximum goes straight into the caller's udet; the minimum and both indices are required
    // by the call but not used.
    MINMAX_INDEX_R(util, nw, umin, imin, udet[i - 1], imax);
    if (statistical) {
      float xext = 0.0f, xse = 0.0f, stats[4], pstats[4], wpar[3];
      int npeak = 0, code = 0;
      WEIPEX(nw, util, peaks, kGumbelPercentile, p.EXTREME_PERCENTILE, condition.dt(),
             p.EXTREME_DURATION, xext, xse, npeak, stats, pstats, wpar, 0,
             p.ZERO_UTILISATION_CRITERION, 0, code);
      // A percentile outside (0, 1) leaves no estimate: report the window maximum as for the
      // other failed estimates.
      ustat[i - 1] = code == kWeipexBadPercentile ? udet[i - 1] : xext;
      iecode[i - 1] = code;
      // An estimate beyond the range of a REAL (a fit that extrapolates without bound) would
      // pass into the summary and the result interface as no number.
      if (!std::isfinite(ustat[i - 1]))
        throw AnalysisFailure{{"The statistical extreme utilisation is not a finite number",
                               "Global response file: " + std::string(recio::trim_right(name)),
                               "Load case number....: " + std::to_string(i)}};
      // Taken from the statistics of the series whatever the status code, so it is also set for
      // cases whose estimate failed.
      usdev[i - 1] = stats[1];
    }
  }
  // Closing here rather than in the destructor lets a failed last write or close end the check as
  // an error before the summary is printed.
  if (exported) exported->finish();
  if (extended) print_result_summary(udet, ustat, iecode, d.NCASE, statistical, listing_unit);
}

}  // namespace

// The folders of outname are dropped and its base name is put behind the run's folder:
// "runs/a/sea1" gives util_sea1.ts and util_sea1.key. Names that differ only in their folders
// therefore share the same files.
UtilisationExportFiles utilisation_export_files(std::string_view outname) {
  const std::string_view name = recio::trim_right(outname);
  const size_t slash = name.find_last_of("/\\");
  const std::string base =
      "util_" + std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
  const auto in_folder = [](std::string file) {
    ADD_FOLDER_PATH(file);
    return std::string(recio::trim_right(file));
  };
  return {in_folder(base + ".ts"), in_folder(base + ".key")};
}

// The text is always 10 characters long, which keeps the columns of the summary aligned whether or
// not there is an estimate.
void UTILISATION_TEXT(int flag, float u, std::string& text) {
  text.assign(10, ' ');
  if (flag == 0) {
    recio::internal_write_into(text, "(G10.4)", u);
  } else {
    text = "  ---     ";
  }
}

void EXTREME_CAPACITY_CHECK(const std::string& name, std::string& outname, ExtremeConditionWork& work,
                            float* udet, float* ustat, int* iecode, float* usdev, int listing_unit,
                            int& status) {
  // Done outside the try, so the caller sees the replaced name even when the check fails. If name
  // is blank as well, check_condition refuses it before anything is opened.
  if (recio::len_trim(outname) == 0) outname = name;
  try {
    check_condition(name, outname, work, udet, ustat, iecode, usdev, listing_unit);
  } catch (AnalysisFailure& failure) {
    // The responses are the series times the factors, against the capacity curve file: no
    // value of the model makes them.
    NAME_VALUE_BEHIND(failure, extreme_reading::conversion_factors(EXTREME_PARAMETERS).inputs(),
                      {.of_the_model = false});
    // The report sets status. Values of load cases finished before the failure stay in the result
    // arrays, so the caller must look at status before using them.
    REPORT_ANALYSIS_FAILURE(listing_unit, kExtremeCheckHeading, failure, status);
    return;
  }
  status = ANALYSIS_OK;
}
