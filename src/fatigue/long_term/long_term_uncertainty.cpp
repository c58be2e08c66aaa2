// Statistical uncertainty of the long-term damage: the short-term standard deviations of the
// conditions combined per result, and per case at its critical point the coefficients of
// variation from them and from resampling the case's accumulated stress-range distribution.
#include <cmath>
#include <cstddef>
#include <string>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/files/damage_contributions_file.hpp"
#include "fatigue/kernels/damage_uncertainty.hpp"
#include "fatigue/long_term/long_term_work.hpp"
#include "fatigue/files/result_identifiers.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/store/distribution_by_identifier.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// x relative to the critical damage d; 0 where there is no damage to relate it to.
float relative(float x, float d) { return d > 0.0f ? x / d : 0.0f; }

std::string critical_identifier(const LongTermWork& w, int c) {
  std::string identifier;
  FATIGUE_RESULT_IDENTIFIER(FATIGUE_INPUT_DATA.LAYER, FATIGUE_INPUT_DATA.iht, c,
                            w.critical_pos[static_cast<size_t>(c - 1)],
                            w.critical_hot[static_cast<size_t>(c - 1)], identifier);
  return identifier;
}

float short_term_deviation(const LongTermWork& w, int c) {
  return w
      .st_deviation[static_cast<size_t>(w.result(w.critical_hot[static_cast<size_t>(c - 1)],
                                                 w.critical_pos[static_cast<size_t>(c - 1)], c) -
                                        1)];
}

// With the long-term assessment: per case the resampled mean and deviation of the damage of its
// accumulated distribution (read afresh, since the resampling scales it in place).
bool resampled_rows(LongTermWork& w) {
  const FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const bool with_short_term = cd.SHORT_TERM_UNCERTAINTY_SWITCH == 1;
  // The counts are spread over the conditions' time: without one (damage files whose
  // durations are 0, not written by an analysis) every sampled damage would be 0/0.
  if (!(w.tmean > 0.0f)) {
    recio::write(w.listing_unit, R"f((/,5X,'** Error in LT_FPROS **',/,5X,A))f",
                 "The damage files give the conditions no positive mean duration to resample over");
    w.error_reported = true;
    return false;
  }
  if (PROGRESS_FLAG == 1)
    recio::write(w.iscr, R"f((/,5X,'Assessment of statistical uncertainty'))f");
  recio::write_free(SCREEN_UNIT);
  write_results_box(w.results_unit, "----- Statistical uncertainty assessment --------------");
  if (with_short_term) {
    recio::write(w.results_unit, R"f((/,5X,A,/,5X,A,/,5X,A,/))f",
                 "Fatigue    CoV from     Mean damage    CoV from   Response",
                 "damage     short-term   from LT dist.  LT dist    ident.",
                 "           St.dev.      Boots str.     Boots str.  ");
  } else {
    recio::write(w.results_unit, R"f((/,5X,A,/,5X,A,/,5X,A,/))f",
                 "Fatigue    Mean damage    CoV from   Response",
                 "damage     from LT dist.  LT dist    ident.",
                 "           Boots str.     Boots str.  ");
  }
  // The draws go on from one case to the next, starting from the input's seed.
  int seed = cd.LT_RANDOM_SEED;
  const SnCurve curve = run_sn_curve(f.ISNCURVE);
  for (int c = 1; c <= w.ncase; ++c) {
    const std::string identifier = critical_identifier(w, c);
    int status;
    READ_DIST(w.idlist, w.nres, identifier, w.nclas, ACCUMULATED_DISTRIBUTION_READ_UNIT,
              w.class_limits.data(), w.class_counts.data(), status, w.listing_unit);
    if (status != 0) return false;
    float sd = 0.0f, mean = 0.0f;
    SCALE_DAMAGE_UNCERTAINTY(curve, w.nclas, w.class_counts.data(), w.class_limits.data(),
                             f.ACCUMULATION_TIME, w.sf, w.ncond, w.tmean, cd.LT_SAMPLE_COUNT, seed,
                             sd, mean);
    const float d = w.critical_damage(c);
    const std::string_view id = recio::trim_right(identifier);
    if (with_short_term) {
      const float st = relative(short_term_deviation(w, c), d);
      recio::write(w.results_unit, R"f((3X,4(2X,G10.4),2X,A))f", d, st, mean, relative(sd, d), id);
      recio::write(SCREEN_UNIT, R"f((3X,4(2X,G10.4),2X,A))f", d, st, mean, relative(sd, d), " ");
    } else {
      recio::write(w.results_unit, R"f((3X,3(2X,G10.4),2X,A))f", d, mean, relative(sd, d), id);
    }
  }
  return true;
}

void short_term_rows(const LongTermWork& w) {
  recio::write(w.results_unit, R"f((/,5X,A,/,5X,A,/,5X,A,/))f",
               "Fatigue    CoV from       Response", "damage     short-term     ident.",
               "           St.dev.      .  ");
  for (int c = 1; c <= w.ncase; ++c) {
    const float d = w.critical_damage(c);
    recio::write(w.results_unit, R"f((3X,2(2X,G10.4),2X,A))f", d,
                 relative(short_term_deviation(w, c), d),
                 recio::trim_right(critical_identifier(w, c)));
  }
}

}  // namespace

bool SUM_SHORT_TERM_DEVIATIONS(LongTermWork& w) {
  w.st_deviation.assign(static_cast<size_t>(w.nres), 0.0f);
  for (int i = 1; i <= w.ncond; ++i) {
    if (!w.read_condition(w.iunit2, i, w.record.data(), kUncertaintyFileName)) return false;
    for (size_t j = 0; j < w.st_deviation.size(); ++j)
      w.st_deviation[j] += w.record[j] * w.record[j];
  }
  for (float& s : w.st_deviation) s = std::sqrt(s);
  return true;
}

bool REPORT_DAMAGE_UNCERTAINTY(LongTermWork& w) {
  if (FATIGUE_CONDITION_DATA.IUALT == 1) return resampled_rows(w);
  short_term_rows(w);
  return true;
}
