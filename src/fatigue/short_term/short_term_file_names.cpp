/*
 * Builds the file names of a short-term analysis from its output name and the fatigue data, and
 * recognises such names again. One set of switches feeds both the names asked for and, inverted,
 * the names left off; the run's file list takes the first as outputs and the second as outputs to
 * clear. Plot requests are matched by their place in a flat list of number triples, with the first
 * match winning. The overloads without a fatigue data argument read the shared FATIGUE_INPUT_DATA,
 * so that must be filled before they are called.
 */
#include "fatigue/short_term/short_term_file_names.hpp"

#include <cmath>
#include <cstddef>
#include <string>

#include "axisym/axsyresp_records.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "framework/number_texts.hpp"
#include "numerics/store/global_response_condition.hpp"
#include "platform/fixed_text.hpp"

namespace {

// The endings after a condition's output name of the files whose names no switch changes.
constexpr std::string_view kCyclesListingEnding = "_cycles.lis";
constexpr std::string_view kLifeTablesEnding = "_fatigue_life.lis";
constexpr std::string_view kStressExportEnding = "_stress";
// Plot names are built and recognised from this same pair, so a change here also changes which
// existing files count as results.
constexpr std::string_view kPlotStart = "_pf";
constexpr std::string_view kPlotEnding = ".plo";

// The names under stem of the files that the switches ask for or leave off, as `asked` says
// of each: the distribution, its listing and the stress export (the local helix response
// export only by its name, when asked).
struct AskedFiles {
  bool always = false;  // the damage file and the life tables
  bool distribution = false;
  bool cycles_listing = false;
  bool stress_export = false;
};
ShortTermFileNames names_of(const std::string& stem, const AskedFiles& asked) {
  ShortTermFileNames names;
  if (asked.always) {
    names.damage = SHORT_TERM_DAMAGE_FILE_NAME(stem);
    names.life_tables = FATIGUE_OUTPUT_FILE_NAME(stem, kLifeTablesEnding);
  }
  if (asked.distribution) names.distribution = CYCLE_DISTRIBUTION_FILE_NAME(stem);
  if (asked.cycles_listing) names.cycles_listing = FATIGUE_OUTPUT_FILE_NAME(stem, kCyclesListingEnding);
  if (asked.stress_export) names.stress_export = SERIES_STORE_FILE_NAMES(stem + std::string(kStressExportEnding));
  return names;
}

// The listing hangs on the distribution: with printing at 1 but CYCLE_DISTRIBUTION at 0 it is not
// asked for, and so falls among the files left off.
AskedFiles asked_files(const FatigueInputData& f) {
  const bool distribution = f.CYCLE_DISTRIBUTION == 1;
  return {.always = true,
          .distribution = distribution,
          .cycles_listing = distribution && f.PRINT_CYCLE_DISTRIBUTION == 1,
          .stress_export = f.STRESS_EXPORT > 0};
}

// Accepts the digits of a plot number as they are written, so 12 passes while 0, 012 and an empty
// text fail.
bool whole_number_text(std::string_view digits) {
  return !digits.empty() && digits.size() <= 9 && digits[0] != '0' &&
         digits.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

ShortTermFileNames SHORT_TERM_FILE_NAMES(std::string_view output_name) {
  return SHORT_TERM_FILE_NAMES(FATIGUE_INPUT_DATA, output_name);
}

ShortTermFileNames SHORT_TERM_FILE_NAMES(const FatigueInputData& f, std::string_view output_name) {
  const std::string stem(recio::trim_right(output_name));
  ShortTermFileNames names = names_of(stem, asked_files(f));
  // Set here and not in names_of, because its name comes from the data and not from a fixed
  // ending.
  if (f.HELIX_RESPONSE_EXPORT == 1 && f.STRESS_METHOD == 1)
    names.local_export =
        SERIES_STORE_FILE_NAMES(stem + "_" + std::string(recio::trim_right(f.HELIX_RESPONSE_NAME)));
  return names;
}

ShortTermFileNames SHORT_TERM_FILES_NOT_ASKED(const FatigueInputData& f, std::string_view output_name) {
  // The always switch stays false in the inverted set, so the damage file and the life tables are
  // never named as files left off.
  const AskedFiles asked = asked_files(f);
  return names_of(std::string(recio::trim_right(output_name)),
                  {.distribution = !asked.distribution,
                   .cycles_listing = !asked.cycles_listing,
                   .stress_export = !asked.stress_export});
}

bool CONDITION_RESULT_FILE(std::string_view output_name, std::string_view file_name) {
  const std::string_view stem = recio::trim_right(output_name);
  // An empty stem would be a prefix of every name and so claim every file with a matching ending.
  if (stem.empty() || !file_name.starts_with(stem)) return false;
  const std::string_view ending = file_name.substr(stem.size());
  for (const std::string_view fixed :
       {kConditionListingEnding, kShortTermDamageEnding, kLifeTablesEnding, kCyclesListingEnding,
        kConditionTraceEnding})
    if (ending == fixed) return true;
  if (ending == std::string(kCycleDistributionEnding) + std::string(kDistributionFileEnding)) return true;
  if (!ending.starts_with('_')) return false;
  // The two parts cannot overlap in a match, so the subtraction does not wrap: _pf12.plo has 9
  // characters, and taking off 3 and 4 leaves the 2 of the number 12. _pf.plo leaves none and is
  // refused.
  if (ending.starts_with(kPlotStart) && ending.ends_with(kPlotEnding) &&
      whole_number_text(ending.substr(kPlotStart.size(), ending.size() - kPlotStart.size() - kPlotEnding.size())))
    return true;
  // A series store named after the condition: "_<export>.ts" and "_<export>.key".
  for (const std::string_view store : {kSeriesFileEnding, kKeyFileEnding})
    if (ending.size() > store.size() + 1 && ending.ends_with(store)) return true;
  // _.ts also ends here: its 4 characters are not more than 3 + 1, so it holds no export name.
  return false;
}

std::string SHORT_TERM_PLOT_FILE_NAME(std::string_view output_name, int k) {
  std::string digits;
  int length = 0;
  INT_TO_TEXT(k, digits, length);
  return FATIGUE_OUTPUT_FILE_NAME(output_name, std::string(kPlotStart) +
                                                   digits.substr(0, static_cast<size_t>(length)) +
                                                   std::string(kPlotEnding));
}

int SHORT_TERM_PLOT_REQUEST(int icase, int ipos, int ihot) {
  return SHORT_TERM_PLOT_REQUEST(FATIGUE_INPUT_DATA, icase, ipos, ihot);
}

int SHORT_TERM_PLOT_REQUEST(const FatigueInputData& f, int icase, int ipos, int ihot) {
  for (int k = 1; k <= f.NDEBUG_PLOT; ++k) {
    // Each request takes three consecutive numbers, so request 2 starts at element 3.
    const float* t = &f.DEBUG_PLOT_LIST[static_cast<size_t>(3 * (k - 1))];
    if (t[0] == static_cast<float>(icase) && t[1] == static_cast<float>(ipos) &&
        t[2] == static_cast<float>(ihot))
      return k;
  }
  return 0;
}

std::vector<int> SHORT_TERM_PLOT_REQUESTS() { return SHORT_TERM_PLOT_REQUESTS(FATIGUE_INPUT_DATA); }

std::vector<int> SHORT_TERM_PLOT_REQUESTS(const FatigueInputData& f) {
  // A request names a result when its three numbers are whole numbers within the counts.
  const auto result_number = [](float x, int count) {
    // Tests the range before the cast, so a huge value or a NaN never reaches the conversion to
    // int. With a count of 3, 2.0 gives 2 while 2.5 and 4.0 give 0.
    return x >= 1.0f && x <= static_cast<float>(count) && x == std::trunc(x) ? static_cast<int>(x)
                                                                            : 0;
  };
  std::vector<int> requests;
  for (int k = 1; k <= f.NDEBUG_PLOT; ++k) {
    const float* t = &f.DEBUG_PLOT_LIST[static_cast<size_t>(3 * (k - 1))];
    const int icase = result_number(t[0], f.NCASE);
    const int ipos = result_number(t[1], f.NPOS);
    const int ihot = result_number(t[2], f.NHOT);
    // A repeat gets back the number of the earlier request: when request 4 names the same result
    // as request 2, the search returns 2 and 4 is dropped, so the result has one plot file.
    if (icase > 0 && ipos > 0 && ihot > 0 && SHORT_TERM_PLOT_REQUEST(f, icase, ipos, ihot) == k)
      requests.push_back(k);
  }
  return requests;
}

bool SHORT_TERM_RESPONSE_IN_MEMORY() { return SHORT_TERM_RESPONSE_IN_MEMORY(FATIGUE_INPUT_DATA); }

bool SHORT_TERM_RESPONSE_IN_MEMORY(const FatigueInputData& f) {
  return f.AXISYM_RESPONSE_MODE == 1 && f.RESPONSE_INTERPOLATION == 1 && f.CONTACT_PRESSURE_LOADING != 1;
}

void HELIX_FATIGUE_RUN_FILES(const FatigueInputData& f, std::string_view generic_name,
                             std::string_view output_name, RunFileList& files) {
  // The fallback touches the outputs alone; the two inputs keep the generic name.
  const std::string_view output =
      recio::trim_right(output_name).empty() ? generic_name : output_name;
  files.add_carried_input(Carried::Series, "The global response key file",
                          GlobalResponseCondition::key_file_name(generic_name));
  files.add_carried_input(Carried::Series, "The global response series file",
                          GlobalResponseCondition::series_file_name(generic_name));
  const ShortTermFileNames names = SHORT_TERM_FILE_NAMES(f, output);
  // An earlier run's file of a kind that these data do not ask for does not stay beside the
  // new results (a blank name adds nothing).
  const ShortTermFileNames off = SHORT_TERM_FILES_NOT_ASKED(f, output);
  files.add_output("The cycle distribution listing", names.cycles_listing);
  // At most one of each such pair has a name, as off inverts the switches of names, so a file is
  // not listed both as written and as cleared.
  files.add_output("The cycle distribution listing", off.cycles_listing, OutputFate::Cleared);
  files.add_output("The cycle distribution file", names.distribution);
  files.add_output("The cycle distribution file", off.distribution, OutputFate::Cleared);
  files.add_output("The fatigue stress export series file", names.stress_export.series);
  files.add_output("The fatigue stress export series file", off.stress_export.series,
                   OutputFate::Cleared);
  files.add_output("The fatigue stress export key file", names.stress_export.key);
  files.add_output("The fatigue stress export key file", off.stress_export.key, OutputFate::Cleared);
  // No cleared counterpart follows, since SHORT_TERM_FILES_NOT_ASKED gives no name for this
  // export.
  files.add_output("The local helix response export series file", names.local_export.series);
  files.add_output("The local helix response export key file", names.local_export.key);
  files.add_output("The short-term damage file", names.damage);
  // Written with the damage file, so that no earlier trace stands beside new damage.
  files.add_output("The condition's trace", CONDITION_TRACE_FILE_NAME(output));
  for (const int k : SHORT_TERM_PLOT_REQUESTS(f))
    files.add_output("The hot-spot plot file", SHORT_TERM_PLOT_FILE_NAME(output, k));
  files.add_output("The fatigue life tables", names.life_tables);
}
