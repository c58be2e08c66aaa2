#include "fatigue/long_term/earlier_condition_files.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/long_term/damage_read_back.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/finite_values.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/records/record_transfer.hpp"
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
int class_of(const std::vector<float>& limits, float range) {
  const int nclas = static_cast<int>(limits.size()) - 1;
  if (range <= limits.front()) return 1;
  if (range >= limits.back()) return nclas;
  int j = 1;
  while (j < nclas && limits[static_cast<size_t>(j)] <= range) ++j;
  return j;
}

// The check of one file, its lines when it fails.
class DistributionCheck {
 public:
  DistributionCheck(std::string_view dis, std::string_view sfd, const ConditionDamage& damage,
                    const std::vector<std::string>& identifiers, const FatigueInputData& data)
      : dis_(dis), sfd_(sfd), damage_(damage), identifiers_(identifiers), data_(data) {}
  ~DistributionCheck() { recio::close_unit(CONDITION_DISTRIBUTION_UNIT); }

  std::vector<std::string> run() {
    if (!open()) return failure_;
    const FatigueInputData& f = data_;
    const size_t n = static_cast<size_t>(nclas_);
    std::vector<float> limits(n + 1), counts(n);
    for (size_t k = 0; k < identifiers_.size(); ++k) {
      const int d = static_cast<int>(k) + 1;
      if (!read(2 * d, limits) || !read(2 * d + 1, counts)) return failure_;
      if (!all_finite(limits.data(), nclas_ + 1) || !all_finite(counts.data(), nclas_))
        return fail_result(k, {"A class limit or count of its distribution is not a finite number"});
      if (f.CLASS_LIMIT_MODE == 1 && limits != f.CLASS_LIMITS)
        return fail_result(k, {"The class limits of its distribution are not those of the fatigue data"});
      // A distribution whose first count is below -0.5 holds no data.
      if (counts[0] < -0.5f) continue;
      // The accumulation spreads automatic classes by the width of their first class.
      if (f.CLASS_LIMIT_MODE != 1 && !(limits[1] - limits[0] > 0.0f))
        return fail_result(k, {"The class limits of its distribution do not ascend"});
      if (!matches_damage(k, limits, counts)) return failure_;
    }
    return {};
  }

 private:
  // Opens the file and checks its first record and its size against the fatigue data.
  bool open() {
    const FatigueInputData& f = data_;
    int irecl = 0, status = 0;
    OPEN_EXDAF2(dis_, CONDITION_DISTRIBUTION_UNIT, irecl, -1, status, true);
    if (status != 0) {
      std::error_code ec;
      const std::string reason =
          !std::filesystem::exists(recio::os_path(dis_), ec)
              ? "No such file or directory"
              : "The file is shorter than the record whose length its first word gives";
      return fail({"File open Error", file_line(), "Reason........: " + reason});
    }
    int32_t words[2] = {0, 0};
    if (recio::read_direct(CONDITION_DISTRIBUTION_UNIT, 1, std::span<int32_t>(words)) != 0 ||
        words[0] < 2)
      return fail({"File read Error", file_line(),
                   "Its first record does not give the classes of its distributions"});
    nclas_ = words[0] - 1;
    const int64_t ndistr = identifiers_.size();
    if ((int64_t{words[1]} - 1) / 2 != ndistr)
      return fail({"Inconsistent response identifiers", file_line(),
                   "The file holds " + std::to_string((int64_t{words[1]} - 1) / 2) +
                       " distributions; the fatigue data have " + std::to_string(ndistr) + " results"});
    if (nclas_ != f.NCLASS)
      return fail({"The cycle distribution file does not have the classes of the fatigue data",
                   file_line(),
                   "Its distributions have " + std::to_string(nclas_) +
                       " classes; the fatigue data ask for " + std::to_string(f.NCLASS)});
    // Record 1, then the limits and the counts of every distribution.
    const int64_t records = 2 * ndistr + 1;
    const int64_t record_bytes = int64_t{4} * RECL_FACTOR * irecl;
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(recio::os_path(dis_), ec);
    const int64_t held = ec ? 0 : static_cast<int64_t>(bytes) / record_bytes;
    if (held < records)
      return fail({"The cycle distribution file is cut short", file_line(),
                   "It holds " + std::to_string(held) + " of its " + std::to_string(records) +
                       " records"});
    return true;
  }

  bool read(int record, std::vector<float>& values) {
    int status = 0;
    RRAREC(record, CONDITION_DISTRIBUTION_UNIT, values.data(), static_cast<int>(values.size()), -1,
           status);
    return status == 0 ||
           fail({"File read Error", file_line(), "Record " + std::to_string(record) + " cannot be read"});
  }

  // The distribution of result k against the result's values in the damage file.
  bool matches_damage(size_t k, const std::vector<float>& limits, const std::vector<float>& counts) {
    const FatigueInputData& f = data_;
    const float damage_rate = damage_.result(k)[0];
    const float largest = damage_.result(k)[1];
    int top = 0;  // the highest class with cycles
    for (int j = nclas_; j >= 1 && top == 0; --j)
      if (counts[static_cast<size_t>(j - 1)] > 0.0f) top = j;
    if (top == 0) {
      if (largest == 0.0f && damage_rate == 0.0f) return true;
      return fail_not_its_condition(
          k, "Its distribution holds no cycles; the damage file gives the result a largest "
             "stress range of " + reader::value_text(largest) + " and a damage rate of " +
                 reader::value_text(damage_rate));
    }
    // Ranges that are all zero have cycles and no largest range to place.
    if (!(largest > 0.0f)) return true;
    const float sf = f.SCF * f.TCF;
    const float range = largest / sf;
    constexpr float kRounding = 1.0e-5f;
    // Automatic limits count a range by its place in the range of the result, which rounding
    // may move by a class.
    const int slack = f.CLASS_LIMIT_MODE == 1 ? 0 : 1;
    const int low = class_of(limits, range * (1.0f - kRounding)) - slack;
    const int high = class_of(limits, range * (1.0f + kRounding)) + slack;
    if (top >= low && top <= high) return true;
    const int at = class_of(limits, range);
    return fail_not_its_condition(
        k, "The damage file gives the result a largest stress range of " + reader::value_text(largest) +
               " (" + reader::value_text(range) + " over the stress factor " + reader::value_text(sf) +
               "), in class " + std::to_string(at) + " (" +
               reader::value_text(limits[static_cast<size_t>(at - 1)]) + " to " +
               reader::value_text(limits[static_cast<size_t>(at)]) +
               "); the highest class with cycles of its distribution is class " + std::to_string(top));
  }

  std::string file_line() const { return "File name.....: " + reader::padded_file_name(dis_); }

  bool fail(std::vector<std::string> lines) {
    failure_ = std::move(lines);
    return false;
  }
  std::vector<std::string> fail_result(size_t k, std::vector<std::string> reason) {
    failure_ = {"The cycle distribution file does not match the fatigue data", file_line(),
                "Result........: " + std::string(recio::trim_right(identifiers_[k]))};
    failure_.insert(failure_.end(), reason.begin(), reason.end());
    return failure_;
  }
  bool fail_not_its_condition(size_t k, const std::string& reason) {
    return fail({"The cycle distribution file is not that of its condition's damage file",
                 file_line(), "Damage file...: " + std::string(recio::trim_right(sfd_)),
                 "Result........: " + std::string(recio::trim_right(identifiers_[k])), reason});
  }

  std::string_view dis_, sfd_;
  const ConditionDamage& damage_;
  const std::vector<std::string>& identifiers_;
  const FatigueInputData& data_;
  int nclas_ = 0;
  std::vector<std::string> failure_;
};

}  // namespace

std::vector<std::string> CHECK_CONDITION_DISTRIBUTIONS(std::string_view dis, std::string_view sfd,
                                                       const ConditionDamage& damage,
                                                       const std::vector<std::string>& identifiers,
                                                       const FatigueInputData& data) {
  return DistributionCheck(dis, sfd, damage, identifiers, data).run();
}
