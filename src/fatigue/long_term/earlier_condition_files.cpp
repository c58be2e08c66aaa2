#include "fatigue/long_term/earlier_condition_files.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <system_error>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/files/condition_trace.hpp"
#include "fatigue/files/trace_comparison.hpp"
#include "fatigue/files/trace_window.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/files/file_check_sums.hpp"
#include "fatigue/long_term/damage_read_back.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/memory_check.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/title_banner.hpp"
#include "numerics/kit/finite_values.hpp"
#include "numerics/store/global_response_condition.hpp"
#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

std::vector<std::string> READ_CONDITION_DAMAGE(std::string_view sfd,
                                               const std::vector<std::string>& identifiers,
                                               int nvalues, ConditionDamage& damage,
                                               DamageFileSum* sum) {
  damage.nvalues = nvalues;
  damage.values.assign(identifiers.size() * static_cast<size_t>(nvalues), 0.0f);
  std::vector<std::string> failure =
      READ_DAMAGE_FILE_BACK(sfd, identifiers, nvalues, damage.leading, [&](size_t k, const float* values) {
        std::copy(values, values + nvalues,
                  damage.values.begin() + static_cast<std::ptrdiff_t>(k * static_cast<size_t>(nvalues)));
        if (sum == nullptr) return;
        // The leading value stands before the first result.
        if (k == 0) sum->leading(damage.leading);
        sum->result(identifiers[k], values, nvalues);
      });
  if (failure.empty() && sum != nullptr && identifiers.empty()) sum->leading(damage.leading);
  return failure;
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

// Whether the finite values equal the others, value by value (their bytes compared first).
bool same_values(std::span<const float> values, const std::vector<float>& others) {
  return values.size() == others.size() &&
         (std::memcmp(values.data(), others.data(), values.size_bytes()) == 0 ||
          std::equal(values.begin(), values.end(), others.begin()));
}

// The read of one distribution file, its lines when it fails.
class DistributionRead {
 public:
  DistributionRead(std::string_view dis, std::string_view sfd, const ConditionDamage& damage,
                   const std::vector<std::string>& identifiers, const FatigueInputData& data,
                   const UntracedFileCheck& untraced, CycleDistributions& cycles)
      : dis_(dis), sfd_(sfd), damage_(damage), identifiers_(identifiers), data_(data),
        untraced_(untraced), cycles_(cycles), reader_(CONDITION_DISTRIBUTION_UNIT) {}

  std::vector<std::string> run() {
    if (!open()) return failure_;
    const FatigueInputData& f = data_;
    const size_t n = static_cast<size_t>(nclas_);
    const size_t ndistr = identifiers_.size();
    cycles_.nclas = nclas_;
    cycles_.records = reader_.records();
    cycles_.limits.resize((n + 1) * ndistr);
    cycles_.counts.resize(n * ndistr);
    // The file's check sum as its distributions pass, for a trace that holds one.
    DistributionFileSum sum(nclas_, static_cast<int64_t>(ndistr));
    for (size_t k = 0; k < ndistr; ++k) {
      const int d = static_cast<int>(k) + 1;
      float* limits = cycles_.limits.data() + (n + 1) * k;
      float* counts = cycles_.counts.data() + n * k;
      if (reader_.read(d, limits, counts) != DIS_READ_OK)
        return fail_result(k, {"Its distribution cannot be read"});
      if (untraced_) sum.distribution(limits, counts);
      if (!all_finite(limits, nclas_ + 1) || !all_finite(counts, nclas_))
        return fail_result(k, {"A class limit or count of its distribution is not a finite number"});
      if (f.CLASS_LIMIT_MODE == 1 && !same_values(std::span<const float>(limits, n + 1), f.CLASS_LIMITS))
        return fail_result(k, {"The class limits of its distribution are not those of the fatigue data"});
      // A distribution whose first count is below -0.5 holds no data.
      if (counts[0] < -0.5f) continue;
      // The accumulation spreads automatic classes by the width of their first class.
      if (f.CLASS_LIMIT_MODE != 1 && !(limits[1] - limits[0] > 0.0f))
        return fail_result(k, {"The class limits of its distribution do not ascend"});
    }
    reader_.close();
    // A file that is not the trace's is refused as such before its cycles are compared.
    if (untraced_) {
      if (std::vector<std::string> refusal = untraced_(sum.line()); !refusal.empty()) return refusal;
    }
    // Every result against the damage file, once all are read: where one does not fit, the
    // ranges of all tell whether another stress factor made the two files.
    for (size_t k = 0; k < ndistr; ++k)
      if (has_data(k) && !matches_damage(k)) return failure_;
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

  std::span<const float> limits_of(size_t k) const {
    const size_t n = static_cast<size_t>(nclas_);
    return {cycles_.limits.data() + (n + 1) * k, n + 1};
  }
  const float* counts_of(size_t k) const {
    return cycles_.counts.data() + static_cast<size_t>(nclas_) * k;
  }
  // A distribution whose first count is below -0.5 holds no data.
  bool has_data(size_t k) const { return !(counts_of(k)[0] < -0.5f); }
  // The highest class of result k with cycles; 0 when none has.
  int top_class(size_t k) const {
    const float* counts = counts_of(k);
    for (int j = nclas_; j >= 1; --j)
      if (counts[j - 1] > 0.0f) return j;
    return 0;
  }

  // The distribution of result k against the result's values in the damage file.
  bool matches_damage(size_t k) {
    const FatigueInputData& f = data_;
    const std::span<const float> limits = limits_of(k);
    const float damage_rate = damage_.result(k)[0];
    const float largest = damage_.result(k)[1];
    const int top = top_class(k);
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
  // Both files hold the result, but not the same cycles: where the ranges of every result fit
  // one stress factor, the two files agree and another factor made them; else they come from
  // two conditions.
  bool fail_not_its_damage(size_t k, const std::string& reason) {
    const std::string damage_line = "Damage file...: " + std::string(recio::trim_right(sfd_));
    std::vector<std::string> lines;
    if (const std::optional<std::pair<double, double>> other = common_factor()) {
      const float sf = data_.SCF * data_.TCF;
      const auto [low, high] = *other;
      const auto text = [](double v) { return reader::value_text(static_cast<float>(v)); };
      const std::string given = std::isinf(high) ? "at least " + text(low)
                                : low <= 0.0     ? "at most " + text(high)
                                : high <= low * (1.0 + kFactorRounding) ? text(low)
                                                                        : text(low) + " to " + text(high);
      lines = {"The condition's files were made with another stress factor than this run's",
               file_line(), damage_line,
               "The largest stress ranges of its damage file, over the classes of its distributions,",
               "give a stress factor of " + given + "; this run's data give " + reader::value_text(sf),
               "(the stress concentration factor " + reader::value_text(data_.SCF) +
                   " times the thickness correction factor " + reader::value_text(data_.TCF) + ")"};
    } else {
      lines = {"The cycle distribution file does not agree with its condition's damage file",
               file_line(), damage_line,
               "Result........: " + std::string(recio::trim_right(identifiers_[k])), reason,
               "The two files are not of one condition: copy a condition's files together"};
    }
    if (!untraced_)
      lines.insert(lines.end(), {"The condition comes without a trace that names the data it was made with:",
                                 "rerun its task with this run's data"});
    return fail(std::move(lines));
  }

  // The stress factors, other than this run's, under which the largest stress range of every
  // result with cycles lies where its distribution puts it: in the highest class with cycles of
  // fixed classes (above the last limit too), at the top of automatic ones (or at 1.1 times it,
  // for ranges all but equal); lowest and highest. None when no one factor fits them all, when
  // this run's does, or when a result without cycles has a range in the damage file.
  std::optional<std::pair<double, double>> common_factor() const {
    const auto near = [](double a, double b) { return std::fabs(a - b) <= kFactorRounding * std::fabs(b); };
    double low = 0.0, high = std::numeric_limits<double>::infinity();
    std::vector<double> points;  // automatic classes: the factors that every result allows
    bool any = false;
    for (size_t k = 0; k < identifiers_.size(); ++k) {
      if (!has_data(k)) continue;
      const std::span<const float> limits = limits_of(k);
      const double largest = damage_.result(k)[1];
      const int top = top_class(k);
      if (top == 0) {
        if (largest != 0.0 || damage_.result(k)[0] != 0.0f) return std::nullopt;
        continue;
      }
      if (!(largest > 0.0)) continue;
      if (data_.CLASS_LIMIT_MODE != 1) {
        const double last = limits.back();
        if (!(last > 0.0)) return std::nullopt;
        const double allowed[2] = {largest / last, 1.1 * largest / last};
        if (!any) points.assign(allowed, allowed + 2);
        std::erase_if(points, [&](double p) { return !near(p, allowed[0]) && !near(p, allowed[1]); });
        if (points.empty()) return std::nullopt;
      } else {
        const double below = limits[static_cast<size_t>(top - 1)];
        const double above = limits[static_cast<size_t>(top)];
        low = std::max(low, top == nclas_ || !(above > 0.0) ? 0.0 : largest / above);
        if (below > 0.0) high = std::min(high, largest / below);
      }
      any = true;
    }
    if (!any) return std::nullopt;
    const double sf = static_cast<double>(data_.SCF) * data_.TCF;
    if (data_.CLASS_LIMIT_MODE != 1) {
      for (const double p : points)
        if (near(sf, p)) return std::nullopt;
      return std::pair{points.front(), points.front()};
    }
    if (low > high * (1.0 + kFactorRounding)) return std::nullopt;
    if (sf >= low * (1.0 - kFactorRounding) && sf <= high * (1.0 + kFactorRounding)) return std::nullopt;
    return std::pair{low, high};
  }
  // The rounding of the ranges of the damage file (6 digits) and of the classes.
  static constexpr double kFactorRounding = 1.0e-5;

  std::string_view dis_, sfd_;
  const ConditionDamage& damage_;
  const std::vector<std::string>& identifiers_;
  const FatigueInputData& data_;
  const UntracedFileCheck& untraced_;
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
// A check's status and lines, without files.
TraceCheck trace_check(int status, std::vector<std::string> lines) {
  TraceCheck check;
  check.status = status;
  check.lines = std::move(lines);
  return check;
}

int condition_read_failed(int listing_unit, std::vector<std::string> lines) {
  return condition_block(listing_unit, trace_check(reader::READ_FAILED, std::move(lines)));
}

}  // namespace

std::vector<std::string> READ_CONDITION_DISTRIBUTIONS(std::string_view dis, std::string_view sfd,
                                                      const ConditionDamage& damage,
                                                      const std::vector<std::string>& identifiers,
                                                      const FatigueInputData& data,
                                                      const UntracedFileCheck& untraced,
                                                      CycleDistributions& cycles) {
  return DistributionRead(dis, sfd, damage, identifiers, data, untraced, cycles).run();
}

const EarlierCondition* EarlierConditions::find(std::string_view name) const {
  const auto condition = conditions.find(recio::trim_right(name));
  return condition == conditions.end() ? nullptr : &condition->second;
}

namespace {

// What a run that refuses a condition's files asks the user to do.
const std::vector<std::string> kRerunTheTask = {
    "Rerun the condition's task with this run's data, and copy a condition's three files",
    "(<name>.sfd, <name>_cycles.dis, <name>_trace.txt) together"};

// The trace's FILES line of the quantity; nullptr when it has none.
const ConditionTrace::Line* traced_file(const std::vector<ConditionTrace::Line>& files,
                                        std::string_view quantity) {
  for (const ConditionTrace::Line& line : files)
    if (IS_LINE_OF(line.text, quantity)) return &line;
  return nullptr;
}

}  // namespace

std::vector<std::string> UNTRACED_FILE_REFUSAL(std::string_view condition, std::string_view file,
                                               std::string_view trace_file,
                                               const std::vector<ConditionTrace::Line>& traced,
                                               const TraceLine& held) {
  std::vector<ConditionTrace::Line> line;
  const ConditionTrace::Line* t = traced_file(traced, held.quantity);
  if (t != nullptr && t->text == TRACE_LINE_TEXT(held)) return {};
  if (t != nullptr) line.push_back(*t);
  const TraceDifference d = TRACE_DIFFERENCE(line, std::vector<TraceLine>{held}, TraceScope::Whole,
                                             "The file beside it gives");
  if (d.refused.empty()) return {};
  std::vector<std::string> refusal = {
      "The condition's files are not those its trace was written with",
      "Condition.....: " + std::string(recio::trim_right(condition)),
      "File name.....: " + std::string(recio::trim_right(file)),
      "Its trace.....: " + std::string(recio::trim_right(trace_file)),
      "The trace holds check sums of the files that its run wrote; the files beside it are",
      "others (written by another run, or copied from elsewhere):"};
  refusal.insert(refusal.end(), d.refused.begin(), d.refused.end());
  refusal.insert(refusal.end(), kRerunTheTask.begin(), kRerunTheTask.end());
  return refusal;
}

TraceCheck CHECK_CONDITION_TRACE(std::string_view condition, std::string_view file,
                                 bool reads_distribution, const HeldTraceLines& lines,
                                 std::string_view window_place, const SeriesAtHand& series_at_hand,
                                 int listing_unit) {
  const std::string named = "Condition.....: " + std::string(recio::trim_right(condition));
  const std::string file_line = "File name.....: " + std::string(recio::trim_right(file));
  std::error_code ec;
  if (!std::filesystem::exists(recio::os_path(file), ec))
    return trace_check(reader::READ_WARNING,
                       {"The condition's damage comes without its trace: the data it was made with are not",
                        "checked against this run's", named, file_line + " (no such file)"});
  ConditionTrace trace;
  std::vector<std::string> failure = READ_CONDITION_TRACE(CONDITION_FILE_UNIT, file, trace, listing_unit);
  if (!failure.empty()) {
    failure.insert(failure.begin() + 1, named);
    return trace_check(reader::READ_FAILED, std::move(failure));
  }
  if (name_without_folder(trace.condition) != name_without_folder(condition))
    return trace_check(reader::READ_FAILED, {"The condition's trace is that of another condition", named,
                                             file_line, "Its condition.: " + trace.condition});
  const auto refused = [&](std::string heading, const std::vector<std::string>& why) {
    std::vector<std::string> block = {std::move(heading), named, file_line};
    block.insert(block.end(), why.begin(), why.end());
    block.insert(block.end(), kRerunTheTask.begin(), kRerunTheTask.end());
    return trace_check(reader::READ_FAILED, std::move(block));
  };
  const bool this_format = trace.format == kTraceFormat;
  const bool this_build = this_format && trace.program == PROGRAM_VERSION_AND_BUILD();
  const TraceScope scope = this_build    ? TraceScope::Whole
                           : this_format ? TraceScope::Shared
                                         : TraceScope::SharedWithoutCheckSums;
  // The analysis time window as one run of this run's data would take it on the condition's
  // series, judged apart from the other quantities.
  const TraceWindowJudgement window = JUDGE_TRACE_WINDOW(trace.lines, lines, window_place, series_at_hand);
  // The FILES lines of a trace of this format are those of its files' check sums: a line of
  // another quantity is named as a DATA line of a quantity that this run does not hold is.
  TraceDifference d;
  if (this_format) {
    std::vector<ConditionTrace::Line> other_files;
    for (const ConditionTrace::Line& line : trace.files)
      if (!IS_LINE_OF(line.text, kTracedDamageFile) && !IS_LINE_OF(line.text, kTracedDistributionFile))
        other_files.push_back(line);
    if (!other_files.empty()) d = TRACE_DIFFERENCE(other_files, std::vector<TraceLine>{}, scope, "This run's files give");
  }
  TraceDifference data = TRACE_DIFFERENCE(trace.lines, lines, scope, "This run's data give", window.judged);
  d.refused.insert(d.refused.end(), data.refused.begin(), data.refused.end());
  d.unchecked.insert(d.unchecked.end(), data.unchecked.begin(), data.unchecked.end());
  d.refused.insert(d.refused.end(), window.refused.begin(), window.refused.end());
  if (!d.refused.empty())
    return refused("The condition's damage was made with other data than this run's", d.refused);
  if (trace.format > 0 && reads_distribution && traced_file(trace.files, kTracedDistributionFile) == nullptr)
    return refused("The run that made the condition's damage wrote no cycle distribution file",
                   {"This run reads one"});
  std::vector<std::string> warnings = window.not_used;
  if (!this_format) {
    warnings.insert(
        warnings.end(),
        {"The condition's trace is of " + std::string(trace.format < kTraceFormat ? "an earlier" : "a later") +
             " format than this build's (format " + std::to_string(trace.format) + ", not " +
             std::to_string(kTraceFormat) + ")",
         "Written by....: " + (trace.program.empty() ? std::string("a build that named no program") : trace.program),
         "Its check sums are of another kind (or it has none), and its lines may lack quantities",
         "of this run's data: what follows is not checked, and the condition's damage, and with it",
         "the fatigue life, may differ from that of one run with this run's data",
         "Not checked: whether the damage and distribution files beside the trace are its own"});
  } else if (!this_build) {
    warnings.insert(warnings.end(),
                    {"The condition's damage was made by another build of the program, which may",
                     "compute it otherwise: " + trace.program,
                     "This run is.....: " + PROGRAM_VERSION_AND_BUILD()});
  }
  for (const std::string& line : d.unchecked) warnings.push_back("Not checked: " + line);
  // A trace's warning is its window's, where it names a window not used: this run's own
  // window is warned of as one run of this run's data warns of it, whatever the task's.
  if (trace.status == kTraceWarning && !window.trace_not_used)
    warnings.insert(warnings.end(), {"The analysis that made the condition's damage ended with a "
                                     "warning (its listing says why)"});
  // Lines after the trace's END were warned of as its read went.
  TraceCheck check = trace_check(trace.lines_after_end ? reader::READ_WARNING : reader::READ_OK, {});
  check.files = std::move(trace.files);
  check.files_traced = this_format;
  if (warnings.empty()) return check;
  warnings.insert(warnings.end(), {named, file_line});
  check.status = reader::READ_WARNING;
  check.lines = std::move(warnings);
  return check;
}

bool READ_EARLIER_CONDITIONS(const std::vector<std::string>& names, const FatigueInputData& f,
                             const FatigueConditionData& conditions,
                             const std::vector<TraceLine>& trace, DataReads& reads,
                             EarlierConditions& earlier, const std::vector<std::string>& named_in) {
  earlier.conditions.clear();
  earlier.written_by_run.clear();
  if (names.empty()) return true;
  const HeldTraceLines held(trace);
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
    // The distribution file that this run reads.
    const std::string dis = f.CYCLE_DISTRIBUTION == 1 ? CYCLE_DISTRIBUTION_FILE_NAME(name) : std::string();
    const bool read_dis = !dis.empty() && !reads.made_by_run(dis);
    const std::string trace_file = CONDITION_TRACE_FILE_NAME(name);
    TraceCheck check;
    if (reads.read(read_texts::kDamageFiles, [&](int unit) {
          check = CHECK_CONDITION_TRACE(name, trace_file, read_dis, held, f.time_window_place,
                                        [&]() -> std::optional<SeriesTimes> {
                                          // The series that this run's converter writes is not
                                          // yet there: an earlier run's.
                                          if (reads.made_by_run(recio::os_path(
                                                  GlobalResponseCondition::series_file_name(name))))
                                            return std::nullopt;
                                          return GlobalResponseCondition::series_times(name);
                                        },
                                        unit);
          return condition_block(unit, check);
        }) < 0)
      return false;
    EarlierCondition& condition = earlier.conditions[name];
    if (reads.read(read_texts::kDamageFiles, [&](int unit) {
          DamageFileSum sum;
          std::vector<std::string> failure = READ_CONDITION_DAMAGE(sfd, identifiers, nvalues, condition.damage,
                                                                   check.files_traced ? &sum : nullptr);
          if (failure.empty() && check.files_traced)
            failure = UNTRACED_FILE_REFUSAL(name, sfd, trace_file, check.files, sum.line());
          return failure.empty() ? reader::READ_OK : failed(unit, std::move(failure));
        }) < 0)
      return false;
    if (!read_dis) continue;
    UntracedFileCheck untraced;
    if (check.files_traced)
      untraced = [&](const TraceLine& held) {
        return UNTRACED_FILE_REFUSAL(name, dis, trace_file, check.files, held);
      };
    if (reads.read(read_texts::kDistributionFiles, [&](int unit) {
          std::vector<std::string> failure = READ_CONDITION_DISTRIBUTIONS(
              dis, sfd, condition.damage, identifiers, f, untraced, condition.cycles);
          return failure.empty() ? reader::READ_OK : failed(unit, std::move(failure));
        }) < 0)
      return false;
  }
  return true;
}
