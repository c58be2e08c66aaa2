#pragma once
// The working data of one long-term fatigue processing (LT_FPROS), shared by its steps: the
// damage sums, critical points and reports (long_term_processing.cpp, long_term_reports.cpp),
// the cycle distributions (long_term_distributions.cpp) and the uncertainty assessment
// (long_term_uncertainty.cpp). Everything lives for one call of LT_FPROS.
#include <string>
#include <string_view>
#include <vector>

struct EarlierConditions;

struct LongTermWork {
  // The arguments of LT_FPROS.
  int iunit = 0;   // contributions file
  int iunit2 = 0;  // its uncertainty twin
  int listing_unit = 0;   // listing
  int iscr = 0;    // screen
  const std::string* idlist = nullptr;
  float tmean = 0.0f;
  const EarlierConditions* earlier = nullptr;  // may be null

  // Counts of the fatigue data and the conditions.
  int nhot = 0, npos = 0, ncase = 0, ncond = 0, nres = 0;

  // Per result, in result order (hot-spot fastest, then position, then case).
  std::vector<float> damage;        // accumulated damage over the accumulation time
  std::vector<float> max_cycle;     // largest stress range over the conditions
  std::vector<float> record;        // one condition's record as read
  std::vector<float> life;          // safe reciprocal of the damage
  std::vector<float> st_deviation;  // short-term standard deviation of the damage
  // Per hot-spot and case: the largest damage over the positions, never below 0.
  std::vector<float> hotspot_damage;
  // Per case (index case - 1): its critical point, its life, and the cases by ascending life
  // (case numbers).
  std::vector<int> critical_hot, critical_pos, case_order;
  std::vector<float> case_life;
  // (ncond, ncase), by columns: the share in percent of each condition in each case's
  // critical damage.
  std::vector<float> contributions;

  // The results listing, open on results_unit from its head to the way out.
  int results_unit = 0;
  // Cycle distributions: the accumulated file open on the distributions unit, its classes,
  // the limits and counts of the distribution in hand and the stress correction factor.
  int nclas = 0;
  std::vector<float> class_limits, class_counts;
  float sf = 1.0f;

  // Set by a step that has written the whole error block, heading included.
  bool error_reported = false;

  // Result number (1-based) of hot-spot h at position p of case c.
  int result(int h, int p, int c) const { return h + nhot * (p - 1) + nhot * npos * (c - 1); }
  // The accumulated damage at case c's critical point.
  float critical_damage(int c) const {
    return damage[static_cast<size_t>(result(critical_hot[c - 1], critical_pos[c - 1], c) - 1)];
  }

  // Reads condition icond's record of the working file open on unit (the contributions file or
  // its twin) into values(1..nres); on failure writes the read-error block of LT_FPROS naming
  // the unit and file_name, and returns false.
  bool read_condition(int unit, int icond, float* values, std::string_view file_name);
  // Reads the largest stress ranges of the contributions file into max_cycle, with the same
  // error block.
  bool read_largest_ranges();
  // The whole error block of a file of the call: "** Error in LT_FPROS **", what happened
  // ("File read Error", "File open Error", ...), the unit and the file name. Returns false.
  bool file_error(std::string_view what, int unit, std::string_view file_name);
  // The whole error block of a value of result j (0-based) that is not a finite number:
  // "** Error in LT_FPROS **", "The <what> of a result is not a finite number", the result's
  // identifier and, given, the value behind it ("the largest class limit 1e+38 in line 40 of
  // riser.fat"). Returns false.
  bool value_error(std::string_view what, int j, const std::string& behind = {});
};

// The steps of the long-term processing. Each returns true, or false after its message (the
// caller adds the heading of LT_FPROS unless error_reported is set).
// Reports: the listing blocks on listing_unit, the results listing up to its sorted contributions
// (opened here), the result interface block, the manager copy, the accumulated damage file.
bool WRITE_LONG_TERM_REPORTS(LongTermWork& w);
// Cycle distributions: accumulation of the conditions' distribution files; their report.
bool ACCUMULATE_CYCLE_DISTRIBUTIONS(LongTermWork& w);
bool REPORT_CYCLE_DISTRIBUTIONS(LongTermWork& w);
// Uncertainty: the short-term standard deviations summed over the conditions; the report.
bool SUM_SHORT_TERM_DEVIATIONS(LongTermWork& w);
bool REPORT_DAMAGE_UNCERTAINTY(LongTermWork& w);

// The results listing's box: two empty lines, a line of 55 dashes, the title, another line of
// dashes and an empty line, indented by 5 blanks.
void write_results_box(int unit, std::string_view title);
// A title of the long-term listings: two empty lines, the title, its underline of dashes and
// an empty line, indented by 5 blanks.
void write_listing_title(int unit, std::string_view title, int dashes);
