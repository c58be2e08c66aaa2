// ST_FPROS: the calling protocol of the short-term processing, its files and the order of the
// steps of one call. The numbers are short_term_statistics.cpp's, the layouts
// short_term_listings.cpp's and fatigue_life_tables.cpp's.
#include "fatigue/short_term/short_term_processing.hpp"

#include <string>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "fatigue/files/dis_file.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/files/listing_fields.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "fatigue/short_term/short_term_exports.hpp"
#include "fatigue/short_term/short_term_listings.hpp"
#include "fatigue/kernels/short_term_statistics.hpp"
#include "framework/number_texts.hpp"
#include "framework/settings/fixed_units.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/title_banner.hpp"
#include "numerics/kit/array_ops.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kCyclesListingUnit = 90;
constexpr int kLifeTablesUnit = 93;
constexpr int kPlotUnit = 94;
constexpr int kDamageUnit = 95;
constexpr int kDistributionUnit = 96;
constexpr int kUnits[] = {kCyclesListingUnit, kLifeTablesUnit, kPlotUnit, kDamageUnit,
                          kDistributionUnit};

// The files of the analysis from its first call to its last.
struct ShortTermFiles {
  std::string output_name;
  std::string damage_name, distribution_name, cycles_name, plot_name;
  int distributions = 0;  // distributions written to the ".dis" file
  std::vector<float> work;  // the ranges times sf, for the resampled damage
  StressComponents components;
};

ShortTermFiles& files() {
  static ShortTermFiles state;
  return state;
}

void close_all() {
  for (int unit : kUnits) recio::close_unit(unit);
  ABANDON_SHORT_TERM_EXPORTS();
}

// The error block of a file that could not be opened or written; false.
bool file_error(int lunit, std::string_view what, int unit, std::string_view name,
                std::string_view reason = {}) {
  ST_FPROS_FILE_ERROR(lunit, what, unit, name, reason);
  return false;
}

// Opens a result file on its unit (an existing one replaced); refuses a file the run holds
// open on another unit (its log, plot or interface files).
bool open_file(int unit, const std::string& name, const recio::OpenOptions& options, int lunit) {
  if (recio::file_is_open(name))
    return file_error(lunit, "File open Error", unit, name, "The file is in use by the run");
  if (recio::open_unit(unit, name, options) != 0) return file_error(lunit, "File open Error", unit, name);
  return true;
}

bool written(int code, int lunit, int unit, std::string_view name) {
  return code == 0 || file_error(lunit, "File write Error", unit, name);
}

// First call: the files of the analysis, the counters and the result tables.
bool start(std::string_view output_name, int nt, const float* time, int lunit) {
  FatigueInputData& f = FATIGUE_INPUT_DATA;
  close_all();
  ShortTermFiles& s = files();
  s = ShortTermFiles{};
  s.output_name = std::string(output_name);
  s.damage_name = FATIGUE_OUTPUT_FILE_NAME(output_name, ".sfd");
  s.distribution_name = FATIGUE_OUTPUT_FILE_NAME(output_name, "_cycles.dis");
  s.cycles_name = FATIGUE_OUTPUT_FILE_NAME(output_name, "_cycles.lis");
  if (f.CYCLE_DISTRIBUTION == 1) {
    if (f.PRINT_CYCLE_DISTRIBUTION == 1) {
      if (!open_file(kCyclesListingUnit, s.cycles_name, {.status = recio::FileStatus::Replace}, lunit))
        return false;
      WRITE_BANNER(kCyclesListingUnit);
    }
    if (recio::file_is_open(s.distribution_name))
      return file_error(lunit, "File open Error", kDistributionUnit, s.distribution_name,
                        "The file is in use by the run");
    const int ndistr = f.NCASE * f.NHOT * f.NPOS;
    if (CREATE_DIS_FILE(kDistributionUnit, s.distribution_name, f.NCLASS, ndistr) != 0)
      return file_error(lunit, "File open Error", kDistributionUnit, s.distribution_name);
  }
  if (OPEN_SHORT_TERM_EXPORTS(output_name, nt, time, lunit) != 0) return false;
  if (recio::file_is_open(s.damage_name))
    return file_error(lunit, "File open Error", kDamageUnit, s.damage_name,
                      "The file is in use by the run");
  if (CREATE_SFD_FILE(kDamageUnit, s.damage_name) != 0)
    return file_error(lunit, "File open Error", kDamageUnit, s.damage_name);
  const size_t size = static_cast<size_t>(f.NHOT) * static_cast<size_t>(f.NPOS) *
                      static_cast<size_t>(f.NCASE);
  for (std::vector<float>* table : {&f.DAMAGE_TABLE, &f.LIFE_TABLE, &f.STRESS_MEAN_TABLE,
                                    &f.STRESS_STDDEV_TABLE, &f.TZ_TABLE, &f.TC_TABLE})
    table->assign(size, 0.0f);
  return true;
}

// The number (from 1) of the first plot request for the result, 0 when none asks for it.
int plot_request(int icase, int ipos, int ihot) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  for (int k = 1; k <= f.NDEBUG_PLOT; ++k) {
    const float* t = &f.DEBUG_PLOT_LIST[static_cast<size_t>(3 * (k - 1))];
    if (t[0] == static_cast<float>(icase) && t[1] == static_cast<float>(ipos) &&
        t[2] == static_cast<float>(ihot))
      return k;
  }
  return 0;
}

// The plot file of request k on its unit (closing the one before), written from its start.
bool open_plot(int k, int lunit) {
  ShortTermFiles& s = files();
  std::string digits;
  int length;
  INT_TO_TEXT(k, digits, length);
  s.plot_name = FATIGUE_OUTPUT_FILE_NAME(s.output_name, "_pf" + digits.substr(0, static_cast<size_t>(length)) + ".plo");
  recio::close_unit(kPlotUnit);
  return open_file(kPlotUnit, s.plot_name, {}, lunit);
}

// Last call: the life tables, the completion of the exports, every file closed.
bool finish(int nt, int lunit) {
  ShortTermFiles& s = files();
  const std::string life_name = FATIGUE_OUTPUT_FILE_NAME(s.output_name, "_fatigue_life.lis");
  bool ok = open_file(kLifeTablesUnit, life_name, {.status = recio::FileStatus::Replace}, lunit);
  if (ok) {
    WRITE_BANNER(kLifeTablesUnit);
    ListingUnit out(kLifeTablesUnit);
    PRINT_FATIGUE_LIFE_TABLES(out);
    ok = written(out.code(), lunit, kLifeTablesUnit, life_name) &&
         written(recio::close_unit(kLifeTablesUnit), lunit, kLifeTablesUnit, life_name);
  }
  ok = ok && CLOSE_SHORT_TERM_EXPORTS(nt, lunit) == 0;
  const struct {
    int unit;
    const std::string& name;
  } units[] = {{kCyclesListingUnit, s.cycles_name},
               {kDistributionUnit, s.distribution_name},
               {kDamageUnit, s.damage_name},
               {kPlotUnit, s.plot_name}};
  for (const auto& [unit, name] : units) {
    if (!recio::unit_is_open(unit)) continue;
    const int code = recio::close_unit(unit);
    ok = ok && written(code, lunit, unit, name);
  }
  close_all();
  return ok;
}

}  // namespace

void ST_FPROS(const float* fstress, int nt, float dt, const float* time, const float* srange,
              int& ncyc, float tcount, float damrate, float sf, int icase, int ipos, int ihot,
              std::string_view result_id, std::string_view output_name, const float* smean,
              const float* curvy, const float* curvz, const float* tension, const double* lcurv2,
              const double* lcurv3, const double* cload, int lunit, int& status) {
  status = -1;
  FatigueInputData& f = FATIGUE_INPUT_DATA;
  const FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
  const bool first = icase == 1 && ipos == 1 && ihot == 1;
  const bool last = icase == f.NCASE && ipos == f.NPOS && ihot == f.NHOT;
  const bool helix_model = f.STRESS_METHOD == 1;
  if (first && !start(output_name, nt, time, lunit)) return;
  ShortTermFiles& s = files();

  const int plot = plot_request(icase, ipos, ihot);
  if (plot > 0 && !open_plot(plot, lunit)) return;
  ShortTermResult r{nt,     time,    fstress, icase,  ipos,   ihot,  result_id, curvy,
                    curvz,  tension, lcurv2,  lcurv3, cload,  nullptr};
  if (helix_model && f.HELIX_RESPONSE_EXPORT == 1 && ihot == 1 &&
      WRITE_LOCAL_RESPONSE_EXPORT(r, lunit) != 0)
    return;

  ListingUnit log(lunit);
  const StressSeriesSummary summary = STRESS_SERIES_SUMMARY(fstress, nt, dt);
  const SeriesStatistics& stress = summary.statistics;
  PRINT_STRESS_STATISTICS(log, stress);
  const size_t j = static_cast<size_t>(ihot - 1) +
                   static_cast<size_t>(f.NHOT) * (static_cast<size_t>(ipos - 1) +
                                                  static_cast<size_t>(f.NPOS) * static_cast<size_t>(icase - 1));
  f.STRESS_MEAN_TABLE[j] = stress.mean;
  f.STRESS_STDDEV_TABLE[j] = stress.sd;

  float smax_sf = 0.0f;
  ResampledDamageRate resampled;
  if (f.ZERO_STRESS_CRITERION > stress.sd || ncyc <= 0) {
    // Zero damage: no periods, cycles, distribution listing, exports or plot.
    f.DAMAGE_TABLE[j] = 0.0f;
    f.LIFE_TABLE[j] = SAFE_RECIPROCAL(0.0f);
    PRINT_ZERO_DAMAGE(log, f.ZERO_STRESS_CRITERION, stress.sd, ncyc);
    ncyc = 0;
  } else {
    const PeakPeriods& periods = summary.periods;
    PRINT_PEAK_PERIODS(log, periods);
    f.TZ_TABLE[j] = periods.tz;
    f.TC_TABLE[j] = periods.tc;
    if (SHORT_TERM_COMPONENTS_NEEDED(icase, ipos, ihot)) {
      const int k = HELIX_LAYER_DATA.component(f.iht, f.LAYER);
      const ComponentRecord& c = HELIX_COMPONENT_DATA.record(k);
      STRESS_COMPONENT_SERIES(nt, c(component_field::AREA), c(component_field::MODULUS),
                              s.components);
      r.components = &s.components;
      if (f.COMPONENT_STATISTICS == 2)
        PRINT_COMPONENT_STATISTICS(log, nt, fstress, s.components.bending.data(),
                                   s.components.friction.data(), s.components.axial.data(),
                                   s.components.axial_bending.data(),
                                   LAYER_DATA.type(f.LAYER) > layer_type::HELIX_TENDON);
    }
    const SeriesStatistics cycles = SERIES_STATISTICS(srange, ncyc);
    const float period = static_cast<float>(nt) * dt / static_cast<float>(ncyc);
    smax_sf = sf * cycles.max;
    PRINT_CYCLE_STATISTICS(log, cycles, ncyc, period);
    if (f.MEAN_STRESS_SWITCH == 1) PRINT_CYCLE_MEAN_STATISTICS(log, SERIES_STATISTICS(smean, ncyc));
    if (cd.SHORT_TERM_UNCERTAINTY_SWITCH == 1) {
      s.work.resize(static_cast<size_t>(ncyc));
      resampled = RESAMPLED_DAMAGE_RATE(srange, ncyc, sf, period, tcount, s.work.data());
    }
    const float damage = f.ACCUMULATION_TIME * damrate;
    const float life = SAFE_RECIPROCAL(damage);
    f.DAMAGE_TABLE[j] = damage;
    f.LIFE_TABLE[j] = life;
    PRINT_DAMAGE_ASSESSMENT(log, life);

    if (f.CYCLE_DISTRIBUTION == 1) {
      RangeDistribution d;
      COUNT_RANGE_CLASSES(srange, ncyc, cycles.max, d);
      const bool listing = f.PRINT_CYCLE_DISTRIBUTION == 1;
      ListingUnit cycles_listing(kCyclesListingUnit);
      if (d.above_top) {
        PRINT_CLASS_LIMIT_WARNING(log);
        if (listing) PRINT_CLASS_LIMIT_WARNING(cycles_listing);
      }
      std::vector<float> rates(d.counts.size());
      for (size_t k = 0; k < rates.size(); ++k) rates[k] = static_cast<float>(d.counts[k]) / tcount;
      if (!written(WRITE_DISTRIBUTION(kDistributionUnit, ++s.distributions, f.NCLASS, d.limits.data(),
                                      rates.data()),
                   lunit, kDistributionUnit, s.distribution_name))
        return;
      if (listing) {
        PRINT_DISTRIBUTION_BLOCK(cycles_listing,
                                 {icase, ihot, ipos, cycles, ncyc, period, sf, f.SCF_CLASSES == 1, life},
                                 d, DISTRIBUTION_LISTING(d, tcount, sf));
        if (!written(cycles_listing.code(), lunit, kCyclesListingUnit, s.cycles_name)) return;
      }
    }
    if (f.STRESS_EXPORT > 0 && WRITE_FATIGUE_STRESS_EXPORT(r, lunit) != 0) return;
    if (helix_model && plot > 0) {
      int plot_status = 0;
      const StressComponents& c = s.components;
      ST_FPROS_PLOT(nt, time, kPlotUnit, 1, ihot, f.hepos[static_cast<size_t>(ipos - 1)], 1, curvy,
                    curvz, c.axial.data(), c.axial_bending.data(), c.bending.data(),
                    c.friction.data(), plot_status);
      if (plot_status != 0) {
        file_error(lunit, "File write Error", kPlotUnit, s.plot_name);
        return;
      }
    }
  }

  if (first && !written(WRITE_SFD_LEADING_VALUE(kDamageUnit, tcount, SfdLayout::ShortTerm), lunit,
                        kDamageUnit, s.damage_name))
    return;
  const float values[4] = {damrate, smax_sf, resampled.mean, resampled.sd};
  if (!written(WRITE_SFD_RESULT(kDamageUnit, result_id, values,
                                cd.SHORT_TERM_UNCERTAINTY_SWITCH == 1 ? 4 : 2, SfdLayout::ShortTerm),
               lunit, kDamageUnit, s.damage_name))
    return;
  if (ncyc == 0 && f.CYCLE_DISTRIBUTION == 1) {
    RangeDistribution d;
    ZERO_RANGE_CLASSES(d);
    const std::vector<float> zero(d.counts.size(), 0.0f);
    if (!written(WRITE_DISTRIBUTION(kDistributionUnit, ++s.distributions, f.NCLASS, d.limits.data(),
                                    zero.data()),
                 lunit, kDistributionUnit, s.distribution_name))
      return;
  }
  if (PROGRESS_FLAG >= 2) {
    ListingUnit screen(SCREEN_UNIT);
    if (ihot == 1) PRINT_PROGRESS_HEAD(screen, icase, f.hepos[static_cast<size_t>(ipos - 1)]);
    PRINT_HOTSPOT_ROW(screen, ihot, f.TZ_TABLE[j], f.TC_TABLE[j], stress.sd, f.LIFE_TABLE[j]);
  }
  if (last && !finish(nt, lunit)) return;
  status = 0;
}

void ABANDON_ST_FPROS() { close_all(); }

bool SHORT_TERM_COMPONENTS_NEEDED(int icase, int ipos, int ihot) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  return f.STRESS_METHOD == 1 && (f.STRESS_EXPORT == 2 || f.COMPONENT_STATISTICS == 2 ||
                                  plot_request(icase, ipos, ihot) > 0);
}
