#pragma once
// The reading rules that the extreme analysis reader and the composite-pipe extreme analysis
// reader share: keyword lines compared as whole upper-cased lines (first 80 characters),
// identifier lines of 80 characters, condition names of any length, the load-case and
// condition blocks of the data (ExtremeInputData, which a read fills) with their room, the keywords both readers know,
// the frame of a read (open, keyword loop up to "END", unknown lines, the failure reports)
// and the condition part of the echo.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/capacity/extreme_input_data.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/main_input_lines.hpp"
#include "framework/input_value.hpp"
#include "numerics/store/condition_keys.hpp"

namespace extreme_reading {

// The keyword of the line: its first 80 characters upper-cased, without trailing blanks.
std::string keyword_of(const reader::InputFile& in);

// The load case whose first identifier line is the current line, and its identifier lines
// after it (identifier_lines 3: y-curvature, z-curvature, tension; 4: the functional
// identifier first), into d. Each identifier is its line's first 80 characters, left-adjusted,
// without trailing blanks; a keyword of the data or of the main input in place of one is a
// read error naming it. The load case beyond the 10000th throws the limit report.
void add_load_case(reader::InputFile& in, int identifier_lines, ExtremeInputData& d);

// The block after "EXTREME LOAD CASES": load cases of identifier_lines lines each, up to a
// line "END EXTREME LOAD CASES" (any letter case) where a load case would begin.
void read_load_cases(reader::InputFile& in, int identifier_lines, ExtremeInputData& d);

// The block after "EXTREME CONDITIONS": one generic name a line (not blank, no keyword), up
// to "END EXTREME CONDITIONS" (any letter case).
void read_conditions(reader::InputFile& in, ExtremeInputData& d);

// The line after "STATISTICAL EXTREME RESPONSE ESTIMATION": both values are needed, the
// duration must be above 0 and the percentile must lie within (0, 1) (the Gumbel percentile
// takes its logarithm).
void read_statistical_estimation(reader::InputFile& in, float& duration, float& percentile,
                                 int& method);

// The line of a conversion factor (what: "tension conversion factor") into factor, which
// holds its default for a line that leaves it out: a factor of 0 would make every series 0.
void read_conversion_factor(reader::InputFile& in, std::string_view what, float& factor);

// The tension and the curvature conversion factor as the series are read times them, with the
// lines of the data file that give them, which the message of a value that a factor makes not
// a finite number names.
class ConversionFactors {
 public:
  ConversionFactors(float tension, ValuePlace tension_place, float curvature, ValuePlace curvature_place);
  SeriesFactor tension() const { return {tension_, "tension conversion factor", tension_place_}; }
  SeriesFactor curvature() const { return {curvature_, "curvature conversion factor", curvature_place_}; }
  // The first line of the failure of a resultant curvature sqrt(ky^2 + kz^2) that is not a
  // finite number though both curvatures are (each read times the curvature factor): the
  // factor that made them so large, where the data give it; else empty (the series' own
  // values, which the failure names by their file and step).
  std::string resultant_curvature_failure() const;
  // Both factors as input values with their places, for the value behind a result that left
  // the range of the numbers (NAME_VALUE_BEHIND).
  std::array<InputValue, 2> inputs() const {
    return {InputValue{"tension conversion factor", tension_, tension_place_},
            InputValue{"curvature conversion factor", curvature_, curvature_place_}};
  }

 private:
  float tension_, curvature_;
  ValuePlace tension_place_, curvature_place_;  // none: the default
};
// Those of the parameters P (EXTREME_PARAMETERS or TCP_EXTREME_PARAMETERS).
template <class P>
ConversionFactors conversion_factors(const P& p) {
  return {p.TENSION_FACTOR, p.tension_factor_place, p.CURVATURE_FACTOR, p.curvature_factor_place};
}

// The line of a file name (what: "name of the capacity curve file"): a blank line, or a
// keyword in its place, is a read error.
std::string read_file_name_line(reader::InputFile& in, std::string_view what,
                                std::string_view ending = {});

// The rules of the values that the keywords of one of the two readers alone take, each for
// the line just read.
// The number of load cases handed on to the load combination: 0 or more.
void check_case_output_count(int count);
// The limit-state switches of the composite-pipe checks: each 0 or 1, and at least one 1.
void check_limit_state_switches(std::span<const int> switches);
// The fluid densities of "FLUID DATA": 0 or more (0 leaves out the weight of the fluid).
void check_fluid_densities(float external_density, float internal_density);

// The name line of a keyword that names a file it does not use: any text but a keyword.
void read_unused_name(reader::InputFile& in);

// A keyword of a reader, with the reader of its data lines into the parameters P and the data.
// A value that has a default (P's own) takes it when its line leaves it out.
template <class P>
struct ExtremeKeyword {
  std::string_view text;
  void (*read)(reader::InputFile&, P&, ExtremeInputData&);
};

// The keywords both readers know, for the parameter area P (EXTREME_PARAMETERS or
// TCP_EXTREME_PARAMETERS, whose fields share these names).
template <class P>
inline constexpr ExtremeKeyword<P> SHARED_EXTREME_KEYWORDS[] = {
    {"GENERIC OUTPUT FILE",
     [](reader::InputFile& in, P&, ExtremeInputData&) { read_unused_name(in); }},
    {"GENERIC EXTREME OUTPUT FILE",
     [](reader::InputFile& in, P&, ExtremeInputData&) { read_unused_name(in); }},
    {"ANALYSIS TIME WINDOW",
     [](reader::InputFile& in, P& p, ExtremeInputData&) {
       const P defaults;
       p.TIME_WINDOW_START = defaults.TIME_WINDOW_START;
       p.TIME_WINDOW_END = defaults.TIME_WINDOW_END;
       in.next();
       in.values_or_defaults(0, {"start of the time window", "end of the time window"},
                             p.TIME_WINDOW_START, p.TIME_WINDOW_END);
       p.TIME_WINDOW_FLAG = 1;
     }},
    {"CURVATURE CONVERSION FACTOR",
     [](reader::InputFile& in, P& p, ExtremeInputData&) {
       p.CURVATURE_FACTOR = P().CURVATURE_FACTOR;
       read_conversion_factor(in, "curvature conversion factor", p.CURVATURE_FACTOR);
       p.curvature_factor_place = in.place();
     }},
    {"TENSION CONVERSION FACTOR",
     [](reader::InputFile& in, P& p, ExtremeInputData&) {
       p.TENSION_FACTOR = P().TENSION_FACTOR;
       read_conversion_factor(in, "tension conversion factor", p.TENSION_FACTOR);
       p.tension_factor_place = in.place();
     }},
    {"ZERO UTILISATION CRITERION",
     [](reader::InputFile& in, P& p, ExtremeInputData&) {
       p.ZERO_UTILISATION_CRITERION = P().ZERO_UTILISATION_CRITERION;
       in.next();
       in.values_or_defaults(0, {"zero utilisation criterion"}, p.ZERO_UTILISATION_CRITERION);
       // A smallest standard deviation below 0 means nothing.
       reader::check_bound(p.ZERO_UTILISATION_CRITERION >= 0.0f, "zero utilisation criterion",
                           p.ZERO_UTILISATION_CRITERION, "0 or more");
     }},
    {"EXTREME CONDITIONS",
     [](reader::InputFile& in, P&, ExtremeInputData& d) { read_conditions(in, d); }},
    {"STATISTICAL EXTREME RESPONSE ESTIMATION",
     [](reader::InputFile& in, P& p, ExtremeInputData&) {
       read_statistical_estimation(in, p.EXTREME_DURATION, p.EXTREME_PERCENTILE,
                                   p.ESTIMATION_METHOD);
     }},
    {"DETERMINISTIC EXTREME RESPONSE ESTIMATION",
     [](reader::InputFile&, P& p, ExtremeInputData&) { p.ESTIMATION_METHOD = DETERMINISTIC_ESTIMATION; }},
};

// Reads the data lines of the key when it is a keyword of the table; false for any other key.
template <class P, size_t N>
bool read_table_keyword(const ExtremeKeyword<P> (&table)[N], reader::InputFile& in,
                        const std::string& key, P& p, ExtremeInputData& d) {
  for (const ExtremeKeyword<P>& k : table) {
    if (key != k.text) continue;
    k.read(in, p, d);
    return true;
  }
  return false;
}

// Whether a line (upper-cased, without trailing blanks) is a keyword of data read with two
// keyword tables (entries with a member `text`): one of theirs, "END" or the end line of a
// group of load cases or conditions. No value, identifier or name is read from such a line.
template <class Shared, class Own>
bool is_table_keyword(const Shared& shared, const Own& own, std::string_view line) {
  if (line == "END" || line == "END EXTREME LOAD CASES" || line == "END EXTREME CONDITIONS")
    return true;
  for (const auto& k : shared)
    if (line == k.text) return true;
  for (const auto& k : own)
    if (line == k.text) return true;
  return false;
}

// The texts of the keywords of two tables (entries with a member `text`), in their order.
template <class Shared, class Own>
std::vector<std::string_view> keyword_texts(const Shared& shared, const Own& own) {
  std::vector<std::string_view> texts;
  for (const auto& k : shared) texts.push_back(k.text);
  for (const auto& k : own) texts.push_back(k.text);
  return texts;
}

// Reads a data file of keyword lines up to "END" into d (cleared first) and whatever
// `keyword` stores. `keyword` reads the data lines of a keyword line (given its key) and
// returns false for a line that is no keyword. is_keyword says whether a line (the whole line,
// upper-cased) is a keyword of the data, and main_input_keywords whether it is one of the main
// input (none without a main input): no value, identifier or name is read from such a line,
// which is a read error naming it. Text beyond the values of a line is warned of at the line
// under "** Warning in <routine> **". A line that is no keyword is warned of
// ("** Warning in <routine> **", "Unknown data group identifier : " and the upper-cased
// line, with the file name and the line number) when the data stand in a file of their own
// (file_flag 1) and passed over in the main input file (file_flag 0, name the path that file
// was opened with, opened as it stands; a file of its own gets FOLDER_PATH in front), where
// the lines that no reader of it takes are warned of as main_input_reader's part.
// Returns reader::READ_OK when the data are complete (READ_WARNING when lines of the main
// input file that no one takes, text beyond a line's values, or lines after the "END" of a
// file of their own that are neither blank nor comments were warned of); otherwise
// reader::READ_FAILED after
// the report under the heading "** Error in <routine> **" on listing_unit: the open error, the
// read error of a line (also the end of the file before "END", and the load case or condition
// beyond the limit), and after "END" the file name with the line numbers of the unknown lines,
// or with no load case or no condition, or with what `missing` (when given) says the data
// lack (empty: nothing). Data that are complete are handed to `warn_of_unused` (when given),
// which warns through the file of the values that the run does not use, at their lines
// (InputFile::warn_unused_value): the status is then READ_WARNING. The input unit is closed on
// every way out.
int READ_EXTREME_DATA_FILE(int input_unit, int listing_unit, int file_flag, const std::string& name,
                           std::string_view routine, reader::MainInputReader main_input_reader,
                           const std::function<bool(reader::InputFile&, const std::string&)>& keyword,
                           reader::InputFile::KeywordTest is_keyword,
                           reader::InputFile::KeywordTest main_input_keywords, ExtremeInputData& d,
                           const std::function<std::string()>& missing = {},
                           const std::function<void(reader::InputFile&)>& warn_of_unused = {});

// The series that the capacity checks read of every condition: per load case its
// y-curvature, z-curvature and tension (for READ_CONDITION_KEYS).
std::vector<WantedSeries> wanted_series(const ExtremeInputData& d);

// The key list and series file of the condition (its generic name as the data give it) that
// the read of the step kept in d.CONDITION_KEYS; a condition without them is an
// AnalysisFailure naming its key file: the analyses read no key file.
const KeptCondition& kept_condition(const ExtremeInputData& d, std::string_view name);

// The place of a line of the data: "line 15 of extreme.dat"; empty for line 0.
std::string place_in_data(const ExtremeInputData& d, int line);

// The place of each condition in the data (place_in_data), for the messages of the
// conditions' files.
std::vector<std::string> condition_places(const ExtremeInputData& d);

// The condition part of the echo of d: heading, column heads and one line per condition with
// the first 80 characters of its name.
void PRINT_EXTREME_CONDITIONS(int unit, const ExtremeInputData& d);

// The labels of the lines of the echo of the parameters that both readers know (each with its
// dots and ": "), and the edit of the duration, percentile and window values.
struct ParameterEchoLabels {
  std::string_view estimation, duration, percentile, window_start, window_end, zero_criterion,
      tension_factor, curvature_factor;
  std::string_view estimate_edit;  // "G14.8", "G12.6"
};

// The values of those parameters, as both parameter areas name them.
struct SharedExtremeParameters {
  int ESTIMATION_METHOD;
  float EXTREME_DURATION, EXTREME_PERCENTILE, TIME_WINDOW_START, TIME_WINDOW_END,
      ZERO_UTILISATION_CRITERION, TENSION_FACTOR, CURVATURE_FACTOR;
};
template <class P>
SharedExtremeParameters shared_parameters(const P& p) {
  return {p.ESTIMATION_METHOD,  p.EXTREME_DURATION,           p.EXTREME_PERCENTILE,
          p.TIME_WINDOW_START,  p.TIME_WINDOW_END,            p.ZERO_UTILISATION_CRITERION,
          p.TENSION_FACTOR,     p.CURVATURE_FACTOR};
}

// The heading "Extreme analysis parameters" and the lines of those parameters: the estimation
// method, with the statistical one its duration and percentile, the time window, the zero
// utilisation criterion and the two conversion factors (G12.6).
void PRINT_SHARED_EXTREME_PARAMETERS(int unit, const ParameterEchoLabels& labels,
                                     const SharedExtremeParameters& p);

}  // namespace extreme_reading
