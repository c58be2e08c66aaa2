// Accumulation of the conditions' stress-range distributions, with fixed or automatic classes.
#include "fatigue/long_term/distribution_accumulation.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fatigue/files/fatigue_file_names.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/finite_values.hpp"
#include "numerics/kit/grids.hpp"
#include "numerics/kit/interpolation.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/records/record_transfer.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// Record 1 of a distribution file.
struct DisHeader {
  int nclas = 0;  // record length - 1
  int nrec = 0;   // records, record 1 included
};

// The call's settings and its message blocks.
class Accumulation {
 public:
  Accumulation(std::string_view routine, bool whole_name_field, int ndistr, int listing_unit)
      : routine_(routine), whole_name_field_(whole_name_field), ndistr_(ndistr), listing_unit_(listing_unit) {}

  int ndistr() const { return ndistr_; }
  int listing_unit() const { return listing_unit_; }

  // "File open Error", "File read Error" or "File write Error" with the unit and the file.
  void file_error(std::string_view what, int unit, std::string_view name) const {
    if (listing_unit_ < 0) return;
    heading();
    recio::write(listing_unit_, R"f((5X,A))f", what);
    recio::write(listing_unit_, R"f((5X,'File Unit.....: ',I5))f", unit);
    recio::write(listing_unit_, R"f((5X,'File name.....: ',A))f", shown(name));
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

  // Opens the condition file on unit 98 and reads its record 1, which must announce the
  // results' number of distributions.
  bool open_condition(const std::string& name, DisHeader& h) const {
    int irecl, status;
    OPEN_EXDAF2(name, CONDITION_DISTRIBUTION_UNIT, irecl, listing_unit_, status, true);
    if (status != 0) {
      file_error("File open Error", CONDITION_DISTRIBUTION_UNIT, name);
      return false;
    }
    int32_t words[2] = {0, 0};
    if (recio::read_direct(CONDITION_DISTRIBUTION_UNIT, 1, std::span<int32_t>(words)) != 0 || words[0] < 2) {
      file_error("File read Error", CONDITION_DISTRIBUTION_UNIT, name);
      return false;
    }
    h = {words[0] - 1, words[1]};
    if ((int64_t{h.nrec} - 1) / 2 != ndistr_) {  // any record count, without overflow
      inconsistent_identifiers(name);
      return false;
    }
    return true;
  }

  bool read(int rec, const std::string& name, float* values, int n, std::string_view what) const {
    int status;
    RRAREC(rec, CONDITION_DISTRIBUTION_UNIT, values, n, listing_unit_, status);
    if (status != 0) file_error(what, CONDITION_DISTRIBUTION_UNIT, name);
    return status == 0;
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

std::vector<std::string> condition_files(int ncond, const std::string* fnames) {
  std::vector<std::string> names;
  for (int i = 0; i < ncond; ++i)
    names.push_back(std::string(recio::trim_right(fnames[i])) + std::string(kDistributionFileEnding));
  return names;
}

bool has_data(const float* counts) { return !(counts[0] < -0.5f); }

void close_both() {
  recio::close_unit(ACCUMULATED_DISTRIBUTION_WRITE_UNIT);
  recio::close_unit(CONDITION_DISTRIBUTION_UNIT);
}

// Writes distribution k = 1 .. ndistr of the accumulated file: the limits of the first
// condition file (open on its unit) and counts(k), record after record, so that the buffer of
// the accumulated file writes them in large blocks.
template <class Counts>
bool write_fixed_distributions(const Accumulation& a, const std::string& first,
                               std::string_view accfile, int nclas, std::vector<float>& limits,
                               Counts counts) {
  for (int k = 1; k <= a.ndistr(); ++k) {
    if (!a.read(2 * k, first, limits.data(), nclas + 1, "File read Error") ||
        !a.write_accumulated(accfile, 2 * k, limits.data(), nclas + 1) ||
        !a.write_accumulated(accfile, 2 * k + 1, counts(k), nclas))
      return false;
  }
  return true;
}

bool accumulate_fixed(const Accumulation& a, int ncond, const float* weight,
                      const std::vector<std::string>& names, std::string_view accfile) {
  DisHeader first;
  if (!a.open_condition(names[0], first)) return false;
  const int nclas = first.nclas;
  if (nclas < 3) {
    a.file_error("File read Error", CONDITION_DISTRIBUTION_UNIT, names[0]);
    return false;
  }
  if (!a.create_accumulated(accfile, nclas, first.nrec)) return false;
  const int ndistr = a.ndistr();
  const size_t n = static_cast<size_t>(nclas);
  std::vector<float> limits(n + 1), counts(n);
  // The limits first, with zero counts: what a failure below leaves in the file.
  const std::vector<float> zeros(n, 0.0f);
  if (!write_fixed_distributions(a, names[0], accfile, nclas, limits,
                                 [&](int) { return zeros.data(); }))
    return false;
  std::vector<float> sums(n * static_cast<size_t>(ndistr), 0.0f);
  for (int i = 0; i < ncond; ++i) {
    DisHeader h;
    if (!a.open_condition(names[static_cast<size_t>(i)], h)) return false;
    if (h.nclas != nclas) {
      a.inconsistent_classes(names[static_cast<size_t>(i)], nclas);
      return false;
    }
    for (int k = 1; k <= ndistr; ++k) {
      if (!a.read(2 * k + 1, names[static_cast<size_t>(i)], counts.data(), nclas,
                  "File open Error"))
        return false;
      if (!has_data(counts.data())) continue;
      float* sum = sums.data() + n * static_cast<size_t>(k - 1);
      for (size_t j = 0; j < n; ++j) sum[j] += weight[i] * counts[j];
    }
  }
  DisHeader again;
  return a.open_condition(names[0], again) &&
         write_fixed_distributions(a, names[0], accfile, nclas, limits, [&](int k) {
           return sums.data() + n * static_cast<size_t>(k - 1);
         }) &&
         a.close_accumulated(accfile);
}

// The common grid of one distribution in SDACC2B.
struct Grid {
  int conditions_with_data = 0;
  float low = 0.0f;
  float high = 0.0f;
};

// Calls visit(i, k, nc) for every distribution k of every condition file i (from 0; nc its
// classes) with its limits and counts read into the arrays; a record that cannot be read is
// the failure `what`. False after a failure, or when visit returns false.
template <class Visit>
bool each_distribution(const Accumulation& a, const std::vector<std::string>& names,
                       const std::vector<int>& ncc, std::vector<float>& limits,
                       std::vector<float>& counts, std::string_view what, Visit visit) {
  for (size_t i = 0; i < names.size(); ++i) {
    DisHeader h;
    if (!a.open_condition(names[i], h)) return false;
    const int nc = ncc[i];
    for (int k = 1; k <= a.ndistr(); ++k) {
      if (!a.read(2 * k, names[i], limits.data(), nc + 1, what) ||
          !a.read(2 * k + 1, names[i], counts.data(), nc, what) ||
          !visit(static_cast<int>(i), k, nc))
        return false;
    }
  }
  return true;
}

bool accumulate_automatic(const Accumulation& a, int ncond, const float* weight,
                          const std::vector<std::string>& names, std::string_view accfile,
                          int nclas) {
  const int ndistr = a.ndistr();
  DisHeader first;
  if (!a.open_condition(names[0], first)) return false;
  // Pass 1: the classes of every condition file.
  std::vector<int> ncc(static_cast<size_t>(ncond));
  int maxnc = 0;
  for (int i = 0; i < ncond; ++i) {
    DisHeader h;
    if (!a.open_condition(names[static_cast<size_t>(i)], h)) return false;
    ncc[static_cast<size_t>(i)] = h.nclas;
    maxnc = std::max(maxnc, h.nclas);
  }
  const int nout = nclas > 0 ? nclas : maxnc;
  // Pass 2: the range of every distribution over all conditions, and which have data.
  std::vector<Grid> grids(static_cast<size_t>(ndistr));
  std::vector<float> limits(static_cast<size_t>(maxnc) + 1), counts(static_cast<size_t>(maxnc));
  const bool ranged = each_distribution(
      a, names, ncc, limits, counts, "File read Error", [&](int i, int k, int nc) {
        Grid& g = grids[static_cast<size_t>(k - 1)];
        if (has_data(counts.data())) ++g.conditions_with_data;
        const float low = limits[0], high = limits[static_cast<size_t>(nc)];
        g.low = i == 0 ? low : std::min(g.low, low);
        g.high = i == 0 ? high : std::max(g.high, high);
        return true;
      });
  if (!ranged) return false;
  // The new grids, written at once with zero counts; kept for the sampling.
  if (!a.create_accumulated(accfile, nout, first.nrec)) return false;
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
  // Pass 3: each condition's density sampled at the new mid-points.
  std::vector<float> sums(m * static_cast<size_t>(ndistr), 0.0f);
  std::vector<float> density(static_cast<size_t>(maxnc));
  const bool sampled = each_distribution(
      a, names, ncc, limits, counts, "File open Error", [&](int i, int k, int nc) {
        if (grids[static_cast<size_t>(k - 1)].conditions_with_data == 0 || !has_data(counts.data()))
          return true;
        // The classes of a condition file are equal: the first one's width serves for all.
        const float width = limits[1] - limits[0];
        if (!(width > 0.0f) || !std::isfinite(width)) {
          a.class_limits_not_ascending(names[static_cast<size_t>(i)]);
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
             int ndistr, int& ierr, int listing_unit) {
  const Accumulation a("SDACC1B", true, ndistr, listing_unit);
  const std::vector<std::string> names = condition_files(ncond, fnames);
  ierr = !names.empty() && accumulate_fixed(a, ncond, weight, names, accfile) ? 0 : -1;
  close_both();
}

void SDACC2B(int ncond, const float* weight, const std::string* fnames, std::string_view accfile,
             int nclas, int ndistr, int& ierr, int listing_unit) {
  const Accumulation a("SDACC2B", false, ndistr, listing_unit);
  const std::vector<std::string> names = condition_files(ncond, fnames);
  ierr = !names.empty() && accumulate_automatic(a, ncond, weight, names, accfile, nclas) ? 0 : -1;
  close_both();
}
