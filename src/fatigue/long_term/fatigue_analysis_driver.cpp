// The fatigue analysis over the short-term conditions: each condition is analysed (its own
// listing and one short-term helix fatigue analysis) or taken from the damage file of an
// earlier run; every condition's damage, as a read of its damage file takes it (that of a
// condition analysed handed on by its analysis, which reads no file back), has its damage rates
// weighted by the condition's probability and the accumulation time and stored, one record per
// condition, in the working files; then the long-term processing. The working files are
// deleted on every return.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/files/condition_trace.hpp"
#include "fatigue/files/trace_window.hpp"
#include "fatigue/files/damage_contributions_file.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/histogram/histogram_reader.hpp"
#include "fatigue/long_term/damage_read_back.hpp"
#include "fatigue/long_term/fatigue_condition_reads.hpp"
#include "fatigue/long_term/long_term_processing.hpp"
#include "fatigue/short_term/short_term_processing.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/number_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/title_banner.hpp"
#include "framework/value_place.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

// The detail lines of a file of the analysis that failed: what failed, its unit, its name
// (padded as the input gives names) and the reason when there is one.
std::vector<std::string> FILE_FAILURE_LINES(std::string_view what, int unit, std::string_view name,
                                            std::string_view reason = "") {
  std::vector<std::string> lines = {std::string(what),
                                    recio::internal_write(R"f(('File Unit.....: ',I5))f", unit),
                                    "File name.....: " + reader::padded_file_name(name)};
  if (!reason.empty()) lines.emplace_back(reason);
  return lines;
}

class Driver {
 public:
  Driver(const FatigueConditionsRead& read, int listing_unit, int iscr, const HistogramRead* histogram)
      : read_(read), listing_unit_(listing_unit), iscr_(iscr), histogram_(histogram) {}

  void analyse_conditions(int& ierr) {
    ierr = analyse_all() ? (window_warned_ ? 1 : 0) : -1;
    recio::close_unit(CONDITION_FILE_UNIT);
    recio::close_unit(CONTRIBUTIONS_UNIT, true);
    recio::close_unit(UNCERTAINTY_CONTRIBUTIONS_UNIT, true);
  }

 private:
  bool analyse_all();
  bool check_request() const;
  bool create_working_files();
  bool analyse(const std::string& name);
  bool read_back(const std::string& name, int mode);
  bool check_written(const std::string& name) const;
  bool store(int icond);

  // The heading alone, to the listing: the called routine has written its own message.
  bool failed() const {
    recio::write(listing_unit_, R"f((/,5X,A))f", kFatigueAnalysisHeading);
    return false;
  }
  // The heading and the detail lines, to the listing and, while PROGRESS_FLAG is 1, the screen.
  bool failed(const std::vector<std::string>& lines) const {
    const reader::MessageUnits to{listing_unit_, iscr_, PROGRESS_FLAG == 1};
    to.listing_first([&](int unit) {
      recio::write(unit, R"f((/,5X,A))f", kFatigueAnalysisHeading);
      for (const std::string& line : lines) recio::write(unit, R"f((5X,A))f", line);
    });
    return false;
  }
  // The first of the condition's values that is not a finite number: its value error (what
  // the values are, the condition, the result); false. True when every value is finite.
  bool finite_results(const std::vector<float>& values, std::string_view what, int icond) const {
    const auto bad = std::find_if(values.begin(), values.end(), [](float v) { return !std::isfinite(v); });
    if (bad == values.end()) return true;
    const size_t k = static_cast<size_t>(bad - values.begin());
    return failed({"The " + std::string(what) + " of a result is not a finite number",
                   "Condition.....: " + std::string(recio::trim_right(
                                            FATIGUE_CONDITION_DATA.CONDITION_NAME[static_cast<size_t>(icond - 1)])),
                   "Result........: " + std::string(recio::trim_right(idlist_[k]))});
  }
  bool file_failed(std::string_view what, int unit, std::string_view name,
                   std::string_view reason = "") const {
    return failed(FILE_FAILURE_LINES(what, unit, name, reason));
  }

  // The histogram's bin whose series the condition of the name is (a class of the run's
  // converter, of its last group, which the converter wrote last), named as the value behind
  // the condition's failed analysis; empty for any other condition.
  std::string histogram_bin(const std::string& name) const;

  const FatigueConditionsRead& read_;
  int listing_unit_, iscr_;
  const HistogramRead* histogram_;
  const std::string contributions_file_ = FATIGUE_OUTPUT_FILE_NAME(kContributionsFileName, "");
  const std::string twin_file_ = FATIGUE_OUTPUT_FILE_NAME(kUncertaintyFileName, "");
  int nres_ = 0;
  bool uncertainty_ = false;
  bool window_warned_ = false;  // a condition's analysis time window was not used
  std::vector<std::string> idlist_;
  ShortTermWritten written_;  // what the analysis of the condition wrote
  std::vector<float> damage_, largest_, deviation_;
  float leading_sum_ = 0.0f;
  float tmean_ = 0.0f;
};

// Requests that cannot give a result are refused before any condition is run.
bool Driver::check_request() const {
  const std::vector<std::string> problem =
      FATIGUE_ANALYSIS_REQUEST_PROBLEM(FATIGUE_INPUT_DATA, FATIGUE_CONDITION_DATA);
  return problem.empty() || failed(problem);
}

bool Driver::create_working_files() {
  const int ncond = FATIGUE_CONDITION_DATA.NCOND;
  if (CREATE_CONTRIBUTIONS_FILE(CONTRIBUTIONS_UNIT, contributions_file_, nres_, ncond) != 0)
    return file_failed("File open Error", CONTRIBUTIONS_UNIT, contributions_file_);
  if (uncertainty_ && CREATE_CONTRIBUTIONS_FILE(UNCERTAINTY_CONTRIBUTIONS_UNIT, twin_file_, nres_, ncond) != 0)
    return file_failed("File open Error", UNCERTAINTY_CONTRIBUTIONS_UNIT, twin_file_);
  return true;
}

// The condition's listing and its short-term analysis, which writes its ".sfd" file.
bool Driver::analyse(const std::string& name) {
  const std::string log = CONDITION_LISTING_FILE_NAME(name);
  // A listing named like a file the run holds open (its log, plot or interface files) would
  // overwrite it.
  if (recio::file_is_open(log))
    return file_failed("File open Error", CONDITION_FILE_UNIT, log, "The file is in use by the run");
  if (recio::open_unit(CONDITION_FILE_UNIT, log, {.status = recio::FileStatus::Replace, .listing = true}) != 0)
    return file_failed("File open Error", CONDITION_FILE_UNIT, log);
  WRITE_BANNER(CONDITION_FILE_UNIT);
  std::string generic = name, output = name;
  int status;
  HELIX_FATIGUE(generic, output, CONDITION_FILE_UNIT, status, read_.keys.find(name), &written_);
  if (recio::close_unit(CONDITION_FILE_UNIT) != 0)
    return file_failed("File write Error", CONDITION_FILE_UNIT, log);
  // The analysis wrote its reason to the condition's listing: name that file here, with the
  // reason where the analysis' own block gave it.
  if (status < 0) {
    AnalysisFailure failure{{"The short-term analysis of the condition failed; the reason is in its listing",
                             "File name.....: " + reader::padded_file_name(log)}};
    failure.detail.insert(failure.detail.end(), written_.failure.detail.begin(), written_.failure.detail.end());
    // A condition that names the value behind its failure already keeps it.
    if (!written_.failure.value_named)
      if (const std::string bin = histogram_bin(name); !bin.empty()) failure.name_value_behind(bin);
    return failed(failure.detail);
  }
  // Its window warning too stands in the condition's listing; the log names the condition.
  if (status > 0) {
    recio::write(listing_unit_,
                 R"f((/,5X,'** Warning in routine FATIGUE_ANALYSIS **',/,)f"
                 R"f(5X,'The analysis time window is not used: the whole series is used',/,)f"
                 R"f(5X,'Condition.....: ',A,/,5X,'File name.....: ',A))f",
                 recio::trim_right(name), log);
    window_warned_ = true;
  }
  // What made the condition's damage, for a later run that takes it from its files: the files'
  // check sums as the analysis wrote them, the window as it took it (the run's lines as they
  // stand, not copied, where the window took a part of the series or none was given).
  std::vector<TraceLine> window_taken;
  if (written_.whole_series_window) window_taken = CONDITION_TRACE_LINES(read_.trace, written_.whole_series_window);
  const std::vector<std::string> failure =
      WRITE_CONDITION_TRACE(CONDITION_FILE_UNIT, CONDITION_TRACE_FILE_NAME(name), name, status, written_.files,
                            written_.whole_series_window ? window_taken : read_.trace);
  return failure.empty() || failed(failure);
}

std::string Driver::histogram_bin(const std::string& name) const {
  if (histogram_ == nullptr || histogram_->groups.empty()) return {};
  const std::vector<HistogramBin>& bins = histogram_->groups.back().bins;
  const std::string_view condition = recio::trim_right(name);
  for (size_t k = 0; k < bins.size(); ++k) {
    if (HISTOGRAM_CLASS_NAME(static_cast<int>(k) + 1) != condition) continue;
    const HistogramBin& b = bins[k];
    return "the bin of the condition's series in " + ValuePlace{histogram_->file, b.line}.text() + ": curvatures " +
           reader::value_text(b.kmin) + " to " + reader::value_text(b.kmax) + ", effective tension " +
           reader::value_text(b.tension);
  }
  return {};
}

// The damage that the analysis of the condition wrote: its results must be the fatigue data's,
// in order, as READ_DAMAGE_FILE_BACK checks those of a file (the line named is the file's):
// false after the failure.
bool Driver::check_written(const std::string& name) const {
  const std::vector<std::string>& ids = written_.identifiers;
  size_t k = 0;
  while (k < idlist_.size() && k < ids.size() && ids[k] == recio::trim_right(idlist_[k])) ++k;
  if (k == idlist_.size() && k == ids.size()) return true;
  const std::string what = k < idlist_.size() && k < ids.size()
                               ? "the result " + ids[k] + " stands where the fatigue data have " +
                                     std::string(recio::trim_right(idlist_[k]))
                               : "the file holds " + std::to_string(ids.size()) + " results; the fatigue data have " +
                                     std::to_string(idlist_.size());
  // The line of the result's identifier: after the leading value, two lines a result.
  return failed({"Inconsistent response identifiers",
                 "File name.....: " + reader::padded_file_name(SHORT_TERM_DAMAGE_FILE_NAME(name)),
                 "Line " + std::to_string(2 + 2 * k) + ": " + what});
}

// The condition's damage: its leading value, and per result the values; from the damage read
// of a condition taken from an earlier run, from what the analysis of a condition of this
// step wrote (mode 1, as a read of its file takes it: no file is read back), else from the
// file that another step of the run wrote (one the read left to the analysis as written by the
// run).
bool Driver::read_back(const std::string& name, int mode) {
  float leading = 0.0f;
  const auto take = [this](size_t k, const float* values) {
    damage_[k] = values[0];
    largest_[k] = std::max(largest_[k], values[1]);
    deviation_[k] = values[3];
  };
  const ConditionDamage* kept = mode == 0 ? read_.earlier_damage(name) : nullptr;
  if (mode == 1) {
    if (!check_written(name)) return false;
    kept = &written_.damage;
  }
  if (mode == 0 && kept == nullptr && !read_.earlier.written_by_run.contains(recio::trim_right(name)))
    return failed({"The damage file of a condition taken from an earlier run has not been read",
                   "File name.....: " + reader::padded_file_name(SHORT_TERM_DAMAGE_FILE_NAME(name))});
  if (kept != nullptr) {
    leading = kept->leading;
    float values[4] = {};
    for (size_t k = 0; k < idlist_.size(); ++k) {
      std::copy(kept->result(k), kept->result(k) + kept->nvalues, values);
      take(k, values);
    }
  } else if (const std::vector<std::string> failure = READ_DAMAGE_FILE_BACK(
                 SHORT_TERM_DAMAGE_FILE_NAME(name), idlist_, uncertainty_ ? 4 : 2, leading, take);
             !failure.empty()) {
    return failed(failure);
  }
  leading_sum_ += leading;
  tmean_ = leading_sum_ / static_cast<float>(FATIGUE_CONDITION_DATA.NCOND);
  return true;
}

// The condition's weighted damage rates (and deviations) as its record of the working files.
bool Driver::store(int icond) {
  const FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
  const float weight = cd.CONDITION_WEIGHT[static_cast<size_t>(icond - 1)];
  const float time = FATIGUE_INPUT_DATA.ACCUMULATION_TIME;
  // The values are weighted in place: one that overflows is a value error, not a write error.
  if (WRITE_CONDITION_CONTRIBUTIONS(CONTRIBUTIONS_UNIT, icond, damage_.data(), nres_, weight,
                                    time) != 0)
    return finite_results(damage_, "weighted damage", icond) &&
           file_failed("File write Error", CONTRIBUTIONS_UNIT, contributions_file_);
  if (uncertainty_ && WRITE_CONDITION_CONTRIBUTIONS(UNCERTAINTY_CONTRIBUTIONS_UNIT, icond, deviation_.data(),
                                                    nres_, weight, time) != 0)
    return finite_results(deviation_, "weighted damage deviation", icond) &&
           file_failed("File write Error", UNCERTAINTY_CONTRIBUTIONS_UNIT, twin_file_);
  return true;
}

bool Driver::analyse_all() {
  const FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  if (!check_request()) return false;
  nres_ = f.NHOT * f.NPOS * f.NCASE;
  uncertainty_ = cd.SHORT_TERM_UNCERTAINTY_SWITCH == 1;
  if (!create_working_files()) return false;
  // The identifiers every damage file must list, in result order.
  idlist_ = FATIGUE_RESULT_IDENTIFIERS(FATIGUE_INPUT_DATA);
  damage_.assign(static_cast<size_t>(nres_), 0.0f);
  largest_.assign(static_cast<size_t>(nres_), 0.0f);
  deviation_.assign(static_cast<size_t>(nres_), 0.0f);

  const bool progress = PROGRESS_FLAG == 1;
  if (progress) {
    recio::write_free(iscr_, " ");
    recio::write(iscr_, R"f((5X,A10,2X,A12,2X,A))f", "Condition ", "Short-term ",
                 "Generic file name");
    recio::write(iscr_, R"f((5X,A10,2X,A12,2X,A))f", "number    ", "probability ");
    recio::write_free(iscr_, " ");
  }
  for (int i = 1; i <= cd.NCOND; ++i) {
    const std::string& name = cd.CONDITION_NAME[static_cast<size_t>(i - 1)];
    if (progress) {
      recio::write(iscr_, R"f((6X,A,7X,G12.4,2X,A))f", full_int_text(i, 4),
                   cd.CONDITION_WEIGHT[static_cast<size_t>(i - 1)], recio::trim_right(name));
    }
    const int mode = cd.CONDITION_MODE[static_cast<size_t>(i - 1)];
    if (mode == 1 && !analyse(name)) return false;
    if (!read_back(name, mode) || !store(i)) return false;
  }
  if (WRITE_LARGEST_RANGES(CONTRIBUTIONS_UNIT, cd.NCOND, largest_.data(), nres_) != 0)
    return file_failed("File write Error", CONTRIBUTIONS_UNIT, contributions_file_);
  damage_ = {};
  largest_ = {};
  if (progress) recio::write(iscr_, R"f((/,5X,'Long-term fatigue result processing'))f");
  int status;
  LT_FPROS(CONTRIBUTIONS_UNIT, UNCERTAINTY_CONTRIBUTIONS_UNIT, listing_unit_, iscr_, idlist_.data(), tmean_, status,
           &read_.earlier);
  return status == 0 || failed();
}

}  // namespace

void FATIGUE_ANALYSIS(const FatigueConditionsRead* read, int listing_unit, int iscr, int& ierr,
                      const HistogramRead* histogram) {
  if (read == nullptr) {
    recio::write(listing_unit, R"f((/,5X,A,/,5X,A))f", kFatigueAnalysisHeading,
                 "The key files and damage files of the conditions have not been read");
    ierr = -1;
    return;
  }
  Driver(*read, listing_unit, iscr, histogram).analyse_conditions(ierr);
}
