// The series exports of the short-term processing: the fatigue stress store "_stress" and the
// local helix response store "_<name>", from the open of the processing to its finish.
#include "fatigue/short_term/short_term_exports.hpp"

#include <string>
#include <vector>

#include "data/bending/helix_ts_stress.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "framework/number_texts.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/store/series_store_writer.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// 0, or -1 after the error block of the store's failed file.
int checked(int code, const SeriesStoreWriter& store, std::string_view what, int listing_unit) {
  // The store says which of its files failed, so one call serves both the series and the key file.
  if (code == 0) return 0;
  ST_FPROS_FILE_ERROR(listing_unit, what, store.failed_unit(), store.failed_file());
  return -1;
}

// Opens a store under its names; a name the run holds open on another unit (its log, plot or
// interface files) is refused.
int open_store(SeriesStoreWriter& store, const SeriesStoreFiles& names, int series_unit,
               int key_unit, int nt, int provisional_records, const float* time,
               int listing_unit) {
  // Both names are tested before the store is opened, so a clash on the key file is found before
  // the series file is touched.
  for (const auto& [unit, name] :
       {std::pair{series_unit, names.series}, std::pair{key_unit, names.key}}) {
    if (recio::file_is_open(name)) {
      ST_FPROS_FILE_ERROR(listing_unit, "File open Error", unit, name, "The file is in use by the run");
      return -1;
    }
  }
  return checked(store.open(names.series, names.key, nt, provisional_records, time), store,
                 "File open Error", listing_unit);
}

// "case" followed by the digits of k.
std::string case_name(int k) {
  // Only the first length characters of digits are taken, so k 12 gives case12.
  std::string digits;
  int length = 0;
  INT_TO_TEXT(k, digits, length);
  return "case" + digits.substr(0, static_cast<size_t>(length));
}

}  // namespace

// The nt values of a double series rounded to single precision, in the work array.
const float* ShortTermExports::rounded(const double* x, int nt) {
  // The pointer leads into work_, so it holds good only until the next call or the next refill of
  // work_. Callers append one series before they round another.
  work_.resize(static_cast<size_t>(nt));
  for (size_t k = 0; k < work_.size(); ++k) work_[k] = static_cast<float>(x[k]);
  return work_.data();
}

void ST_FPROS_FILE_ERROR(int listing_unit, std::string_view what, int unit, std::string_view name,
                         std::string_view reason) {
  recio::write(listing_unit, R"f((/,5X,'** Error in routine ST_FPROS **',/,5X,A,/,)f"
                      R"f(5X,'File Unit.....: ',I5,/,5X,'File name.....: ',A))f",
               what, unit, name);
  if (!reason.empty()) recio::write(listing_unit, R"f((5X,A))f", reason);
}

int ShortTermExports::open(const ShortTermFileNames& names, int nt, const float* time,
                           int listing_unit) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  // Comes before the names are looked at, so that an export left open earlier is dropped even when
  // the new names ask for none.
  abandon();
  // Record 1 of the stress store is written with its count at the end; the local store
  // starts with the count of three series a position.
  if (!names.stress_export.series.empty() &&
      open_store(stress_, names.stress_export, STRESS_SERIES_EXPORT_UNIT, STRESS_KEY_EXPORT_UNIT,
                 nt, 0, time, listing_unit) != 0)
    return -1;
  // An empty name leaves the store closed, and the write method for it then returns 0 at once.
  if (!names.local_export.series.empty() &&
      open_store(local_, names.local_export, LOCAL_SERIES_EXPORT_UNIT, LOCAL_KEY_EXPORT_UNIT, nt,
                 3 * f.NCASE * f.NPOS + 1, time, listing_unit) != 0)
    return -1;
  return 0;
}

int ShortTermExports::write_local_response(const ShortTermResult& r, int listing_unit) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  SeriesStoreWriter& store = local_;
  if (!store.is_open()) return 0;
  // Positions are numbered through the cases: with NPOS 16, case 2 at position 3 gives 16 + 3 =
  // 19, and so case19.
  const std::string base = case_name((r.key.icase - 1) * f.NPOS + r.key.ipos);
  const auto add = [&](const char* ending, const float* values) {
    return checked(store.append(base + ending, values), store, "File write Error", listing_unit);
  };
  // The || operator finishes the first append before the second rounded call overwrites work_, and
  // skips the rest after a failure.
  if (add("_hcurv2", rounded(r.series.lcurv2, r.nt)) != 0 ||
      add("_hcurv3", rounded(r.series.lcurv3, r.nt)) != 0)
    return -1;
  // The element's axial force, (TSA + TSF) A.
  const ComponentRecord& c = HELIX_COMPONENT_DATA.record(HELIX_LAYER_DATA.component(f.iht, f.LAYER));
  const double area = c(component_field::AREA);
  const HelixTsStress& ts = HELIX_TS_STRESS;
  // work_ may be refilled here because both curvature series have been appended. Sum and product
  // are formed in double before rounding.
  work_.resize(static_cast<size_t>(r.nt));
  for (size_t k = 0; k < work_.size(); ++k)
    work_[k] = static_cast<float>((ts.TSA.data()[k] + ts.TSF.data()[k]) * area);
  if (add("_haxf", work_.data()) != 0 || add("_ecpress", rounded(r.series.cload, r.nt)) != 0)
    return -1;
  // Printed once for each case: the later positions add records but no statistics.
  if (r.key.ipos == 1) {
    recio::write(listing_unit, R"f((/,/,5X,A,/,5X,A,/))f", "Helix contact pressure statistics ",
                 "---------------------------------");
    PRINT_ARRAY_STATISTICS(rounded(r.series.cload, r.nt), r.nt, listing_unit);
  }
  return 0;
}

int ShortTermExports::write_fatigue_stress(const ShortTermResult& r, int listing_unit) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  SeriesStoreWriter& store = stress_;
  if (!store.is_open()) return 0;
  const auto add = [&](const std::string& identifier, const float* values) {
    return checked(store.append(identifier, values), store, "File write Error", listing_unit);
  };
  // Level 1 writes the fatigue stress alone; level 2 adds the case series and the components.
  const bool debug = f.STRESS_EXPORT == 2;
  const bool helix_model = f.STRESS_METHOD == 1;
  const size_t c = static_cast<size_t>(r.key.icase - 1);
  // These series belong to the case and not to one hot-spot, so they go out with its first
  // position and hot-spot only, which keeps their identifiers from recurring for each result.
  if (debug && r.key.ipos == 1 && r.key.ihot == 1) {
    if (helix_model) {
      const HelixTsStress& ts = HELIX_TS_STRESS;
      const std::string base = case_name(r.key.icase);
      if (add(base + "_resulting_curvature", rounded(ts.TCURV.data(), r.nt)) != 0) return -1;
      work_.resize(static_cast<size_t>(r.nt));
      for (size_t k = 0; k < work_.size(); ++k)
        work_[k] = static_cast<float>(RAD_TO_DEG_D(ts.TCAXIS.data()[k]));
      if (add(base + "_curvature_axis", work_.data()) != 0) return -1;
    }
    // These series are single precision already and go to the store without passing through work_.
    if (add(std::string(recio::trim_right(f.YCURV_ID[c])), r.series.curvy) != 0 ||
        add(std::string(recio::trim_right(f.ZCURV_ID[c])), r.series.curvz) != 0 ||
        add(std::string(recio::trim_right(f.TENSION_ID[c])), r.series.tension) != 0)
      return -1;
  }
  const std::string id(recio::trim_right(r.key.result_id));
  if (add(id + "_fatigue_stress", r.fstress) != 0) return -1;
  // The components can be null even under the helix model, and the fatigue stress then stands
  // alone for the result.
  if (debug && helix_model && r.components != nullptr) {
    const StressComponents& s = *r.components;
    if (add(id + "_friction_stress", s.friction.data()) != 0 ||
        add(id + "_bending_stress", s.bending.data()) != 0 ||
        add(id + "_axi_tensile_stress", s.axial.data()) != 0 ||
        add(id + "_axi_bending_stress", s.axial_bending.data()) != 0)
      return -1;
  }
  return 0;
}

int ShortTermExports::close(int listing_unit) {
  int status = 0;
  // A failure here is noted in status and does not stop the local store from being finished too.
  if (stress_.is_open() && checked(stress_.finish("end"), stress_, "File write Error", listing_unit) != 0)
    status = -1;
  if (local_.is_open() && checked(local_.finish("END"), local_, "File write Error", listing_unit) != 0)
    status = -1;
  // Runs after both finishes, since it closes the files, and also after a failed finish, so that
  // neither store is left open.
  abandon();
  return status;
}

// clear alone would keep the capacity of work_, so shrink_to_fit asks for the memory to be given
// back. The next rounded call sizes it again.
void ShortTermExports::abandon() {
  stress_.close();
  local_.close();
  work_.clear();
  work_.shrink_to_fit();
}
