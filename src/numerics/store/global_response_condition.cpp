#include "numerics/store/global_response_condition.hpp"

#include <cmath>

#include "framework/add_folder_path.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/records/record_transfer.hpp"
#include "numerics/store/key_list.hpp"
#include "numerics/store/series_by_identifier.hpp"
#include "numerics/store/time_window.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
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

GlobalResponseCondition::~GlobalResponseCondition() { recio::close_unit(GLOBAL_RESPONSE_SERIES_UNIT); }

ConditionFailure GlobalResponseCondition::open(std::string_view generic_name, int listing_unit,
                                               const AnalysisTimeWindow& window) {
  key_name_ = key_file_name(generic_name);
  series_name_ = series_file_name(generic_name);
  nstep_ = 0;
  nw_ = 0;

  recio::OpenOptions old;
  old.status = recio::FileStatus::Old;
  if (recio::open_unit(GLOBAL_RESPONSE_KEY_UNIT, key_name_, old) != recio::kOk) {
    recio::close_unit(GLOBAL_RESPONSE_KEY_UNIT);
    return ConditionFailure::KeyOpen;
  }
  int lines = 0;
  int status = 0;
  READ_KEY_LIST(GLOBAL_RESPONSE_KEY_UNIT, identifiers_, lines, status);
  recio::close_unit(GLOBAL_RESPONSE_KEY_UNIT);
  if (status != 0) return ConditionFailure::KeyRead;
  if (identifiers_.size() < 1) return ConditionFailure::Empty;

  OPEN_EXDAF2(series_name_, GLOBAL_RESPONSE_SERIES_UNIT, nstep_, listing_unit, status);
  if (status != 0) {
    nstep_ = 0;
    return ConditionFailure::SeriesOpen;
  }
  if (nstep_ < 3) return ConditionFailure::Empty;
  float* const time = time_.room(nstep_);
  series_.room(nstep_);
  RRAREC(2, GLOBAL_RESPONSE_SERIES_UNIT, time, nstep_, listing_unit, status);
  if (status != 0) return ConditionFailure::SeriesRead;
  dt_ = (time[nstep_ - 1] - time[0]) / static_cast<float>(nstep_ - 1);
  TIME_WINDOW_INDICES(time, nstep_, window.start, window.end, window.flag, i1_, i2_, nw_);
  return ConditionFailure::None;
}

bool GlobalResponseCondition::read_window(std::string_view identifier, float factor, float* window,
                                          int listing_unit) {
  int status = 0;
  ZRTSDAF(identifiers_, identifier, nstep_, GLOBAL_RESPONSE_SERIES_UNIT, series_.data(), status, listing_unit);
  if (status != 0) return false;
  for (int k = 0; k < nw_; ++k) {
    window[k] = series_.data()[i1_ - 1 + k] * factor;
    // A NaN or an infinity (a diverged global analysis, or a factor beyond the range of a
    // real) would pass through the analyses as zero damage or a meaningless extreme.
    if (!std::isfinite(window[k])) {
      recio::write(listing_unit,
                   R"f((/,5X,A,/,5X,'File name.....: ',A,/,5X,'Identifier....: ',A,/,)f"
                   R"f(5X,'Time step.....: ',I0))f",
                   "Value that is not a finite number in global response timeseries",
                   series_name_, recio::trim_right(identifier), i1_ + k);
      return false;
    }
  }
  return true;
}

std::vector<std::string> GlobalResponseCondition::failure_detail(ConditionFailure failure) const {
  switch (failure) {
    case ConditionFailure::None: break;
    case ConditionFailure::KeyOpen: return {"Open error of global response key file", "", key_name_};
    case ConditionFailure::KeyRead: return {"Error reading global response key file"};
    case ConditionFailure::Empty: return {"Empty global response data file"};
    case ConditionFailure::SeriesOpen:
      return {"Open error of global response timeseries file", "", series_name_};
    case ConditionFailure::SeriesRead: return {"Error reading global response timeseries file"};
  }
  return {};
}
