// The processing of one result of the short-term fatigue analysis: the order of its steps.
// The numbers are short_term_statistics.cpp's, the layouts short_term_listings.cpp's and
// fatigue_life_tables.cpp's; the files short_term_processing_files.cpp's.
#include "fatigue/short_term/short_term_processing.hpp"

#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "fatigue/files/dis_file.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "fatigue/kernels/short_term_statistics.hpp"
#include "fatigue/short_term/short_term_file_names.hpp"
#include "fatigue/short_term/short_term_listings.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/array_ops.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

// Values are checked for finiteness before they reach the tables or the listing, group by group,
// so a result that fails late has already left its earlier blocks there. Each early return follows
// the closing of the files; SHORT_TERM_DONE comes just from the last line.
int ShortTermProcessing::ST_FPROS(const float* fstress, const ShortTermResultKey& key,
                                  const ShortTermCycles& counted,
                                  const ShortTermCaseSeries& series) {
  FatigueInputData& f = FATIGUE_INPUT_DATA;
  const FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
  const auto [icase, ipos, ihot, result_id] = key;
  const auto [srange, smean, counted_cycles, tcount, damrate] = counted;
  const int nt = setup_.nt;
  const float dt = setup_.dt;
  const float* time = setup_.time;
  const float sf = setup_.sf;
  const int listing_unit = setup_.listing_unit;
  // True once per open. The count rises before any step can fail, and the flag decides below
  // whether the damage file's leading value is written.
  const bool first = results_++ == 0;
  const bool helix_model = f.STRESS_METHOD == 1;
  // A local copy, because the zero-damage branch sets it to 0 and the end of the method relies on
  // that.
  int ncyc = counted_cycles;

  // The plot file is opened before it is known whether the result has damage; its blocks are
  // written much later, in the damage branch alone.
  const int plot = SHORT_TERM_PLOT_REQUEST(icase, ipos, ihot);
  if (plot > 0 && !open_plot(plot)) return failed();
  // The components pointer stays null until the component series have been computed, so an export
  // that needs them must come after that step.
  ShortTermResult r{nt, time, fstress, key, series, nullptr};
  // The local response belongs to the position and not to the hot-spot, so it is written once, at
  // the first hot-spot.
  if (helix_model && f.HELIX_RESPONSE_EXPORT == 1 && ihot == 1 &&
      exports_.write_local_response(r, listing_unit) != 0)
    return failed();

  ListingUnit log(listing_unit);
  const StressSeriesSummary summary = STRESS_SERIES_SUMMARY(fstress, nt, dt);
  const SeriesStatistics& stress = summary.statistics;
  if (!finite_result(result_id, {{"mean of the fatigue stress series", stress.mean},
                                 {"standard deviation of the fatigue stress series", stress.sd},
                                 {"smallest value of the fatigue stress series", stress.min},
                                 {"largest value of the fatigue stress series", stress.max}})) {
    abandon();
    return SHORT_TERM_VALUE_NOT_FINITE;
  }
  PRINT_STRESS_STATISTICS(log, stress);
  // Hot-spot runs fastest, then position, then case, all counted from 1. With NHOT 8 and NPOS 4,
  // case 2, position 3, hot-spot 5 gives 4 + 8 * (2 + 4 * 1) = 52. The casts come before the
  // products so that large tables do not overflow int.
  const size_t j = static_cast<size_t>(ihot - 1) +
                   static_cast<size_t>(f.NHOT) * (static_cast<size_t>(ipos - 1) +
                                                  static_cast<size_t>(f.NPOS) * static_cast<size_t>(icase - 1));
  f.STRESS_MEAN_TABLE[j] = stress.mean;
  f.STRESS_STDDEV_TABLE[j] = stress.sd;

  // Stays 0 for a zero-damage result, which still gets its record in the damage file.
  float smax_sf = 0.0f;
  ResampledDamageRate resampled;
  // The comparison is strict: a deviation equal to the criterion goes on to the damage branch. The
  // test on ncyc also protects the division by ncyc there.
  if (f.ZERO_STRESS_CRITERION > stress.sd || ncyc <= 0) {
    // Zero damage: no periods, cycles, distribution listing, exports or plot.
    f.DAMAGE_TABLE[j] = 0.0f;
    f.LIFE_TABLE[j] = SAFE_RECIPROCAL(0.0f);
    // Must come before the reset of ncyc, so that the listing shows the number of cycles actually
    // counted.
    PRINT_ZERO_DAMAGE(log, f.ZERO_STRESS_CRITERION, stress.sd, ncyc);
    ncyc = 0;
  } else {
    const PeakPeriods& periods = summary.periods;
    // The quotient is checked as well as the periods, since two finite periods can still give a
    // ratio that is not finite, as with a zero tz.
    if (!finite_result(result_id, {{"mean up-crossing period of the fatigue stress", periods.tz},
                                   {"mean local peak period of the fatigue stress", periods.tc},
                                   {"irregularity factor of the fatigue stress", periods.tc / periods.tz}})) {
      abandon();
      return SHORT_TERM_VALUE_NOT_FINITE;
    }
    PRINT_PEAK_PERIODS(log, periods);
    f.TZ_TABLE[j] = periods.tz;
    f.TC_TABLE[j] = periods.tc;
    // Computed just when an export, the statistics or a plot will read them. The series live in a
    // member, so their storage is reused from result to result and r may point at it.
    if (SHORT_TERM_COMPONENTS_NEEDED(icase, ipos, ihot)) {
      const int k = HELIX_LAYER_DATA.component(f.iht, f.LAYER);
      const ComponentRecord& c = HELIX_COMPONENT_DATA.record(k);
      STRESS_COMPONENT_SERIES(nt, c(component_field::AREA), c(component_field::MODULUS),
                              components_);
      r.components = &components_;
      if (f.COMPONENT_STATISTICS == 2)
        PRINT_COMPONENT_STATISTICS(log, nt, fstress, components_.bending.data(),
                                   components_.friction.data(), components_.axial.data(),
                                   components_.axial_bending.data(),
                                   LAYER_DATA.type(f.LAYER) > layer_type::HELIX_TENDON);
    }
    const SeriesStatistics cycles = SERIES_STATISTICS(srange, ncyc);
    // The length of the series shared among its cycles: 1000 steps of 0.5 with 100 cycles give a
    // period of 5.
    const float period = static_cast<float>(nt) * dt / static_cast<float>(ncyc);
    if (!finite_result(result_id, {{"mean stress range of the cycles", cycles.mean},
                                   {"standard deviation of the stress ranges of the cycles", cycles.sd},
                                   {"largest stress range of the cycles", cycles.max},
                                   {"mean cycle period", period}})) {
      abandon();
      return SHORT_TERM_VALUE_NOT_FINITE;
    }
    smax_sf = sf * cycles.max;
    PRINT_CYCLE_STATISTICS(log, cycles, ncyc, period);
    if (f.MEAN_STRESS_SWITCH == 1) PRINT_CYCLE_MEAN_STATISTICS(log, SERIES_STATISTICS(smean, ncyc));
    // With the switch off, resampled keeps its initial values, which still pass through the check
    // below and into the damage file. work_ needs one element for each cycle.
    if (cd.SHORT_TERM_UNCERTAINTY_SWITCH == 1) {
      work_.resize(static_cast<size_t>(ncyc));
      resampled = RESAMPLED_DAMAGE_RATE(srange, ncyc, sf, period, tcount, work_.data());
    }
    // A rate of 0.002 over an accumulation time of 20 gives a damage of 0.04, and a life of 25 as
    // its reciprocal.
    const float damage = f.ACCUMULATION_TIME * damrate;
    const CycleRanges ranges{cycles.max, sf};
    // The rate is checked first, with the ranges, so that the error can name the input behind it.
    // The product is checked separately because a finite rate times the accumulation time may
    // still overflow; the short circuit keeps one failure from being reported twice.
    if (!finite_result(result_id,
                       {{"damage rate", damrate},
                        {"largest stress range times the stress factor", smax_sf},
                        {"mean of the resampled damage rates", resampled.mean},
                        {"standard deviation of the resampled damage rates", resampled.sd}},
                       &ranges) ||
        !finite_result(result_id, {{"damage (the damage rate times the accumulation time)", damage}})) {
      abandon();
      return SHORT_TERM_VALUE_NOT_FINITE;
    }
    const float life = SAFE_RECIPROCAL(damage);
    // Stored after both checks, so the tables never receive a damage that is not finite.
    f.DAMAGE_TABLE[j] = damage;
    f.LIFE_TABLE[j] = life;
    PRINT_DAMAGE_ASSESSMENT(log, life);

    if (f.CYCLE_DISTRIBUTION == 1) {
      RangeDistribution d;
      COUNT_RANGE_CLASSES(srange, ncyc, cycles.max, d);
      const bool listing = f.PRINT_CYCLE_DISTRIBUTION == 1;
      ListingUnit cycles_listing(cycles_listing_.unit);
      // The warning precedes the distribution block and goes to the main listing even when the
      // distribution itself is not printed.
      if (d.above_top) {
        PRINT_CLASS_LIMIT_WARNING(log);
        if (listing) PRINT_CLASS_LIMIT_WARNING(cycles_listing);
      }
      std::vector<float> rates(d.counts.size());
      // The file holds counts divided by tcount: 30 cycles over a tcount of 600 are stored as
      // 0.05.
      for (size_t k = 0; k < rates.size(); ++k) rates[k] = static_cast<float>(d.counts[k]) / tcount;
      // The number is raised before use, so the records are numbered from 1 in the order of the
      // results.
      if (!written(WRITE_DISTRIBUTION(distribution_.unit, ++distributions_, f.NCLASS,
                                      d.limits.data(), rates.data()),
                   distribution_))
        return failed();
      // Added after the write has succeeded, and in file order, so the sum follows what the file
      // holds.
      distribution_sum_->distribution(d.limits.data(), rates.data());
      if (listing) {
        PRINT_DISTRIBUTION_BLOCK(cycles_listing,
                                 {icase, ihot, ipos, cycles, ncyc, period, sf, f.SCF_CLASSES == 1, life},
                                 d, DISTRIBUTION_LISTING(d, tcount, sf));
        // One test after the whole block is enough, because the unit keeps its first error and
        // skips the writes after it.
        if (!written(cycles_listing.code(), cycles_listing_)) return failed();
      }
    }
    if (f.STRESS_EXPORT > 0 && exports_.write_fatigue_stress(r, listing_unit) != 0) return failed();
    // These conditions also make SHORT_TERM_COMPONENTS_NEEDED true, so components_ holds this
    // result's series here. Loosening one without the other would plot series left from an earlier
    // result.
    if (helix_model && plot > 0) {
      int plot_status = 0;
      const StressComponents& c = components_;
      try {
        ST_FPROS_PLOT(nt, time, plot_.unit, 1, ihot, f.hepos[static_cast<size_t>(ipos - 1)], 1,
                      series.curvy, series.curvz, c.axial.data(), c.axial_bending.data(),
                      c.bending.data(), c.friction.data(), plot_status);
      } catch (const AnalysisFailure& failure) {
        return plot_value_error(failure, result_id);
      }
      if (plot_status != 0) {
        file_error("File write Error", plot_);
        return failed();
      }
    }
  }

  // The damage file's values as its read takes them, for the run's accumulation and the trace.
  ConditionDamage& damage = written_.damage;
  // The leading value precedes all results in the file, so it is written with the first one,
  // whether or not that result has damage.
  if (first) {
    if (!written(WRITE_SFD_LEADING_VALUE(damage_.unit, tcount, SfdLayout::ShortTerm, &damage.leading), damage_))
      return failed();
    damage_sum_.leading(damage.leading);
  }
  const float values[4] = {damrate, smax_sf, resampled.mean, resampled.sd};
  // Filled by the write with the values as a later read would give them. These, not the originals,
  // go to the run's accumulation and the sum, so both agree with the file. It has room for four,
  // so nvalues must not be larger.
  float as_read[4] = {};
  if (!written(WRITE_SFD_RESULT(damage_.unit, result_id, values, damage.nvalues, SfdLayout::ShortTerm, as_read),
               damage_))
    return failed();
  damage.values.insert(damage.values.end(), as_read, as_read + damage.nvalues);
  written_.identifiers.emplace_back(recio::trim_right(result_id));
  damage_sum_.result(result_id, as_read, damage.nvalues);
  // A zero-damage result still gets a distribution, with zero rates, so each result has one record
  // and the numbering stays in step with the damage file. In the damage branch ncyc is above 0, so
  // no result is written twice.
  if (ncyc == 0 && f.CYCLE_DISTRIBUTION == 1) {
    RangeDistribution d;
    ZERO_RANGE_CLASSES(d);
    const std::vector<float> zero(d.counts.size(), 0.0f);
    if (!written(WRITE_DISTRIBUTION(distribution_.unit, ++distributions_, f.NCLASS,
                                    d.limits.data(), zero.data()),
                 distribution_))
      return failed();
    distribution_sum_->distribution(d.limits.data(), zero.data());
  }
  if (PROGRESS_FLAG >= 2) {
    ListingUnit screen(SCREEN_UNIT);
    if (ihot == 1) PRINT_PROGRESS_HEAD(screen, icase, f.hepos[static_cast<size_t>(ipos - 1)]);
    // A zero-damage result stores no periods, so its row shows the zeros that open put in the
    // tables.
    PRINT_HOTSPOT_ROW(screen, ihot, f.TZ_TABLE[j], f.TC_TABLE[j], stress.sd, f.LIFE_TABLE[j]);
  }
  return SHORT_TERM_DONE;
}

bool SHORT_TERM_COMPONENTS_NEEDED(int icase, int ipos, int ihot) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  // The plot request is part of the test because the plot blocks read the components too; a new
  // reader of components_ needs its condition added here.
  return f.STRESS_METHOD == 1 && (f.STRESS_EXPORT == 2 || f.COMPONENT_STATISTICS == 2 ||
                                  SHORT_TERM_PLOT_REQUEST(icase, ipos, ihot) > 0);
}
