// Accumulation of the conditions' stress-range distributions, with fixed or automatic classes.
#include "fatigue/long_term/distribution_accumulation.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "fatigue/files/dis_file.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/finite_values.hpp"
#include "numerics/kit/grids.hpp"
#include "numerics/kit/interpolation.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// The call's settings and its message blocks.
class Accumulation {
 public:
  Accumulation(std::string_view routine, bool whole_name_field, int ndistr, int listing_unit)
      : routine_(routine), whole_name_field_(whole_name_field), ndistr_(ndistr), listing_unit_(listing_unit) {}

  int ndistr() const { return ndistr_; }
  int listing_unit() const { return listing_unit_; }

  // "File open Error", "File read Error" or "File write Error" with the unit and the file.
  // reason: the system's reason of a failed open, when it gave one.
  void file_error(std::string_view what, int unit, std::string_view name,
                  std::string_view reason = {}) const {
    if (listing_unit_ < 0) return;
    heading();
    recio::write(listing_unit_, R"f((5X,A))f", what);
    recio::write(listing_unit_, R"f((5X,'File Unit.....: ',I5))f", unit);
    recio::write(listing_unit_, R"f((5X,'File name.....: ',A))f", shown(name));
    if (!reason.empty()) recio::write(listing_unit_, R"f((5X,'System reason.: ',A))f", reason);
  }
  void inconsistent_identifiers(std::string_view name) const {
    if (listing_unit_ < 0) return;
    heading();
    recio::write(listing_unit_, R"f((5X,'Inconsistent response identifiers'))f");
    recio::write(listing_unit_, R"f((5X,'File name.....: ',A))f", shown(name));
  }
  void inconsistent_classes(std::string_view name, int nclas) const {
    heading();
    recio::write(listing_unit_, R"f((5X,'Spec. inconsistent with previous data'))f");
    recio::write(listing_unit_, R"f((5X,'File name..........: ',A))f", shown(name));
    recio::write(listing_unit_, R"f((5X,'Number of classes..: ',I5))f", nclas);
  }
  void class_limits_not_ascending(std::string_view name) const {
    file_error("File read Error", CONDITION_DISTRIBUTION_UNIT, name);
    recio::write(listing_unit_, R"f((5X,'Class limits of a distribution do not ascend'))f");
  }

  bool create_accumulated(std::string_view accfile, int nclas, int nrec) const {
    if (CREATE_RECORD_FILE(ACCUMULATED_DISTRIBUTION_WRITE_UNIT, accfile, nclas + 1, nrec, true) != 0) {
      file_error("File open Error", ACCUMULATED_DISTRIBUTION_WRITE_UNIT, accfile);
      return false;
    }
    return true;
  }
  // Record rec of the accumulated file (limits 2k, counts 2k + 1 of distribution k); a value
  // that is not a finite number is a value error of the distribution, not a write error.
  bool write_accumulated(std::string_view accfile, int rec, const float* values, int n) const {
    if (!all_finite(values, n)) {
      heading();
      recio::write(listing_unit_,
                   R"f((5X,'The accumulated stress range distribution ',I0,)f"
                   R"f(' holds a value that is not a finite number',/,5X,'File name.....: ',A))f",
                   rec / 2, shown(accfile));
      return false;
    }
    if (recio::write_direct(ACCUMULATED_DISTRIBUTION_WRITE_UNIT, rec,
                            std::span<const float>(values, static_cast<size_t>(n))) != 0) {
      file_error("File write Error", ACCUMULATED_DISTRIBUTION_WRITE_UNIT, accfile);
      return false;
    }
    return true;
  }
  // Closes the accumulated file; its buffered records reach the file here, so a failure is a
  // write error of the file.
  bool close_accumulated(std::string_view accfile) const {
    if (recio::close_unit(ACCUMULATED_DISTRIBUTION_WRITE_UNIT) != 0) {
      file_error("File write Error", ACCUMULATED_DISTRIBUTION_WRITE_UNIT, accfile);
      return false;
    }
    return true;
  }

 private:
  void heading() const { recio::write(listing_unit_, R"f((/,5X,'** Error in ',A,'**'))f", routine_); }
  std::string shown(std::string_view name) const {
    return whole_name_field_ ? reader::padded_file_name(name)
                             : std::string(recio::trim_right(name));
  }

  std::string_view routine_;
  bool whole_name_field_;
  int ndistr_;
  int listing_unit_;
};

bool has_data(const float* counts) { return !(counts[0] < -0.5f); }

// One condition's distributions as the accumulation takes them: those that the read of a
// condition taken from an earlier run kept, or its file, read one distribution after the other
// through the call's DisFileReader on unit 98 (one condition's file open at a time).
class ConditionDistributions {
 public:
  ConditionDistributions(const Accumulation& a, DisFileReader& reader, std::string file,
                         const CycleDistributions* kept)
      : a_(&a), reader_(&reader), file_(std::move(file)), kept_(kept) {}

  const std::string& file() const { return file_; }
  // After open: the classes of its distributions and record 1's second word.
  int nclas() const { return nclas_; }
  int32_t records() const { return records_; }

  // Opens the file and checks that its record 1 announces the results' distributions and that
  // the file holds them all, before anything is sized by its classes; a file cut short is the
  // failure `what` of its reads.
  bool open(std::string_view what) {
    if (kept_ != nullptr) {
      nclas_ = kept_->nclas;
      records_ = kept_->records;
      return true;
    }
    switch (reader_->open(file_)) {
      case DIS_READ_OK:
        break;
      case DIS_NOT_OPENED:
        a_->file_error("File open Error", CONDITION_DISTRIBUTION_UNIT, file_, reader_->open_failure());
        return false;
      default:
        a_->file_error("File read Error", CONDITION_DISTRIBUTION_UNIT, file_);
        return false;
    }
    nclas_ = reader_->nclas();
    records_ = reader_->records();
    if (reader_->distributions() != a_->ndistr()) {
      a_->inconsistent_identifiers(file_);
      return false;
    }
    if (!reader_->holds_distributions()) {
      a_->file_error(what, CONDITION_DISTRIBUTION_UNIT, file_);
      return false;
    }
    return true;
  }
  // Distribution k into limits(nclas + 1) and counts(nclas); a failure is `what` of the file.
  bool read(int k, float* limits, float* counts, std::string_view what) {
    if (kept_ != nullptr) {
      std::copy(kept_->limits_of(k), kept_->limits_of(k) + nclas_ + 1, limits);
      std::copy(kept_->counts_of(k), kept_->counts_of(k) + nclas_, counts);
      return true;
    }
    if (reader_->read(k, limits, counts) == DIS_READ_OK) return true;
    a_->file_error(what, CONDITION_DISTRIBUTION_UNIT, file_);
    return false;
  }
  void close() { reader_->close(); }

 private:
  const Accumulation* a_;
  DisFileReader* reader_;
  std::string file_;
  const CycleDistributions* kept_;
  int nclas_ = 0;
  int32_t records_ = 0;
};

std::vector<ConditionDistributions> conditions(const Accumulation& a, DisFileReader& reader, int ncond,
                                               const std::string* fnames,
                                               const CycleDistributions* const* kept) {
  std::vector<ConditionDistributions> c;
  c.reserve(static_cast<size_t>(std::max(ncond, 0)));
  for (int i = 0; i < ncond; ++i)
    c.emplace_back(a, reader,
                   std::string(recio::trim_right(fnames[i])) + std::string(kDistributionFileEnding),
                   kept != nullptr ? kept[i] : nullptr);
  return c;
}

void close_both() {
  recio::close_unit(ACCUMULATED_DISTRIBUTION_WRITE_UNIT);
  recio::close_unit(CONDITION_DISTRIBUTION_UNIT);
}

// Fixed classes: the first condition gives the classes and the limits; each condition is read
// once, its weighted counts summed class by class.
bool accumulate_fixed(const Accumulation& a, const float* weight,
                      std::vector<ConditionDistributions>& conditions, std::string_view accfile) {
  ConditionDistributions& first = conditions.front();
  if (!first.open("File read Error")) return false;
  const int nclas = first.nclas();
  if (nclas < 3) {
    a.file_error("File read Error", CONDITION_DISTRIBUTION_UNIT, first.file());
    return false;
  }
  if (!a.create_accumulated(accfile, nclas, first.records())) return false;
  const int ndistr = a.ndistr();
  const size_t n = static_cast<size_t>(nclas);
  std::vector<float> limits((n + 1) * static_cast<size_t>(ndistr)), counts(n);
  std::vector<float> sums(n * static_cast<size_t>(ndistr), 0.0f);
  const auto add = [&](size_t i, int k) {
    if (!has_data(counts.data())) return;
    float* sum = sums.data() + n * static_cast<size_t>(k - 1);
    for (size_t j = 0; j < n; ++j) sum[j] += weight[i] * counts[j];
  };
  // The first condition's limits go out at once, with zero counts: what a failure below leaves
  // in the file.
  const std::vector<float> zeros(n, 0.0f);
  for (int k = 1; k <= ndistr; ++k) {
    float* grid = limits.data() + (n + 1) * static_cast<size_t>(k - 1);
    if (!first.read(k, grid, counts.data(), "File read Error") ||
        !a.write_accumulated(accfile, 2 * k, grid, nclas + 1) ||
        !a.write_accumulated(accfile, 2 * k + 1, zeros.data(), nclas))
      return false;
    add(0, k);
  }
  first.close();
  std::vector<float> unused(n + 1);
  for (size_t i = 1; i < conditions.size(); ++i) {
    ConditionDistributions& c = conditions[i];
    if (!c.open("File open Error")) return false;
    if (c.nclas() != nclas) {
      a.inconsistent_classes(c.file(), nclas);
      return false;
    }
    for (int k = 1; k <= ndistr; ++k) {
      if (!c.read(k, unused.data(), counts.data(), "File open Error")) return false;
      add(i, k);
    }
    c.close();
  }
  for (int k = 1; k <= ndistr; ++k) {
    if (!a.write_accumulated(accfile, 2 * k, limits.data() + (n + 1) * static_cast<size_t>(k - 1),
                             nclas + 1) ||
        !a.write_accumulated(accfile, 2 * k + 1, sums.data() + n * static_cast<size_t>(k - 1), nclas))
      return false;
  }
  return a.close_accumulated(accfile);
}

// The common grid of one distribution in SDACC2B.
struct Grid {
  int conditions_with_data = 0;
  float low = 0.0f;
  float high = 0.0f;
};

// Calls visit(i, k, nc) for every distribution k of every condition i (from 0; nc its
// classes) with its limits and counts read into the arrays; a record that cannot be read is
// the failure `what`. False after a failure, or when visit returns false.
template <class Visit>
bool each_distribution(const Accumulation& a, std::vector<ConditionDistributions>& conditions,
                       std::vector<float>& limits, std::vector<float>& counts, std::string_view what,
                       Visit visit) {
  for (size_t i = 0; i < conditions.size(); ++i) {
    ConditionDistributions& c = conditions[i];
    if (!c.open(what)) return false;
    const int nc = c.nclas();
    // Arrays sized by the classes of the conditions before.
    if (limits.size() < static_cast<size_t>(nc) + 1) {
      limits.resize(static_cast<size_t>(nc) + 1);
      counts.resize(static_cast<size_t>(nc));
    }
    for (int k = 1; k <= a.ndistr(); ++k) {
      if (!c.read(k, limits.data(), counts.data(), what) || !visit(static_cast<int>(i), k, nc))
        return false;
    }
    c.close();
  }
  return true;
}

bool accumulate_automatic(const Accumulation& a, const float* weight,
                          std::vector<ConditionDistributions>& conditions, std::string_view accfile,
                          int nclas) {
  const int ndistr = a.ndistr();
  // Pass 1: the classes of every condition, the range of every distribution over all of
  // them, and which have data.
  std::vector<int> ncc(conditions.size());
  int maxnc = 0;
  std::vector<Grid> grids(static_cast<size_t>(ndistr));
  std::vector<float> limits, counts;
  const bool ranged = each_distribution(
      a, conditions, limits, counts, "File read Error", [&](int i, int k, int nc) {
        ncc[static_cast<size_t>(i)] = nc;
        maxnc = std::max(maxnc, nc);
        Grid& g = grids[static_cast<size_t>(k - 1)];
        if (has_data(counts.data())) ++g.conditions_with_data;
        const float low = limits[0], high = limits[static_cast<size_t>(nc)];
        g.low = i == 0 ? low : std::min(g.low, low);
        g.high = i == 0 ? high : std::max(g.high, high);
        return true;
      });
  if (!ranged) return false;
  const int nout = nclas > 0 ? nclas : maxnc;
  // The new grids, written at once with zero counts; kept for the sampling.
  if (!a.create_accumulated(accfile, nout, conditions.front().records())) return false;
  const size_t m = static_cast<size_t>(nout);
  std::vector<float> new_limits((m + 1) * static_cast<size_t>(ndistr));
  const std::vector<float> zeros(m, 0.0f);
  for (int k = 1; k <= ndistr; ++k) {
    Grid& g = grids[static_cast<size_t>(k - 1)];
    if (g.conditions_with_data == 0) g = {0, 0.0f, 1.0f};
    float* grid = new_limits.data() + (m + 1) * static_cast<size_t>(k - 1);
    EQUIDISTANT_GRID_R(g.low, g.high, nout + 1, grid);
    if (!a.write_accumulated(accfile, 2 * k, grid, nout + 1) ||
        !a.write_accumulated(accfile, 2 * k + 1, zeros.data(), nout))
      return false;
  }
  // Pass 2: each condition's density sampled at the new mid-points.
  std::vector<float> sums(m * static_cast<size_t>(ndistr), 0.0f);
  std::vector<float> density(static_cast<size_t>(maxnc));
  const bool sampled = each_distribution(
      a, conditions, limits, counts, "File open Error", [&](int i, int k, int nc) {
        if (grids[static_cast<size_t>(k - 1)].conditions_with_data == 0 || !has_data(counts.data()))
          return true;
        // The classes of a condition file are equal: the first one's width serves for all.
        const float width = limits[1] - limits[0];
        if (!(width > 0.0f) || !std::isfinite(width)) {
          a.class_limits_not_ascending(conditions[static_cast<size_t>(i)].file());
          return false;
        }
        for (int j = 0; j < nc; ++j)
          density[static_cast<size_t>(j)] = counts[static_cast<size_t>(j)] / width;
        const float* grid = new_limits.data() + (m + 1) * static_cast<size_t>(k - 1);
        float* sum = sums.data() + m * static_cast<size_t>(k - 1);
        // Lower limits that do not descend and rise overall: the class of each mid-point (they
        // ascend) is found by stepping on from the class of the one before, the class
        // LOCATE_R gives; other limits, and a mid-point that is no number, go through LOCATE_R.
        const size_t lower = static_cast<size_t>(nc);
        bool ordered = nc == 1 || limits[lower - 1] > limits[0];
        for (size_t j = 1; ordered && j < lower; ++j) ordered = limits[j] >= limits[j - 1];
        int old = 1;
        for (size_t j = 0; j < m; ++j) {
          const float mid = (grid[j] + grid[j + 1]) * 0.5f;
          if (mid < limits[0] || mid > limits[lower]) continue;
          if (ordered && mid == mid) {
            while (old < nc && limits[static_cast<size_t>(old)] <= mid) ++old;
            while (old > 1 && limits[static_cast<size_t>(old - 1)] > mid) --old;
          } else {
            LOCATE_R(limits.data(), nc, mid, old);
            // One lower limit has no order, and LOCATE_R takes it as falling (0 above it): the
            // mid-point lies at or above the first limit, so it is in class 1 at least.
            old = std::max(old, 1);
          }
          sum[j] += weight[i] * density[static_cast<size_t>(old - 1)];
        }
        return true;
      });
  if (!sampled) return false;
  // Each grid again before its counts, so that the records go out one after the other.
  for (int k = 1; k <= ndistr; ++k) {
    const float* grid = new_limits.data() + (m + 1) * static_cast<size_t>(k - 1);
    const float width = grid[1] - grid[0];
    float* sum = sums.data() + m * static_cast<size_t>(k - 1);
    for (size_t j = 0; j < m; ++j) sum[j] *= width;
    if (!a.write_accumulated(accfile, 2 * k, grid, nout + 1) ||
        !a.write_accumulated(accfile, 2 * k + 1, sum, nout))
      return false;
  }
  return a.close_accumulated(accfile);
}

}  // namespace

void SDACC1B(int ncond, const float* weight, const std::string* fnames, std::string_view accfile,
             int ndistr, int& ierr, int listing_unit, const CycleDistributions* const* kept) {
  const Accumulation a("SDACC1B", true, ndistr, listing_unit);
  DisFileReader reader(CONDITION_DISTRIBUTION_UNIT);
  std::vector<ConditionDistributions> c = conditions(a, reader, ncond, fnames, kept);
  ierr = !c.empty() && accumulate_fixed(a, weight, c, accfile) ? 0 : -1;
  reader.close();
  close_both();
}

void SDACC2B(int ncond, const float* weight, const std::string* fnames, std::string_view accfile,
             int nclas, int ndistr, int& ierr, int listing_unit, const CycleDistributions* const* kept) {
  const Accumulation a("SDACC2B", false, ndistr, listing_unit);
  DisFileReader reader(CONDITION_DISTRIBUTION_UNIT);
  std::vector<ConditionDistributions> c = conditions(a, reader, ncond, fnames, kept);
  ierr = !c.empty() && accumulate_automatic(a, weight, c, accfile, nclas) ? 0 : -1;
  reader.close();
  close_both();
}
