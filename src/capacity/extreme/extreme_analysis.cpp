// EXTREME_ANALYSIS: every extreme condition checked against the cross-section capacity curve,
// the summary of the deterministic and statistical extremes, the load combination of the
// load cases with the largest deterministic utilisation, and the block "EXTREME ANALYSIS".
#include <algorithm>
#include <string>
#include <vector>

#include "capacity/capacity_analyses.hpp"
#include "capacity/extreme/case_condition_table.hpp"
#include "capacity/extreme/extreme_analysis_input.hpp"
#include "capacity/extreme/extreme_capacity_check.hpp"
#include "capacity/extreme/extreme_condition_work.hpp"
#include "capacity/extreme/extreme_load_combination.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "framework/settings/interface_units.hpp"
#include "numerics/kit/sorting.hpp"
#include "platform/array1.hpp"
#include "framework/result_reals.hpp"
#include "platform/units.hpp"

namespace {

// The results of all conditions: case i in condition j.
struct ExtremeResults {
  ExtremeResults(int ncase, int ncond)
      : udet(ncase, ncond), ustat(ncase, ncond), iecode(ncase, ncond), usdev(ncase, ncond) {}
  recio::Mat1<float> udet;
  recio::Mat1<float> ustat;
  recio::Mat1<int> iecode;
  recio::Mat1<float> usdev;  // the standard deviation of the utilisation series
};

// The status of a statistical estimate whose utilisation series varies less than the zero
// utilisation criterion: no fit was tried.
constexpr int kZeroResponse = 1;

// Why an estimate is missing, by its status.
std::string missing_estimate_reason(const ExtremeResults& r, int i, int j) {
  switch (r.iecode(i, j)) {
    case kZeroResponse:
      return "zero response: the standard deviation of the utilisation, " + value_text(r.usdev(i, j), "(G10.4)") +
             ", is below the zero utilisation criterion, " +
             value_text(EXTREME_PARAMETERS.ZERO_UTILISATION_CRITERION, "(G10.4)");
    case 2: return "fewer than 4 peaks in the series: no Weibull fit";
    case 3: return "the Weibull fit to the peaks failed";
    case -1: return "fewer than 2 peaks expected in the extreme duration";
    case -11: return "fewer than 2 time steps in the window, or a time step of 0 or below";
    default: return "the percentile lies outside 0 to 1";
  }
}

// Each missing estimate with its reason, to the listing.
void print_missing_estimates(const ExtremeResults& r, int ncase, int ncond, int unit) {
  recio::write(unit, R"f((/,5X,'No statistical extreme value (---) for:'))f");
  for (int j = 1; j <= ncond; ++j)
    for (int i = 1; i <= ncase; ++i)
      if (r.iecode(i, j) != 0)
        recio::write(unit, "(5X,'Load case ',I4,', condition ',I4,': ',A)", i, j,
                     missing_estimate_reason(r, i, j));
}

const std::string kHyphens55(55, '-');

void write_condition_banner(int unit, int j) {
  recio::write(unit, R"f((/,/,5X,A,/,5X,'------- Extreme analysis condition no : ',I6,'  -------',/,5X,A,/))f",
               kHyphens55, j, kHyphens55);
}

// The units the summary goes to: the listing, and the manager interface when it is active.
std::vector<int> summary_units(int listing_unit) {
  std::vector<int> units = {listing_unit};
  if (MANAGER_INTERFACE_UNIT > 0) units.push_back(MANAGER_INTERFACE_UNIT);
  return units;
}

void write_heading(int unit, const char* title) {
  recio::write(unit, "(/,/,5X,A,/,5X,A)", title, std::string(std::string(title).size(), '-'));
}

// The deterministic tables; umax(i) the largest deterministic utilisation of case i.
void print_deterministic(const ExtremeResults& r, int ncase, int ncond, std::vector<float>& umax,
                         int listing_unit) {
  for (int i = 1; i <= ncase; ++i) {
    umax[i - 1] = r.udet(i, 1);
    for (int j = 2; j <= ncond; ++j) umax[i - 1] = std::max(umax[i - 1], r.udet(i, j));
  }
  auto cell = [&](int i, int j) {
    std::string text;
    UTILISATION_TEXT(0, r.udet(i, j), text);
    return text;
  };
  const std::vector<int> units = summary_units(listing_unit);
  for (const int unit : units) {
    write_heading(unit, "Cross-sectional utilisation,- deterministic extreme values");
    if (ncond > 1) PRINT_CASE_CONDITION_CELLS(ncase, ncond, cell, unit);
  }
  for (const int unit : units)
    PRINT_CASE_MAXIMA("Maximum deterministic utilisation,- all conditions", ncase, umax.data(), unit);
}

void print_statistical(const ExtremeResults& r, int ncase, int ncond, int listing_unit) {
  std::vector<float> umax(static_cast<size_t>(ncase));
  // Per case the conditions without an estimate: all of them, and those whose fit failed (the
  // others are zero responses, where no fit is tried).
  std::vector<int> nfail(static_cast<size_t>(ncase), 0), nfit(static_cast<size_t>(ncase), 0);
  int total_failures = 0, total_fits = 0;
  for (int i = 1; i <= ncase; ++i) {
    umax[i - 1] = r.ustat(i, 1);
    for (int j = 1; j <= ncond; ++j) {
      if (r.iecode(i, j) != 0) ++nfail[i - 1];
      if (r.iecode(i, j) != 0 && r.iecode(i, j) != kZeroResponse) ++nfit[i - 1];
      umax[i - 1] = std::max(umax[i - 1], r.ustat(i, j));
    }
    total_failures += nfail[i - 1];
    total_fits += nfit[i - 1];
  }
  auto cell = [&](int i, int j) {
    std::string text;
    UTILISATION_TEXT(r.iecode(i, j), r.ustat(i, j), text);
    return text;
  };
  for (const int unit : summary_units(listing_unit)) {
    write_heading(unit, "Cross-sectional utilisation,- statistical extreme values");
    if (ncond > 1) PRINT_CASE_CONDITION_CELLS(ncase, ncond, cell, unit);
    PRINT_MAXIMUM_TABLE_HEADING("Maximum statisitcal utilisation,- all conditions", unit);
    std::string text;
    for (int i = 1; i <= ncase; ++i) {
      const int failed = nfail[i - 1];
      const int fits = nfit[i - 1];
      const char* note = failed == 0  ? ""
                         : fits == 0   ? (failed < ncond ? " Zero response in one or more conditions"
                                                         : " Zero response")
                         : fits < ncond ? " One or more Weibul fits failed"
                                        : " Weibul fits failed";
      UTILISATION_TEXT(failed == ncond ? 1 : 0, umax[i - 1], text);
      recio::write(unit, "(5X,I4,8X,A,4X,A)", i, text, note);
    }
  }
  recio::write(listing_unit, "(/)");
  for (const char* line : {"Reported statistical extremes are estimated as a specified",
                           "percentile in the Gumbel extreme value distribution",
                           "for the specified duration. A 0.57 percentile corresponds",
                           "to the expected extreme value for the specified duration.",
                           "The Gumbel distribution is derived from a 3-parameter",
                           "Weibull distribution fitted to the simulated sample",
                           "of global response peaks "})
    recio::write_free(listing_unit, line);
  recio::write(listing_unit, "()");
  if (total_fits > 0) {
    recio::write_free(listing_unit, " --- indicate that no statisitcal extreme value can");
    recio::write_free(listing_unit, "establihed as the Weibull fit to the response peaks failed.");
  }
  if (total_failures > 0) print_missing_estimates(r, ncase, ncond, listing_unit);
}

void write_interface_block(const ExtremeResults& r, int ncase, int ncond, int unit) {
  recio::write_free(unit, "EXTREME ANALYSIS");
  recio::write_free(unit, "** ncase  , ncond  ");
  recio::write_free(unit, ncase, ncond);
  recio::write_free(unit, "** icond  , icase  , udet   , ustat , iecode  ");
  for (int j = 1; j <= ncond; ++j)
    for (int i = 1; i <= ncase; ++i)
      recio::write_free(unit, j, i, r.udet(i, j), r.ustat(i, j), r.iecode(i, j));
}

void write_error(int listing_unit) {
  recio::write(listing_unit, "(/,5X,A)", kExtremeAnalysisHeading);
}

}  // namespace

void EXTREME_ANALYSIS(int listing_unit, int, int& status) {
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  const ExtremeParameters& p = EXTREME_PARAMETERS;
  const int ncase = d.NCASE;
  const int ncond = d.NCOND;
  ExtremeResults r(ncase, ncond);
  ExtremeConditionWork work;

  for (int j = 1; j <= ncond; ++j) {
    if (p.EXTENDED_PRINT == 1) write_condition_banner(listing_unit, j);
    const std::string name = d.CONDITION_FILES[j - 1];
    std::string outname = name;
    int check_status = 0;
    EXTREME_CAPACITY_CHECK(name, outname, work, &r.udet(1, j), &r.ustat(1, j), &r.iecode(1, j),
                           &r.usdev(1, j), listing_unit, check_status);
    if (check_status != 0) {
      write_error(listing_unit);
      status = -1;
      return;
    }
  }

  for (const int unit : summary_units(listing_unit)) {
    recio::write(unit, R"f((/,/,5X,A,/,5X,'------- Extreme analysis result summary ---------------',/,5X,A,/))f",
                 kHyphens55, kHyphens55);
  }
  std::vector<float> umax(static_cast<size_t>(ncase));
  print_deterministic(r, ncase, ncond, umax, listing_unit);
  std::vector<int> order(static_cast<size_t>(std::max(ncase, 1)));
  SORT_INDEX_R(ncase, umax.data(), order.data());
  if (p.ESTIMATION_METHOD == STATISTICAL_ESTIMATION) print_statistical(r, ncase, ncond, listing_unit);

  // The cases with the largest deterministic maxima, largest first; among equal maxima the
  // higher case number first (the stable ascending order read backwards).
  const int count = p.EXTREME_CASE_OUTPUT_COUNT;
  if (count > 0) {
    const int nsel = std::min(count, ncase);
    std::vector<int> selected(static_cast<size_t>(nsel));
    for (int k = 1; k <= nsel; ++k) selected[k - 1] = order[static_cast<size_t>(ncase - k)];
    int combination_status = 0;
    EXTREME_LOAD_COMBINATION(nsel, selected.data(), work, listing_unit, combination_status);
    if (combination_status != 0) {
      write_error(listing_unit);
      status = -1;
      return;
    }
  }
  // Written also without a load combination: its content does not depend on it.
  if (RESULT_INTERFACE_UNIT > 0) write_interface_block(r, ncase, ncond, RESULT_INTERFACE_UNIT);
  // A condition whose analysis time window was not used has its warning: the step's level.
  status = work.condition.window_warned() ? 1 : 0;
}
