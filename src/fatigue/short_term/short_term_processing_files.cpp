// The files of the short-term processing from its open to its finish or abandon.
#include <cmath>
#include <string>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/sn/sn_curve.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/result_reals.hpp"
#include "data/model/value_behind.hpp"
#include "fatigue/files/dis_file.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "fatigue/short_term/short_term_file_names.hpp"
#include "fatigue/short_term/short_term_listings.hpp"
#include "fatigue/short_term/short_term_processing.hpp"
#include "framework/title_banner.hpp"
#include "framework/value_place.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

int ShortTermProcessing::open(const ShortTermRunSetup& setup) {
  abandon();
  setup_ = setup;
  output_name_ = std::string(setup.output_name);
  setup_.output_name = output_name_;
  results_ = 0;
  distributions_ = 0;
  written_ = {};
  value_failure_ = {};
  written_.damage.nvalues = FATIGUE_CONDITION_DATA.SHORT_TERM_UNCERTAINTY_SWITCH == 1 ? 4 : 2;
  damage_sum_ = {};
  distribution_sum_.reset();
  open_ = true;
  if (!open_files(output_name_)) return failed();
  FatigueInputData& f = FATIGUE_INPUT_DATA;
  const size_t size = static_cast<size_t>(f.NHOT) * static_cast<size_t>(f.NPOS) *
                      static_cast<size_t>(f.NCASE);
  for (std::vector<float>* table : {&f.DAMAGE_TABLE, &f.LIFE_TABLE, &f.STRESS_MEAN_TABLE,
                                    &f.STRESS_STDDEV_TABLE, &f.TZ_TABLE, &f.TC_TABLE})
    table->assign(size, 0.0f);
  return SHORT_TERM_DONE;
}

// The distribution files, the exports and the damage file, in that order; false after the
// error block of the first that failed.
bool ShortTermProcessing::open_files(std::string_view output_name) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const ShortTermFileNames names = SHORT_TERM_FILE_NAMES(output_name);
  damage_.name = names.damage;
  distribution_.name = names.distribution;
  cycles_listing_.name = names.cycles_listing;
  life_tables_.name = names.life_tables;
  plot_.name.clear();
  if (!cycles_listing_.name.empty()) {
    if (!open_file(cycles_listing_, {.status = recio::FileStatus::Replace, .listing = true})) return false;
    WRITE_BANNER(cycles_listing_.unit);
  }
  if (!distribution_.name.empty()) {
    if (!name_is_free(distribution_)) return false;
    distribution_.open = true;
    const int ndistr = f.NCASE * f.NHOT * f.NPOS;
    if (CREATE_DIS_FILE(distribution_.unit, distribution_.name, f.NCLASS, ndistr) != 0)
      return file_error("File open Error", distribution_);
    distribution_sum_.emplace(f.NCLASS, ndistr);
  }
  if (exports_.open(names, setup_.nt, setup_.time, setup_.listing_unit) != 0) return false;
  if (!name_is_free(damage_)) return false;
  damage_.open = true;
  if (CREATE_SFD_FILE(damage_.unit, damage_.name) != 0) return file_error("File open Error", damage_);
  return true;
}

// A result file's name must not be open on another unit of the run (its log, plot or
// interface files); false after the error block.
bool ShortTermProcessing::name_is_free(const ResultFile& file) const {
  return !recio::file_is_open(file.name) ||
         file_error("File open Error", file, "The file is in use by the run");
}

// Opens a result file on its unit.
bool ShortTermProcessing::open_file(ResultFile& file, const recio::OpenOptions& options) {
  if (!name_is_free(file)) return false;
  file.open = recio::open_unit(file.unit, file.name, options) == 0;
  return file.open || file_error("File open Error", file);
}

// The plot file of request k (closing the one before), written from its start.
bool ShortTermProcessing::open_plot(int k) {
  close(plot_);
  plot_.name = SHORT_TERM_PLOT_FILE_NAME(output_name_, k);
  return open_file(plot_, {});
}

int ShortTermProcessing::finish() {
  if (!open_) return SHORT_TERM_DONE;
  bool ok = open_file(life_tables_, {.status = recio::FileStatus::Replace, .listing = true});
  if (ok) {
    WRITE_BANNER(life_tables_.unit);
    ListingUnit out(life_tables_.unit);
    PRINT_FATIGUE_LIFE_TABLES(out);
    ok = written(out.code(), life_tables_) && written(close(life_tables_), life_tables_);
  }
  ok = ok && exports_.close(setup_.listing_unit) == 0;
  // Each file closed, its failure reported while none has been.
  for (ResultFile* file : {&cycles_listing_, &distribution_, &damage_, &plot_}) {
    if (!file->open) continue;
    const int code = close(*file);
    ok = ok && written(code, *file);
  }
  abandon();
  written_.files = {damage_sum_.line()};
  if (distribution_sum_) written_.files.push_back(distribution_sum_->line());
  return ok ? SHORT_TERM_DONE : SHORT_TERM_FILE_FAILED;
}

void ShortTermProcessing::abandon() {
  for (ResultFile* file : {&cycles_listing_, &life_tables_, &plot_, &damage_, &distribution_})
    close(*file);
  exports_.abandon();
  work_ = {};
  components_ = {};
  open_ = false;
}

int ShortTermProcessing::close(ResultFile& file) {
  if (!file.open) return 0;
  file.open = false;
  return recio::close_unit(file.unit);
}

bool ShortTermProcessing::written(int code, const ResultFile& file) const {
  return code == 0 || file_error("File write Error", file);
}

// The error block of a file that could not be opened or written; false.
bool ShortTermProcessing::file_error(std::string_view what, const ResultFile& file,
                                     std::string_view reason) const {
  ST_FPROS_FILE_ERROR(setup_.listing_unit, what, file.unit, file.name, reason);
  return false;
}

// A result whose values cannot be written as numbers: the value error naming the condition
// (the output name), the result, the first value that is not finite and the stress factor,
// then what leaves it so: of a damage value the stress ranges against the SN curve, of the
// others the value of the input behind it.
bool ShortTermProcessing::finite_result(std::string_view result_id,
                                        std::initializer_list<NamedValue> values,
                                        const CycleRanges* ranges) {
  for (const NamedValue& v : values) {
    if (std::isfinite(v.value)) continue;
    const FatigueInputData& f = FATIGUE_INPUT_DATA;
    value_failure_ = AnalysisFailure{{"The " + std::string(v.name) + " is not a finite number",
                                      "Condition.....: " + std::string(recio::trim_right(output_name_)),
                                      "Result........: " + std::string(recio::trim_right(result_id))}};
    std::vector<std::string>& lines = value_failure_.detail;
    // The stress factor of a damage value is part of the ranges' line.
    if (ranges == nullptr)
      lines.push_back("Stress factor (SCF x TCF): " + recio::internal_write("(G13.6)", setup_.sf));
    if (ranges != nullptr) {
      damage_behind(*ranges, value_failure_);
    } else {
      // The series are the stresses of the analysed layer or component times the stress
      // conversion factor.
      const InputValue factor[] = {{"stress conversion factor", f.STRESS_SCALING, f.stress_factor_place}};
      const ModelPart analysed[] = {{f.LAYER, f.iht}};
      value_failure_.name_values_behind(VALUES_BEHIND(factor, {.parts = analysed}));
    }
    recio::write(setup_.listing_unit, R"f((/,5X,'** Error in routine ST_FPROS **'))f");
    for (const std::string& line : lines) recio::write(setup_.listing_unit, "(5X,A)", line);
    return false;
  }
  return true;
}

void ShortTermProcessing::damage_behind(const CycleRanges& ranges, AnalysisFailure& failure) const {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const SnCurve curve = run_sn_curve(f.ISNCURVE);
  const std::string id(recio::trim_right(SN_CURVE_DATA.SN_CURVE_ID[static_cast<size_t>(f.ISNCURVE - 1)]));
  // The range that the curve's top segment gives one cycle to failure: a^(1/m). Ranges above
  // it leave the curve's range, whose damage the numbers soon cannot hold.
  const double a = curve.segment_count >= 1 ? curve.intercept(1) : 0.0;
  const double m = curve.segment_count >= 1 ? curve.slope(1) : 0.0;
  const double one_cycle = a > 0.0 && m > 0.0 ? std::exp(std::log(a) / m) : 0.0;
  const double given = ranges.largest;  // in the SN curve's unit, before SCF x TCF
  const double range = static_cast<double>(ranges.sf) * given;
  std::vector<std::string>& lines = failure.detail;
  const auto g = [](double v) { return value_text(v, "(G12.5)"); };
  const std::string largest = g(range) + " (" + g(given) + " times the stress factor SCF x TCF " + g(ranges.sf) + ")";
  const auto leave = [&] {
    lines.push_back("The stress ranges leave the range of SN curve " + id + ": the largest, " + largest +
                    ", lies above " + g(one_cycle) + ", where the curve gives one cycle to failure");
  };
  // How many powers of ten the stresses themselves (before SCF x TCF) lie above that range.
  const double above = one_cycle > 0.0 && given > one_cycle ? std::log10(given / one_cycle) : 0.0;
  if (above > 0.0 && std::log10(m) > above) {
    // The curve's slope holds more powers of ten than the stresses lie above its range.
    const size_t i = static_cast<size_t>(f.ISNCURVE - 1);
    lines.push_back("SN curve " + id + " gives the stress ranges, up to " + largest +
                    ", a damage beyond the range of the numbers through its slope " + g(m));
    if (SN_CURVE_DATA.SN_VALUES_LINE[i] > 0)
      failure.name_value_behind("the slope " + reader::value_text(curve.slope(1)) + " of SN curve " + id + " in " +
                               ValuePlace{SN_CURVE_DATA.SN_LIBRARY_FILE, SN_CURVE_DATA.SN_VALUES_LINE[i]}.text());
  } else if (above > 0.0) {
    // The stresses themselves lie beyond the curve: the stress conversion factor that put them
    // into the curve's unit is the likely cause.
    leave();
    failure.name_value_behind("the stress conversion factor " + reader::value_text(f.STRESS_SCALING) +
                             (f.stress_factor_place.empty() ? std::string(" (the default, not given)")
                                                            : " in " + f.stress_factor_place) +
                             ", which converts the stresses into the SN curve's unit");
    lines.push_back("A likely unit mistake: stresses in Pa against an SN curve in MPa take a factor of 1.0E-6");
  } else if (one_cycle > 0.0 && !(range <= one_cycle)) {
    // The stress factor carried them beyond it.
    leave();
    failure.name_value_behind("the stress concentration factor " + reader::value_text(f.SCF) +
                             (f.scf_place.empty() ? std::string() : " in " + f.scf_place) +
                             (f.TCF != 1.0f ? ", with the thickness correction factor " + reader::value_text(f.TCF)
                                            : std::string()));
  } else {
    lines.push_back("SN curve " + id + " (slope " + g(m) + ", intercept " + g(a) + ") gives the stress ranges, up to " +
                    largest + ", a damage beyond the range of the numbers");
  }
}

int ShortTermProcessing::plot_value_error(const AnalysisFailure& failure, std::string_view result_id) {
  recio::write(setup_.listing_unit, R"f((/,5X,'** Error in routine ST_FPROS **'))f");
  for (const std::string& line : failure.detail) recio::write(setup_.listing_unit, "(5X,A)", line);
  recio::write(setup_.listing_unit, R"f((5X,'Condition.....: ',A,/,5X,'Result........: ',A))f",
               recio::trim_right(output_name_), recio::trim_right(result_id));
  return failed();
}

// A step failed (its error block written): every file closed as it stands.
int ShortTermProcessing::failed() {
  abandon();
  return SHORT_TERM_FILE_FAILED;
}
