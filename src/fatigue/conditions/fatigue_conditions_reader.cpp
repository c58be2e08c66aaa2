// Reading the short-term fatigue conditions (into FATIGUE_CONDITION_DATA, or the conditions
// a run's read keeps): each condition a global response name with its probability, read in
// groups up to "END"; the weights are normalised and the condition table printed.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/number_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/main_input_lines.hpp"
#include "framework/reader/memory_check.hpp"
#include "framework/settings/progress_flag.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

using reader::InputFile;
using reader::ReadError;

constexpr const char* kErrorHeading = "** Error in routine READ_FATIGUE_CONDITIONS **";
constexpr const char* kWarningHeading = "** Warning in routine READ_FATIGUE_CONDITIONS **";
// The seeds that the random generator restarts from: a negated seed must stay within its
// congruence range.
constexpr int64_t kLargestSeed = 2147332758;

struct ReaderState {
  FatigueConditionData& c;          // the conditions read
  const std::string name_ending;    // the longest ending the analysis puts after a name
  bool normalise = true;
  int mode = 1;
  double weight_sum = 0.0;
};

// A count of samples asks for at least one.
void check_samples(int count, std::string_view name) {
  reader::check_bound(count >= 1, name, count, "1 or more");
}

// "SHORT TERM CONDITIONS" up to "END SHORT TERM CONDITIONS": per condition an optional H-T
// line, the weight line and the name line.
void read_conditions(InputFile& in, ReaderState& r) {
  FatigueConditionData& c = r.c;
  for (;;) {
    in.next();
    if (in.is("END SHORT TERM CONDITIONS")) return;
    if (c.NCOND >= kMaxFatigueConditions) {
      throw ReadError{0, {"Maximum number of fatigue conditions exceeded",
                          recio::internal_write(
                              R"f(('Maximum number of fatigue conditions .....: ',I5))f",
                              kMaxFatigueConditions)}};
    }
    float h = 0.0f, t = 0.0f, weight = 0.0f;
    if (c.HT_DATA_SWITCH == 1) {
      in.values({"wave height of the condition", "wave period of the condition"}, h, t);
      in.next();
    }
    in.values({"probability of the condition"}, weight);
    // A probability of occurrence cannot be negative.
    reader::check_bound(weight >= 0.0f, "probability of the condition", weight, "0 or more");
    in.next();
    in.check_not_blank("generic name of the condition");
    in.check_not_keyword("the generic name of the condition");
    c.CONDITION_MODE.push_back(r.mode);
    c.CONDITION_H.push_back(h);
    c.CONDITION_T.push_back(t);
    c.CONDITION_WEIGHT.push_back(weight);
    c.CONDITION_NAME.push_back(in.name_line(r.name_ending));
    c.CONDITION_LINE.push_back(in.line_number());
    ++c.NCOND;
    r.weight_sum += static_cast<double>(weight);
  }
}

void read_contour_lines(InputFile& in, FatigueConditionData& c) {
  int n = 0;
  in.next();
  in.values({"number of contour lines"}, n);
  reader::check_bound(n >= 0 && n <= kMaxContourLines, "number of contour lines", n,
                      "0 to " + std::to_string(kMaxContourLines));
  c.HT_CONTOUR_COUNT = n;
  for (int k = 0; k < n; ++k) {
    const std::string what = "the names of contour line " + std::to_string(k + 1);
    in.next();
    in.check_not_keyword(what);
    c.HT_CONTOUR_LINE_A[static_cast<size_t>(k)] = reader::padded_file_name(in.whole());
    in.next();
    in.check_not_keyword(what);
    c.HT_CONTOUR_LINE_B[static_cast<size_t>(k)] = reader::padded_file_name(in.whole());
  }
}

void print_condition_table(int unit, const FatigueConditionData& c, double weight_sum) {
  recio::write(unit, R"f((//,5X,'Short-term fatigue load conditions',/,)f"
                     R"f(5X,'-----------------------------------',/))f");
  recio::write(unit, R"f((5X,A10,2X,A12,2X,A))f", "Condition ", "Short-term ", "Generic file name");
  recio::write(unit, R"f((5X,A10,2X,A12,2X,A))f", "number    ", "probability ");
  recio::write(unit, R"f((A))f", " ");
  for (int i = 0; i < c.NCOND; ++i) {
    const size_t k = static_cast<size_t>(i);
    recio::write(unit, R"f((6X,A,7X,G12.4,2X,A))f", full_int_text(i + 1, 4), c.CONDITION_WEIGHT[k],
                 recio::trim_right(c.CONDITION_NAME[k]));
  }
  recio::write(unit, R"f((/,5X,'Sum of input condition weight factors..: ',G12.6,/))f",
               weight_sum);
}

void read_uncertainty(InputFile& in, ReaderState& r) {
  FatigueConditionData& c = r.c;
  in.next();
  in.values({"number of samples", "random seed"}, c.LT_SAMPLE_COUNT, c.LT_RANDOM_SEED);
  check_samples(c.LT_SAMPLE_COUNT, "number of samples");
  // The resampling keeps the damage of every sample (REAL).
  reader::check_memory(std::to_string(c.LT_SAMPLE_COUNT) + " samples",
                       reader::array_bytes(sizeof(float), {c.LT_SAMPLE_COUNT}));
  reader::check_bound(c.LT_RANDOM_SEED >= 1 && c.LT_RANDOM_SEED <= kLargestSeed, "random seed",
                      c.LT_RANDOM_SEED, "1 to " + std::to_string(kLargestSeed));
  c.IUALT = 1;
  // Shown on the reader's screen unit whatever the progress flag.
  if (in.messages().screen >= 0) recio::write_free(in.messages().screen, "IUALT=", c.IUALT);
}

void read_short_term_uncertainty(InputFile& in, ReaderState& r) {
  FatigueConditionData& c = r.c;
  in.next();
  in.values({"number of resampled sets", "seed offset"}, c.ST_RESAMPLE_COUNT, c.ST_SEED_OFFSET);
  check_samples(c.ST_RESAMPLE_COUNT, "number of resampled sets");
  // The resampling of a result keeps the damage of every resampled set (REAL).
  reader::check_memory(std::to_string(c.ST_RESAMPLE_COUNT) + " resampled sets",
                       reader::array_bytes(sizeof(float), {c.ST_RESAMPLE_COUNT}));
  // Resampled set r takes the seed r + offset, 1 to the largest seed.
  const int64_t largest_offset = kLargestSeed - c.ST_RESAMPLE_COUNT;
  reader::check_bound(c.ST_SEED_OFFSET >= 0 && c.ST_SEED_OFFSET <= largest_offset, "seed offset",
                      c.ST_SEED_OFFSET,
                      "0 to " + std::to_string(largest_offset) + " (" +
                          std::to_string(kLargestSeed) + " less the number of resampled sets)");
  c.SHORT_TERM_UNCERTAINTY_SWITCH = 1;
}

void start_ht_data(InputFile&, ReaderState& r) {
  r.c.HT_DATA_SWITCH = 1;
  if (r.c.NCOND > 0)
    throw ReadError{0, {"H-T DATA must come before the first condition"}};
}

struct Keyword {
  std::string_view text;
  void (*read)(InputFile&, ReaderState&);
};

// The keywords before "END", each with the reader of its lines.
constexpr Keyword kKeywords[] = {
    {"H-T DATA", start_ht_data},
    {"H-T CONTOUR LINES", [](InputFile& in, ReaderState& r) { read_contour_lines(in, r.c); }},
    {"NO PROBABILITY NORMALIZATION", [](InputFile&, ReaderState& r) { r.normalise = false; }},
    {"ANALYSE SHORT TERM FATIGUE DAMAGE", [](InputFile&, ReaderState& r) { r.mode = 1; }},
    {"ANALYSE SHORT TERM CONDITIONS", [](InputFile&, ReaderState& r) { r.mode = 1; }},
    {"READ SHORT TERM FATIGUE DAMAGE", [](InputFile&, ReaderState& r) { r.mode = 0; }},
    {"READ SHORT TERM CONDITIONS", [](InputFile&, ReaderState& r) { r.mode = 0; }},
    {"SHORT TERM CONDITIONS", read_conditions},
    {"UNCERTAINTY ASSESSMENT", read_uncertainty},
    {"LONG TERM UNCERTAINTY ASSESSMENT", read_uncertainty},
    {"SHORT TERM UNCERTAINTY ASSESSMENT", read_short_term_uncertainty},
};

// Whether a line (upper-cased, without trailing blanks) is a keyword of the file: one of the
// table's, "END" or the end of the conditions. No value or name is read from such a line.
bool is_conditions_keyword(std::string_view line) {
  if (line == "END" || line == "END SHORT TERM CONDITIONS") return true;
  for (const Keyword& k : kKeywords)
    if (line == k.text) return true;
  return false;
}

// Reads from the first line to "END"; throws ReadError for any line it cannot use. Returns
// the read's status: READ_WARNING when lines were warned of.
int read_file(InputFile& in, int ifile, ReaderState& r) {
  FatigueConditionData& c = r.c;
  for (;;) {
    in.next();
    if (in.is("END")) {
      // Lines after it first: a stray "END" may be why no condition is read. In the main
      // input file the keyword loop warns of them.
      if (ifile == 1) in.warn_lines_after_end();
      // The analysis has nothing to weigh without a condition.
      if (c.NCOND == 0)
        throw ReadError{0, {"The file gives no short-term fatigue condition: none stands in a "
                            "group SHORT TERM CONDITIONS before END"}};
      in.close();
      const int lines_status =
          ifile == 1 ? reader::READ_OK
                     : reader::MAIN_INPUT_READ_BY(reader::MainInputReader::FatigueConditions, in);
      // Probabilities that add up to 0 give no damage at all, normalised or not.
      if (r.weight_sum == 0.0)
        throw ReadError{0, {"The probabilities of the conditions add up to 0; their sum must be "
                            "above 0"}};
      if (r.normalise) {
        for (float& w : c.CONDITION_WEIGHT)
          w = static_cast<float>(static_cast<double>(w) / r.weight_sum);
      }
      if (in.messages().listing >= 0) print_condition_table(in.messages().listing, c, r.weight_sum);
      return std::max(in.read_status(), lines_status);
    }
    const Keyword* keyword = nullptr;
    for (const Keyword& k : kKeywords)
      if (in.is(k.text)) keyword = &k;
    if (keyword != nullptr) {
      keyword->read(in, r);
    } else if (ifile == 1) {
      // The warning shows the text the keywords were compared with, whole.
      in.write_unknown_line_warning(kWarningHeading,
                                    in.upper_echo());
    } else {
      in.pass_over();
    }
  }
}

}  // namespace

std::vector<std::string_view> FATIGUE_CONDITIONS_KEYWORDS() {
  std::vector<std::string_view> keywords;
  for (const Keyword& k : kKeywords) keywords.push_back(k.text);
  return keywords;
}

void READ_FATIGUE_CONDITIONS(int iunit, int listing_unit, std::string& fname, int ifile, int iscr,
                             int& ierr) {
  READ_FATIGUE_CONDITIONS(iunit, listing_unit, fname, ifile, iscr, FATIGUE_INPUT_DATA,
                          FATIGUE_CONDITION_DATA, ierr);
}

void READ_FATIGUE_CONDITIONS(int iunit, int listing_unit, std::string& fname, int ifile, int iscr,
                             const FatigueInputData& fatigue_data, FatigueConditionData& c,
                             int& ierr, reader::InputFile::KeywordTest main_input_keywords) {
  ierr = 0;
  c.NCOND = 0;
  c.HT_DATA_SWITCH = 0;
  c.HT_CONTOUR_COUNT = 0;
  c.IUALT = 0;
  c.SHORT_TERM_UNCERTAINTY_SWITCH = 0;
  c.CONDITION_NAME.clear();
  c.CONDITION_WEIGHT.clear();
  c.CONDITION_MODE.clear();
  c.CONDITION_H.clear();
  c.CONDITION_T.clear();
  c.CONDITION_LINE.clear();
  c.FILE_NAME = recio::trim_right(fname);
  const reader::MessageUnits messages{listing_unit, iscr, PROGRESS_FLAG == 1};
  // Messages show the name as it was passed; a file of its own is opened in the run's folder,
  // the main input by the path it was opened with.
  std::string path = fname;
  if (ifile == 1) ADD_FOLDER_PATH(path);
  if (recio::open_unit(iunit, recio::trim_right(path),
                       {.status = recio::FileStatus::Old, .action = recio::FileAction::Read}) != 0) {
    InputFile(iunit, reader::padded_file_name(fname), messages).write_open_error(kErrorHeading, -1);
    ierr = -1;
    return;
  }
  InputFile in(iunit, recio::trim_right(fname), messages);
  in.set_warning_heading(kWarningHeading);
  in.set_keywords(is_conditions_keyword, main_input_keywords);
  try {
    ReaderState r{c, CONDITION_NAME_ENDING(fatigue_data)};
    ierr = read_file(in, ifile, r);
  } catch (const ReadError& e) {
    in.write_read_error(kErrorHeading, " on input file", e);
    ierr = -1;
  }
}
