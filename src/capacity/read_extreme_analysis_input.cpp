// READ_EXTREME_ANALYSIS_INPUT: the extreme analysis data (keyword lines, each followed by its
// data lines, up to "END") into EXTREME_INPUT_DATA and EXTREME_PARAMETERS, the echo, and the
// cross-section capacity curve from the file the data name.
#include <algorithm>
#include <string>
#include <string_view>

#include "capacity/capacity_analyses.hpp"
#include "capacity/capacity_curve_file.hpp"
#include "capacity/capacity_curve_print.hpp"
#include "capacity/extreme_analysis_input.hpp"
#include "data/capacity/capacity_curve_data.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/reader/input_file.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr const char* kHeading = "** Error in READ_EXTREME_ANALYSIS_INPUT **";
constexpr size_t kKeywordWidth = 80;
constexpr size_t kIdentifierWidth = 80;

// A load case or condition beyond the room of EXTREME_INPUT_DATA.
struct LimitExceeded {
  // Both throws give a string literal, so the pointer stays valid until the handler prints it.
  const char* what;
  int maximum;
};

// What the read leaves besides the data areas.
struct ReadOutcome {
  // Counted only when the data stand in a file of their own. A count above 0 fails the read, but
  // only after END, so that every unknown line is listed first.
  int unknown_lines = 0;
  bool curve_file_given = false;
  // The name as the data give it. Padding and the folder path are added in load_capacity_curve.
  std::string curve_file;
  bool print_polar = false;
};

void write_heading(int unit) { recio::write(unit, "(/,5X,A)", kHeading); }

void write_failure(int unit, std::string_view detail) {
  write_heading(unit);
  recio::write(unit, "(5X,A)", detail);
}

// The keyword of the line: its first 80 characters upper-cased, without trailing blanks.
std::string keyword_of(const reader::InputFile& in) {
  // The upper-cased text is held in a local because the view trimmed below points into it. The
  // result is a copy and outlives both.
  const std::string upper = in.upper();
  return std::string(recio::trim_right(std::string_view(upper).substr(0, std::min(upper.size(), kKeywordWidth))));
}

// The next line as a series identifier: its first 80 characters, left-adjusted.
std::string next_identifier(reader::InputFile& in) {
  // Each call moves the reader on by one line, so the order of the calls decides which line
  // becomes which identifier.
  in.next();
  return std::string(recio::trim_right(std::string_view(in.kept()).substr(0, kIdentifierWidth)));
}

// The three identifier lines of one load case.
void add_case(reader::InputFile& in, const std::string& first_line_identifier) {
  ExtremeInputData& d = EXTREME_INPUT_DATA;
  // Tested before anything is stored, so the three identifier lists and NCASE stay the same
  // length. Case number n stands at index n - 1.
  if (d.NCASE >= MAX_EXTREME_CASES) throw LimitExceeded{"Maximum number of extreme load cases exceeded", MAX_EXTREME_CASES};
  // The caller has already read this line, because read_load_cases must first see whether it ends
  // the group. Only the z-curvature and tension lines are read here, in that order.
  d.YCURV_IDS.push_back(first_line_identifier);
  d.ZCURV_IDS.push_back(next_identifier(in));
  d.TENSION_IDS.push_back(next_identifier(in));
  ++d.NCASE;
}

void read_load_cases(reader::InputFile& in) {
  for (;;) {
    const std::string y = next_identifier(in);
    // The line just taken as an identifier is tested again as a keyword, in upper case, while the
    // identifier keeps its own letter case. The end line is looked for only where a new case would
    // begin.
    if (keyword_of(in) == "END EXTREME LOAD CASES") return;
    add_case(in, y);
  }
}

void read_conditions(reader::InputFile& in) {
  ExtremeInputData& d = EXTREME_INPUT_DATA;
  for (;;) {
    in.next();
    if (keyword_of(in) == "END EXTREME CONDITIONS") return;
    // Stands after the test for the end line, so a group of exactly MAX_EXTREME_CONDITIONS names
    // is accepted and only one more name throws.
    if (d.NCOND >= MAX_EXTREME_CONDITIONS)
      throw LimitExceeded{"Maximum number of extreme load conditions exceeded",
                          MAX_EXTREME_CONDITIONS};
    d.CONDITION_FILES.emplace_back(recio::trim_right(in.name_line()));
    ++d.NCOND;
  }
}

void read_statistical_estimation(reader::InputFile& in) {
  ExtremeParameters& p = EXTREME_PARAMETERS;
  in.next();
  in.values(p.EXTREME_DURATION, p.EXTREME_PERCENTILE);  // both values are needed
  // Written as a negated range so that a NaN is refused too, since every comparison with it is
  // false. Both ends are excluded: 0.9 passes, 0 and 1 do not.
  if (!(p.EXTREME_PERCENTILE > 0.0f && p.EXTREME_PERCENTILE < 1.0f))
    throw reader::ReadError{0, {"The extreme value percentile must lie between 0 and 1"}};
  // Set last, so the method changes only after both values have been accepted. If the data also
  // hold the deterministic keyword, the later of the two decides.
  p.ESTIMATION_METHOD = STATISTICAL_ESTIMATION;
}

// Reads keyword lines and their data up to "END". Lines that are no keyword are counted, and
// warned of when the data stand in a file of their own.
ReadOutcome read_keywords(reader::InputFile& in, int file_flag, int print_unit) {
  ExtremeParameters& p = EXTREME_PARAMETERS;
  ReadOutcome outcome;
  // Each branch must consume the data lines of its keyword, or the next pass would take them for
  // keywords. The loop returns only at END; errors leave it as exceptions.
  for (;;) {
    in.next();
    const std::string key = keyword_of(in);
    if (key == "END") return outcome;
    if (key == "GENERIC OUTPUT FILE" || key == "GENERIC EXTREME OUTPUT FILE") {
      // The line with the file name is stepped over and its content is not used.
      in.next();
    } else if (key == "ANALYSIS TIME WINDOW") {
      in.next();
      in.values_or_keep(p.TIME_WINDOW_START, p.TIME_WINDOW_END);
      p.TIME_WINDOW_FLAG = 1;
    } else if (key == "CURVATURE CONVERSION FACTOR") {
      in.next();
      in.values_or_keep(p.CURVATURE_FACTOR);
    } else if (key == "TENSION CONVERSION FACTOR") {
      in.next();
      in.values_or_keep(p.TENSION_FACTOR);
    } else if (key == "ZERO UTILISATION CRITERION") {
      in.next();
      in.values_or_keep(p.ZERO_UTILISATION_CRITERION);
    } else if (key == "EXTREME LOAD CASES") {
      read_load_cases(in);
    } else if (key == "OUTPUT OF EXTREME LOAD CASES") {
      in.next();
      in.values_or_keep(p.EXTREME_CASE_OUTPUT_COUNT);
    } else if (key == "CASE") {
      // The first identifier is read from the line after CASE before add_case starts. This form
      // gives one load case and has no end line.
      add_case(in, next_identifier(in));
    } else if (key == "EXTREME CONDITIONS") {
      read_conditions(in);
    } else if (key == "STATISTICAL EXTREME RESPONSE ESTIMATION") {
      read_statistical_estimation(in);
    } else if (key == "DETERMINISTIC EXTREME RESPONSE ESTIMATION") {
      p.ESTIMATION_METHOD = DETERMINISTIC_ESTIMATION;
    } else if (key == "CROSS SECTION CAPACITY CURVE") {
      in.next();
      outcome.curve_file = in.name_line();
      outcome.curve_file_given = true;
    } else if (key == "PRINT POLAR CAPACITY CURVE") {
      outcome.print_polar = true;
    } else if (key == "EXTENDED RESULT PRINT") {
      p.EXTENDED_PRINT = 1;
    } else if (key == "UTILISATION TIMESERIES EXPORT") {
      // A misspelt keyword can count more than once, because its data lines are then tested as
      // keywords as well: one wrong keyword with one data line gives two warnings. With another
      // flag value such lines are passed over silently.
      p.UTILISATION_EXPORT = 1;
    } else if (file_flag == 1) {
      ++outcome.unknown_lines;
      recio::write(print_unit,
                   R"f((/,5X,'** Warning in READ_EXTREME_ANALYSIS_INPUT **',/,5X,'Unknown data group identifier : ',A))f",
                   recio::fixed(key, kKeywordWidth));
    }
  }
}

// The curve the checks will use: read from the named file, or left by the stress tabulation
// of this run; printed. Returns false after its report.
bool load_capacity_curve(const ReadOutcome& outcome, int print_unit) {
  // Declared outside the branch because the completed name is printed again in the head of the
  // curve listing.
  std::string curve_file;
  if (outcome.curve_file_given) {
    curve_file = reader::padded_file_name(outcome.curve_file);
    ADD_FOLDER_PATH(curve_file);
    int status = 0;
    READ_CC_CAPACITY_CURVE_DATAFILE(curve_file, 0, print_unit, status);
    if (status != 0) {
      write_heading(print_unit);
      return false;
    }
  }
  const CapacityCurveData& c = CC_CAPACITY_CURVE_DATA;
  // At least two usage factors are needed, whether the curve came from a file or was already in
  // the data area. A curve with NUF of 1 is refused.
  if (c.NUF < 2) {
    write_failure(print_unit, "No/incufficient capacity curve data");
    return false;
  }
  if (outcome.curve_file_given)
    PRINT_CURVE_FILE_HEAD(curve_file, "Effective tension on cross section", print_unit);
  PRINT_CAPACITY_CURVE(c.ALLOWABLE_CURVATURE.data(), c.NT, c.NUF, c.USAGE_FACTORS.data(),
                       c.EFFECTIVE_TENSION.data(), c.TRUE_TENSION.data(), PRINT_EFFECTIVE_TENSION,
                       print_unit);
  if (outcome.print_polar) {
    // The polar curve has one level more than there are usage factors: with NUF of 5, six levels
    // are printed.
    PRINT_POLAR_CAPACITY_CURVE(c.POLAR_RADIUS.data(), c.NPOL, c.NUF + 1,
                               c.POLAR_USAGE_LEVELS.data(), c.POLAR_ANGLES.data(), print_unit);
    PRINT_NORMALISATION_FACTORS(c.TNORM, c.CNORM, print_unit);
  }
  return true;
}

}  // namespace

void PRINT_EXTREME_ANALYSIS_INPUT(int unit) {
  const ExtremeParameters& p = EXTREME_PARAMETERS;
  const ExtremeInputData& d = EXTREME_INPUT_DATA;
  recio::write(unit, R"f((/,/,5X,'Extreme analysis parameters',/,5X,A,/))f", std::string(27, '-'));
  // Decides both the method's name and whether duration and percentile are shown, as those two are
  // read only with the statistical keyword.
  const bool statistical = p.ESTIMATION_METHOD == STATISTICAL_ESTIMATION;
  recio::write(unit, R"f((5X,'Extreme value estimation.....: ',A))f",
               statistical ? "Statistical" : "Deterministic");
  if (statistical)
    recio::write(unit,
                 R"f((5X,'Extreme duration ............: ',G14.8,/,5X,'Extreme value percentile.....: ',G14.8))f",
                 p.EXTREME_DURATION, p.EXTREME_PERCENTILE);
  recio::write(unit,
               R"f((5X,'Time window , lower value... : ',G14.8,/,5X,'Time window, upper value.....: ',G14.8))f",
               p.TIME_WINDOW_START, p.TIME_WINDOW_END);
  recio::write(unit,
               R"f((5X,'Zero utilisation criterion...: ',G12.6,/,5X,'Tension scaling factor ......: ',G12.6,/,5X,'Curvature scaling factor ....: ',G12.6))f",
               p.ZERO_UTILISATION_CRITERION, p.TENSION_FACTOR, p.CURVATURE_FACTOR);
  recio::write(unit, R"f((/,/,5X,'Extreme analysis cases',/,5X,A,/))f", std::string(22, '-'));
  // add_case adds to all three lists whenever it raises NCASE, so index i - 1 exists in each of
  // them.
  for (int i = 1; i <= d.NCASE; ++i) {
    recio::write(unit,
                 R"f((/,5X,'Extreme load case number.....: ',I4,/,5X,'Y-curvature identifier ......: ',A,/,5X,'Z-curvature identifier.......: ',A,/,5X,'Tension identifier...........: ',A))f",
                 i, d.YCURV_IDS[i - 1], d.ZCURV_IDS[i - 1], d.TENSION_IDS[i - 1]);
  }
  recio::write(unit, R"f((/,/,5X,'Extreme load conditions',/,5X,A,/))f", std::string(23, '-'));
  recio::write(unit, R"f((5X,'Condition ',2X,'Generic file name',/,5X,'number    ',/))f");
  for (int j = 1; j <= d.NCOND; ++j) {
    const std::string& name = d.CONDITION_FILES[j - 1];
    // Only the first 80 characters of a name are listed; the stored name keeps its full length.
    recio::write(unit, "(6X,I4,7X,A)", j,
                 recio::trim_right(std::string_view(name).substr(0, std::min<size_t>(name.size(), 80))));
  }
}

// Works in a fixed order: clear the data areas, read up to END, refuse unknown lines, require a
// load case and a condition, echo the data, then load and print the curve. After a failure the
// data areas can hold part of the input, so callers must look at status before using them.
void READ_EXTREME_ANALYSIS_INPUT(int input_unit, int print_unit, int file_flag, std::string& name,
                                 int, int& status) {
  // Set to failure first, so that every early return reports one. Only the last line changes it.
  status = reader::READ_FAILED;
  // The read appends to the lists and raises the counts, so cases of an earlier call would
  // otherwise remain and use up the limits. The capacity curve is left alone here, because without
  // a named curve file the one already in place is used.
  EXTREME_PARAMETERS = ExtremeParameters{};
  EXTREME_INPUT_DATA = ExtremeInputData{};

  recio::write(print_unit, R"f((/,/,5X,A,/,5X,'---------   E X T R E M E   A N A L Y S I S  ----------',/,5X,A,/,/))f",
               std::string(55, '-'), std::string(55, '-'));

  // Data in the main input file are read from the path that file was opened with.
  std::string file_name = reader::padded_file_name(name);
  if (file_flag != 0) ADD_FOLDER_PATH(file_name);
  reader::InputFile in(input_unit, recio::trim_right(file_name),
                       reader::MessageUnits{print_unit, -1, false});
  if (in.open() != 0) {
    write_failure(print_unit, "Open error of input extreme analysis input file");
    in.close();
    return;
  }
  ReadOutcome outcome;
  try {
    outcome = read_keywords(in, file_flag, print_unit);
  } catch (const reader::ReadError& e) {
    in.write_read_error(kHeading, " on input file", e);
    in.close();
    return;
  } catch (const LimitExceeded& e) {
    write_failure(print_unit, e.what);
    recio::write(print_unit, "(5X,'Maximum : ',I5,/)", e.maximum);
    in.close();
    return;
  }
  in.close();

  // Only the heading is needed, since each unknown line has already been named by its own warning.
  if (outcome.unknown_lines > 0) {
    write_heading(print_unit);
    return;
  }
  if (EXTREME_INPUT_DATA.NCASE < 1) {
    write_failure(print_unit, "No/incufficient extreme load case data");
    return;
  }
  if (EXTREME_INPUT_DATA.NCOND < 1) {
    write_failure(print_unit, "No/incufficient extreme load condition data");
    return;
  }
  // Echoed before the curve is loaded, so the listing shows the data read even when the curve then
  // fails.
  PRINT_EXTREME_ANALYSIS_INPUT(print_unit);
  if (!load_capacity_curve(outcome, print_unit)) return;
  status = reader::READ_OK;
}
