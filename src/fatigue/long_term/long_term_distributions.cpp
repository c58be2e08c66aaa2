// Long-term stress-range distributions: the conditions' distribution files accumulated with
// their weights, and the accumulated distributions of the cases of shortest life reported as
// class tables with their damage, histograms and a result interface block.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/long_term/long_term_files.hpp"
#include "fatigue/long_term/distribution_accumulation.hpp"
#include "fatigue/long_term/earlier_condition_files.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/long_term/long_term_work.hpp"
#include "fatigue/files/result_identifiers.hpp"
#include "fatigue/sn/sn_damage.hpp"
#include "framework/number_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/array_ops.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/report/histogram_plot.hpp"
#include "numerics/store/distribution_by_identifier.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kReportedDistributions = 10;

std::string accumulated_file_name() {
  return FATIGUE_OUTPUT_FILE_NAME(kAccumulatedDistributionsFile, "");
}

// One reported distribution: the class table and its damage, in hand.
struct ClassTable {
  int idis = 0, icase = 0, ihot = 0, ipos = 0;
  std::vector<float> lower, upper, damage;  // listed limits and class damage
  float total = 0.0f;
  float result_life = 0.0f;  // from all individual cycles
};

void table_head(const ClassTable& t, int unit, bool scf_limits) {
  recio::write(unit,
               R"f((//,5X,29('='),/,5X,'Criticality ranking....: ',I3,/,)f"
               R"f(5X,'Case number............: ',A,/,5X,'Hot-spot number........: ',I3,/,)f"
               R"f(5X,'Location number........: ',I3,/,5X,29('='),/))f",
               t.idis, full_int_text(t.icase, 3), t.ihot, t.ipos);
  recio::write(unit, R"f((//))f");
  recio::write(unit, R"f((5X,A12,2X,A12,2X,A12,2X,A12))f", "Lower class ", "Upper class ",
               "Number of ", "Damage      ");
  if (scf_limits) {
    recio::write(unit, R"f((5X,A12,2X,A12,2X,A12,2X,A12))f", "limit (scf) ", "limit (scf) ",
                 "cycles    ", "(scf incl.)");
  } else {
    recio::write(unit, R"f((5X,A12,2X,A12,2X,A12,2X,A12))f", "limit (nom) ", "limit (nom) ",
                 "cycles    ", "(scf incl.)");
  }
  recio::write(unit, R"f((/))f");
}

void table_rows(const ClassTable& t, const std::vector<float>& counts, int unit) {
  for (size_t j = 0; j < t.lower.size(); ++j)
    recio::write(unit, R"f((10X,G12.6,2X,G12.6,2X,G12.6,2X,G12.6))f", t.lower[j], t.upper[j],
                 counts[j], t.damage[j]);
  recio::write(unit,
               R"f((/,5X,'Total fatigue damage (from cycle distribution).. : ',G12.6,/,)f"
               R"f(5X,'Fatigue life  (from cycle distribution)......... : ',G12.6,/,)f"
               R"f(5X,'Fatigue life  (all individual cycles ).......... : ',G12.6,/))f",
               t.total, SAFE_RECIPROCAL(t.total), t.result_life);
}

void interface_rows(const ClassTable& t, const std::vector<float>& counts, int unit,
                    bool scf_limits) {
  recio::write_free(unit, "** IDIS,ICASE,IHOT,IPOS, NOCLAS");
  recio::write_free(unit, t.idis, t.icase, t.ihot, t.ipos, static_cast<int>(t.lower.size()));
  recio::write_free(unit, "** Lower class , Upper class ,Number of ,Damage      ");
  recio::write_free(unit, scf_limits ? "** limit (scf)  ,limit (scf) ,cycles    ,(scf incl.)"
                                     : "** limit (nom)  ,limit (nom) ,cycles    ,(scf incl.)");
  for (size_t j = 0; j < t.lower.size(); ++j)
    recio::write_free(unit, t.lower[j], t.upper[j], counts[j], t.damage[j]);
}

// The class damage of the distribution in hand (counts in the accumulation time) on the
// element's SN curve, at the class mid-range times the stress correction factor.
void class_damage(const LongTermWork& w, ClassTable& t, bool scf_limits) {
  const SnCurve curve = run_sn_curve(FATIGUE_INPUT_DATA.ISNCURVE);
  const size_t n = static_cast<size_t>(w.nclas);
  t.lower.resize(n);
  t.upper.resize(n);
  t.damage.resize(n);
  t.total = 0.0f;
  for (size_t j = 0; j < n; ++j) {
    const float low = w.class_limits[j], high = w.class_limits[j + 1];
    const float s = (w.sf * 0.5f) * (low + high);
    t.damage[j] = SN_CYCLE_DAMAGE(curve, s) * w.class_counts[j];
    t.total += t.damage[j];
    t.lower[j] = scf_limits ? low * w.sf : low;
    t.upper[j] = scf_limits ? w.sf * high : high;
  }
}

// The class table goes to the listing, the plot file and the result interface: a value that
// is no number there (a class limit or cycle count beyond the range of a REAL, or a class
// damage that overflows) is a value error of the result. True when every value is finite.
// The limits that the data give (none where they follow the cycles) are the value behind a
// limit or a class damage that is no number.
bool finite_class_table(LongTermWork& w, const ClassTable& t, int result) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const auto behind = [&] {
    if (f.CLASS_LIMIT_MODE != 1 || f.class_limits_place.empty() || f.CLASS_LIMITS.empty()) return std::string();
    return "the largest class limit " + reader::value_text(f.CLASS_LIMITS.back()) + " in " + f.class_limits_place;
  };
  for (size_t j = 0; j < t.lower.size(); ++j) {
    const std::string k = std::to_string(j + 1);
    if (!std::isfinite(t.lower[j]))
      return w.value_error("lower limit of stress-range class " + k, result, behind());
    if (!std::isfinite(t.upper[j]))
      return w.value_error("upper limit of stress-range class " + k, result, behind());
    if (!std::isfinite(w.class_counts[j]))
      return w.value_error("number of cycles of stress-range class " + k, result);
    if (!std::isfinite(t.damage[j])) return w.value_error("damage of stress-range class " + k, result, behind());
  }
  return std::isfinite(t.total) || w.value_error("damage of its cycle distribution", result, behind());
}

}  // namespace

bool ACCUMULATE_CYCLE_DISTRIBUTIONS(LongTermWork& w) {
  const FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  // Each condition's file as its short-term processing named it (the whole condition name),
  // or the distributions that the read kept of a condition taken from an earlier run.
  std::vector<std::string> names;
  std::vector<const CycleDistributions*> kept;
  for (size_t i = 0; i < static_cast<size_t>(w.ncond); ++i) {
    names.push_back(CYCLE_DISTRIBUTION_STEM(cd.CONDITION_NAME[i]));
    const EarlierCondition* earlier = cd.CONDITION_MODE[i] == 0 && w.earlier != nullptr
                                          ? w.earlier->find(cd.CONDITION_NAME[i])
                                          : nullptr;
    kept.push_back(earlier != nullptr && earlier->cycles.nclas > 0 ? &earlier->cycles : nullptr);
  }
  int ierr;
  if (f.CLASS_LIMIT_MODE == 1) {
    SDACC1B(w.ncond, cd.CONDITION_WEIGHT.data(), names.data(), accumulated_file_name(), w.nres,
            ierr, w.listing_unit, kept.data());
  } else {
    SDACC2B(w.ncond, cd.CONDITION_WEIGHT.data(), names.data(), accumulated_file_name(), f.NCLASS,
            w.nres, ierr, w.listing_unit, kept.data());
  }
  return ierr == 0;
}

bool REPORT_CYCLE_DISTRIBUTIONS(LongTermWork& w) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const std::string plot_name = FATIGUE_OUTPUT_FILE_NAME(kFatigueHistogramPlotFile, "");
  if (recio::open_unit(FATIGUE_HISTOGRAM_PLOT_UNIT, plot_name, {.status = recio::FileStatus::Replace}) != 0)
    return w.file_error("File open Error", FATIGUE_HISTOGRAM_PLOT_UNIT, plot_name);
  w.sf = f.SCF * f.TCF;
  const int ndis = std::min(w.ncase, kReportedDistributions);
  int irecl, status;
  OPEN_EXDAF2(accumulated_file_name(), ACCUMULATED_DISTRIBUTION_READ_UNIT, irecl, w.listing_unit, status);
  if (status != 0) return false;
  w.nclas = irecl - 1;
  w.class_limits.assign(static_cast<size_t>(w.nclas) + 1, 0.0f);
  w.class_counts.assign(static_cast<size_t>(w.nclas), 0.0f);

  const int manager = MANAGER_INTERFACE_UNIT, interface = RESULT_INTERFACE_UNIT;
  const bool scf_limits = f.SCF_CLASSES == 1;
  constexpr std::string_view kBox = "----- Fatigue stress cycle distributions --------------";
  write_results_box(w.results_unit, kBox);
  if (manager > 0) write_results_box(manager, kBox);
  if (interface > 0) {
    recio::write_free(interface, "LONGTERM FATIGUE CYCLE DISTRIBUTION");
    recio::write_free(interface, "** ndis ");
    recio::write_free(interface, ndis);
  }
  ClassTable t;
  std::string identifier;
  for (int idis = 1; idis <= ndis; ++idis) {
    t.idis = idis;
    t.icase = w.case_order[static_cast<size_t>(idis - 1)];
    t.ihot = w.critical_hot[static_cast<size_t>(t.icase - 1)];
    t.ipos = w.critical_pos[static_cast<size_t>(t.icase - 1)];
    FATIGUE_RESULT_IDENTIFIER(f.LAYER, f.iht, t.icase, t.ipos, t.ihot, identifier);
    READ_DIST(w.idlist, w.nres, identifier, w.nclas, ACCUMULATED_DISTRIBUTION_READ_UNIT,
              w.class_limits.data(), w.class_counts.data(), status, w.listing_unit);
    if (status != 0) return false;
    for (float& c : w.class_counts) c *= f.ACCUMULATION_TIME;
    class_damage(w, t, scf_limits);
    const int result = w.result(t.ihot, t.ipos, t.icase) - 1;
    if (!finite_class_table(w, t, result)) return false;
    t.result_life = w.life[static_cast<size_t>(result)];

    table_head(t, w.results_unit, scf_limits);
    table_rows(t, w.class_counts, w.results_unit);
    if (f.MEAN_STRESS_SWITCH == 1) {
      recio::write(w.results_unit,
                   R"f((/,5X,'Note : Mean stress correction not included in fatigue ',/,)f"
                   R"f(5X,'life estimate from cycle distribution (not possible)',/))f");
    }
    if (manager > 0) {
      table_head(t, manager, scf_limits);
      table_rows(t, w.class_counts, manager);
    }
    if (interface > 0) interface_rows(t, w.class_counts, interface, scf_limits);

    HISTO(w.nclas, w.class_limits.data(), w.class_counts.data(), "stress range", "number of cycles",
          identifier, FATIGUE_HISTOGRAM_PLOT_UNIT, w.listing_unit, status);
    if (status == 0)
      HISTO(w.nclas, w.class_limits.data(), t.damage.data(), "stress range", "fatigue damage",
            identifier, FATIGUE_HISTOGRAM_PLOT_UNIT, w.listing_unit, status);
    if (status != 0) return false;
  }
  return true;
}
