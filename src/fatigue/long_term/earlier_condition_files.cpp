#include "fatigue/long_term/earlier_condition_files.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <utility>
#include <system_error>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/files/condition_trace.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/long_term/damage_read_back.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/memory_check.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/finite_values.hpp"
#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

std::vector<std::string> READ_CONDITION_DAMAGE(std::string_view sfd,
                                               const std::vector<std::string>& identifiers,
                                               int nvalues, ConditionDamage& damage) {
  damage.nvalues = nvalues;
  damage.values.assign(identifiers.size() * static_cast<size_t>(nvalues), 0.0f);
  return READ_DAMAGE_FILE_BACK(sfd, identifiers, nvalues, damage.leading,
                               [&](size_t k, const float* values) {
                                 std::copy(values, values + nvalues,
                                           damage.values.begin() +
                                               static_cast<std::ptrdiff_t>(k * static_cast<size_t>(nvalues)));
                               });
}

namespace {

// The class (1..nclas) of a range among ascending limits(0..nclas), as the fixed-limit count
// places it: at or below the first limit the first class, at or above the last the last, else
// the class of the last limit at or below it.
int class_of(std::span<const float> limits, float range) {
  const int nclas = static_cast<int>(limits.size()) - 1;
  if (range <= limits.front()) return 1;
  if (range >= limits.back()) return nclas;
  int j = 1;
  while (j < nclas && limits[static_cast<size_t>(j)] <= range) ++j;
  return j;
}

// The read of one distribution file, its lines when it fails.
class DistributionRead {
 public:
  DistributionRead(std::string_view dis, std::string_view sfd, const ConditionDamage& damage,
                   const std::vector<std::string>& identifiers, const FatigueInputData& data,
                   CycleDistributions& cycles)
      : dis_(dis), sfd_(sfd), damage_(damage), identifiers_(identifiers), data_(data),
        cycles_(cycles), reader_(CONDITION_DISTRIBUTION_UNIT) {}

  std::vector<std::string> run() {
    if (!open()) return failure_;
    const FatigueInputData& f = data_;
    const size_t n = static_cast<size_t>(nclas_);
    const size_t ndistr = identifiers_.size();
    cycles_.nclas = nclas_;
    cycles_.records = reader_.records();
    cycles_.limits.assign((n + 1) * ndistr, 0.0f);
    cycles_.counts.assign(n * ndistr, 0.0f);
    for (size_t k = 0; k < ndistr; ++k) {
      const int d = static_cast<int>(k) + 1;
      float* limits = cycles_.limits.data() + (n + 1) * k;
      float* counts = cycles_.counts.data() + n * k;
      if (reader_.read(d, limits, counts) != DIS_READ_OK)
        return fail_result(k, {"Its distribution cannot be read"});
      if (!all_finite(limits, nclas_ + 1) || !all_finite(counts, nclas_))
        return fail_result(k, {"A class limit or count of its distribution is not a finite number"});
      if (f.CLASS_LIMIT_MODE == 1 && !std::equal(limits, limits + n + 1, f.CLASS_LIMITS.begin(), f.CLASS_LIMITS.end()))
        return fail_result(k, {"The class limits of its distribution are not those of the fatigue data"});
      // A distribution whose first count is below -0.5 holds no data.
      if (counts[0] < -0.5f) continue;
      // The accumulation spreads automatic classes by the width of their first class.
      if (f.CLASS_LIMIT_MODE != 1 && !(limits[1] - limits[0] > 0.0f))
        return fail_result(k, {"The class limits of its distribution do not ascend"});
      if (!matches_damage(k, std::span<const float>(limits, n + 1), counts)) return failure_;
    }
    reader_.close();
    return {};
  }

 private:
  // Opens the file and checks its first record and its size against the fatigue data.
  bool open() {
    const FatigueInputData& f = data_;
    const int status = reader_.open(dis_);
    if (status == DIS_NOT_OPENED) {
      const std::string reason =
          reader_.open_failure().empty() ? "The file cannot be opened" : reader_.open_failure();
      std::vector<std::string> lines = {"File open Error", file_line(), "Reason........: " + reason};
      if (!reader_.open_folder().empty()) lines.push_back(reader_.open_folder());
      return fail(std::move(lines));
    }
    if (status != DIS_READ_OK)
      return fail({"File read Error", file_line(),
                   "Its first record does not give the classes of its distributions"});
    nclas_ = reader_.nclas();
    const int64_t ndistr = static_cast<int64_t>(identifiers_.size());
    if (reader_.distributions() != ndistr)
      return fail({"Inconsistent response identifiers", file_line(),
                   "The file holds " + std::to_string(reader_.distributions()) +
                       " distributions; the fatigue data have " + std::to_string(ndistr) + " results"});
    if (nclas_ != f.NCLASS)
      return fail({"The cycle distribution file does not have the classes of the fatigue data",
                   file_line(),
                   "Its distributions have " + std::to_string(nclas_) +
                       " classes; the fatigue data ask for " + std::to_string(f.NCLASS)});
    // Record 1, then the limits and the counts of every distribution.
    const int64_t records = 2 * ndistr + 1;
    const int64_t held = reader_.records_held();
    if (held < records)
      return fail({"The cycle distribution file is cut short", file_line(),
                   "It holds " + std::to_string(held) + " of its " + std::to_string(records) +
                       " records"});
    return true;
  }

  // The distribution of result k against the result's values in the damage file.
  bool matches_damage(size_t k, std::span<const float> limits, const float* counts) {
    const FatigueInputData& f = data_;
    const float damage_rate = damage_.result(k)[0];
    const float largest = damage_.result(k)[1];
    int top = 0;  // the highest class with cycles
    for (int j = nclas_; j >= 1 && top == 0; --j)
      if (counts[j - 1] > 0.0f) top = j;
    if (top == 0) {
      if (largest == 0.0f && damage_rate == 0.0f) return true;
      return fail_not_its_damage(
          k, "Its distribution holds no cycles; the damage file gives the result a largest "
             "stress range of " + reader::value_text(largest) + " and a damage rate of " +
                 reader::value_text(damage_rate));
    }
    // Ranges that are all zero have cycles and no largest range to place.
    if (!(largest > 0.0f)) return true;
    const float sf = f.SCF * f.TCF;
    const float range = largest / sf;
    constexpr float kRounding = 1.0e-5f;
    const auto near = [&](float a, float b) { return std::fabs(a - b) <= kRounding * std::fabs(b); };
    // Automatic limits end at the result's largest range, or at 1.1 times it where ranges all
    // but equal widen the classes.
    if (f.CLASS_LIMIT_MODE != 1 && !near(limits.back(), range) && !near(limits.back(), 1.1f * range))
      return fail_not_its_damage(
          k, "The damage file gives the result a largest stress range of " + reader::value_text(largest) +
                 " (" + reader::value_text(range) + " over the stress factor " + reader::value_text(sf) +
                 "); its distribution's classes, which end at the largest range, end at " +
                 reader::value_text(limits.back()));
    // Automatic limits count a range by its place in the range of the result, which rounding
    // may move by a class.
    const int slack = f.CLASS_LIMIT_MODE == 1 ? 0 : 1;
    const int low = class_of(limits, range * (1.0f - kRounding)) - slack;
    const int high = class_of(limits, range * (1.0f + kRounding)) + slack;
    if (top >= low && top <= high) return true;
    const int at = class_of(limits, range);
    return fail_not_its_damage(
        k, "The damage file gives the result a largest stress range of " + reader::value_text(largest) +
               " (" + reader::value_text(range) + " over the stress factor " + reader::value_text(sf) +
               "), in class " + std::to_string(at) + " (" +
               reader::value_text(limits[static_cast<size_t>(at - 1)]) + " to " +
               reader::value_text(limits[static_cast<size_t>(at)]) +
               "); the highest class with cycles of its distribution is class " + std::to_string(top));
  }

  std::string file_line() const { return "File name.....: " + reader::padded_file_name(dis_); }

  bool fail(std::vector<std::string> lines) {
    reader_.close();
    failure_ = std::move(lines);
    return false;
  }
  std::vector<std::string> fail_result(size_t k, std::vector<std::string> reason) {
    std::vector<std::string> lines = {"The cycle distribution file does not match the fatigue data",
                                      file_line(),
                                      "Result........: " + std::string(recio::trim_right(identifiers_[k]))};
    lines.insert(lines.end(), reason.begin(), reason.end());
    fail(std::move(lines));
    return failure_;
  }
  // Both files hold the result, but not the same cycles: they come from two conditions, or
  // from a run whose stress factor or classes were not this run's.
  bool fail_not_its_damage(size_t k, const std::string& reason) {
    return fail({"The cycle distribution file does not agree with its condition's damage file",
                 file_line(), "Damage file...: " + std::string(recio::trim_right(sfd_)),
                 "Result........: " + std::string(recio::trim_right(identifiers_[k])), reason,
                 "The two files are not of one condition, or were not made with this run's stress",
                 "factor and classes"});
  }

  std::string_view dis_, sfd_;
  const ConditionDamage& damage_;
  const std::vector<std::string>& identifiers_;
  const FatigueInputData& data_;
  CycleDistributions& cycles_;
  DisFileReader reader_;
  int nclas_ = 0;
  std::vector<std::string> failure_;
};

// The last component of a condition's name: its files' names without their folder.
std::string_view name_without_folder(std::string_view name) {
  name = recio::trim_right(name);
  const size_t slash = name.find_last_of("/\\");
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// The block of a read of the conditions: the error heading of the fatigue analysis, or its
// warning heading, and the lines; the read's status.
int condition_block(int listing_unit, const TraceCheck& check) {
  if (listing_unit >= 0 && !check.lines.empty()) {
    recio::write(listing_unit, R"f((/,5X,A))f",
                 check.status < 0 ? kFatigueAnalysisHeading
                                  : std::string_view("** Warning in routine FATIGUE_ANALYSIS **"));
    for (const std::string& line : check.lines) recio::write(listing_unit, R"f((5X,A))f", line);
  }
  return check.status;
}
int condition_read_failed(int listing_unit, std::vector<std::string> lines) {
  return condition_block(listing_unit, {reader::READ_FAILED, std::move(lines)});
}

}  // namespace

std::vector<std::string> READ_CONDITION_DISTRIBUTIONS(std::string_view dis, std::string_view sfd,
                                                      const ConditionDamage& damage,
                                                      const std::vector<std::string>& identifiers,
                                                      const FatigueInputData& data,
                                                      CycleDistributions& cycles) {
  return DistributionRead(dis, sfd, damage, identifiers, data, cycles).run();
}

const EarlierCondition* EarlierConditions::find(std::string_view name) const {
  const auto condition = conditions.find(recio::trim_right(name));
  return condition == conditions.end() ? nullptr : &condition->second;
}

TraceCheck CHECK_CONDITION_TRACE(std::string_view condition, std::string_view file,
                                 const std::vector<std::string>& lines) {
  const std::string named = "Condition.....: " + std::string(recio::trim_right(condition));
  const std::string file_line = "File name.....: " + std::string(recio::trim_right(file));
  std::error_code ec;
  if (!std::filesystem::exists(recio::os_path(file), ec))
    return {reader::READ_WARNING,
            {"The condition's damage comes without its trace: the data it was made with are not",
             "checked against this run's", named, file_line + " (no such file)"}};
  ConditionTrace trace;
  std::vector<std::string> failure = READ_CONDITION_TRACE(CONDITION_FILE_UNIT, file, trace);
  if (!failure.empty()) {
    failure.insert(failure.begin() + 1, named);
    return {reader::READ_FAILED, std::move(failure)};
  }
  if (name_without_folder(trace.condition) != name_without_folder(condition))
    return {reader::READ_FAILED,
            {"The condition's trace is that of another condition", named, file_line,
             "Its condition.: " + trace.condition}};
  if (std::vector<std::string> difference = TRACE_DIFFERENCE(trace, lines); !difference.empty()) {
    std::vector<std::string> refused = {"The condition's damage was made with other data than this run's",
                                        named, file_line};
    refused.insert(refused.end(), difference.begin(), difference.end());
    return {reader::READ_FAILED, std::move(refused)};
  }
  if (trace.status == kTraceWarning)
    return {reader::READ_WARNING,
            {"The analysis that made the condition's damage ended with a warning (its listing",
             "says why)", named, file_line}};
  return {};
}

bool READ_EARLIER_CONDITIONS(const std::vector<std::string>& names, const FatigueInputData& f,
                             const SnCurveData& sn_curves, const FatigueConditionData& conditions,
                             const std::vector<std::string>& response, DataReads& reads,
                             EarlierConditions& earlier, const std::vector<std::string>& named_in) {
  earlier.trace = CONDITION_TRACE_LINES(f, sn_curves, conditions, response);
  earlier.conditions.clear();
  earlier.written_by_run.clear();
  if (names.empty()) return true;
  const std::vector<std::string> identifiers = FATIGUE_RESULT_IDENTIFIERS(f);
  const int nvalues = conditions.SHORT_TERM_UNCERTAINTY_SWITCH == 1 ? 4 : 2;
  // The damage and the distributions of every such condition are kept for the analysis.
  const int64_t distribution_words = f.CYCLE_DISTRIBUTION == 1 ? 2 * int64_t{f.NCLASS} + 1 : 0;
  const std::vector<std::string> shortage = reader::memory_shortage(
      std::to_string(names.size()) + " conditions taken from an earlier run, of " +
          std::to_string(identifiers.size()) + " results each,",
      reader::array_bytes(sizeof(float), {static_cast<int64_t>(names.size()),
                                          static_cast<int64_t>(identifiers.size()),
                                          nvalues + distribution_words}));
  if (!shortage.empty())
    return reads.read(read_texts::kDamageFiles, [&](int unit) { return condition_read_failed(unit, shortage); }) >= 0;
  for (size_t k = 0; k < names.size(); ++k) {
    const std::string& name = names[k];
    // A failure of the condition's files ends with where the conditions file names it.
    const auto failed = [&](int unit, std::vector<std::string> failure) {
      if (k < named_in.size() && !named_in[k].empty())
        failure.push_back("Named in......: " + named_in[k]);
      return condition_read_failed(unit, failure);
    };
    const std::string sfd = SHORT_TERM_DAMAGE_FILE_NAME(name);
    if (reads.made_by_run(sfd)) {
      earlier.written_by_run.insert(name);
      continue;
    }
    if (reads.read(read_texts::kDamageFiles, [&](int unit) {
          return condition_block(unit, CHECK_CONDITION_TRACE(name, CONDITION_TRACE_FILE_NAME(name), earlier.trace));
        }) < 0)
      return false;
    EarlierCondition& condition = earlier.conditions[name];
    if (reads.read(read_texts::kDamageFiles, [&](int unit) {
          std::vector<std::string> failure =
              READ_CONDITION_DAMAGE(sfd, identifiers, nvalues, condition.damage);
          return failure.empty() ? reader::READ_OK : failed(unit, std::move(failure));
        }) < 0)
      return false;
    if (f.CYCLE_DISTRIBUTION != 1) continue;
    const std::string dis = CYCLE_DISTRIBUTION_FILE_NAME(name);
    if (reads.made_by_run(dis)) continue;
    if (reads.read(read_texts::kDistributionFiles, [&](int unit) {
          std::vector<std::string> failure =
              READ_CONDITION_DISTRIBUTIONS(dis, sfd, condition.damage, identifiers, f, condition.cycles);
          return failure.empty() ? reader::READ_OK : failed(unit, std::move(failure));
        }) < 0)
      return false;
  }
  return true;
}
