/*
 * Reads extreme analysis data into an ExtremeInputData and checks them. READ_EXTREME_DATA_FILE
 * opens the file and offers each keyword line to the caller's callback until "END"; the smaller
 * readers work on the same InputFile, starting from the line it stands on and consuming the lines
 * that follow. They report bad input by throwing a ReadError, which the main read turns into one
 * error block and READ_FAILED. Completeness is judged only after "END", since groups may come in
 * any order. The remaining functions use the kept line numbers and key lists to name places in
 * messages, and print the echo.
 */
#include "capacity/extreme/extreme_data_reading.hpp"

#include <algorithm>
#include <utility>

#include "framework/add_folder_path.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/value_place.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace extreme_reading {

namespace {

constexpr size_t kKeywordWidth = 80;
constexpr size_t kIdentifierWidth = 80;

// A load case or condition beyond the room of the data: a read error of its line.
[[noreturn]] void fail_extreme_limit(const char* what, int maximum) {
  throw reader::ReadError{0, {what, recio::internal_write("('Maximum : ',I5)", maximum)}};
}

}  // namespace

std::string keyword_of(const reader::InputFile& in) {
  // The upper-case text is held in a local because the views below point into it. Text beyond
  // column 80 takes no part in keyword comparisons.
  const std::string upper = in.upper();
  return std::string(recio::trim_right(std::string_view(upper).substr(0, std::min(upper.size(), kKeywordWidth))));
}

namespace {

// The current line as the series identifier `what` ("the tension identifier of the load
// case"): its first 80 characters, without trailing blanks.
std::string line_identifier(reader::InputFile& in, std::string_view what) {
  // Comes first so that a case with a line too few is caught: the keyword that follows would
  // otherwise be stored as an identifier and fail much later, in a key file search.
  in.check_not_keyword(what);
  const std::string_view identifier = recio::trim_right(std::string_view(in.kept()).substr(0, kIdentifierWidth));
  // It is looked for in the key files, or among the functional load cases.
  reader::check_name_characters(identifier, what);
  return std::string(identifier);
}

// Moves on one line first, whereas line_identifier takes the line already read. add_load_case
// needs both, because its first line was read by its caller.
std::string next_identifier(reader::InputFile& in, std::string_view what) {
  in.next();
  return line_identifier(in, what);
}

constexpr std::string_view kYIdentifier = "the y-curvature identifier of the load case";

}  // namespace

void add_load_case(reader::InputFile& in, int identifier_lines, ExtremeInputData& d) {
  // Tested before anything is stored. The callers look for the group's end line first, so a group
  // with exactly the maximum number of cases still ends normally.
  if (d.NCASE >= MAX_EXTREME_CASES)
    fail_extreme_limit("Maximum number of extreme load cases exceeded", MAX_EXTREME_CASES);
  std::array<int, 4> lines = {in.line_number(), 0, 0, 0};
  std::string y;
  if (identifier_lines == 4) {
    d.FUNCTIONAL_IDS.push_back(
        line_identifier(in, "the functional load case identifier of the load case"));
    lines[3] = in.line_number();
    y = next_identifier(in, kYIdentifier);
    lines[0] = in.line_number();
  } else {
    y = line_identifier(in, kYIdentifier);
  }
  d.YCURV_IDS.push_back(y);
  d.ZCURV_IDS.push_back(next_identifier(in, "the z-curvature identifier of the load case"));
  lines[1] = in.line_number();
  d.TENSION_IDS.push_back(next_identifier(in, "the tension identifier of the load case"));
  lines[2] = in.line_number();
  d.CASE_LINES.push_back(lines);
  // Raised last, so NCASE counts only cases whose lines were all read. If a line fails midway, the
  // identifier lists may be longer than NCASE.
  ++d.NCASE;
}

void read_load_cases(reader::InputFile& in, int identifier_lines, ExtremeInputData& d) {
  // Keeps the line of the first such group only. A further group adds its cases to those already
  // read, and 0 is left to mean that the data have no such group.
  if (d.CASE_GROUP_LINE == 0) d.CASE_GROUP_LINE = in.line_number();
  for (;;) {
    in.next();
    // The end line is recognised only where a new case would start; inside a case each line goes
    // through the identifier checks instead.
    if (keyword_of(in) == "END EXTREME LOAD CASES") return;
    add_load_case(in, identifier_lines, d);
  }
}

// Called with the group's keyword line as the current line. Names and line numbers are added in
// pairs, so the same index in CONDITION_FILES and CONDITION_LINES belongs to the same condition,
// and repeated groups add up as they do for load cases.
void read_conditions(reader::InputFile& in, ExtremeInputData& d) {
  if (d.CONDITION_GROUP_LINE == 0) d.CONDITION_GROUP_LINE = in.line_number();
  for (;;) {
    in.next();
    if (keyword_of(in) == "END EXTREME CONDITIONS") return;
    in.check_not_blank("generic name of a condition");
    in.check_not_keyword("the generic name of a condition, or END EXTREME CONDITIONS");
    if (d.NCOND >= MAX_EXTREME_CONDITIONS)
      fail_extreme_limit("Maximum number of extreme load conditions exceeded",
                         MAX_EXTREME_CONDITIONS);
    d.CONDITION_FILES.emplace_back(recio::trim_right(in.name_line(".key")));
    d.CONDITION_LINES.push_back(in.line_number());
    ++d.NCOND;
  }
}

// The method is switched to statistical only after both values pass, so refused values never
// select it. The percentile must lie strictly between 0 and 1: 0.9 passes, while 1.0 is refused.
void read_statistical_estimation(reader::InputFile& in, float& duration, float& percentile,
                                 int& method) {
  in.next();
  in.values({"extreme duration", "percentile"}, duration, percentile);
  reader::check_bound(duration > 0.0f, "extreme value duration", duration, "above 0");
  reader::check_bound(percentile > 0.0f && percentile < 1.0f, "extreme value percentile",
                      percentile, "above 0 and below 1");
  method = STATISTICAL_ESTIMATION;
}

void read_conversion_factor(reader::InputFile& in, std::string_view what, float& factor) {
  in.next();
  in.values_or_defaults(0, {what}, factor);
  // A factor of 0 would turn the whole scaled series into zeros and hide the response. Negative
  // factors pass, so a factor may also reverse the sign.
  reader::check_bound(factor != 0.0f, what, factor, "other than 0");
}

ConversionFactors::ConversionFactors(float tension, ValuePlace tension_place, float curvature,
                                     ValuePlace curvature_place)
    : tension_(tension),
      curvature_(curvature),
      tension_place_(std::move(tension_place)),
      curvature_place_(std::move(curvature_place)) {}

std::string ConversionFactors::resultant_curvature_failure() const {
  // Without a known place there is nothing to point the user to; the empty text tells the caller
  // to use its own message, as check_finite_utilisation does.
  if (!curvature_place_.known()) return {};
  return "The curvature conversion factor " + reader::value_text(curvature_) + " of " + curvature_place_.text() +
         " makes the resultant curvature of the series not a finite number";
}

std::string read_file_name_line(reader::InputFile& in, std::string_view what,
                                std::string_view ending) {
  in.next();
  in.check_not_blank(what);
  in.check_not_keyword("the " + std::string(what));
  return in.name_line(ending);
}

// The line is consumed so that the lines after it keep their meaning. It may be blank, but a
// keyword here means that the line was left out.
void read_unused_name(reader::InputFile& in) {
  in.next();
  in.check_not_keyword("a file name (not used)");
}

void check_case_output_count(int count) {
  reader::check_bound(count >= 0, "number of load cases", count, "0 or more");
}

// Two separate rules: {0, 2, 1} fails on switch 2, whereas {0, 0, 0} passes the loop and fails
// below because nothing would be checked. An empty list also fails below.
void check_limit_state_switches(std::span<const int> switches) {
  for (size_t k = 0; k < switches.size(); ++k)
    reader::check_bound(switches[k] == 0 || switches[k] == 1,
                        "limit state switch " + std::to_string(k + 1), switches[k], "0 or 1");
  if (std::find(switches.begin(), switches.end(), 1) == switches.end())
    throw reader::ReadError{0, {"The switches check no limit state: at least one must be 1"}};
}

// Zero is accepted for both, so a pipe without fluid on either side can be given; the external
// density is judged first.
void check_fluid_densities(float external_density, float internal_density) {
  reader::check_bound(external_density >= 0.0f, "external fluid density", external_density,
                      "0 or more");
  reader::check_bound(internal_density >= 0.0f, "internal fluid density", internal_density,
                      "0 or more");
}

int READ_EXTREME_DATA_FILE(int input_unit, int listing_unit, int file_flag, const std::string& name,
                           std::string_view routine, reader::MainInputReader main_input_reader,
                           const std::function<bool(reader::InputFile&, const std::string&)>& keyword,
                           reader::InputFile::KeywordTest is_keyword,
                           reader::InputFile::KeywordTest main_input_keywords, ExtremeInputData& d,
                           const std::function<std::string()>& missing,
                           const std::function<void(reader::InputFile&)>& warn_of_unused) {
  const std::string heading = "** Error in " + std::string(routine) + " **";
  const std::string warning_heading = "** Warning in " + std::string(routine) + " **";
  int status = reader::READ_OK;
  // Reports the failure and hands back the status that the report has set, so callers can return
  // it in one step.
  const auto fail = [&](AnalysisFailure failure) {
    REPORT_ANALYSIS_FAILURE(listing_unit, heading, failure, status);
    return status;
  };
  // Clears everything an earlier read left, which the group readers need because they append to
  // the lists and keep the first group line.
  d = ExtremeInputData{};

  // Data in the main input file are read from the path that file was opened with.
  std::string file_name = reader::padded_file_name(name);
  if (file_flag != 0) ADD_FOLDER_PATH(file_name);
  reader::InputFile in(input_unit, recio::trim_right(file_name),
                       reader::MessageUnits{listing_unit, -1, false});
  d.DATA_FILE = in.name();
  in.set_warning_heading(warning_heading);
  in.set_keywords(is_keyword, main_input_keywords);
  if (in.open() != 0) {
    const std::vector<std::string> why = in.open_failure_detail();
    in.close();
    AnalysisFailure failure{{"Open error of input extreme analysis input file"}};
    failure.detail.insert(failure.detail.end(), why.begin(), why.end());
    return fail(in.naming_the_file(std::move(failure)));
  }
  try {
    // Left only at "END" or by an exception. The callback may read further lines of its group, so
    // each turn goes on from wherever it stopped.
    for (;;) {
      in.next();
      const std::string key = keyword_of(in);
      if (key == "END") {
        d.END_LINE = in.line_number();
        // In the main input file the keyword loop warns of what follows "END".
        if (file_flag == 1) in.warn_lines_after_end();
        break;
      }
      if (keyword(in, key)) continue;
      // Here the data share the main input file, so a keyword that the callback does not take may
      // belong to another reader and is passed over instead of being called unknown.
      if (file_flag != 1) {
        in.pass_over();
        continue;
      }
      in.warn_unknown_group(warning_heading, recio::fixed(key, kKeywordWidth));
    }
  } catch (const reader::ReadError& e) {
    // Only a ReadError is handled here; an exception of another type passes on to the caller.
    in.write_read_error(heading, " on input file", e);
    in.close();
    return reader::READ_FAILED;
  }
  in.close();
  const int lines_status =
      file_flag == 1 ? reader::READ_OK : reader::MAIN_INPUT_READ_BY(main_input_reader, in);

  // Comes before the tests for empty groups, because a misspelt group keyword also leaves its
  // group empty. Naming the unknown lines points at the cause, where the tests below would only
  // say that the group is missing. By waiting until the whole file is read, the message can cover
  // all such lines.
  if (in.unknown_line_count() > 0) return fail(in.naming_the_file({{in.unknown_lines_text()}}));
  // Data without cases, conditions or a group they need: a read error of the group's keyword
  // line where the group stands empty, else of the data's "END".
  const auto refuse = [&](int group_line, const std::string& group, const std::string& reason) {
    const std::string where = group_line > 0 ? "the group " + group + " of this line gives none"
                                             : "the data end with no group " + group;
    in.write_read_error(heading, " on input file",
                        reader::ReadError{0, {reason + ":", where}, group_line > 0 ? group_line : d.END_LINE});
    return reader::READ_FAILED;
  };
  if (d.NCASE < 1)
    return refuse(d.CASE_GROUP_LINE, "EXTREME LOAD CASES", "No/incufficient extreme load case data");
  if (d.NCOND < 1)
    return refuse(d.CONDITION_GROUP_LINE, "EXTREME CONDITIONS",
                  "No/incufficient extreme load condition data");
  // Both callbacks are optional, and calling an empty std::function throws, so each is tested
  // first. This one returns a text saying what the data lack, or an empty text when they are
  // complete.
  if (missing)
    if (const std::string lack = missing(); !lack.empty()) {
      in.write_read_error(heading, " on input file", reader::ReadError{0, {lack}, d.END_LINE});
      return reader::READ_FAILED;
    }
  // Lines whose text went beyond their values were warned of as they were read; the values
  // that the data give for nothing are warned of now.
  if (warn_of_unused) warn_of_unused(in);
  // The worse of the two results wins, so a warning from either the main input lines or the data
  // lines is kept. This depends on READ_WARNING being greater than READ_OK.
  return std::max(lines_status, in.read_status());
}

// Gives three entries per load case, in the order y-curvature, z-curvature, tension: the entries
// of case 2 are at indices 3 to 5. The place is an empty text where no line was kept.
std::vector<WantedSeries> wanted_series(const ExtremeInputData& d) {
  std::vector<WantedSeries> wanted;
  // Where the data name identifier k of case i, where the read kept its line.
  const auto place = [&](int i, size_t k) {
    const size_t c = static_cast<size_t>(i - 1);
    return c < d.CASE_LINES.size() && d.CASE_LINES[c][k] > 0 ? place_in_data(d, d.CASE_LINES[c][k])
                                                             : std::string();
  };
  for (int i = 1; i <= d.NCASE; ++i) {
    const std::string load_case = "load case " + std::to_string(i);
    wanted.push_back({d.YCURV_IDS[i - 1], load_case + ", y-curvature", place(i, 0)});
    wanted.push_back({d.ZCURV_IDS[i - 1], load_case + ", z-curvature", place(i, 1)});
    wanted.push_back({d.TENSION_IDS[i - 1], load_case + ", tension", place(i, 2)});
  }
  return wanted;
}

// Runs parallel to CONDITION_FILES, one place for each condition in the order read.
std::vector<std::string> condition_places(const ExtremeInputData& d) {
  std::vector<std::string> places;
  for (const int line : d.CONDITION_LINES)
    places.push_back(place_in_data(d, line));
  return places;
}

std::string place_in_data(const ExtremeInputData& d, int line) {
  return ValuePlace{d.DATA_FILE, line}.text();
}

void PRINT_EXTREME_CONDITIONS(int unit, const ExtremeInputData& d) {
  recio::write(unit, R"f((/,/,5X,'Extreme load conditions',/,5X,A,/))f", std::string(23, '-'));
  recio::write(unit, R"f((5X,'Condition ',2X,'Generic file name',/,5X,'number    ',/))f");
  for (int j = 1; j <= d.NCOND; ++j) {
    const std::string& name = d.CONDITION_FILES[j - 1];
    recio::write(unit, "(6X,I4,7X,A)", j,
                 recio::trim_right(std::string_view(name).substr(0, std::min<size_t>(name.size(), 80))));
  }
}

// Returns a reference to the entry found through d, so d must outlive its use and its key lists
// must not change meanwhile. A name without an entry throws instead of reading the key file now.
const KeptCondition& kept_condition(const ExtremeInputData& d, std::string_view name) {
  const KeptCondition* keys = d.CONDITION_KEYS.find(name);
  if (keys == nullptr)
    throw AnalysisFailure{{"The global response key file has not been read",
                           GlobalResponseCondition::key_file_name(name)}};
  return *keys;
}

void PRINT_SHARED_EXTREME_PARAMETERS(int unit, const ParameterEchoLabels& labels,
                                     const SharedExtremeParameters& p) {
  recio::write(unit, R"f((/,/,5X,'Extreme analysis parameters',/,5X,A,/))f", std::string(27, '-'));
  const bool statistical = p.ESTIMATION_METHOD == STATISTICAL_ESTIMATION;
  recio::write(unit, "(5X,A,A)", labels.estimation, statistical ? "Statistical" : "Deterministic");
  // The number format comes from the caller's labels, so different analyses can share this echo:
  // an edit of F10.3 gives "(5X,A,F10.3,/,5X,A,F10.3)", used for both pairs of values.
  const std::string estimates = "(5X,A," + std::string(labels.estimate_edit) + ",/,5X,A," +
                                std::string(labels.estimate_edit) + ")";
  if (statistical)
    recio::write(unit, estimates, labels.duration, p.EXTREME_DURATION, labels.percentile,
                 p.EXTREME_PERCENTILE);
  // The window limits are printed for either estimation method and whether or not a window is
  // switched on, as no flag is looked at here.
  recio::write(unit, estimates, labels.window_start, p.TIME_WINDOW_START, labels.window_end,
               p.TIME_WINDOW_END);
  recio::write(unit, "(5X,A,G12.6,/,5X,A,G12.6,/,5X,A,G12.6)", labels.zero_criterion,
               p.ZERO_UTILISATION_CRITERION, labels.tension_factor, p.TENSION_FACTOR,
               labels.curvature_factor, p.CURVATURE_FACTOR);
}

}  // namespace extreme_reading
