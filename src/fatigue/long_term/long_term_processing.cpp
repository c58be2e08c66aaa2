// Long-term fatigue processing: the damage of all conditions summed, the critical point, life
// and condition shares of every case, then the reports and the optional steps in their order.
#include "fatigue/long_term/long_term_processing.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/files/damage_contributions_file.hpp"
#include "fatigue/long_term/long_term_work.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/array_ops.hpp"
#include "numerics/kit/sorting.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

// Fills values with nres numbers, one for each result. A nonzero status goes through file_error,
// which always returns false, so a caller only has to pass the false on.
bool LongTermWork::read_condition(int unit, int icond, float* values, std::string_view file_name) {
  int status;
  READ_CONDITION_CONTRIBUTIONS(unit, icond, values, nres, listing_unit, status);
  return status == 0 || file_error("File read Error", unit, file_name);
}

bool LongTermWork::read_largest_ranges() {
  int status;
  READ_LARGEST_RANGES(iunit, ncond, max_cycle.data(), nres, listing_unit, status);
  return status == 0 || file_error("File read Error", iunit, kContributionsFileName);
}

// j counts from zero, as idlist does, so a caller holding a number from result() subtracts 1
// first. The return is always false, which lets a check end with this call.
bool LongTermWork::value_error(std::string_view what, int j, const std::string& behind) {
  AnalysisFailure failure{{"The " + std::string(what) + " of a result is not a finite number",
                           "Result........: " + std::string(recio::trim_right(idlist[j]))}};
  if (!behind.empty()) failure.name_value_behind(behind);
  int status = ANALYSIS_OK;
  REPORT_ANALYSIS_FAILURE(listing_unit, "** Error in LT_FPROS **", failure, status);
  error_reported = true;
  return false;
}

// Setting error_reported keeps LT_FPROS from writing the error heading a second time on its way
// out.
bool LongTermWork::file_error(std::string_view what, int unit, std::string_view file_name) {
  recio::write(listing_unit, R"f((/,5X,'** Error in LT_FPROS **'))f");
  recio::write(listing_unit, R"f((5X,A))f", what);
  recio::write(listing_unit, R"f((5X,'File Unit.....: ',I5))f", unit);
  recio::write(listing_unit, R"f((5X,'File name.....: ',A))f", file_name);
  error_reported = true;
  return false;
}

namespace {

// Sizes the flat arrays from the input data: 4 hot-spots, 3 positions and 2 cases give nres = 24.
// The sums start at zero here because sum_conditions adds onto them.
void allocate(LongTermWork& w) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  w.nhot = f.NHOT;
  w.npos = f.NPOS;
  w.ncase = f.NCASE;
  w.ncond = FATIGUE_CONDITION_DATA.NCOND;
  w.nres = w.nhot * w.npos * w.ncase;
  const size_t nres = static_cast<size_t>(w.nres), ncase = static_cast<size_t>(w.ncase);
  w.damage.assign(nres, 0.0f);
  w.max_cycle.assign(nres, 0.0f);
  w.record.assign(nres, 0.0f);
  w.hotspot_damage.assign(static_cast<size_t>(w.nhot) * ncase, 0.0f);
  // Hot-spot 1, position 1 is the starting point that find_critical_points assumes, and it stays
  // the answer when no other damage is larger.
  w.critical_hot.assign(ncase, 1);
  w.critical_pos.assign(ncase, 1);
  w.case_order.assign(std::max<size_t>(ncase, 1), 1);
  w.case_life.assign(ncase, 0.0f);
  w.contributions.assign(static_cast<size_t>(w.ncond) * ncase, 0.0f);
}

// The accumulated damage over the conditions, and the largest ranges.
bool sum_conditions(LongTermWork& w) {
  for (int i = 1; i <= w.ncond; ++i) {
    if (!w.read_condition(w.iunit, i, w.record.data(), kContributionsFileName)) return false;
    for (int j = 0; j < w.nres; ++j)
      w.damage[static_cast<size_t>(j)] += w.record[static_cast<size_t>(j)];
  }
  // One check after the loop is enough, since an infinity or NaN in any condition's record carries
  // through the additions, as does a sum that overflows. It has to come before the search for
  // critical points, where a NaN would fail every comparison and be passed over.
  for (int j = 0; j < w.nres; ++j)
    if (!std::isfinite(w.damage[static_cast<size_t>(j)]))
      return w.value_error("damage summed over the conditions", j);
  return w.read_largest_ranges();
}

// Per case: the hot-spot damage (largest over the positions, from 0) and the critical point,
// the first of the largest damages with the hot-spot as the outer loop.
void find_critical_points(LongTermWork& w) {
  for (int c = 1; c <= w.ncase; ++c) {
    float best = w.damage[static_cast<size_t>(w.result(1, 1, c) - 1)];
    for (int h = 1; h <= w.nhot; ++h) {
      // The hot-spot index runs fastest: with nhot = 4, hot-spot 2 of case 3 is element 1 + 4 * 2
      // = 9.
      float& largest = w.hotspot_damage[static_cast<size_t>(h - 1 + w.nhot * (c - 1))];
      largest = 0.0f;
      for (int p = 1; p <= w.npos; ++p) {
        const float d = w.damage[static_cast<size_t>(w.result(h, p, c) - 1)];
        largest = std::max(largest, d);
        // The strict comparison keeps the earlier point on a tie. With 0.2 and 0.5 at hot-spot 1
        // and 0.5 and 0.1 at hot-spot 2, the critical point is hot-spot 1, position 2.
        if (d > best) {
          best = d;
          w.critical_hot[static_cast<size_t>(c - 1)] = h;
          w.critical_pos[static_cast<size_t>(c - 1)] = p;
        }
      }
    }
  }
}

// Each condition's share in percent of each case's damage at its critical point, reading the
// condition records a second time.
bool condition_shares(LongTermWork& w) {
  for (int i = 1; i <= w.ncond; ++i) {
    // The record buffer holds one condition at a time, and the critical points were not yet known
    // when sum_conditions went through the file.
    if (!w.read_condition(w.iunit, i, w.record.data(), kContributionsFileName)) return false;
    for (int c = 1; c <= w.ncase; ++c) {
      const size_t k = static_cast<size_t>(w.result(w.critical_hot[static_cast<size_t>(c - 1)],
                                                    w.critical_pos[static_cast<size_t>(c - 1)], c) -
                                           1);
      const float total = w.damage[k];
      // A condition with 0.02 of a total of 0.08 gets 25 percent; a case without damage gets 0 for
      // every condition instead of a division by zero. The condition index runs fastest.
      w.contributions[static_cast<size_t>(i - 1 + w.ncond * (c - 1))] =
          total > 0.0f ? w.record[k] * 100.0f / total : 0.0f;
    }
  }
  return true;
}

// Needs the critical points to be settled. case_order receives case numbers counted from 1, which
// REPORT_CYCLE_DISTRIBUTIONS uses as its ranking.
void order_cases(LongTermWork& w) {
  for (int c = 1; c <= w.ncase; ++c)
    w.case_life[static_cast<size_t>(c - 1)] = SAFE_RECIPROCAL(w.critical_damage(c));
  SORT_INDEX_R(w.ncase, w.case_life.data(), w.case_order.data());
}

// Runs the steps in the order their data require and stops at the first that fails.
bool process(LongTermWork& w) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
  if (!sum_conditions(w)) return false;
  // The lives are inverted in a copy, because the critical points and the shares still need the
  // damages.
  w.life = w.damage;
  SAFE_RECIPROCAL_ARRAY(w.life.data(), w.nres);
  if (cd.SHORT_TERM_UNCERTAINTY_SWITCH == 1 && !SUM_SHORT_TERM_DEVIATIONS(w)) return false;
  if (f.CYCLE_DISTRIBUTION == 1 && !ACCUMULATE_CYCLE_DISTRIBUTIONS(w)) return false;
  find_critical_points(w);
  if (!condition_shares(w)) return false;
  order_cases(w);
  if (!WRITE_LONG_TERM_REPORTS(w)) return false;
  // Reads back the file accumulated above and uses the case order, critical points and lives, so
  // it cannot move ahead of those steps.
  if (f.CYCLE_DISTRIBUTION == 1 && !REPORT_CYCLE_DISTRIBUTIONS(w)) return false;
  if ((cd.IUALT == 1 || cd.SHORT_TERM_UNCERTAINTY_SWITCH == 1) && !REPORT_DAMAGE_UNCERTAINTY(w))
    return false;
  return true;
}

// Closes a report file of the call, keeping it; false when its last records could not be
// written out.
bool close_report(int unit) {
  // A run that failed early may never have opened the unit, which is no error here.
  if (!recio::unit_is_open(unit)) return true;
  return recio::close_unit(unit) == 0;
}

}  // namespace

void LT_FPROS(int iunit, int iunit2, int listing_unit, int iscr, const std::string* idlist, float tmean,
              int& ierr, const EarlierConditions* earlier) {
  LongTermWork w;
  w.earlier = earlier;
  w.iunit = iunit;
  w.iunit2 = iunit2;
  w.listing_unit = listing_unit;
  w.iscr = iscr;
  w.idlist = idlist;
  w.tmean = tmean;
  allocate(w);
  bool ok = process(w);
  // The way out: the report files are closed and kept, the distribution file let go.
  const std::string results_name = recio::unit_file_name(FATIGUE_RESULTS_LISTING_UNIT);
  // Both names are fetched before the loop closes the units, because the error message is written
  // after the close.
  const std::string plot_name = recio::unit_file_name(FATIGUE_HISTOGRAM_PLOT_UNIT);
  for (const auto& [unit, name] :
       {std::pair{w.results_unit, results_name}, std::pair{FATIGUE_HISTOGRAM_PLOT_UNIT, plot_name}}) {
    // The close comes before the test of ok, so both reports are closed even after a failure,
    // while only the first error is reported.
    if (unit > 0 && !close_report(unit) && ok) ok = w.file_error("File write Error", unit, name);
  }
  recio::close_unit(ACCUMULATED_DISTRIBUTION_READ_UNIT);
  // Some steps return false without setting error_reported, such as a failed READ_DIST, and they
  // get their heading here.
  if (!ok && !w.error_reported) recio::write(listing_unit, R"f((/,5X,'** Error in LT_FPROS **'))f");
  ierr = ok ? 0 : -1;
}
