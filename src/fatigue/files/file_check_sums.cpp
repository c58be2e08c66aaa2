// The check sums of a condition's damage and distribution files, taken as their values pass.
#include "fatigue/files/file_check_sums.hpp"

#include <algorithm>

#include "platform/fixed_text.hpp"

void DamageFileSum::leading(float value) { sum_.add(&value, sizeof value); }

void DamageFileSum::result(std::string_view identifier, const float* values, int n) {
  sum_.add(recio::trim_right(identifier));
  // A negative n is taken as 0 before the conversion to size_t, which would otherwise turn it into
  // a huge byte count.
  sum_.add(values, static_cast<size_t>(std::max(n, 0)) * sizeof(float));
}

TraceLine DamageFileSum::line() const {
  TraceLine line{std::string(kTracedDamageFile), {sum_.text()}};
  line.check_sum = true;
  return line;
}

DistributionFileSum::DistributionFileSum(int nclas, int64_t distributions) : nclas_(std::max(nclas, 0)) {
  // The sum takes nclas as given, while the member that sizes the later reads is held at 0 or
  // above. The number of distributions enters first, so it must be known before any of them
  // passes.
  sum_.add(nclas).add(&distributions, sizeof distributions);
}

void DistributionFileSum::distribution(const float* limits, const float* counts) {
  const size_t n = static_cast<size_t>(nclas_);
  sum_.add(limits, (n + 1) * sizeof(float));
  sum_.add(counts, n * sizeof(float));
}

TraceLine DistributionFileSum::line() const {
  TraceLine line{std::string(kTracedDistributionFile), {sum_.text()}};
  line.check_sum = true;
  return line;
}

TraceLine DAMAGE_FILE_TRACE_LINE(float leading, const std::vector<std::string>& identifiers,
                                 int nvalues, const std::vector<float>& values) {
  DamageFileSum sum;
  sum.leading(leading);
  const size_t n = static_cast<size_t>(std::max(nvalues, 0));
  // Stops at the last result that the values hold in full: with nvalues = 3, three identifiers and
  // 7 values, results 0 and 1 enter, and k = 2 would need 9. With nvalues = 0 the identifiers
  // enter alone.
  for (size_t k = 0; k < identifiers.size() && (k + 1) * n <= values.size(); ++k)
    sum.result(identifiers[k], values.data() + k * n, nvalues);
  return sum.line();
}

TraceLine DISTRIBUTION_FILE_TRACE_LINE(const CycleDistributions& cycles) {
  const size_t n = static_cast<size_t>(std::max(cycles.nclas, 0));
  // Counts the distributions complete in both arrays: with 4 classes, 12 counts and 14 limits,
  // min(12 / 4, 14 / 5) = 2. Zero classes are handled first to avoid dividing by 0.
  const size_t distributions = n == 0 ? 0 : std::min(cycles.counts.size() / n, cycles.limits.size() / (n + 1));
  DistributionFileSum sum(cycles.nclas, static_cast<int64_t>(distributions));
  for (size_t k = 1; k <= distributions; ++k)
    sum.distribution(cycles.limits_of(static_cast<int>(k)), cycles.counts_of(static_cast<int>(k)));
  return sum.line();
}
