// Reports of the long-term fatigue processing: the tables of the listing, the results listing
// up to its sorted contributions, the result interface block, the manager copy and the
// accumulated damage file.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "fatigue/long_term/long_term_files.hpp"
#include "fatigue/kernels/damage_tables.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/long_term/long_term_work.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "fatigue/sn/sn_curve_listing.hpp"
#include "framework/number_texts.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/title_banner.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/report/matrix_blocks.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// Heads both the results listing and the manager copy, so the two open with the same box.
constexpr std::string_view kResultsTitle =
    "----- Fatigue Analysis Results ------------------------";
constexpr int kContributionColumns = 10;

// "Estimated Fatigue Life :" or its sorted twin: the title, the column titles and one row per
// case, in the order of cases(1..ncase).
void life_table(const LongTermWork& w, int unit, std::string_view title, int dashes,
                const int* cases) {
  write_listing_title(unit, title, dashes);
  recio::write(unit, R"f((5X,A))f", "Case       Fatigue      Maximum       Critical      Critical");
  recio::write(unit, R"f((5X,A))f", "number     life         cycle         hot-spot      position");
  recio::write(unit, R"f((A))f", "");
  // The order array must hold ncase case numbers from 1 to ncase. The rows follow it, while the
  // work arrays stay in case order.
  for (int k = 0; k < w.ncase; ++k) {
    const int c = cases[k];
    const int h = w.critical_hot[static_cast<size_t>(c - 1)];
    const int p = w.critical_pos[static_cast<size_t>(c - 1)];
    // The largest cycle is the one at the case's critical point. With nhot 8 and npos 4, hot-spot
    // 3 at position 2 of case 2 is result 3 + 8 + 32 = 43, read at index 42.
    recio::write(unit, R"f((5X,A,5X,G10.4,5X,G10.4,5X,I4,10X,I4))f", full_int_text(c, 4),
                 w.case_life[static_cast<size_t>(c - 1)],
                 w.max_cycle[static_cast<size_t>(w.result(h, p, c) - 1)], h, p);
  }
}

// The identity order 1..ncase, which lets life_table print the unsorted table with the same loop
// as the sorted one.
std::vector<int> case_numbers(int ncase) {
  std::vector<int> cases(static_cast<size_t>(ncase));
  for (int c = 1; c <= ncase; ++c) cases[static_cast<size_t>(c - 1)] = c;
  return cases;
}

void contributions_table(LongTermWork& w, int unit) {
  write_listing_title(unit, "Relative Contributions to Fatigue Damage (%)", 44);
  int nb = kContributionColumns;
  // The matrix lies by columns, one per case, so the share of condition i in case c is at index (i
  // - 1) + ncond * (c - 1).
  PRINT_MATRIX_BLOCKS(w.contributions.data(), w.ncond, w.ncase, w.ncond, nb, unit);
}

void listing_blocks(LongTermWork& w) {
  write_listing_title(w.listing_unit, "Accumulated Fatigue Damage :", 27);
  PRINT_HOTSPOT_DAMAGE_TABLE(w.hotspot_damage.data(), 1, w.ncase, w.nhot, w.listing_unit);
  write_listing_title(w.listing_unit, "Accumulated Fatigue Life :", 25);
  // Takes the same damage array as the table above; only the selector, 2 instead of 1, tells the
  // routine to print lives.
  PRINT_HOTSPOT_DAMAGE_TABLE(w.hotspot_damage.data(), 2, w.ncase, w.nhot, w.listing_unit);
  contributions_table(w, w.listing_unit);
  recio::write(w.listing_unit, R"f((/,5X,'Relative contributions computed at critical hotspot'))f");
}

// Opens the results listing and writes its first part. On success the unit stays open, because the
// uncertainty report goes on writing to w.results_unit; on failure file_error has already written
// the message.
bool results_listing(LongTermWork& w) {
  const std::string name = FATIGUE_OUTPUT_FILE_NAME(kFatigueResultsListing, "");
  if (recio::open_unit(FATIGUE_RESULTS_LISTING_UNIT, name,
                       {.status = recio::FileStatus::Replace, .listing = true}) != 0)
    return w.file_error("File open Error", FATIGUE_RESULTS_LISTING_UNIT, name);
  // Set only once the open has succeeded, so a failed open does not change results_unit.
  const int unit = w.results_unit = FATIGUE_RESULTS_LISTING_UNIT;
  WRITE_BANNER(unit);
  write_results_box(unit, kResultsTitle);
  // The temporary vector lives until the end of this statement, so its pointer holds for the whole
  // call but must not be kept.
  life_table(w, unit, "Estimated Fatigue Life :", 23, case_numbers(w.ncase).data());
  // case_order puts the shortest life first: lives of 40, 12 and 25 for cases 1 to 3 are listed as
  // cases 2, 3, 1.
  life_table(w, unit, "Estimated Fatigue Life - Sorted:", 31, w.case_order.data());
  write_listing_title(unit, "Relative Contributions to Fatigue Damage (%) - Sorted", 54);
  int nb = kContributionColumns;
  // The matrix keeps its columns in case order; the sorting comes from case_order alone, which
  // must be filled before the reports are written.
  PRINT_MATRIX_BLOCKS_SORTED(w.contributions.data(), w.ncond, w.ncase, w.ncond, w.case_order.data(),
                             nb, unit);
  return true;
}

// The identifier of the analysed helix component, "" when the element has none.
std::string component_identifier() {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  // Both numbers index the layer table, so they are checked before the lookup. The component
  // number found there is checked in the same way before it is used.
  if (f.iht < 1 || f.iht > MAX_COMPONENT_TYPES || f.LAYER < 1 || f.LAYER > MAX_LAYERS) return "";
  const int k = HELIX_LAYER_DATA.component(f.iht, f.LAYER);
  if (k < 1 || k > MAX_HELIX_COMPONENTS) return "";
  return std::string(recio::trim_right(HELIX_COMPONENT_DATA.identifier(k)));
}

// Writes to a unit that is already open and leaves it open. Each group of values follows a "**"
// line that names them, so the captions and the order of the values have to change together.
void interface_block(const LongTermWork& w, int unit) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  recio::write_free(unit, " FATIGUE DAMAGE");
  recio::write_free(unit, "** Layer no");
  recio::write_free(unit, f.LAYER);
  recio::write_free(unit, "** Helix component");
  const std::string component = component_identifier();
  if (f.iht >= 1 && !component.empty()) {
    recio::write(unit, R"f((A))f", component);
  } else {
    // A blank record stands in for a component without an identifier, so the records after it keep
    // their places.
    recio::write_free(unit, " ");
  }
  recio::write_free(unit, "** NCASE, NPOS, NHOT");
  recio::write_free(unit, w.ncase, w.npos, w.nhot);
  recio::write_free(unit, "** fatigue hotspots , ihot  ", " x2(ihot)  , x3(ihot)");
  for (int h = 1; h <= w.nhot; ++h)
    recio::write_free(unit, h, f.x2[static_cast<size_t>(h - 1)], f.x3[static_cast<size_t>(h - 1)]);
  // Positions are held in radians and written in degrees: a stored pi/2 appears as 90.
  recio::write_free(unit, "** helix locations, ipos  ", " hepos(ipos)");
  for (int p = 1; p <= w.npos; ++p)
    recio::write_free(unit, p, RAD_TO_DEG_R(f.hepos[static_cast<size_t>(p - 1)]));
  recio::write_free(unit, "** icase  ipos   ihot    fdam");
  // Hot-spots run fastest, then positions, then cases, so the damages come out in rising result
  // number. Two cases with 4 positions and 8 hot-spots give 64 records.
  for (int c = 1; c <= w.ncase; ++c)
    for (int p = 1; p <= w.npos; ++p)
      for (int h = 1; h <= w.nhot; ++h)
        recio::write_free(unit, c, p, h, w.damage[static_cast<size_t>(w.result(h, p, c) - 1)]);
}

void manager_copy(LongTermWork& w, int unit) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const SnCurveData& sn = SN_CURVE_DATA;
  write_results_box(unit, kResultsTitle);
  // The curve number counts from 1. One outside the table leaves out only the curve; the life and
  // contribution tables still follow.
  if (f.ISNCURVE >= 1 && f.ISNCURVE <= sn.SN_CURVE_COUNT) {
    const size_t k = static_cast<size_t>(f.ISNCURVE - 1);
    PRINT_SN_CURVE(run_sn_curve(f.ISNCURVE), sn.SN_CURVE_ID[k], unit);
  }
  life_table(w, unit, "Estimated Fatigue Life :", 23, case_numbers(w.ncase).data());
  contributions_table(w, unit);
}

// "accumulated_fatigue_damage.sfd": the mean damage rates over the conditions.
bool accumulated_damage_file(LongTermWork& w) {
  const std::string name = FATIGUE_OUTPUT_FILE_NAME(kAccumulatedDamageFile, "");
  const int unit = ACCUMULATED_DAMAGE_UNIT;
  if (CREATE_SFD_FILE(unit, name) != 0) return w.file_error("File open Error", unit, name);
  const float time = FATIGUE_INPUT_DATA.ACCUMULATION_TIME;
  // From here on, written carries the outcome: the first failed write ends the loop, and the file
  // is still closed before the error is reported.
  bool written = WRITE_SFD_LEADING_VALUE(unit, w.tmean, SfdLayout::Accumulated) == 0;
  for (int k = 0; k < w.nres && written; ++k) {
    const size_t j = static_cast<size_t>(k);
    // Dividing by the accumulation time turns the summed damage back into a rate: 0.5 over a time
    // of 20 gives 0.025. The largest cycle is a stress range and is not divided.
    const float values[2] = {w.damage[j] / time, w.max_cycle[j]};
    // An accumulation time of 0 gives infinity or 0/0 here. Testing before the write makes the
    // message name the result concerned instead of reporting a file write error.
    if (!std::isfinite(values[0])) {
      recio::close_unit(unit);
      return w.value_error("mean damage rate (the summed damage over the accumulation time)", k);
    }
    written = WRITE_SFD_RESULT(unit, w.idlist[j], values, 2, SfdLayout::Accumulated) == 0;
  }
  // The close stands first in the condition so that it runs even after a failed write; a failing
  // close also counts as a write error.
  written = recio::close_unit(unit) == 0 && written;
  return written || w.file_error("File write Error", unit, name);
}

}  // namespace

void write_results_box(int unit, std::string_view title) {
  recio::write(unit, R"f((//,5X,55('-'),/,5X,A,/,5X,55('-'),/))f", title);
}

void write_listing_title(int unit, std::string_view title, int dashes) {
  // The underline length is the caller's number and is not taken from the title, so a reworded
  // title needs its count adjusted. It must not be negative, as the cast would make it a huge
  // length.
  recio::write(unit, R"f((//,5X,A,/,5X,A,/))f", title,
               std::string(static_cast<size_t>(dashes), '-'));
}

// Needs the damage sums, critical points, contributions and case order complete. A failed results
// listing ends the reports before the interface block, the manager copy and the damage file.
bool WRITE_LONG_TERM_REPORTS(LongTermWork& w) {
  listing_blocks(w);
  if (!results_listing(w)) return false;
  // A unit number of 0 or less means that this output is not wanted, which is not an error; the
  // same holds for the manager copy.
  if (RESULT_INTERFACE_UNIT > 0) interface_block(w, RESULT_INTERFACE_UNIT);
  if (MANAGER_INTERFACE_UNIT > 0) manager_copy(w, MANAGER_INTERFACE_UNIT);
  return accumulated_damage_file(w);
}
