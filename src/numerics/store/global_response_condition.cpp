#include "numerics/store/global_response_condition.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/add_folder_path.hpp"
#include "framework/input_line_buffer.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/memory_check.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/records/record_transfer.hpp"
#include "numerics/store/key_list.hpp"
#include "numerics/store/series_by_identifier.hpp"
#include "numerics/store/time_window.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/memory_reserve.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

namespace {

// The generic name with the ending, behind FOLDER_PATH, without trailing blanks.
std::string file_name(std::string_view generic_name, std::string_view ending) {
  std::string name = std::string(recio::trim_right(generic_name)) + std::string(ending);
  ADD_FOLDER_PATH(name);
  return std::string(recio::trim_right(name));
}

}  // namespace

std::string GlobalResponseCondition::key_file_name(std::string_view generic_name) {
  return file_name(generic_name, ".key");
}

std::string GlobalResponseCondition::series_file_name(std::string_view generic_name) {
  return file_name(generic_name, ".ts");
}

std::optional<SeriesTimes> GlobalResponseCondition::series_times(std::string_view generic_name) {
  const std::string name = series_file_name(generic_name);
  std::error_code error;
  if (!std::filesystem::is_regular_file(recio::os_path(name), error)) return std::nullopt;
  int steps = 0, status = 0;
  OPEN_EXDAF2(name, GLOBAL_RESPONSE_SERIES_UNIT, steps, -1, status);
  if (status != 0) return std::nullopt;
  // The time axis (record 2) as the analysis reads it, where the memory holds it.
  std::optional<SeriesTimes> times;
  if (steps >= 3 && reader::memory_shortage("", reader::array_bytes(sizeof(float), {steps})).empty()) {
    try {
      std::vector<float> time;
      recio::assign_checking_stops(time, static_cast<size_t>(steps), 0.0f);
      RRAREC(2, GLOBAL_RESPONSE_SERIES_UNIT, time.data(), steps, -1, status);
      if (status == 0 && time.front() < time.back()) times = SeriesTimes{{time.front(), time.back()}, time[1]};
    } catch (const std::bad_alloc&) {
      times.reset();
    }
  }
  recio::close_unit(GLOBAL_RESPONSE_SERIES_UNIT);
  return times;
}

// An object that never opened a series (a check of its key file) leaves the unit alone.
GlobalResponseCondition::~GlobalResponseCondition() {
  if (!series_name_.empty()) recio::close_unit(GLOBAL_RESPONSE_SERIES_UNIT);
}

ConditionFailure GlobalResponseCondition::open(std::string_view generic_name, int listing_unit,
                                               const AnalysisTimeWindow& window,
                                               SeriesStepBytes analysis_bytes, const KeptCondition& kept) {
  key_name_ = key_file_name(generic_name);
  series_name_ = series_file_name(generic_name);
  nstep_ = 0;
  nw_ = 0;
  window_not_used_ = false;
  window_takes_whole_series_ = false;

  keys_ = &kept.keys;
  if (const ConditionFailure series = open_series(listing_unit, analysis_bytes, &kept.series);
      series != ConditionFailure::None)
    return series;
  float* const time = time_.room(nstep_);
  int status = 0;
  RRAREC(2, GLOBAL_RESPONSE_SERIES_UNIT, time, nstep_, listing_unit, status);
  if (status != 0) return ConditionFailure::SeriesRead;
  dt_ = (time[nstep_ - 1] - time[0]) / static_cast<float>(nstep_ - 1);
  TIME_WINDOW_INDICES(time, nstep_, window.start, window.end, window.flag, i1_, i2_, nw_);
  const uint64_t series_bytes =
      reader::array_bytes(2 * sizeof(float) + analysis_bytes.series, {nstep_});
  if (analysis_bytes.window > 0 &&
      !fits(std::to_string(nstep_) + " time steps, " + std::to_string(nw_) +
                " of them in the analysis time window,",
            series_bytes + reader::array_bytes(analysis_bytes.window, {nw_})))
    return ConditionFailure::Memory;
  // A window that lies outside the series is not used: the whole series is, as the log should
  // say beside the window it echoes. One that holds every step of the series (or starts within
  // its first step, whose first time its start is taken at, as any window's start is taken at
  // the time at or before it) is used, and takes the whole series too.
  const float first = time[0], last = time[nstep_ - 1];
  window_takes_whole_series_ = window.flag == 1 && i1_ == 1 && i2_ == nstep_;
  window_not_used_ = window_takes_whole_series_ && WINDOW_OUTSIDE_SPAN(window.start, window.end, {first, last});
  if (window_not_used_) warn_window_not_used(window, first, last, listing_unit);
  return ConditionFailure::None;
}

ConditionFailure GlobalResponseCondition::open_series(int listing_unit,
                                                      SeriesStepBytes analysis_bytes,
                                                      const recio::KeptInput* kept) {
  int status = 0;
  OPEN_EXDAF2(series_name_, GLOBAL_RESPONSE_SERIES_UNIT, nstep_, listing_unit, status, false, kept);
  header_steps_ = nstep_;
  if (status != 0) {
    nstep_ = 0;
    return ConditionFailure::SeriesOpen;
  }
  if (nstep_ < 3) return ConditionFailure::Empty;
  // The time axis and a series (REAL), and what the analysis keeps per step of the series.
  const uint64_t series_bytes =
      reader::array_bytes(2 * sizeof(float) + analysis_bytes.series, {nstep_});
  if (!fits(std::to_string(nstep_) + " time steps", series_bytes)) return ConditionFailure::Memory;
  return ConditionFailure::None;
}

ConditionFailure GlobalResponseCondition::check(std::string_view generic_name, KeptCondition& kept,
                                                SeriesStepBytes analysis_bytes,
                                                std::span<const std::string> asked) {
  key_name_ = key_file_name(generic_name);
  series_name_ = series_file_name(generic_name);
  nstep_ = 0;
  keys_ = &kept.keys;
  kept.series = recio::KeptInput{};
  if (const ConditionFailure key = read_key_file(kept.keys, asked); key != ConditionFailure::None) return key;
  // The opener's block would name the file by its unit: the failure's detail names it and says
  // why.
  ConditionFailure failure = open_series(-1, analysis_bytes);
  if (failure == ConditionFailure::SeriesOpen) {
    std::error_code ec, size_ec;
    const std::string path = recio::os_path(series_name_);
    const std::uintmax_t bytes = std::filesystem::file_size(path, size_ec);
    open_folder_ = reader::folder_searched_text(GLOBAL_RESPONSE_SERIES_UNIT);
    if (!std::filesystem::exists(path, ec)) {
      series_open_reason_ = "No such file or directory";
    } else if (const std::string refused = recio::open_failure_reason(GLOBAL_RESPONSE_SERIES_UNIT);
               !refused.empty()) {
      series_open_reason_ = refused;
    } else if (size_ec || bytes < 4) {
      series_open_reason_ = "The file is shorter than its first word, the number of time steps";
    } else if (header_steps_ < 3) {
      // A first word of 0 or below gives no record length to open the file with.
      nstep_ = header_steps_;
      failure = ConditionFailure::Empty;
    } else {
      series_open_reason_ = "The first word of the file gives " + std::to_string(header_steps_) +
                            " time steps, records of " +
                            std::to_string(int64_t{4} * RECL_FACTOR * header_steps_) +
                            " bytes; the file holds " + std::to_string(bytes) + " bytes";
    }
  }
  if (failure == ConditionFailure::None) failure = check_series(kept.keys);
  if (failure == ConditionFailure::None) {
    recio::keep_unit_file(GLOBAL_RESPONSE_SERIES_UNIT, kept.series);
  } else {
    recio::close_unit(GLOBAL_RESPONSE_SERIES_UNIT);
  }
  return failure;
}

namespace {

// Whether each of t(2..n) lies above the one before it (a NaN lies above nothing): where the
// target has SSE2 four steps at a time, their faults gathered without a branch.
bool each_above_the_one_before(const float* t, int n) {
  int k = 1;
  bool fault = false;
#if defined(__SSE2__)
  __m128 faults = _mm_setzero_ps();
  for (; k + 4 <= n; k += 4)
    faults = _mm_or_ps(faults, _mm_cmpngt_ps(_mm_loadu_ps(t + k), _mm_loadu_ps(t + k - 1)));
  fault = _mm_movemask_ps(faults) != 0;
#endif
  for (; k < n; ++k) fault = fault || !(t[k] > t[k - 1]);
  return !fault;
}

// The window series(k) * factor for k from 0 while the products are finite numbers, four at a
// time where the target has SSE2 (the product of SSE2 is that of a float times a float): the
// count of values written, a multiple of 4 that stops before the first four that hold a NaN or
// an infinity (their exponent bits all set), so that the caller takes those and the last few
// one by one.
int scale_while_finite(const float* series, float factor, float* window, int n) {
  int k = 0;
#if defined(__SSE2__)
  const __m128 f = _mm_set1_ps(factor);
  const __m128i exponent = _mm_set1_epi32(0x7F800000);
  for (; k + 4 <= n; k += 4) {
    const __m128 v = _mm_mul_ps(_mm_loadu_ps(series + k), f);
    const __m128i bits = _mm_and_si128(_mm_castps_si128(v), exponent);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(bits, exponent)) != 0) break;
    _mm_storeu_ps(window + k, v);
  }
#else
  (void)series, (void)factor, (void)window, (void)n;
#endif
  return k;
}

}  // namespace

ConditionFailure GlobalResponseCondition::check_series(const KeyList& keys) {
  // Record 1 is the file's head, record k + 1 the series of the k-th identifier of the key
  // file (the first: the time axis).
  const int64_t record_bytes = int64_t{4} * RECL_FACTOR * nstep_;
  series_bytes_ = std::max<int64_t>(recio::unit_file_bytes(GLOBAL_RESPONSE_SERIES_UNIT), 0);
  const int64_t needed = (int64_t{keys.size()} + 1) * record_bytes;
  if (series_bytes_ < needed) return ConditionFailure::SeriesShort;
  if (series_bytes_ > needed) return ConditionFailure::SeriesLong;
  float* const time = time_.room(nstep_);
  int status = 0;
  RRAREC(2, GLOBAL_RESPONSE_SERIES_UNIT, time, nstep_, -1, status);
  if (status != 0) return ConditionFailure::SeriesRead;
  // Times that each lie above the one before, between a finite first and a finite last, are
  // all finite (a NaN is above nothing). The steps are checked in one pass without a branch a
  // step; the step at fault is looked for only when there may be one. A time equal to the one
  // before is no fault where a 4-byte real cannot hold the step: where the reals' spacing at
  // that time is above the series' mean step (late in a uniform series of more than 2^23 steps).
  time_step_ = 0;
  const float first = time[0], last = time[nstep_ - 1];
  if (!each_above_the_one_before(time, nstep_) || !std::isfinite(first) || !std::isfinite(last)) {
    const double mean_step = (double{last} - first) / (nstep_ - 1);
    const bool tolerated = mean_step > 0.0 && std::isfinite(mean_step);
    if (!std::isfinite(first)) time_step_ = 1;
    for (int k = 1; k < nstep_ && time_step_ == 0; ++k) {
      const float t = time[k];
      if (!(t > time[k - 1]) &&
          !(tolerated && t == time[k - 1] && std::nextafter(t, INFINITY) - t > mean_step))
        time_step_ = k + 1;
    }
    if (time_step_ == 0 && !std::isfinite(last)) time_step_ = nstep_;
  }
  return time_step_ == 0 ? ConditionFailure::None : ConditionFailure::TimeAxis;
}

ConditionFailure GlobalResponseCondition::read_key_file(KeyList& list, std::span<const std::string> asked) {
  recio::OpenOptions old;
  old.status = recio::FileStatus::Old;
  old.action = recio::FileAction::Read;
  if (recio::open_unit(GLOBAL_RESPONSE_KEY_UNIT, key_name_, old) != recio::kOk) {
    key_open_reason_ = recio::open_failure_reason(GLOBAL_RESPONSE_KEY_UNIT);
    open_folder_ = reader::folder_searched_text(GLOBAL_RESPONSE_KEY_UNIT);
    recio::close_unit(GLOBAL_RESPONSE_KEY_UNIT);
    return ConditionFailure::KeyOpen;
  }
  READ_KEY_LIST(GLOBAL_RESPONSE_KEY_UNIT, list, key_lines_, key_status_, asked);
  recio::close_unit(GLOBAL_RESPONSE_KEY_UNIT);
  if (key_status_ == KEY_IDENTIFIER_TWICE || key_status_ == KEY_TIME_NOT_FIRST) {
    key_earlier_line_ = list.earlier_line();
    key_identifier_ = list.faulty_identifier();
    return ConditionFailure::KeyRule;
  }
  if (key_status_ == KEY_LIST_NO_MEMORY) {
    // The condition fails on the refusal, and the run with it: its error exit has the
    // reserve's room.
    recio::note_memory_refusal();
    memory_shortage_ = reader::memory_refused(list.memory_need().what, list.memory_need().bytes);
    return ConditionFailure::KeyMemory;
  }
  if (key_status_ != KEY_LIST_READ) return ConditionFailure::KeyRead;
  if (list.size() < 1) return ConditionFailure::Empty;
  return ConditionFailure::None;
}

void GlobalResponseCondition::write_failure(ConditionFailure failure, std::string_view heading,
                                            int listing_unit) const {
  if (listing_unit < 0) return;
  recio::write(listing_unit, "(/,5X,A)", heading);
  for (const std::string& line : failure_detail(failure))
    recio::write(listing_unit, line.empty() ? "(A)" : "(5X,A)", line);
}

void GlobalResponseCondition::warn_window_not_used(const AnalysisTimeWindow& window, float first,
                                                   float last, int listing_unit) {
  if (listing_unit < 0 || !window_warned_.insert(series_name_).second) return;
  const std::string_view reason =
      window.end <= window.start ? "The analysis time window ends before it starts"
                                 : "The analysis time window lies outside the time series";
  recio::write(listing_unit,
               R"f((/,5X,'** Warning in routine TIME_WINDOW_INDICES **',/,5X,A,)f"
               R"f(': the whole series is used',/,5X,'Analysis time window: ',A,' to ',A,/,)f"
               R"f(5X,'Series time span....: ',A,' to ',A,/,5X,'File name.....: ',A))f",
               reason, reader::value_text(window.start), reader::value_text(window.end),
               reader::value_text(first), reader::value_text(last),
               series_name_);
}

bool GlobalResponseCondition::fits(const std::string& what, uint64_t bytes) {
  memory_shortage_ = reader::memory_shortage(what, bytes);
  return memory_shortage_.empty();
}

bool GlobalResponseCondition::read_window(std::string_view identifier, const SeriesFactor& factor,
                                          float* window, int listing_unit) {
  int status = 0;
  read_failure_ = {};
  // A window of the whole series takes the series in place; a shorter one is copied out of
  // the whole series read into storage of the condition's own.
  const bool whole = i1_ == 1 && nw_ == nstep_;
  float* const series = whole ? window : series_.room(nstep_);
  ZRTSDAF(*keys_, identifier, nstep_, GLOBAL_RESPONSE_SERIES_UNIT, series, status, listing_unit);
  if (status != 0) {
    read_failure_ = AnalysisFailure{{"Error reading global response timeseries file"}};
    return false;
  }
  // The window in place of the series, where it is the whole series, reads each value before
  // it writes its product.
  for (int k = scale_while_finite(series + (i1_ - 1), factor.value, window, nw_); k < nw_; ++k) {
    const float value = series[i1_ - 1 + k];
    window[k] = value * factor.value;
    // A NaN or an infinity (a diverged global analysis, or a factor beyond the range of a
    // real) would pass through the analyses as zero damage or a meaningless extreme.
    if (std::isfinite(window[k])) [[likely]] continue;
    const bool factor_behind = std::isfinite(value) && factor.place.known();
    read_failure_.detail = {
        factor_behind ? "The " + std::string(factor.name) + " " + reader::value_text(factor.value) + " of " +
                            factor.place.text() + " makes a value of the series not a finite number"
                      : "Value that is not a finite number in global response timeseries",
        "File name.....: " + series_name_, "Identifier....: " + std::string(recio::trim_right(identifier)),
        "Time step.....: " + std::to_string(i1_ + k)};
    if (factor_behind) read_failure_.detail.push_back("Series value..: " + reader::value_text(value));
    // The factor is the value behind the failure, named in its first line.
    read_failure_.value_named = factor_behind;
    return false;
  }
  return true;
}

std::vector<std::string> GlobalResponseCondition::failure_detail(ConditionFailure failure) const {
  switch (failure) {
    case ConditionFailure::None: break;
    case ConditionFailure::KeyOpen: {
      std::vector<std::string> detail = {"Open error of global response key file", "", key_name_};
      if (!key_open_reason_.empty()) detail.push_back("System reason.: " + key_open_reason_);
      if (!open_folder_.empty()) detail.push_back(open_folder_);
      if (std::string unseen = reader::file_name_unseen_note(key_name_); !unseen.empty())
        detail.push_back(std::move(unseen));
      return detail;
    }
    case ConditionFailure::KeyRead:
      // A line too long to read, with the limit, or a file saved as UTF-16, at its start; else
      // the file could not be read.
      if (key_status_ == KEY_LINE_TOO_LONG || key_status_ == KEY_LIST_UTF16)
        return {"Error reading global response key file", "", key_name_,
                "Line " + std::to_string(key_lines_) + ": " +
                    input_line_buffer::failed_read_text(key_status_ == KEY_LIST_UTF16 ? recio::kUtf16Text
                                                                                      : recio::kInputRecordTooLong)};
      return {"Error reading global response key file", "", key_name_, "The file cannot be read"};
    case ConditionFailure::Empty:
      if (keys_->size() < 1)
        return {"Empty global response data file", "", key_name_, "The key file names no series"};
      return {"Empty global response data file", "", series_name_,
              "The series have " + std::to_string(nstep_) + " time steps; at least 3 are needed"};
    case ConditionFailure::SeriesOpen: {
      std::vector<std::string> detail = {"Open error of global response timeseries file", "", series_name_};
      if (!series_open_reason_.empty()) detail.push_back("Reason........: " + series_open_reason_);
      if (!open_folder_.empty()) detail.push_back(open_folder_);
      if (std::string unseen = reader::file_name_unseen_note(series_name_); !unseen.empty())
        detail.push_back(std::move(unseen));
      return detail;
    }
    case ConditionFailure::KeyRule:
      if (key_status_ == KEY_IDENTIFIER_TWICE)
        return {"Identifier defined twice in global response key file", "", key_name_,
                "Line " + std::to_string(key_lines_) + " defines the identifier " + key_identifier_ +
                    " of line " + std::to_string(key_earlier_line_) +
                    " again: an identifier names one series of the file"};
      return {"Time axis not the first identifier of global response key file", "", key_name_,
              "Line " + std::to_string(key_lines_) + " defines the identifier " + key_identifier_ +
                  ": the time axis is the key file's first identifier, and no other is named so"};
    case ConditionFailure::SeriesShort:
    case ConditionFailure::SeriesLong: {
      const int64_t record_bytes = int64_t{4} * RECL_FACTOR * nstep_;
      const int n = keys_->size();
      const bool shorter = failure == ConditionFailure::SeriesShort;
      std::vector<std::string> detail = {
          shorter ? "Global response timeseries file shorter than its key file"
                  : "Global response timeseries file longer than its key file",
          "", series_name_,
          "The key file " + key_name_ + " names " + std::to_string(n) + " series of " +
              std::to_string(nstep_) + " time steps: the file needs " + std::to_string(n + 1) +
              " records of that length (" + std::to_string((n + 1) * record_bytes) +
              " bytes) and holds " + std::to_string(series_bytes_) + " bytes"};
      if (shorter) {
        // Record k + 1 holds identifier k: the first identifier whose record is not whole.
        const int k = static_cast<int>(std::clamp<int64_t>(series_bytes_ / record_bytes, 1, n));
        detail.push_back("Line " + std::to_string(keys_->line(k)) + " of " + key_name_ +
                         ": the identifier " + std::string((*keys_)(k)) + " has no series in the file");
      } else {
        detail.push_back("Line " + std::to_string(key_lines_) + " of " + key_name_ +
                         " ends its identifiers: the file holds series that it does not name");
      }
      // A blank line of the key file names a series of its own.
      if (keys_->first_blank_line() > 0)
        detail.push_back("Line " + std::to_string(keys_->first_blank_line()) + " of " + key_name_ +
                         " is blank: it names a series of a blank identifier");
      return detail;
    }
    case ConditionFailure::TimeAxis:
      if (!std::isfinite(time_.data()[time_step_ - 1]))
        return {"Time axis of global response timeseries file does not increase", "", series_name_,
                "The time of step " + std::to_string(time_step_) + " (record 2) is not a finite number"};
      return {"Time axis of global response timeseries file does not increase", "", series_name_,
              "The time of step " + std::to_string(time_step_) + " (record 2), " +
                  reader::value_text(time_.data()[time_step_ - 1]) + ", does not follow that of step " +
                  std::to_string(time_step_ - 1) + ", " + reader::value_text(time_.data()[time_step_ - 2])};
    case ConditionFailure::SeriesRead: return {"Error reading global response timeseries file"};
    case ConditionFailure::Memory: {
      std::vector<std::string> detail = {"Global response timeseries too long for the memory", "",
                                         series_name_};
      detail.insert(detail.end(), memory_shortage_.begin(), memory_shortage_.end());
      return detail;
    }
    case ConditionFailure::KeyMemory: {
      std::vector<std::string> detail = {"Global response key file too long for the memory", "", key_name_};
      detail.insert(detail.end(), memory_shortage_.begin(), memory_shortage_.end());
      return detail;
    }
  }
  return {};
}
