// The read of the composite-pipe extreme analysis data before the run's analyses
// (READ_TCP_EXTREME_ANALYSIS_INPUT): the data file (keyword lines, each followed by its data
// lines, up to "END") and its echo, its functional load cases and its conditions' key files;
// and the step that takes what it read (TAKE_TCP_EXTREME_DATA). The reading rules are those of the extreme analysis data;
// a load case here has four identifiers, the functional one first.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "axisym/adistab.hpp"
#include "axisym/axsyresp_ip_file.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/extreme/extreme_data_reading.hpp"
#include "capacity/extreme/functional_load_cases.hpp"
#include "capacity/tcp/tcp_condition_work.hpp"
#include "capacity/tcp/tcp_extreme_input.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "framework/reader/main_input_check.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/memory_check.hpp"
#include "framework/reader/value_uses.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/store/condition_keys.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr const char* kTcpRoutine = "READ_TCP_EXTREME_ANALYSIS_INPUT";
constexpr int kTcpIdentifierLines = 4;  // functional, y-curvature, z-curvature, tension

// Indexed by the class number less one, both when reading and in the echo, so the order must
// follow the SAFETY_CLASS constants.
const char* const kSafetyClassNames[] = {"LOW", "NORMAL", "HIGH"};

// The safety class, the first word of its line; words after it are warned of as not used.
void read_safety_class(reader::InputFile& in, int& safety_class) {
  in.next();
  const std::vector<std::string> words = in.words(50, "the safety class (LOW, NORMAL or HIGH)");
  // Upper-casing lets "normal" match NORMAL. A line without words gives an empty word, which
  // matches no class and ends in the error below.
  const std::string word = words.empty() ? std::string() : recio::upper_az_copy(words.front());
  for (int c = SAFETY_CLASS_LOW; c <= SAFETY_CLASS_HIGH; ++c) {
    if (word == kSafetyClassNames[c - 1]) {
      safety_class = c;
      in.warn_words_beyond(1, "the safety class");
      return;
    }
  }
  // A row whose class stands a cell further on (a sheet's column A left empty).
  reader::ReadError error{0, {"The safety class must be LOW, NORMAL or HIGH"}};
  if (std::string empty = reader::InputFile::empty_cell_reason(in.whole(), 0, "safety class"); !empty.empty())
    error.detail.push_back(std::move(empty));
  throw error;
}

// Weighs the number of levels just read against memory. The caller gives the bytes per level,
// because the tabulation and the interpolation are sized by different point records.
void check_level_memory(int levels, uint64_t bytes_per_level) {
  reader::check_memory(std::to_string(levels) + " interpolation levels",
                       reader::array_bytes(bytes_per_level, {levels}));
}

// The line after an "... RESPONSE TABULATION" keyword: the tension range and the levels. A
// range of one tension leaves nothing to interpolate between.
void read_tabulation(reader::InputFile& in, TcpExtremeParameters& p, ExtremeInputData&) {
  // The reader still stands on the keyword line when a group's function is called; this steps to
  // the data line.
  in.next();
  in.values({"low tension", "high tension", "number of levels"}, p.TABULATION_TENSION_LOW,
            p.TABULATION_TENSION_HIGH, p.INTERPOLATION_LEVELS);
  check_level_memory(p.INTERPOLATION_LEVELS, ADISTAB_POINT_BYTES());
  if (p.TABULATION_TENSION_LOW == p.TABULATION_TENSION_HIGH)
    throw reader::ReadError{0, {"The tabulation needs two different effective tensions"}};
  // Taken while the reader is still at the data line, so that the place belongs to the tension
  // range.
  p.tabulation_place = in.place();
  // This group and the interpolation group set the same method and the same number of levels. If
  // both are read, the later one decides both, and the tension range given here matters only while
  // the method stays tabulation.
  p.AXISYM_RESPONSE_METHOD = AXISYM_RESPONSE_TABULATION;
}

// Unlike the tabulation group, this one takes only a number of levels and no tension range.
void read_interpolation(reader::InputFile& in, TcpExtremeParameters& p, ExtremeInputData&) {
  in.next();
  in.values({"number of interpolation levels"}, p.INTERPOLATION_LEVELS);
  check_level_memory(p.INTERPOLATION_LEVELS, AXSYRESP_IP_POINT_BYTES());
  p.AXISYM_RESPONSE_METHOD = AXISYM_RESPONSE_INTERPOLATION;
}

// The name is stored without trailing blanks. An empty name is what read_tcp_extreme_data_file
// takes as a missing FUNCTIONAL LOAD CASE group.
void read_functional_load_file(reader::InputFile& in, TcpExtremeParameters& p, ExtremeInputData&) {
  p.FUNCTIONAL_LOAD_FILE = std::string(recio::trim_right(
      extreme_reading::read_file_name_line(in, "name of the functional load case file", ".flc")));
}

// The keywords of this reader alone, each with the reader of its data lines.
constexpr extreme_reading::ExtremeKeyword<TcpExtremeParameters> kTcpOwnKeywords[] = {
    {"LIMIT STATES",
     [](reader::InputFile& in, TcpExtremeParameters& p, ExtremeInputData&) {
       // Back to the defaults first, so that a switch left out of a repeated group does not keep
       // the value of the earlier group.
       p.LIMIT_STATE_SWITCHES = TcpExtremeParameters().LIMIT_STATE_SWITCHES;
       in.next();
       in.values_or_defaults(0, {"limit state switch"},
                             std::span<int>(p.LIMIT_STATE_SWITCHES.data(), TCP_LIMIT_STATES));
       // Kept for warn_of_unused_values, which must name this line after the reader has moved on.
       p.LIMIT_STATES_LINE = in.line_number();
       extreme_reading::check_limit_state_switches(
           std::span<const int>(p.LIMIT_STATE_SWITCHES.data(), TCP_LIMIT_STATES));
     }},
    {"AXIS SYMMETRICAL RESPONSE INTERPOLATION", read_interpolation},
    {"AXIS-SYMMETRICAL RESPONSE INTERPOLATION", read_interpolation},
    {"AXIS SYMMETRICAL RESPONSE TABULATION", read_tabulation},
    {"AXIS-SYMMETRICAL RESPONSE TABULATION", read_tabulation},
    {"EXTREME LOAD CASES",
     [](reader::InputFile& in, TcpExtremeParameters&, ExtremeInputData& d) {
       // Called with the reader still on the keyword line, whereas add_load_case in the CASE group
       // below needs the reader moved to the data line first. Both append to the same data with
       // four identifier lines per case.
       extreme_reading::read_load_cases(in, kTcpIdentifierLines, d);
     }},
    {"CASE",
     [](reader::InputFile& in, TcpExtremeParameters&, ExtremeInputData& d) {
       in.next();
       extreme_reading::add_load_case(in, kTcpIdentifierLines, d);
     }},
    {"FUNCTIONAL LOADCASE", read_functional_load_file},
    {"FUNCTIONAL LOAD CASE", read_functional_load_file},
    {"EXTENDED RESULT PRINT",
     [](reader::InputFile& in, TcpExtremeParameters& p, ExtremeInputData&) {
       // Reset for the same reason as the limit state switches: a group without a value means the
       // default, not the level of an earlier group.
       p.PRINT_LEVEL = TcpExtremeParameters().PRINT_LEVEL;
       in.next();
       in.values_or_defaults(0, {"print level"}, p.PRINT_LEVEL);
     }},
    {"SAFETY CLASS",
     [](reader::InputFile& in, TcpExtremeParameters& p, ExtremeInputData&) {
       read_safety_class(in, p.SAFETY_CLASS);
     }},
    {"FLUID DATA",
     [](reader::InputFile& in, TcpExtremeParameters& p, ExtremeInputData&) {
       in.next();
       // The order on the line is density, pressure and reference, first external and then
       // internal. The values are stored through the named indices, but the echo prints them by
       // the numbers 1 to 6, so a change of those indices must be carried into
       // PRINT_TCP_EXTREME_INPUT.
       in.values({"external fluid density", "external fluid pressure",
                  "vertical reference for the external pressure", "internal fluid density",
                  "internal fluid pressure", "vertical reference for the internal pressure"},
                 p.FLUID_DATA(fluid::EXTERNAL_DENSITY), p.FLUID_DATA(fluid::EXTERNAL_PRESSURE),
                 p.FLUID_DATA(fluid::EXTERNAL_REFERENCE), p.FLUID_DATA(fluid::INTERNAL_DENSITY),
                 p.FLUID_DATA(fluid::INTERNAL_PRESSURE), p.FLUID_DATA(fluid::INTERNAL_REFERENCE));
       extreme_reading::check_fluid_densities(p.FLUID_DATA(fluid::EXTERNAL_DENSITY),
                                              p.FLUID_DATA(fluid::INTERNAL_DENSITY));
       // Set last, so a group whose values or densities are refused with an exception does not
       // count as given.
       p.FLUID_DATA_FLAG = 1;
     }},
};

// The switch of the delamination limit state, which the checks do not evaluate (no
// out-of-plane ply stress is made): 1 is warned of at its line through the table of what
// values need; the switch stays, so the results keep the limit state's rows, with
// utilisations of 0.
void warn_of_unused_values(reader::InputFile& in, const TcpExtremeParameters& p) {
  if (p.LIMIT_STATE_SWITCHES(DELAMINATION) != 1) return;
  using reader::GivenValue;
  const std::string why = reader::WHY_NOT_USED(
      GivenValue::DelaminationLimitState, reader::RunValueUses{},
      "no out-of-plane ply stress is computed, so the delamination limit state is not evaluated "
      "and its utilisations are reported as 0");
  in.warn_unused_value("** Warning in " + std::string(kTcpRoutine) + " **", p.LIMIT_STATES_LINE,
                       reader::UNUSED_VALUE_TEXT(GivenValue::DelaminationLimitState, "1", "", why));
}

// Whether a line (upper-cased, without trailing blanks) is a keyword of the data.
bool is_tcp_extreme_keyword(std::string_view line) {
  // Must search the same two tables as read_tcp_keyword. A keyword known to only one of the two
  // functions would be recognised but not read, or read but not recognised as the start of a new
  // group.
  return extreme_reading::is_table_keyword(
      extreme_reading::SHARED_EXTREME_KEYWORDS<TcpExtremeParameters>, kTcpOwnKeywords, line);
}

// The data lines of a keyword of this reader; false for a line that is no keyword.
bool read_tcp_keyword(reader::InputFile& in, const std::string& key, TcpExtremeRead& r) {
  // The shared table comes first and the own table is tried only when it has no match, so a
  // keyword present in both would be read by the shared one.
  return extreme_reading::read_table_keyword(
             extreme_reading::SHARED_EXTREME_KEYWORDS<TcpExtremeParameters>, in, key, r.parameters,
             r.data) ||
         extreme_reading::read_table_keyword(kTcpOwnKeywords, in, key, r.parameters, r.data);
}

// The number of dashes is passed in and not taken from the title, so changing a title does not
// change its underline.
void write_title(int unit, const char* title, size_t dashes) {
  recio::write(unit, "(/,/,5X,A,/,5X,A,/)", title, std::string(dashes, '-'));
}

}  // namespace

// Echoes the values as they stand after the whole file is read, defaults included, so a group
// given twice shows its final values. The safety class must be in the range of the name table,
// because it is used as an index without a check.
void PRINT_TCP_EXTREME_INPUT(int unit, const ExtremeInputData& d, const TcpExtremeParameters& p) {
  write_title(unit, "Functional and environmental load effect fatcors", 47);
  for (int j = 1; j <= TCP_LOAD_COMBINATIONS; ++j)
    recio::write(unit, R"f((5X,'Case : ',I1,'  Functional sf : ',G10.4,'  Environmental sf : ',G10.4))f",
                 j, p.FUNCTIONAL_LOAD_FACTORS(j), p.ENVIRONMENTAL_LOAD_FACTORS(j));

  write_title(unit, "Material(resistance) safety factors", 36);
  // Only the factors of the chosen class are shown: class 2 prints NORMAL with entry 2 of the
  // brittle and of the ductile factors.
  recio::write(unit,
               R"f((5X,'Safety class.............................: ',A,/,5X,'Material Sf, brittle failure.............: ',G10.4,/,5X,'Material Sf, ductile failure.............: ',G10.4))f",
               kSafetyClassNames[p.SAFETY_CLASS - 1], p.MATERIAL_FACTORS_BRITTLE(p.SAFETY_CLASS),
               p.MATERIAL_FACTORS_DUCTILE(p.SAFETY_CLASS));

  write_title(unit, "Limit states", 12);
  // Only switches equal to 1 are listed. With none on, the title stands alone.
  for (int ls = 1; ls <= TCP_LIMIT_STATES; ++ls)
    if (p.LIMIT_STATE_SWITCHES(ls) == 1) recio::write(unit, "(5X,A)", recio::trim_right(p.LIMIT_STATE_NAMES(ls)));

  // The shared printer takes its wording and number format from here, so these labels can keep the
  // dot leaders of this listing. They are matched by position, so their order must stay that of
  // ParameterEchoLabels.
  static constexpr extreme_reading::ParameterEchoLabels kLabels = {
      "Extreme value estimation.................: ", "Extreme duration ........................: ",
      "Extreme value percentile.................: ", "Time window , lower value................: ",
      "Time window, upper value.................: ", "Zero utilisation criterion...............: ",
      "Tension scaling factor ..................: ", "Curvature scaling factor ................: ",
      "G12.6"};
  extreme_reading::PRINT_SHARED_EXTREME_PARAMETERS(unit, kLabels,
                                                   extreme_reading::shared_parameters(p));
  // A method that is neither interpolation nor tabulation is reported as a calculation for all
  // time steps, and then no levels are printed.
  const int method = p.AXISYM_RESPONSE_METHOD;
  recio::write(unit, R"f((5X,'Axis-symmetrical response................: ',A))f",
               method == AXISYM_RESPONSE_INTERPOLATION ? "Response interpolation"
               : method == AXISYM_RESPONSE_TABULATION  ? "Response tabulation"
                                                       : "Calulation for all time steps");
  if (method == AXISYM_RESPONSE_INTERPOLATION || method == AXISYM_RESPONSE_TABULATION)
    recio::write(unit, R"f((5X,'No of interpolation levels...............: ',I4))f", p.INTERPOLATION_LEVELS);
  if (method == AXISYM_RESPONSE_TABULATION)
    recio::write(unit,
                 R"f((5X,'Effective tension, lower value...........: ',G12.6,/,5X,'Effective tension, upper value...........: ',G12.6))f",
                 p.TABULATION_TENSION_LOW, p.TABULATION_TENSION_HIGH);

  write_title(unit, "Extreme analysis cases", 22);
  // Cases are numbered from 1 in the listing but stored from 0. Each of the four identifier lists
  // must hold at least NCASE entries.
  for (int i = 1; i <= d.NCASE; ++i)
    recio::write(unit,
                 R"f((/,5X,'Extreme load case number.....: ',I4,/,5X,'Functional load identifier ..: ',A,/,5X,'Y-curvature identifier ......: ',A,/,5X,'Z-curvature identifier.......: ',A,/,5X,'Tension identifier...........: ',A))f",
                 i, d.FUNCTIONAL_IDS[i - 1], d.YCURV_IDS[i - 1], d.ZCURV_IDS[i - 1], d.TENSION_IDS[i - 1]);
  extreme_reading::PRINT_EXTREME_CONDITIONS(unit, d);

  write_title(unit, "Fluid data :", 12);
  // Printed whether or not a FLUID DATA group was given; without one these are the values the
  // parameters started with.
  recio::write(unit,
               R"f((5X,'External fluid density....................: ',G12.6,/,5X,'External fluid pressure ..................: ',G12.6,/,5X,'Vertical reference for external pressure..: ',G12.6,/,5X,'Internal fluid density....................: ',G12.6,/,5X,'Internal fluid pressure ..................: ',G12.6,/,5X,'Vertical reference for internal pressure..: ',G12.6))f",
               p.FLUID_DATA(1), p.FLUID_DATA(2), p.FLUID_DATA(3), p.FLUID_DATA(4), p.FLUID_DATA(5),
               p.FLUID_DATA(6));
}

// Joins the keywords of both tables, so a keyword added to either table appears here without
// further change.
std::vector<std::string_view> TCP_EXTREME_DATA_KEYWORDS() {
  return extreme_reading::keyword_texts(
      extreme_reading::SHARED_EXTREME_KEYWORDS<TcpExtremeParameters>, kTcpOwnKeywords);
}

// Reads the data file into r and then echoes it, both on the listing unit that reads hands to the
// function. The caller gets the status, and a negative one stops the later reads. The functions
// passed on capture r by reference, so they all fill or test the same object.
int read_tcp_extreme_data_file(const DataFile& file, DataReads& reads, TcpExtremeRead& r,
                               reader::InputFile::KeywordTest main_input_keywords) {
  return reads.read(read_texts::kTcpExtremeData, [&](int listing_unit) {
    recio::write(listing_unit, R"f((/,/,5X,A,/,5X,'---------  T C P   E X T R E M E   A N A L Y S I S  ------',/,5X,A,/,/))f",
                 std::string(58, '-'), std::string(58, '-'));
    const auto keyword = [&](reader::InputFile& in, const std::string& key) {
      return read_tcp_keyword(in, key, r);
    };
    // An empty text means nothing is missing. The functional load file is the one group demanded
    // here.
    const auto missing = [&]() -> std::string {
      if (!r.parameters.FUNCTIONAL_LOAD_FILE.empty()) return {};
      return "No functional load file specified: the data need a FUNCTIONAL LOAD CASE group";
    };
    const int status = extreme_reading::READ_EXTREME_DATA_FILE(
        INPUT_UNIT, listing_unit, file.flag, file.name, kTcpRoutine,
        reader::MainInputReader::TcpExtreme, keyword, is_tcp_extreme_keyword, main_input_keywords,
        r.data, missing, [&](reader::InputFile& in) { warn_of_unused_values(in, r.parameters); });
    // A failed read is not echoed, since its data may be only partly filled.
    if (status >= reader::READ_OK) PRINT_TCP_EXTREME_INPUT(listing_unit, r.data, r.parameters);
    return status;
  });
}

// Runs four steps in order: the data file, the check of the pipe model, the functional load cases
// and the condition key files. Each of the first three stops the sequence with a negative status.
// The order matters because the later steps use the file name, load cases and condition files that
// the data file gave. The object is made in kept before the first read, so it exists even when a
// step fails.
void READ_TCP_EXTREME_ANALYSIS_INPUT(const DataFile& file, std::string_view main_input_name,
                                     int group_line, DataReads& reads, Kept<TcpExtremeRead>& kept,
                                     reader::InputFile::KeywordTest main_input_keywords) {
  TcpExtremeRead& r = kept.make();
  if (read_tcp_extreme_data_file(file, reads, r, main_input_keywords) < 0) return;
  // Checked before the functional load cases and key files are opened, so a model problem stops
  // the run's reading of these data early and is reported against the main input's group line.
  if (CHECK_MAIN_INPUT_GROUP(reads, main_input_name, group_line,
                             TCP_EXTREME_MODEL_PROBLEM(r.parameters.CURRENT_TCP)) < 0)
    return;
  // The tension scaling factor goes along with the text of its place in the input, so the factor
  // must already have been read from the data file.
  const int status = reads.read(read_texts::kFunctionalLoadCases, [&](int listing_unit) {
    return READ_TCP_FUNCTIONAL_LOAD_CASES(
        r.parameters.FUNCTIONAL_LOAD_FILE, r.data, r.functional, listing_unit, nullptr,
        r.parameters.TENSION_FACTOR,
        r.parameters.tension_factor_place.text());
  });
  if (status < 0) return;
  // The last step, so its status stops nothing here and is not used.
  READ_TCP_EXTREME_CONDITION_KEYS(&r, reads);
}

// Stores the keys in the same data object that names the condition files, so they travel with it
// when TAKE_TCP_EXTREME_DATA moves it. Without data there is nothing to read, and that counts as
// success here, whereas TAKE_TCP_EXTREME_DATA treats it as an error.
int READ_TCP_EXTREME_CONDITION_KEYS(TcpExtremeRead* read, DataReads& reads) {
  if (read == nullptr) return reader::READ_OK;
  // The bytes per time step depend on the current pipe, so CURRENT_TCP must be set before this
  // call.
  return READ_CONDITION_KEYS(read->data.CONDITION_FILES, extreme_reading::wanted_series(read->data),
                             kTcpExtremeHeading,
                             TCP_CONDITION_STEP_BYTES(read->parameters.CURRENT_TCP), reads,
                             read->data.CONDITION_KEYS,
                             extreme_reading::condition_places(read->data));
}

// Hands the data over to the global objects that hold the analysis input. The status starts as
// failed and turns to READ_OK only after all three moves, so the early return needs no status of
// its own.
void TAKE_TCP_EXTREME_DATA(TcpExtremeRead* read, int listing_unit, int& status) {
  status = reader::READ_FAILED;
  if (read == nullptr) {
    recio::write(listing_unit, "(/,5X,A,/,5X,A)", "** Error in READ_TCP_EXTREME_ANALYSIS_INPUT **",
                 "The composite-pipe extreme analysis data have not been read");
    return;
  }
  // Moved, not copied: afterwards the object behind read no longer holds usable data. Take it
  // once, and only after the functional load cases and condition keys have been read into it,
  // since nothing added later reaches the globals.
  EXTREME_INPUT_DATA = std::move(read->data);
  TCP_EXTREME_PARAMETERS = std::move(read->parameters);
  TCP_FUNCTIONAL_LOAD_CASES = std::move(read->functional);
  status = reader::READ_OK;
}
